// The layer page and the organ-mode editor as the user keeps them open, and the agreement that
// reads what they show: every drawn panel of the window, as its screen was last painted
// (model_check/shown_panel_values.h), shows the values the store holds for the current channel's
// layer (the organ-mode editor: layer 0, its organ values and its common values; the percussion
// window beside it: the percussion and key click values). A control the window does not paint
// again after its value changed shows.
//
// The user keeps the layer page open while the current channel's program is a standard one, and the
// organ-mode editor with its percussion window while it is an organ-mode one. The program display closes the window that does
// not fit a program it shows; the user opens the one that fits again, which then shows the program
// as its opening draws it. The agreement does so before it reads.

#include <QCoreApplication>
#include <QEvent>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editing/program/display/program_display.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/organ/organ_editor_window.h"
#include "editors/program/organ/percussion_window.h"
#include "model/objects/edit_state.h"
#include "model_check/program_world.h"
#include "model_check/shown_panel_values.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/drawn_panel_canvas.h"

namespace model_check {

namespace {

using Panels = std::vector<std::unique_ptr<ShownPanelValues>>;

// The organ-mode editor's page buttons: the four pages of the area right of the tone wheels, and
// the narrow form's swap of the drawbar panel for the LFO and ASR panels; each with the panel it
// shows (the swap: none of its own).
struct OrganPageButton {
    int page;
    const char* name;
    QWidget* (QH7EditWin::*panel)() const;
};
constexpr OrganPageButton kOrganPageButtons[] = {
    {QH7Edit::kPageEq, "EQ", &QH7EditWin::QHC_EQ},
    {QH7Edit::kPageMisc, "Misc", &QH7EditWin::QHC_Misc},
    {QH7Edit::kPagePitchAmp, "Pitch and Amp", &QH7EditWin::QHC_ModWin},
    {QH7Edit::kPageFunctions, "Functions", &QH7EditWin::LRC_Fun},
    {QH7Edit::kPageSwap, "swap of the drawbars and the LFO and ASR panels", nullptr},
};

// The panel of the page that page button shows.
QWidget* organPagePanel(int page) {
    for (const OrganPageButton& b : kOrganPageButtons) {
        if (b.page == page && b.panel != nullptr) return (QH7Win().*b.panel)();
    }
    return nullptr;
}

// Follows every drawn panel of the window from now.
Panels followPanelsOf(QWidget& window) {
    Panels out;
    for (ProgramCommonPanels::CommonPanelCanvas* canvas :
         window.findChildren<ProgramCommonPanels::CommonPanelCanvas*>()) {
        out.push_back(std::make_unique<ShownPanelValues>());
        out.back()->follow(*canvas);
    }
    return out;
}

// Whether the panels follow a window that is open: a closed window is gone with its panels.
bool open(const Panels& panels) {
    if (panels.empty()) return false;
    for (const auto& p : panels) {
        if (p->widget == nullptr || !p->widget->window()->isVisible()) return false;
    }
    return true;
}

void forget(Panels& panels) {
    for (auto& p : panels) p->forget();
    panels.clear();
}

std::optional<std::string> firstOtherwise(const Panels& panels, const std::string& where) {
    for (const auto& p : panels) {
        if (auto shown = firstShownOtherwise(*p, where + ", panel " + p->widget->objectName().toStdString(), "layer"))
            return shown;
    }
    return std::nullopt;
}

}  // namespace

struct LayerWindowsShown {
    Panels layerPage;
    Panels organEditor;
    Panels percussion;
    // Faults put in: the window's panels are not painted anew.
    bool layerPageStopped = false;
    bool organEditorStopped = false;
    bool percussionStopped = false;
    std::optional<int> organPageStopped;  // the page button whose page's panel is not painted anew
};

std::shared_ptr<LayerWindowsShown> makeLayerWindowsShown() { return std::make_shared<LayerWindowsShown>(); }

namespace {

void stopRedrawing(const Panels& panels) {
    for (const auto& p : panels) p->widget->setUpdatesEnabled(false);
}

// The panel of the stopped page, where a page is stopped, is not painted anew.
void stopPageRedrawing(const LayerWindowsShown& shown) {
    if (!shown.organPageStopped) return;
    if (QWidget* panel = organPagePanel(*shown.organPageStopped)) panel->setUpdatesEnabled(false);
}

// The layer page opened on the current channel's layer, drawn as the program display draws it.
void openLayerPage(LayerWindowsShown& shown) {
    forget(shown.layerPage);
    LayerPageWin& page = LAYR();
    page.show();
    page.DisplayLayer();
    page.DisplayAlg();
    shown.layerPage = followPanelsOf(page);
    if (shown.layerPageStopped) stopRedrawing(shown.layerPage);
}

// The organ-mode editor opened on the current channel's program, drawn as the program display
// draws it: its common values, then layer 0 and its organ values.
void openOrganEditor(LayerWindowsShown& shown) {
    forget(shown.organEditor);
    QH7EditWin& editor = QH7Win();
    editor.show();
    editor.model().DisplayCOM();
    editor.model().DisplayLayer();
    editor.model().DisplayKB();
    shown.organEditor = followPanelsOf(editor);
    if (shown.organEditorStopped) stopRedrawing(shown.organEditor);
    stopPageRedrawing(shown);
}

// The percussion window opened beside it, as its "Perc / KeyC" button opens it.
void openPercussionWindow(LayerWindowsShown& shown) {
    forget(shown.percussion);
    ShowPercussionWindow();
    shown.percussion = followPanelsOf(PercWinWindow());
    if (shown.percussionStopped) stopRedrawing(shown.percussion);
}

// Which of the windows fit the current channel's program.
struct FittingWindows {
    bool layerPage, organEditor;
};
FittingWindows fittingWindows() {
    const int channel = editState().CUR_CHANNEL;
    return {ProgramDisplay::CommonPageShows(channel), ProgramDisplay::OrganEditorShows(channel)};
}

}  // namespace

bool keepLayerWindowsOpen(LayerWindowsShown& shown) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a window closed meanwhile is gone
    const FittingWindows fit = fittingWindows();
    const bool layerPage = fit.layerPage && !open(shown.layerPage);
    const bool organEditor = fit.organEditor && !open(shown.organEditor);
    const bool percussion = fit.organEditor && !open(shown.percussion);
    if (layerPage) openLayerPage(shown);
    if (organEditor) openOrganEditor(shown);
    if (percussion) openPercussionWindow(shown);
    QCoreApplication::processEvents();  // the windows paint what they were asked to, and become active
    return layerPage || organEditor || percussion;
}

void openLayerWindows(LayerWindowsShown& shown) {
    shown.layerPageStopped = false;
    shown.organEditorStopped = false;
    shown.percussionStopped = false;
    shown.organPageStopped.reset();
    (void)keepLayerWindowsOpen(shown);
}

void closeLayerWindows(LayerWindowsShown& shown) {
    forget(shown.layerPage);
    forget(shown.organEditor);
    forget(shown.percussion);
    releaseLAYR();
    releasePercWin();
    releaseQH7Win();
}

std::optional<std::string> pressOrganPageButton(LayerWindowsShown& shown, int which) {
    if (!open(shown.organEditor)) return std::nullopt;
    std::vector<std::pair<Button_Class*, const char*>> shownButtons;  // the swap shows in the narrow form only
    for (const OrganPageButton& b : kOrganPageButtons) {
        Button_Class* button = QH7Win().ButCT(b.page);
        if (button != nullptr && button->isVisible()) shownButtons.emplace_back(button, b.name);
    }
    if (shownButtons.empty()) return std::nullopt;
    const auto& [button, name] = shownButtons[static_cast<std::size_t>(which) % shownButtons.size()];
    button->handlers.Click(*button);
    QCoreApplication::processEvents();  // the page shown paints
    return std::string(name);
}

void stopLayerPageRedrawing(LayerWindowsShown& shown) {
    shown.layerPageStopped = true;
    if (open(shown.layerPage)) stopRedrawing(shown.layerPage);
}

void stopOrganEditorRedrawing(LayerWindowsShown& shown) {
    shown.organEditorStopped = true;
    if (open(shown.organEditor)) stopRedrawing(shown.organEditor);
}

void stopOrganPageRedrawing(LayerWindowsShown& shown, int page) {
    shown.organPageStopped = page;
    if (open(shown.organEditor)) stopPageRedrawing(shown);
}

void stopPercussionWindowRedrawing(LayerWindowsShown& shown) {
    shown.percussionStopped = true;
    if (open(shown.percussion)) stopRedrawing(shown.percussion);
}

Agreement layerWindowsAgreement(const ProgramBench& bench) {
    return {"the layer page and the organ-mode editor show the store's values",
            [windows = bench.layerWindows]() -> std::optional<std::string> {
                QCoreApplication::processEvents();  // the windows paint what they were asked to
                const std::string channel = "channel " + std::to_string(editState().CUR_CHANNEL);
                const FittingWindows fit = fittingWindows();
                if (fit.layerPage) {
                    if (!open(windows->layerPage)) return "the layer page is not open on " + channel;
                    return firstOtherwise(windows->layerPage, "the layer page, " + channel);
                }
                if (!fit.organEditor) return std::nullopt;
                if (!open(windows->organEditor) || !open(windows->percussion))
                    return "the organ-mode editor and its percussion window are not open on " + channel;
                if (auto shown = firstOtherwise(windows->organEditor, "the organ-mode editor, " + channel)) return shown;
                return firstOtherwise(windows->percussion, "the percussion window, " + channel);
            }};
}

}  // namespace model_check
