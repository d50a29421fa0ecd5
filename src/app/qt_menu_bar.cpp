/*
 * Builds the Qt menus from the MenuBarModel and keeps them in step with it. The constructor makes
 * one action per item that has a place, and an observer then passes each reported change to apply.
 * A chosen item goes out by name through the choose callback, for which chooseMenuItem runs the
 * application's handler and turns exceptions into a message.
 */
#include "app/qt_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <exception>

#include "app/app_object.h"
#include "platform/dialogs.h"
#include "platform/text_case.h"

namespace app {

namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

// NoRole matters for ordinary items: by default Qt may judge an action by its text and move it to
// the macOS application menu.
QAction::MenuRole roleOf(MenuItemKind kind) {
    if (kind == MenuItemKind::PreferencesItem) return QAction::PreferencesRole;
    if (kind == MenuItemKind::AboutItem) return QAction::AboutRole;
    return QAction::NoRole;
}

}  // namespace

// "Cmd+Option+S" becomes "Ctrl+Alt+S": on macOS, Qt's Ctrl stands for the Command key and Meta for
// the Control key. An empty text gives an empty sequence.
QKeySequence shortcutSequence(std::string_view text) {
    if (text.empty()) return {};
    QString portable;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t plus = text.find('+', start);
        // A key that is itself "+" never occurs; the last part is always the key.
        if (plus == std::string_view::npos) plus = text.size();
        const std::string_view part = text.substr(start, plus - start);
        const bool last = plus == text.size();
        QString word = QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
        if (!last) {
            // The comparisons look at part, not at word, so a replaced name is not replaced a
            // second time.
            if (part == "Cmd") word = "Ctrl";
            if (part == "Option") word = "Alt";
            if (part == "Control") word = "Meta";
        }
        portable += (portable.isEmpty() ? "" : "+") + word;
        start = plus + 1;
    }
    return QKeySequence::fromString(portable, QKeySequence::PortableText);
}

// A parent menu has to come before its children in the model. With an unknown parent, a submenu
// lands on the bar itself and a plain item or separator gets no action. The bar owns this object.
QtMenuBar::QtMenuBar(MenuBarModel& model, QMenuBar& bar, Choose choose) : QObject(&bar), model_(model) {
    std::map<std::string, QMenu*> menus;  // top menus and submenus by lower-case name
    for (const MenuBarModel::Item& item : model.items()) {
        const std::string key = platform::lowered(item.name);
        QMenu* parent = item.parent.empty() ? nullptr : menus[platform::lowered(item.parent)];
        QAction* made = nullptr;
        if (item.kind == MenuItemKind::TopMenu || item.kind == MenuItemKind::Submenu) {
            QMenu* menu = parent ? parent->addMenu(qText(item.text)) : bar.addMenu(qText(item.text));
            menus[key] = menu;
            made = menu->menuAction();
        } else if (parent && item.kind == MenuItemKind::Separator) {
            made = parent->addSeparator();
        } else if (parent) {
            made = parent->addAction(qText(item.text));
            made->setMenuRole(roleOf(item.kind));
            made->setShortcut(shortcutSequence(item.shortcut));
            const std::string name = item.name;
            connect(made, &QAction::triggered, this, [this, name, choose] {
                // The action may take the bar away; a checkable action shows the model's tick again.
                const QPointer<QtMenuBar> alive(this);
                choose(name);
                if (!alive) return;
                // Qt has already toggled a checkable action by the time it is triggered, so the
                // model's state is applied again.
                if (const MenuBarModel::Item* now = model_.find(name)) apply(*now);
            });
        }
        if (!made) continue;
        made->setObjectName(qText(item.name));
        actions_[key] = made;
        apply(item);
    }
    observer_ = model_.addObserver([this](const MenuBarModel::Item& item) { apply(item); });
}

// The observer captures this object, so it must not stay registered beyond it.
QtMenuBar::~QtMenuBar() { model_.removeObserver(observer_); }

// Names are matched without regard to case; an unknown name gives null.
QAction* QtMenuBar::action(std::string_view name) const {
    const auto found = actions_.find(platform::lowered(name));
    return found == actions_.end() ? nullptr : found->second;
}

void QtMenuBar::apply(const MenuBarModel::Item& item) {
    QAction* made = action(item.name);
    if (!made) return;
    made->setVisible(item.visible);
    made->setEnabled(item.enabled);
    if (!made->isSeparator()) made->setText(qText(item.text));
    // An item becomes checkable when the model first ticks it and stays so, which lets a later
    // unticked state clear the mark.
    if (item.checked) made->setCheckable(true);
    if (made->isCheckable()) made->setChecked(item.checked);
}

void chooseMenuItem(const std::string& name) {
    try {
        // The cast gives null when no window is active or the active one does not implement the
        // handlers.
        App().HandleMenu(name, dynamic_cast<WindowMenuHandlers*>(QApplication::activeWindow()));
    } catch (const std::exception& error) {
        platform::dialogs().message(std::string("An error occurred: ") + error.what());
    } catch (...) {
        platform::dialogs().message("An unknown error occurred.");
    }
}

}  // namespace app
