/*
 * Builds one QAction per model item through the menu builder and keeps them in a map under
 * lower-case names. The model's visible, checked, enabled and text state is copied onto them once
 * while building and again on each observer call. A choice runs the other way: the action passes
 * its item name to the `choose` callback.
 */
#include "app/main_window/qt_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <exception>

#include "app/main_window/app_object.h"
#include "platform/data/text_case.h"
#include "platform/dialogs/dialogs.h"
#include "widgets/windows/qt_menu_builder.h"

namespace app {

QKeySequence shortcutSequence(std::string_view text) { return Widgets::menuShortcut(text); }

QtMenuBar::QtMenuBar(MenuBarModel& model, QMenuBar& bar, Choose choose) : QObject(&bar), model_(model) {
    Widgets::QtMenuBuilder builder(bar, *this);
    for (const MenuBarModel::Item& item : model.items()) {
        const std::string name = item.name;
        const Widgets::MenuBuildRow row{item.name, item.text, item.shortcut, item.parent,
                                        Widgets::menuRowKind(item.kind)};
        // Both callbacks hold their own copy of the name because they run after the loop has
        // ended. The second looks the item up again, so it applies the model's present state, not
        // the state at build time.
        QAction* made = builder.add(row, {[choose, name] { choose(name); },
                                          [this, name] {
                                              if (const MenuBarModel::Item* now = model_.find(name)) apply(*now);
                                          }});
        if (!made) continue;
        actions_[platform::lowered(name)] = made;
        apply(item);
    }
    observer_ = model_.addObserver([this](const MenuBarModel::Item& item) { apply(item); });
}

// The observer captures `this`, so it must go before this object does; the model must still exist
// here.
QtMenuBar::~QtMenuBar() { model_.removeObserver(observer_); }

QAction* QtMenuBar::action(std::string_view name) const {
    const auto found = actions_.find(platform::lowered(name));
    return found == actions_.end() ? nullptr : found->second;
}

void QtMenuBar::apply(const MenuBarModel::Item& item) {
    if (QAction* made = action(item.name)) {
        Widgets::showMenuLook(*made, {.visible = item.visible, .checked = item.checked, .enabled = item.enabled,
                                      .text = item.text});
    }
}

void chooseMenuItem(const std::string& name) {
    try {
        // The cast gives null when no window is active or the active one has no menu handlers.
        App().HandleMenu(name, dynamic_cast<WindowMenuHandlers*>(QApplication::activeWindow()));
    } catch (const std::exception& error) {
        platform::dialogs().message(std::string("An error occurred: ") + error.what());
    } catch (...) {
        platform::dialogs().message("An unknown error occurred.");
    }
}

}  // namespace app
