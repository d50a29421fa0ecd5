#pragma once
// The application's menu bars as data: each bar is a list of named items (top menus, submenu
// holders, separators and commands) that the Qt menu bar builder turns into menus. Items are known
// by their names: start-up hides some, the editors enable and tick others, and choosing an item
// runs the handler registered under its name. Names are matched without regard to letter case.
//
// Each bar exists once per run and is built on its first request.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class MenuItemKind {
    TopMenu,          // a menu of the bar
    Submenu,          // an item that opens a submenu
    Separator,        // caption "-"
    Command,          // an ordinary item
    PreferencesItem,  // the platform's preferences item
    AboutItem,        // the platform's application-menu (about) item
};

// One item as the bar is built: its parent is the top menu or the submenu holder it belongs to
// ("" for a top menu). Children stand in their parent in the order of the rows.
struct MenuRow {
    std::string_view name;
    std::string_view caption;
    std::string_view shortcut;  // "Cmd+Option+V", "F5" ...; "" for none
    std::string_view parent;
    MenuItemKind kind = MenuItemKind::Command;
};

class MenuBarModel {
public:
    struct Item {
        std::string name;
        std::string text;
        std::string shortcut;
        std::string parent;
        MenuItemKind kind = MenuItemKind::Command;
        bool visible = true;
        bool enabled = true;
        bool checked = false;
    };
    using Observer = std::function<void(const Item&)>;

    // Builds the bar from the rows of its menus, in order.
    MenuBarModel(std::string barName, std::span<const std::span<const MenuRow>> menus);
    MenuBarModel(const MenuBarModel&) = delete;
    MenuBarModel& operator=(const MenuBarModel&) = delete;

    const std::string& barName() const { return barName_; }
    // Every item in the order of the rows.
    const std::vector<Item>& items() const { return items_; }
    // The item of that name at any depth, letter case ignored; nullptr when the bar has none.
    const Item* find(std::string_view name) const;
    // The items whose parent is `parent` (letter case ignored), in menu order; "" gives the top menus.
    std::vector<const Item*> children(std::string_view parent) const;

    // Each changes the item of that name and tells the observers; a name the bar lacks changes nothing.
    void setVisible(std::string_view name, bool visible);
    void setEnabled(std::string_view name, bool enabled);
    void setChecked(std::string_view name, bool checked);
    void setText(std::string_view name, const std::string& text);

    // Observers hear every change of an item; the answer identifies the observer for removal.
    int addObserver(Observer observer);
    void removeObserver(int id);

private:
    Item* findItem(std::string_view name);
    template <class Change>
    void change(std::string_view name, Change apply);

    std::string barName_;
    std::vector<Item> items_;
    std::map<int, Observer> observers_;
    int nextObserver_ = 1;
};

// Names compared without regard to letter case.
bool sameMenuName(std::string_view a, std::string_view b);

// The edition's bar (8 menus), the full model-range bar (8 menus) and the developer bar (10 menus).
MenuBarModel& MenuBarAppZRN();
MenuBarModel& MenuBarAppZR5();
MenuBarModel& MenuBarAppDeb();

// The rows of each bar, menu by menu.
std::vector<std::span<const MenuRow>> editionBarMenus();
std::vector<std::span<const MenuRow>> fullRangeBarMenus();
std::vector<std::span<const MenuRow>> developerBarMenus();

// Drops the three bars, so that the next request builds them afresh (tests).
void resetMenuBars();

}  // namespace app
