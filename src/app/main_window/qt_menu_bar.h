#pragma once
// A Qt menu bar built from a menu bar model: one menu per top menu and submenu holder, one action
// per item, each named by its item (QObject::objectName). The actions follow the model's visible,
// enabled, checked and text changes; choosing one hands its item name on.

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/bars/menu_bar_model.h"

class QAction;
class QMenuBar;

namespace app {

class QtMenuBar : public QObject {
    Q_OBJECT
public:
    using Choose = std::function<void(const std::string& name)>;

    // Fills `bar` with the model's menus; the builder belongs to the bar and goes with it.
    // The model must outlive the bar.
    QtMenuBar(MenuBarModel& model, QMenuBar& bar, Choose choose);
    ~QtMenuBar() override;

    // The action of an item (a menu's own action for top menus and submenu holders), letter case
    // ignored; nullptr when the bar has no such item.
    QAction* action(std::string_view name) const;

private:
    void apply(const MenuBarModel::Item& item);

    MenuBarModel& model_;
    std::map<std::string, QAction*> actions_;  // by lower-case name
    int observer_ = 0;
};

// A shortcut text of the menu bars ("Cmd+Option+V", "Cmd+,", "F5") as a key sequence: Cmd is the
// platform's command key (Ctrl off the Mac), Option is Alt, Control is the Control key of the Mac.
QKeySequence shortcutSequence(std::string_view text);

// Runs the application's handler of a chosen item, the frontmost window's own one first. An error
// the action raises is shown to the user.
void chooseMenuItem(const std::string& name);

}  // namespace app
