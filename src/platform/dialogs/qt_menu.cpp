// Qt menus built from MenuItem data.

#include "platform/dialogs/qt_menu.h"
#include "platform/dialogs/qt_modal_loop.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QStyle>

namespace platform {

namespace {

QString menuText(const std::string& text) {
    // Qt takes a single "&" as a shortcut marker, so "A&B" is passed as "A&&B" to show as "A&B".
    return QString::fromStdString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

void fillMenu(QMenu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.text == "-") {
            menu.addSeparator();
            continue;
        }
        // An item with a submenu gets no data: its tag and check mark are not used.
        if (!item.submenu.empty()) {
            QMenu* submenu = menu.addMenu(menuText(item.text));
            submenu->setEnabled(item.enabled);
            fillMenu(*submenu, item.submenu);
            continue;
        }
        QAction* action = menu.addAction(menuText(item.text));
        action->setData(item.tag);
        action->setEnabled(item.enabled);
        // Must come before setChecked, which has no effect on an action that is not checkable.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    }
}

std::optional<int> menuTag(const QAction* action) {
    if (!action) return std::nullopt;
    const QVariant tag = action->data();
    // An action without data holds an invalid QVariant, which toInt would turn into 0, the same as
    // a real tag 0.
    if (!tag.isValid()) return std::nullopt;
    return tag.toInt();
}

void scrollWhenTall(QMenu& menu) {
    if (menu.style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, &menu) != 0) return;
    menu.setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
}

std::optional<int> execMenu(const std::vector<MenuItem>& items, const QPoint& at) {
    QMenu menu;
    fillMenu(menu, items);
    scrollWhenTall(menu);
    QAction* chosen = nullptr;
    runModalLoop(menu, [&] { chosen = menu.exec(at); });
    // The tag is read while the menu still lives, since the menu owns its actions. When dismissed,
    // chosen is null and the answer is nothing.
    return menuTag(chosen);
}

}  // namespace platform
