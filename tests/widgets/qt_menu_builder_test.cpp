// The menu bar building the application's and the spoken window's bars share: shortcut texts,
// the menus and actions made from rows, an item's state on its action, and a choice that takes
// the bar away.

#include "widgets/windows/qt_menu_builder.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(QtMenuBuilderShortcuts, ModifierWordsBecomeQtsPortableKeys) {
    const struct {
        const char* text;
        QKeySequence keys;
    } cases[] = {
        {"Cmd+L", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"Cmd+,", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"Cmd+F3", QKeySequence(Qt::CTRL | Qt::Key_F3)},
        {"Cmd+Option+V", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V)},
        {"Option+Cmd+V", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V)},
        {"Control+Cmd+F4", QKeySequence(Qt::CTRL | Qt::META | Qt::Key_F4)},
        {"F5", QKeySequence(Qt::Key_F5)},
        {"", QKeySequence()},
    };
    for (const auto& c : cases) EXPECT_EQ(Widgets::menuShortcut(c.text), c.keys) << c.text;
}

using Widgets::MenuBuildRow;
using Widgets::MenuRowKind;

const MenuBuildRow kBuilderRows[] = {
    {"FileMenu", "&File", "", "", MenuRowKind::TopMenu},
    {"FileSave", "Save", "Cmd+S", "FileMenu", MenuRowKind::Command},
    {"FileLine", "-", "", "FileMenu", MenuRowKind::Separator},
    {"FileRecent", "Recent", "", "FileMenu", MenuRowKind::Submenu},
    {"RecentFirst", "First", "F5", "filerecent", MenuRowKind::Command},  // parent's case ignored
    {"FilePreferences", "Preferences", "Cmd+,", "FileMenu", MenuRowKind::PreferencesItem},
    {"HelpAbout", "About", "", "HelpMenu", MenuRowKind::AboutItem},  // no such menu yet
};

TEST(QtMenuBuilderRows, MenusSubmenusSeparatorsAndCommandsStandInTheirParents) {
    QMenuBar bar;
    QObject owner;
    Widgets::QtMenuBuilder builder(bar, owner, {.nameMenus = true, .shortcutContext = Qt::ApplicationShortcut});
    std::vector<QAction*> made;
    for (const MenuBuildRow& row : kBuilderRows) made.push_back(builder.add(row, {}));

    ASSERT_EQ(bar.actions(), QList<QAction*>{made[0]});
    QMenu* file = made[0]->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->objectName(), "FileMenu");
    EXPECT_EQ(file->actions(), (QList<QAction*>{made[1], made[2], made[3], made[5]}));
    EXPECT_TRUE(made[2]->isSeparator());
    ASSERT_NE(made[3]->menu(), nullptr);
    EXPECT_EQ(made[3]->menu()->actions(), QList<QAction*>{made[4]});
    EXPECT_EQ(made[4]->objectName(), "RecentFirst");
    EXPECT_EQ(made[4]->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(made[1]->shortcutContext(), Qt::ApplicationShortcut);
    EXPECT_EQ(made[1]->menuRole(), QAction::NoRole);
    EXPECT_EQ(made[5]->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(made[6], nullptr);
}

TEST(QtMenuBuilderRows, WithoutOptionsMenusStayUnnamedAndShortcutsKeepQtsContext) {
    QMenuBar bar;
    QObject owner;
    Widgets::QtMenuBuilder builder(bar, owner);
    QAction* top = builder.add(kBuilderRows[0], {});
    QAction* save = builder.add(kBuilderRows[1], {});
    EXPECT_EQ(top->objectName(), "FileMenu");
    EXPECT_TRUE(top->menu()->objectName().isEmpty());
    EXPECT_EQ(save->shortcutContext(), QAction().shortcutContext());
}

TEST(QtMenuBuilderChoice, TheModelsStateShowsAgainUnlessTheChoiceTookTheOwnerAway) {
    QMenuBar bar;
    auto* owner = new QObject;
    Widgets::QtMenuBuilder builder(bar, *owner);
    std::vector<std::string> heard;
    builder.add(kBuilderRows[0], {});
    QAction* save = builder.add(kBuilderRows[1], {[&heard] { heard.push_back("choose"); },
                                                  [&heard] { heard.push_back("show"); }});
    QAction* line = builder.add(kBuilderRows[2], {});
    QAction* preferences = builder.add(kBuilderRows[5], {[&heard, &owner] {
                                                             heard.push_back("close");
                                                             delete owner;
                                                             owner = nullptr;
                                                         },
                                                         [&heard] { heard.push_back("shown after close"); }});
    save->trigger();
    line->trigger();
    EXPECT_EQ(heard, (std::vector<std::string>{"choose", "show"}));
    preferences->trigger();
    EXPECT_EQ(heard, (std::vector<std::string>{"choose", "show", "close"}));
    save->trigger();  // the owner's connections went with it
    EXPECT_EQ(heard.size(), 3u);
}

TEST(QtMenuBuilderLook, AnActionShowsItsItemsState) {
    QMenuBar bar;
    QObject owner;
    Widgets::QtMenuBuilder builder(bar, owner);
    builder.add(kBuilderRows[0], {});
    QAction* save = builder.add(kBuilderRows[1], {});
    QAction* line = builder.add(kBuilderRows[2], {});

    Widgets::showMenuLook(*save, {.visible = true, .checked = false, .enabled = std::nullopt, .text = std::nullopt});
    EXPECT_FALSE(save->isCheckable());  // an item never ticked stays a plain command
    EXPECT_EQ(save->text(), "Save");

    Widgets::showMenuLook(*save, {.visible = false, .checked = true, .enabled = false, .text = "Save All"});
    EXPECT_FALSE(save->isVisible());
    EXPECT_TRUE(save->isCheckable());
    EXPECT_TRUE(save->isChecked());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->text(), "Save All");

    Widgets::showMenuLook(*save, {.visible = true, .checked = false, .enabled = std::nullopt, .text = std::nullopt});
    EXPECT_TRUE(save->isCheckable());  // once ticked, an untick shows
    EXPECT_FALSE(save->isChecked());
    EXPECT_FALSE(save->isEnabled());  // left alone when not given
    EXPECT_EQ(save->text(), "Save All");

    Widgets::showMenuLook(*line, {.visible = true, .checked = false, .enabled = std::nullopt, .text = "Separator"});
    EXPECT_TRUE(line->text().isEmpty());
}

}  // namespace
