/*
 * Turns the rows of a MenuBarAppROZ into Qt menus and actions and keeps the actions in step with
 * the model. One pass over the rows builds them and files them by lower-case name and index. After
 * that, apply() finds an action by that key and copies the item's state to it: while building, on
 * a notice from the model and after a click. Choices leave through the callback given to the
 * constructor.
 */
#include "access/vims_menu_bar_widget.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cctype>

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char can hold for bytes of UTF-8
    // text, hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QAction::MenuRole roleOf(VimsMenu::Kind kind) {
    if (kind == VimsMenu::Kind::PreferencesItem) return QAction::PreferencesRole;
    if (kind == VimsMenu::Kind::AboutItem) return QAction::AboutRole;
    // NoRole keeps Qt from moving an item into the macOS application menu on the strength of its
    // caption.
    return QAction::NoRole;
}

}  // namespace

QKeySequence vimsShortcut(std::string_view text) {
    if (text.empty()) return {};
    QString portable = qText(text);
    // PortableText writes the Mac's command key as Ctrl, so "Cmd+L" becomes "Ctrl+L", while "F5"
    // passes unchanged.
    portable.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence::fromString(portable, QKeySequence::PortableText);
}

VimsQtMenuBar::VimsQtMenuBar(MenuBarAppROZ& model, QMenuBar& bar, Choose choose) : QObject(&bar), model_(model) {
    using VimsMenu::Kind;
    std::map<std::string, QMenu*> menus;  // top menus and submenus by lower-case name
    for (const MenuBarAppROZ::Item& item : model.items()) {
        const VimsMenu::Row& row = item.row;
        // A parent row has to come before its children: a name not yet in the map gives a null
        // parent, and a plain item or separator without a parent gets no action.
        QMenu* parent = row.parent.empty() ? nullptr : menus[lowered(row.parent)];
        QAction* made = nullptr;
        if (row.kind == Kind::TopMenu || row.kind == Kind::Submenu) {
            QMenu* menu = parent ? parent->addMenu(qText(row.caption)) : bar.addMenu(qText(row.caption));
            menu->setObjectName(qText(row.name));
            menus[lowered(row.name)] = menu;
            made = menu->menuAction();
        } else if (parent && row.kind == Kind::Separator) {
            made = parent->addSeparator();
        } else if (parent) {
            made = parent->addAction(qText(row.caption));
            made->setMenuRole(roleOf(row.kind));
            made->setShortcut(vimsShortcut(row.shortcut));
            // The window's own keys: the application's bar keeps its shortcuts in its windows.
            made->setShortcutContext(Qt::WindowShortcut);
            made->setCheckable(row.name == VimsMenu::kPrefVB);
            const std::string name(row.name);
            const int index = row.index;
            connect(made, &QAction::triggered, this, [this, name, index, choose] {
                choose(name, index);
                // A checkable action shows the model's tick again, whatever the click did to it.
                if (const MenuBarAppROZ::Item* now = model_.find(name, index)) apply(*now);
            });
        }
        if (!made) continue;
        made->setObjectName(qText(row.name));
        actions_[{lowered(row.name), row.index}] = made;
        // The action must be in actions_ by now, because apply() looks it up there.
        apply(item);
    }
    observer_ = model_.addObserver([this](const MenuBarAppROZ::Item& item) { apply(item); });
}

// The observer captures this, so it has to go before the object does.
VimsQtMenuBar::~VimsQtMenuBar() { model_.removeObserver(observer_); }

QAction* VimsQtMenuBar::action(std::string_view name, int index) const {
    const auto found = actions_.find({lowered(name), index});
    return found == actions_.end() ? nullptr : found->second;
}

void VimsQtMenuBar::apply(const MenuBarAppROZ::Item& item) {
    QAction* made = action(item.row.name, item.row.index);
    if (!made) return;
    made->setVisible(item.visible);
    if (made->isCheckable()) made->setChecked(item.checked);
}
