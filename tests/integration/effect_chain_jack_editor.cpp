// The editor's side of the JACK effect chain editor test (see effect_chain_jack_session.h): the
// real application (start-up, main window offscreen, MIDI on JACK) opens the effect chain editor
// the way a user does, from the program common page's effects through the chain chooser's EDIT,
// on the chain the simulated instrument, in another process, holds; it moves a box up by the box
// menu, turns a box parameter and closes the editor. Exits 0 when every step passed. With --probe
// it only tells, by its exit status, whether a JACK server answers. Every wait is bounded and says
// what it waited for. The effect chain editor is modal, so its steps run inside its modal run.

#include <QTimer>

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window/app_object.h"
#include "editing/effects/box_operations.h"
#include "editors/effects/box_dialogs/effect_chain_selector_window.h"
#include "editors/effects/chain/effect_box_panel.h"
#include "editors/effects/chain/effect_chain_editor_window.h"
#include "editors/program/common/common_fx_panel.h"
#include "editors/program/common/program_common_page_model.h"
#include "editors/program/common/program_common_window.h"
#include "effect_chain_jack_session.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "midi/protocol/exchange/identity.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/parameters/program_common_description.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "platform/dialogs/dialogs.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"

using namespace effect_chain_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::click;
using jack_app::SentMessages;
using jack_app::settles;

constexpr int kBoxEditButton = 1;  // a box panel's "Edit", which opens its box menu

// Messages print; a question takes "No" where it offers one (the editor closed without saving);
// a pop-up menu is answered with the item tagged `choice` when it is offered and enabled.
class ChoosingDialogs final : public platform::Dialogs {
public:
    void message(const std::string& text) override { std::printf("editor: message box: %s\n", text.c_str()); }
    int question(const std::string& text, const std::vector<std::string>& buttons) override {
        std::printf("editor: question: %s\n", text.c_str());
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == "No") return static_cast<int>(i);
        return 0;
    }
    std::optional<int> popupMenu(const std::vector<platform::MenuItem>& items) override {
        ++menus;
        for (const platform::MenuItem& item : items) {
            std::printf("editor: menu item \"%s\"%s\n", item.text.c_str(), item.enabled ? "" : " (disabled)");
            if (choice && item.tag == *choice && item.enabled) chosen = true;
        }
        if (!chosen) return std::nullopt;
        const std::optional<int> answer = choice;
        choice.reset();
        return answer;
    }
    std::optional<int> choice;
    bool chosen = false;
    int menus = 0;
};

ChoosingDialogs dialogs;

FXChainClass& chainModel() { return editState().ZR5Chain.write(test_seam::key, kChain); }

// The preset ids of the boxes as the editor's rack shows them.
std::vector<int> shownPresets() {
    std::vector<int> presets;
    FXWinWindow* editor = openFXWin();
    if (editor == nullptr) return presets;
    for (int box = 0; box < chainModel().NoOfBoxes(); ++box) {
        const FXRackCon* panel = editor->FXRack(box);
        presets.push_back(panel != nullptr && panel->isVisible() ? panel->model().FXPresetNo : -1);
    }
    return presets;
}

std::vector<int> presetsBefore() {
    std::vector<int> presets;
    for (const BoxSpec& spec : kBoxes) presets.push_back(spec.preset);
    return presets;
}

void printShown() {
    for (const int preset : shownPresets()) std::printf("editor: the rack shows preset %d\n", preset);
}

// The transfer dialog has ended its run, and the rack shows the presets.
bool showsBoxes(const std::vector<int>& presets) {
    return !FX_menu_Module::ShownMode() && chainModel().NoOfBoxes() == static_cast<int>(presets.size()) &&
           shownPresets() == presets;
}

// The messages sent from `from` on, leaving out the identity requests of the connection check.
std::vector<platform::ByteBuffer> sentSince(const SentMessages& sent, std::size_t from) {
    std::vector<platform::ByteBuffer> out;
    for (std::size_t i = from; i < sent.messages.size(); ++i)
        if (sent.messages[i] != Identity_Module::kIdentityRequest) out.push_back(sent.messages[i]);
    return out;
}

void printSent(const std::vector<platform::ByteBuffer>& messages) {
    for (const platform::ByteBuffer& m : messages) {
        std::printf("editor: sent");
        for (std::size_t i = 0; i < m.size() && i < 16; ++i) std::printf(" %02X", m.u8(i));
        std::printf("%s (%zu bytes)\n", m.size() > 16 ? " ..." : "", m.size());
    }
}

// The parameter changes among the messages, read as the instrument reads them.
std::vector<sim::ParameterChange> changesIn(const std::vector<platform::ByteBuffer>& messages) {
    sim::SimulatedInstrument reader;
    for (const platform::ByteBuffer& m : messages)
        if (m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0) reader.receive(m);
    return reader.parameterChanges;
}

// The editor, open on the chain, entered box editing and shows the chain's three boxes.
bool showsTheChain(SentMessages& sent) {
    const bool shown = runUntil([] {
        return openFXWin() != nullptr && openFXWin()->isVisible() && showsBoxes(presetsBefore());
    });
    if (!shown) printShown();
    bool passed = check(shown, "the effect chain editor shows the chain's three boxes");
    passed = check(sent.any([](const platform::ByteBuffer& m) { return m == kEnter; }),
                   "box editing of the chain was entered") && passed;
    return check(settles(sent), "the chain's exchange settles") && passed;
}

// "Move Up" in the second box's menu exchanges the first two boxes with exactly the requests,
// boxes and base of a move, in order; the rack then shows the new order.
bool movesTheSecondBoxUp(SentMessages& sent) {
    FXRackCon* panel = FXWin().FXRack(kMovedBox);
    Button_Class* edit = panel != nullptr ? panel->ButC(kBoxEditButton) : nullptr;
    if (!check(edit != nullptr && edit->isVisibleTo(&FXWin()), "the second box shows its Edit button")) return false;
    const std::size_t mark = sent.messages.size();
    dialogs.choice = FX_menu_Module::kMoveUp;
    dialogs.chosen = false;
    click(*edit);
    bool passed = check(dialogs.chosen, "the box menu offers Move Up, enabled, and it is chosen");
    const bool moved = runUntil([] { return showsBoxes(kPresetsAfterMove); });
    if (!moved) printShown();
    passed = check(moved, "the rack shows the first two boxes exchanged") && passed;
    passed = check(settles(sent), "the move's exchange settles") && passed;
    const std::vector<platform::ByteBuffer> went = sentSince(sent, mark);
    const bool exact = went == moveMessages();
    if (!exact) printSent(went);
    return check(exact, "the move sends the base and box requests, both boxes exchanged, the base, and the re-reads, "
                        "byte for byte and in order") && passed;
}

// A wheel step on the first box's first parameter sends exactly its parameter change.
bool turnsABoxParameter(SentMessages& sent) {
    FXRackCon* panel = FXWin().FXRack(kEditedBox);
    StSVirPRGCont* d = panel != nullptr ? panel->model().descriptor(kEditedIndex) : nullptr;
    if (!check(d != nullptr && d->Visible && panel->model().Painted(kEditedIndex),
               "the first box shows its first parameter"))
        return false;
    const QPoint at(d->Left + d->width / 2, d->Top + d->Height / 2);
    if (!check(panel->model().FindControl(at.x(), at.y()) == kEditedIndex, "the panel finds the parameter at its place"))
        return false;
    const int before = d->mValue;
    const std::size_t mark = sent.messages.size();
    widget_events::hover(*panel, at);
    (void)widget_events::wheel(*panel, at, 120);
    const bool stepped = runUntil([&] { return d->mValue != before; });
    std::printf("editor: the parameter went from %d to %d\n", before, d->mValue);
    bool passed = check(stepped && (d->mValue == before + 1 || d->mValue == before - 1),
                        "the wheel steps the parameter by one");
    passed = check(settles(sent), "the edit's exchange settles") && passed;
    const std::vector<platform::ByteBuffer> went = sentSince(sent, mark);
    const std::vector<sim::ParameterChange> changes = changesIn(went);
    bool onlyControllers = true;
    for (const platform::ByteBuffer& m : went) onlyControllers = onlyControllers && m.size() == 3;
    if (!onlyControllers) printSent(went);
    for (const sim::ParameterChange& c : changes)
        std::printf("editor: sent change obj %d sub %d (%d, %d, %d) = %d\n", c.object, c.sub, c.first, c.second, c.third,
                    c.value);
    const sim::ParameterChange expected{kChannel, kChainObject, kChainSub, kBoxParameterKind, kEditedBox, kEditedIndex,
                                        d->mValue};
    return check(onlyControllers && changes == std::vector<sim::ParameterChange>{expected},
                 "exactly the box parameter's change goes out, with its address and new value") && passed;
}

// OK closes the editor without saving the moved chain: the leave command goes out once.
bool closesTheEditor(SentMessages& sent) {
    const std::size_t mark = sent.messages.size();
    click(*FXWin().ExitC());
    const bool closed = runUntil([] { return openFXWin() == nullptr || !openFXWin()->isVisible(); });
    bool passed = check(closed, "OK closes the editor");
    passed = check(settles(sent), "the close's exchange settles") && passed;
    int leaves = 0;
    for (const platform::ByteBuffer& m : sentSince(sent, mark)) leaves += m == kLeave ? 1 : 0;
    if (leaves != 1) printSent(sentSince(sent, mark));
    return check(leaves == 1, "the leave command goes out once") && passed;
}

// The steps inside the editor's modal run; `done` tells the outer steps they have ended.
void editInsideTheEditor(SentMessages& sent, std::optional<bool>& done) {
    bool passed = showsTheChain(sent);
    passed = passed && movesTheSecondBoxUp(sent);
    passed = passed && turnsABoxParameter(sent);
    if (openFXWin() != nullptr && openFXWin()->isVisible()) passed = closesTheEditor(sent) && passed;
    done = passed;
}

bool opensTheCommonPage(SentMessages& sent) {
    const bool handled = app::App().HandleMenu("PROGRAMEDITCommon");
    const bool shown = runUntil([] { return PrgCOMMExists() && PrgCOMM().isVisible() && PrgCOMM().isActiveWindow(); });
    if (!check(handled && shown, "the Edit menu's Common command opens the program common page, active")) return false;
    const bool named = runUntil([] { return editState().ZR5EDIT[kChannel]->ProgramName() == kProgramName; });
    bool passed = check(named, "the page takes the program in edit");
    return check(settles(sent), "the program's exchange settles") && passed;
}

// "Prog FX" shows the program's effects; a press on the Aux 1 chain's value opens the chooser.
bool opensTheChainChooser() {
    Button_Class* progFx = PrgCOMM().button(ProgramCommonPage::kButProgFx);
    if (!check(progFx != nullptr, "the page has its Prog FX button")) return false;
    click(*progFx);
    CMN_FXCon& panel = *PrgCOMM().CMN_FX();
    const StSVirPRGCont& d = parameterState().STSCOM[static_cast<std::size_t>(program_common_parameters::kAux1Fx)];
    if (!check(runUntil([&] { return panel.isVisible() && d.Visible; }), "Prog FX shows the Aux 1 chain")) return false;
    const QPoint at = d.Align == 0 ? QPoint(d.Left + 10, d.Top + 18) : QPoint(d.Left + d.width - 6, d.Top + d.Height / 2);
    widget_events::press(panel, at);
    widget_events::release(panel, at);
    const bool shown = runUntil([] { return existingFXSelect() != nullptr && existingFXSelect()->isVisible(); });
    return check(shown, "a press on its value opens the effect chain chooser");
}

bool editsTheChain(SentMessages& sent) {
    platform::setDialogs(&dialogs);
    if (!opensTheCommonPage(sent) || !opensTheChainChooser()) return false;
    std::optional<bool> done;
    // EDIT shows the editor modally: its steps run inside that run, and the click returns after.
    QTimer::singleShot(0, [&] { editInsideTheEditor(sent, done); });
    click(FXSelect().ButEDIT());
    const bool ended = runUntil([&] { return done.has_value(); });
    return check(ended && *done, "the steps in the effect chain editor passed");
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(argc, argv, kEditorClient, editsTheChain, [] {
        releaseFXWin();
        releaseFXSelect();
        releasePrgCOMM();
    });
}
