#pragma once
// The building of a Qt menu bar from the rows of a menu bar model, shared by the application's bars
// and the spoken window's bar: one menu per top menu and submenu holder, a separator or an action
// per other row, each named by its row (QObject::objectName), a command with its menu role and its
// shortcut; the item's state shown on its action; a chosen command handed on and the model's state
// shown again afterwards.

#include <QKeySequence>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace Widgets {

enum class MenuRowKind { TopMenu, Submenu, Separator, Command, PreferencesItem, AboutItem };

// The builder's kind of a model's item kind; the menu bar models name their kinds alike.
template <class Kind>
constexpr MenuRowKind menuRowKind(Kind kind) {
    switch (kind) {
        case Kind::TopMenu: return MenuRowKind::TopMenu;
        case Kind::Submenu: return MenuRowKind::Submenu;
        case Kind::Separator: return MenuRowKind::Separator;
        case Kind::PreferencesItem: return MenuRowKind::PreferencesItem;
        case Kind::AboutItem: return MenuRowKind::AboutItem;
        case Kind::Command: break;
    }
    return MenuRowKind::Command;
}

// One row as the bar is built: its parent is the top menu or submenu holder an earlier row made
// ("" for a top menu).
struct MenuBuildRow {
    std::string_view name;
    std::string_view caption;
    std::string_view shortcut;  // "Cmd+Option+V", "F5" ...; "" for none
    std::string_view parent;
    MenuRowKind kind = MenuRowKind::Command;
};

struct MenuBuildOptions {
    bool nameMenus = false;                              // a menu carries its row's name as well as its action
    std::optional<Qt::ShortcutContext> shortcutContext;  // of the commands; none leaves Qt's own
};

// What a chosen command does: `choose` hands the item on; `showAgain` then shows the model's state
// on the action, whatever the click did to its tick, unless `choose` took the bar's owner away.
struct MenuChoice {
    std::function<void()> choose;
    std::function<void()> showAgain;
};

class QtMenuBuilder {
public:
    // Builds into `bar`; the choices' connections live as long as `owner`.
    QtMenuBuilder(QMenuBar& bar, QObject& owner, MenuBuildOptions options = {});

    // Adds a row and answers its action (a menu's own action for a top menu or submenu holder);
    // nullptr for a separator or command whose parent the bar lacks, which is left out.
    QAction* add(const MenuBuildRow& row, MenuChoice choice);

private:
    QAction* addMenu(const MenuBuildRow& row, QMenu* parent);
    QAction* addCommand(const MenuBuildRow& row, QMenu& parent, MenuChoice choice);

    QMenuBar& bar_;
    QObject& owner_;
    MenuBuildOptions options_;
    std::map<std::string, QMenu*> menus_;  // top menus and submenus by lower-case name
};

// The state of an item as its action shows it; enabled and text left alone when not given.
struct MenuItemLook {
    bool visible = true;
    bool checked = false;  // a ticked item's action becomes checkable
    std::optional<bool> enabled;
    std::optional<std::string_view> text;
};

void showMenuLook(QAction& action, const MenuItemLook& look);

// A shortcut text of the menu bars ("Cmd+Option+V", "Cmd+,", "F5") as a key sequence: Cmd is the
// platform's command key (Ctrl off the Mac), Option is Alt, Control is the Control key of the Mac.
QKeySequence menuShortcut(std::string_view text);

}  // namespace Widgets
