// What the setup editor's windows show of the setup in edit. The setup editor itself is open through
// each run, its zone page on the current zone and a page below it; its agreement reads the pages'
// controls as they last painted them (model_check/shown_panel_values.h): the value each control's
// picture showed, for the zone it was drawn for, against the store's value of its key. A value
// written beside the store's announcement is not drawn again and shows; so does a page that keeps
// a picture of its own.
//
// The effects values, which the aux and EQ windows show, are followed as those windows redraw: each
// read from the store at the start and again only when the hub announces a change that names it (its
// key, or the effects block shown again). The setup bank's list shows each stored setup as the store
// last announced it.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editors/setup/frame/setup_page_frame.h"
#include "editors/setup/setup_editor_window.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_object_changes.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_in_edit.h"
#include "model_check/shown_panel_values.h"
#include "model_check/setup_world.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"

namespace model_check::setup_world {

namespace {

using parameter_store::parameterStore;

struct ShownSetup {
    std::map<int, std::optional<int>> effects;  // each effects value as the effects windows show it
    std::vector<std::uint64_t> stored;           // each stored setup as the store last announced it, by id
    std::vector<Subscription> heard;
    // The setup editor's pages as they last painted their controls, by page.
    std::map<const QObject*, std::unique_ptr<ShownPanelValues>> pages;
};

ShownSetup& shownSetup() {
    static ShownSetup shown;
    return shown;
}

void readEffect(int number) {
    shownSetup().effects[number] = parameterStore().value(effect_block_values::setup().keyOf(number));
}

void readEffects() {
    for (const int n : effectNumbers()) readEffect(n);
}

void readEffectChange(const Change& c) {
    if (c.parameter == kAny) return readEffects();
    if (const std::optional<int> number = effect_block_values::setup().numberAt(c.parameter)) readEffect(*number);
}

const ZR5Class* runStore() { return editState().ZR5OBJ; }

std::uint64_t fingerprint(const ObjSetupClass& setup) {
    return setup.DATA.empty() ? 0 : StoredObjects::HashOf(setup.DATA) ^ setup.DATA.size();
}

void readStored(int id) {
    const ZR5Class* store = runStore();
    std::vector<std::uint64_t>& stored = shownSetup().stored;
    if (store == nullptr || id < 0 || static_cast<std::size_t>(id) >= stored.size()) return;
    stored[static_cast<std::size_t>(id)] = fingerprint(std::as_const(store->Setup)[id]);
}

std::string text(std::optional<int> v) { return v ? std::to_string(*v) : std::string("none"); }

// The pages the setup editor shows now (the zone page and the page below it), each followed from
// the first time it is seen; a page seen for the first time paints whole.
std::vector<ShownPanelValues*> shownPages() {
    std::vector<ShownPanelValues*> out;
    if (!SetupWinExists()) return out;
    for (SetupPages::SetupPageFrame* page : SetupWin().findChildren<SetupPages::SetupPageFrame*>()) {
        if (!page->isVisible()) continue;
        std::unique_ptr<ShownPanelValues>& painted = shownSetup().pages[page];
        if (painted == nullptr || painted->panel != page) {
            painted = std::make_unique<ShownPanelValues>();
            painted->follow(*page);
        }
        out.push_back(painted.get());
    }
    QCoreApplication::processEvents();  // the pages paint what they were asked to
    return out;
}

std::optional<std::string> pageDiffers(const ShownPanelValues& page) {
    return firstShownOtherwise(page, "the setup editor's " + page.panel->objectName().toStdString() + " page", "zone");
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
    SetupWin().show();
    QCoreApplication::processEvents();
}

void closeSetupWindow() {
    shownSetup().pages.clear();
    releaseSetupWin();
}

void followSetupFromNow() {
    ShownSetup& shown = shownSetup();
    shown.heard.clear();
    shown.effects.clear();
    readEffects();
    const ZR5Class* store = runStore();
    shown.stored.assign(store != nullptr ? static_cast<std::size_t>(store->Setup.lastId() + 1) : 0, 0);
    for (std::size_t id = 0; id < shown.stored.size(); ++id) readStored(static_cast<int>(id));
    ChangeHub& hub = changeHub();
    const auto follow = [&](Subject subject, std::function<void(const Change&)> heard) {
        shown.heard.push_back(hub.subscribe({subject}, std::move(heard)));
    };
    // The effects windows redraw a value on its change and every value when the block is shown again.
    follow(Subject::SetupInEditEffectValue, readEffectChange);
    follow(Subject::SetupInEditEffects, [](const Change&) { readEffects(); });
    // The setup bank's list follows the store's one announcement of a stored setup.
    follow(Subject::StoredObject, [](const Change& c) {
        if (c.parameter == ObjectKinds::kKindSetup) readStored(c.value);
    });
}

std::optional<std::string> shownSetupDiffers() {
    for (const ShownPanelValues* page : shownPages()) {
        if (std::optional<std::string> wrong = pageDiffers(*page)) return wrong;
    }
    for (const auto& [number, value] : shownSetup().effects) {
        const std::optional<int> held = parameterStore().value(effect_block_values::setup().keyOf(number));
        if (held != value)
            return "effects value " + std::to_string(number) + ": an effects window shows " + text(value) + " against " +
                   text(held) + " in the store (changed without its announcement)";
    }
    return std::nullopt;
}

std::optional<std::string> shownStoredSetupDiffers() {
    const ZR5Class* store = runStore();
    if (store == nullptr) return std::nullopt;
    const std::vector<std::uint64_t>& stored = shownSetup().stored;
    for (std::size_t id = 0; id < stored.size(); ++id) {
        if (stored[id] != fingerprint(std::as_const(store->Setup)[static_cast<int>(id)]))
            return "stored setup " + std::to_string(id) + " changed without the store's announcement";
    }
    return std::nullopt;
}

}  // namespace model_check::setup_world
