#include "access/vim_menu/vims_menu_bar_widget.h"

#include <QAction>
#include <QMenuBar>

#include "platform/data/text_case.h"
#include "widgets/windows/qt_menu_builder.h"

QKeySequence vimsShortcut(std::string_view text) { return Widgets::menuShortcut(text); }

VimsQtMenuBar::VimsQtMenuBar(MenuBarAppROZ& model, QMenuBar& bar, Choose choose) : QObject(&bar), model_(model) {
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
}
