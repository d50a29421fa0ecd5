#include "access/vim_menu/vims_menu_bar_widget.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <algorithm>

#include "platform/data/text_case.h"
#include "widgets/windows/qt_menu_builder.h"

QKeySequence vimsShortcut(std::string_view text) { return Widgets::menuShortcut(text); }

VimsQtMenuBar::VimsQtMenuBar(MenuBarAppROZ& model, QMenuBar& bar, Choose choose)
    : QObject(&bar), model_(model), bar_(bar) {
    // The window's own keys: the application's bar keeps its shortcuts in its windows.
    Widgets::QtMenuBuilder builder(bar, *this, {.nameMenus = true, .shortcutContext = Qt::WindowShortcut});
    for (const MenuBarAppROZ::Item& item : model.items()) {
        const VimsMenu::Row& row = item.row;
        const std::string name(row.name);
        const int index = row.index;
        QAction* made = builder.add({row.name, row.caption, row.shortcut, row.parent, Widgets::menuRowKind(row.kind)},
                                    {[choose, name, index] { choose(name, index); },
                                     [this, name, index] {
                                         if (const MenuBarAppROZ::Item* now = model_.find(name, index)) apply(*now);
                                     }});
        if (!made) continue;
        if (row.name == VimsMenu::kPrefVB) made->setCheckable(true);
        actions_[{platform::lowered(row.name), row.index}] = made;
        apply(item);
    }
    observer_ = model_.addObserver([this](const MenuBarAppROZ::Item& item) { apply(item); });
    bar.installEventFilter(this);
}

VimsQtMenuBar::~VimsQtMenuBar() { model_.removeObserver(observer_); }

QAction* VimsQtMenuBar::action(std::string_view name, int index) const {
    const auto found = actions_.find({platform::lowered(name), index});
    return found == actions_.end() ? nullptr : found->second;
}

void VimsQtMenuBar::apply(const MenuBarAppROZ::Item& item) {
    // Only the checkable pair shows a tick; no other action becomes checkable.
    if (QAction* made = action(item.row.name, item.row.index)) {
        Widgets::showMenuLook(*made, {.visible = item.visible,
                                      .checked = item.checked && made->isCheckable(),
                                      .enabled = std::nullopt,
                                      .text = std::nullopt});
    }
    if (QAction* holder = action(item.row.parent)) enableByItems(*holder);
}

// Qt pops a menu with no visible item up at no size and never maps that window again, however
// many items it shows later: such a menu's title is disabled, so that it does not pop up.
void VimsQtMenuBar::enableByItems(QAction& holder) {
    const QMenu* menu = holder.menu();
    if (menu == nullptr) return;
    const QList<QAction*> items = menu->actions();
    holder.setEnabled(std::any_of(items.begin(), items.end(),
                                  [](const QAction* a) { return a->isVisible() && !a->isSeparator(); }));
}

// A click on a disabled title drops nothing down. The bar takes the keyboard, as it does when the
// pointer moves onto such a title from an open menu, until the next key or the focus going
// elsewhere: Escape then only gives the keyboard back (in this program an Escape that reaches a
// window closes it); any other key goes on where the keyboard was. A click on another title gives
// the keyboard back first, so that the menu it drops down returns it there.
bool VimsQtMenuBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &bar_) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const QAction* at = bar_.actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at != nullptr && at->menu() != nullptr && !at->isEnabled()) {
            holdKeyboard();
        } else if (holding_) {
            giveKeyboardBack();
        }
    } else if (event->type() == QEvent::FocusOut) {
        holding_ = false;
    } else if (event->type() == QEvent::KeyPress && holding_) {
        giveKeyboardBack();
        QWidget* now = QApplication::focusWidget();
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape && now != nullptr && now != &bar_)
            QCoreApplication::sendEvent(now, event);
        return true;
    }
    return false;
}

void VimsQtMenuBar::holdKeyboard() {
    if (!holding_) keyboardBefore_ = QApplication::focusWidget();
    bar_.setFocus(Qt::MenuBarFocusReason);
    holding_ = bar_.hasFocus();
}

void VimsQtMenuBar::giveKeyboardBack() {
    holding_ = false;
    if (!keyboardBefore_.isNull() && keyboardBefore_ != &bar_) {
        keyboardBefore_->setFocus(Qt::MenuBarFocusReason);
    } else {
        bar_.clearFocus();
    }
}
