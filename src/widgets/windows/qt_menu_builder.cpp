/*
 * Builds a Qt menu bar row by row. Each menu is remembered under its lowered name, and later rows
 * find their parent there, so a menu has to be added before the rows inside it. Commands carry
 * their choice in a connection tied to the owner, while showMenuLook changes the state of an
 * existing action.
 */
#include "widgets/windows/qt_menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>

#include <utility>

#include "platform/data/text_case.h"

namespace Widgets {

namespace {

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QAction::MenuRole roleOf(MenuRowKind kind) {
    if (kind == MenuRowKind::PreferencesItem) return QAction::PreferencesRole;
    if (kind == MenuRowKind::AboutItem) return QAction::AboutRole;
    return QAction::NoRole;
}

// A modifier word of the menu bars as Qt's portable text; the key itself is kept as it stands.
QString portableModifier(std::string_view word) {
    // In Qt's portable text on the Mac, Ctrl stands for the Command key and Meta for the Control
    // key, hence the crossed names.
    if (word == "Cmd") return QStringLiteral("Ctrl");
    if (word == "Option") return QStringLiteral("Alt");
    if (word == "Control") return QStringLiteral("Meta");
    return qText(word);
}

}  // namespace

QtMenuBuilder::QtMenuBuilder(QMenuBar& bar, QObject& owner, MenuBuildOptions options)
    : bar_(bar), owner_(owner), options_(options) {}

QAction* QtMenuBuilder::add(const MenuBuildRow& row, MenuChoice choice) {
    QMenu* parent = nullptr;
    if (!row.parent.empty()) {
        // Both sides are lowered, so the case of a parent's name does not matter. If the parent is
        // not found, a submenu lands on the bar itself, while a separator or command is not made
        // and the result is null.
        const auto found = menus_.find(platform::lowered(row.parent));
        if (found != menus_.end()) parent = found->second;
    }
    QAction* made = nullptr;
    if (row.kind == MenuRowKind::TopMenu || row.kind == MenuRowKind::Submenu) {
        made = addMenu(row, parent);
    } else if (parent && row.kind == MenuRowKind::Separator) {
        made = parent->addSeparator();
    } else if (parent) {
        made = addCommand(row, *parent, std::move(choice));
    }
    if (made) made->setObjectName(qText(row.name));
    return made;
}

QAction* QtMenuBuilder::addMenu(const MenuBuildRow& row, QMenu* parent) {
    QMenu* menu = parent ? parent->addMenu(qText(row.caption)) : bar_.addMenu(qText(row.caption));
    if (options_.nameMenus) menu->setObjectName(qText(row.name));
    // A second menu of the same name takes over the entry, and rows added afterwards go to it.
    menus_[platform::lowered(row.name)] = menu;
    return menu->menuAction();
}

QAction* QtMenuBuilder::addCommand(const MenuBuildRow& row, QMenu& parent, MenuChoice choice) {
    QAction* made = parent.addAction(qText(row.caption));
    made->setMenuRole(roleOf(row.kind));
    made->setShortcut(menuShortcut(row.shortcut));
    if (options_.shortcutContext) made->setShortcutContext(*options_.shortcutContext);
    QObject* owner = &owner_;
    // With the owner as context, Qt drops the connection when the owner is destroyed.
    QObject::connect(made, &QAction::triggered, owner, [owner, choice = std::move(choice)] {
        // The choice may take the bar, and its owner with it, away.
        const QPointer<QObject> alive(owner);
        if (choice.choose) choice.choose();
        // The guard is tested first: once choose() has taken the owner away, showAgain must not
        // run.
        if (alive && choice.showAgain) choice.showAgain();
    });
    return made;
}

void showMenuLook(QAction& action, const MenuItemLook& look) {
    action.setVisible(look.visible);
    if (look.enabled) action.setEnabled(*look.enabled);
    if (look.text && !action.isSeparator()) action.setText(qText(*look.text));
    // Made checkable first, since setChecked has no effect on an action that is not. The action
    // stays checkable afterwards, so a later look with checked false clears the mark.
    if (look.checked) action.setCheckable(true);
    if (action.isCheckable()) action.setChecked(look.checked);
}

// Translates the parts before the last as modifiers and keeps the last as the key. For "Cmd+S",
// the first pass takes "Cmd" and adds "Ctrl"; the second finds no further plus, sets the end to 5
// and adds "+S", giving "Ctrl+S". Start then becomes 6, past the length, and the loop ends.
QKeySequence menuShortcut(std::string_view text) {
    if (text.empty()) return {};
    QString portable;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t plus = text.find('+', start);
        // A key that is itself "+" never occurs; the last part is always the key.
        if (plus == std::string_view::npos) plus = text.size();
        const std::string_view part = text.substr(start, plus - start);
        const QString word = plus == text.size() ? qText(part) : portableModifier(part);
        portable += (portable.isEmpty() ? "" : "+") + word;
        start = plus + 1;
    }
    return QKeySequence::fromString(portable, QKeySequence::PortableText);
}

}  // namespace Widgets
