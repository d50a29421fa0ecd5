// What the setup editor's windows show of the setup in edit. The setup editor itself is open through
// each run, its zone page on the current zone and a page below it; its agreement reads the pages'
// controls as they last painted them (model_check/shown_panel_values.h): the value each control's
// picture showed, for the zone it was drawn for, against the store's value of its key. A value
// written beside the store's announcement is not drawn again and shows; so does a page that keeps
// a picture of its own. The effects windows and the setup bank panel open and close with it
// (setup_window_views.cpp).

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/setup/frame/setup_page_frame.h"
#include "editors/setup/setup_editor_window.h"
#include "model_check/shown_panel_values.h"
#include "model_check/setup_world.h"

namespace model_check::setup_world {

namespace {

struct ShownSetup {
    // The setup editor's pages as they last painted their controls, by page.
    std::map<const QObject*, std::unique_ptr<ShownPanelValues>> pages;
};

ShownSetup& shownSetup() {
    static ShownSetup shown;
    return shown;
}

// The pages the setup editor shows now (the zone page and the page below it), each followed from
// the first time it is seen; a page seen for the first time paints whole.
std::vector<ShownPanelValues*> shownPages() {
    std::vector<ShownPanelValues*> out;
    if (!SetupWinExists()) return out;
    for (SetupPages::SetupPageFrame* page : SetupWin().findChildren<SetupPages::SetupPageFrame*>()) {
        if (!page->isVisible()) continue;
        std::unique_ptr<ShownPanelValues>& painted = shownSetup().pages[page];
        if (painted == nullptr || painted->widget != page) {
            painted = std::make_unique<ShownPanelValues>();
            painted->follow(*page);
        }
        out.push_back(painted.get());
    }
    QCoreApplication::processEvents();  // the pages paint what they were asked to
    return out;
}

std::optional<std::string> pageDiffers(const ShownPanelValues& page) {
    return firstShownOtherwise(page, "the setup editor's " + page.widget->objectName().toStdString() + " page", "zone");
}

// Takes every paint of the page it watches: the screen keeps what the page painted before.
class PaintTaker final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return event->type() == QEvent::Paint; }
};

}  // namespace

void stopZonePagePainting() {
    if (!SetupWinExists()) return;
    auto* page = SetupWin().findChild<SetupPages::SetupPageFrame*>("ZonePanel");
    constexpr const char* kStopped = "paintsTaken";
    if (page == nullptr || page->property(kStopped).toBool()) return;
    page->setProperty(kStopped, true);
    page->installEventFilter(new PaintTaker(page));
}

void showPage(int page) {
    if (SetupWinExists()) SetupWin().DisplayCon(page);
}

void openSetupWindowNow() {
    ShownSetup& shown = shownSetup();
    shown.pages.clear();
    openSetupEffectWindowsNow();
    SetupWin().show();
    QCoreApplication::processEvents();
}

void closeSetupWindow() {
    shownSetup().pages.clear();
    releaseSetupWin();
    closeSetupEffectWindows();
}

std::optional<std::string> shownSetupDiffers() {
    for (const ShownPanelValues* page : shownPages()) {
        if (std::optional<std::string> wrong = pageDiffers(*page)) return wrong;
    }
    return std::nullopt;
}

}  // namespace model_check::setup_world
