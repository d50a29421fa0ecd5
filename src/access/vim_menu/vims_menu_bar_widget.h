#pragma once
// The spoken interface window's Qt menu bar, built from the run's MenuBarAppROZ: one menu per top
// menu and submenu holder, one action per item, named by its item. The actions follow the items'
// visible and ticked states, and a menu whose items are all hidden has its title disabled; choosing
// one (by mouse or by its shortcut while the window is active) hands its name and index on. A click
// on a disabled title drops nothing down, and the next Escape leaves the bar as it leaves a menu
// that dropped down: it does not reach the window.

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "access/vim_menu/vims_menu_bar.h"

class QAction;
class QMenuBar;
class QWidget;

class VimsQtMenuBar : public QObject {
    Q_OBJECT
public:
    using Choose = std::function<void(const std::string& name, int index)>;

    // Fills `bar`; the builder belongs to the bar and goes with it. The model outlives the bar.
    VimsQtMenuBar(MenuBarAppROZ& model, QMenuBar& bar, Choose choose);
    ~VimsQtMenuBar() override;

    // The action of an item (a menu's own action for top menus and submenu holders), letter case
    // ignored; nullptr when the bar has none.
    QAction* action(std::string_view name, int index = 0) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const MenuBarAppROZ::Item& item);
    void enableByItems(QAction& holder);
    void holdKeyboard();
    void giveKeyboardBack();

    MenuBarAppROZ& model_;
    QMenuBar& bar_;
    QPointer<QWidget> keyboardBefore_;  // where the keyboard was before the bar held it
    bool holding_ = false;              // the bar holds the keyboard after a click on a disabled title
    std::map<std::pair<std::string, int>, QAction*> actions_;  // by lower-case name and index
    int observer_ = 0;
};

// A shortcut text of the bar ("Cmd+L", "Cmd+,", "F5") as a key sequence, read as the application's
// bars read theirs (Widgets::menuShortcut): Cmd is the platform's command key (Ctrl off the Mac).
QKeySequence vimsShortcut(std::string_view text);
