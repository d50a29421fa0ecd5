/*
 * Holds the items of the menu bars and passes changes on to whoever shows them. The constructor
 * copies the rows into items, the setters all go through change(), which finds the item by name,
 * alters it and then tells the observers. The three bars are made on first request and live in one
 * static holder until resetMenuBars() drops them.
 */
#include "app/bars/menu_bar_model.h"

#include <algorithm>
#include <memory>

#include "platform/data/text_case.h"

namespace app {

bool sameMenuName(std::string_view a, std::string_view b) {
    return platform::equalsIgnoringCase(a, b);
}

MenuBarModel::MenuBarModel(std::string barName, std::span<const std::span<const MenuRow>> menus)
    : barName_(std::move(barName)) {
    for (const auto& menu : menus) {
        for (const MenuRow& row : menu) {
            items_.push_back(Item{std::string(row.name), std::string(row.caption), std::string(row.shortcut),
                                  std::string(row.parent), row.kind});
        }
    }
}

// The first match in row order wins, so a second item of the same name in one bar could not be
// reached. The pointer stays good as long as the bar, because the list grows only in the
// constructor.
const MenuBarModel::Item* MenuBarModel::find(std::string_view name) const {
    const auto found =
        std::find_if(items_.begin(), items_.end(), [name](const Item& item) { return sameMenuName(item.name, name); });
    return found == items_.end() ? nullptr : &*found;
}

MenuBarModel::Item* MenuBarModel::findItem(std::string_view name) {
    // The cast is legitimate because this bar is not const here and items_ is an ordinary member.
    return const_cast<Item*>(static_cast<const MenuBarModel*>(this)->find(name));
}

std::vector<const MenuBarModel::Item*> MenuBarModel::children(std::string_view parent) const {
    std::vector<const Item*> found;
    for (const Item& item : items_) {
        if (sameMenuName(item.parent, parent)) found.push_back(&item);
    }
    return found;
}

// Observers are told even when the new value equals the old one.
template <class Change>
void MenuBarModel::change(std::string_view name, Change apply) {
    Item* item = findItem(name);
    if (!item) return;
    apply(*item);
    // An observer may remove itself while it is told.
    const auto observers = observers_;
    for (const auto& [id, observer] : observers) {
        // The loop runs over a copy, and the look-up by id skips an observer that an earlier one
        // has just removed. One added meanwhile hears only the next change.
        if (observers_.count(id)) observer(*item);
    }
}

void MenuBarModel::setVisible(std::string_view name, bool visible) {
    change(name, [visible](Item& item) { item.visible = visible; });
}

void MenuBarModel::setEnabled(std::string_view name, bool enabled) {
    change(name, [enabled](Item& item) { item.enabled = enabled; });
}

void MenuBarModel::setChecked(std::string_view name, bool checked) {
    change(name, [checked](Item& item) { item.checked = checked; });
}

void MenuBarModel::setText(std::string_view name, const std::string& text) {
    change(name, [&text](Item& item) { item.text = text; });
}

int MenuBarModel::addObserver(Observer observer) {
    const int id = nextObserver_++;
    observers_.emplace(id, std::move(observer));
    return id;
}

void MenuBarModel::removeObserver(int id) { observers_.erase(id); }

namespace {

struct Bars {
    std::unique_ptr<MenuBarModel> edition;
    std::unique_ptr<MenuBarModel> fullRange;
    std::unique_ptr<MenuBarModel> developer;
};

Bars& bars() {
    static Bars made;
    return made;
}

// The rows are asked for only when the bar does not exist yet.
MenuBarModel& barOf(std::unique_ptr<MenuBarModel>& bar, const char* name,
                    std::vector<std::span<const MenuRow>> (*menus)()) {
    if (!bar) bar = std::make_unique<MenuBarModel>(name, menus());
    return *bar;
}

}  // namespace

MenuBarModel& MenuBarAppZRN() { return barOf(bars().edition, "MenuBarAppZRN", &editionBarMenus); }
MenuBarModel& MenuBarAppZR5() { return barOf(bars().fullRange, "MenuBarAppZR5", &fullRangeBarMenus); }
MenuBarModel& MenuBarAppDeb() { return barOf(bars().developer, "MenuBarAppDeb", &developerBarMenus); }

// References to the old bars, pointers to their items and the registered observers end here.
void resetMenuBars() { bars() = Bars{}; }

}  // namespace app
