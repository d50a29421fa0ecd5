#pragma once
// The spoken interface window's own menu bar (MenuBarAppROZ) as data: seven menus File, Mode, Edit,
// MIDI, Menus, Options and Help with their items, and the items' visible and ticked states. One
// instance for the run, made on first use, so that the states carry over from one opening of the
// window to the next. Items are known by name (letter case ignored) and, for the indexed pair
// OptionsPrefVB, by index; the window's menu bar widget follows the states.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VimsMenu {

enum class Kind {
    TopMenu,          // a menu of the bar
    Submenu,          // an item that opens a submenu
    Separator,        // caption "-"
    Command,          // an ordinary item
    PreferencesItem,  // the platform's preferences item
    AboutItem,        // the platform's about item
};

// One item: its parent is the top menu or submenu holder it stands in ("" for a top menu); the
// index tells the two items of an indexed pair apart (0 for every other item).
struct Row {
    std::string_view name;
    int index;
    std::string_view caption;
    std::string_view shortcut;  // "Cmd+M", "F5" ...; "" for none
    std::string_view parent;
    Kind kind;
};

// The rows of each menu, in bar order (the bar's building steps, one per menu).
std::vector<std::span<const Row>> MenuBarAppROZMenus();

// The item names of the Menus menu in the order the window hides them.
inline constexpr std::string_view kMenusHideOrder[] = {
    "MenusProgramMenu", "MenusProgramInfo",      "MenusLayerMenu",        "MenusWriteProgram",    "MenusSetupMenu",
    "MenusWriteSetup",  "MenusZoneMenu",         "MenusWriteMasterTable", "MenusWriteMasterMIDI",
};

inline constexpr std::string_view kPrefVB = "OptionsPrefVB";

bool sameName(std::string_view a, std::string_view b);

}  // namespace VimsMenu

class MenuBarAppROZ {
public:
    struct Item {
        VimsMenu::Row row;
        bool visible = true;
        bool checked = false;
    };
    using Observer = std::function<void(const Item&)>;

    // The run's bar, made on first use; reset() drops it (tests).
    static MenuBarAppROZ& instance();
    static void reset();

    MenuBarAppROZ();

    const std::vector<Item>& items() const { return items_; }
    // The item of that name and index, letter case ignored; nullptr when the bar has none.
    const Item* find(std::string_view name, int index = 0) const;
    // The items standing in `parent` in menu order; "" gives the top menus.
    std::vector<const Item*> children(std::string_view parent) const;

    void setVisible(std::string_view name, bool visible, int index = 0);
    void setChecked(std::string_view name, bool checked, int index = 0);

    // Observers hear each change of an item; the answer identifies the observer for removal.
    int addObserver(Observer observer);
    void removeObserver(int id);

private:
    Item* findItem(std::string_view name, int index);
    void tell(const Item& item);

    std::vector<Item> items_;
    std::map<int, Observer> observers_;
    int nextObserver_ = 1;
};
