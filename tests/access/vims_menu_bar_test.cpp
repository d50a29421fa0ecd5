// The spoken interface window's menu bar as data: its menus, shortcuts and submenus, which items the
// window handles and that every other item names an application action, and the receive and
// transmit items' object kinds.

#include "access/vim_menu/vims_menu_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access/roz_class.h"
#include "access/vims_window_model.h"
#include "app/main_window/menu_commands.h"
#include "app/shell/app_windows.h"
#include "editing/banks/search_combo_model.h"
#include "model/core/change_hub.h"
#include "platform/dialogs/dialogs.h"

namespace {

// Captions of the direct children of one menu, in menu order and with separators as "-". An empty
// parent name stands for the bar itself.
std::vector<std::string> captionsIn(const MenuBarAppROZ& bar, std::string_view parent) {
    std::vector<std::string> captions;
    for (const MenuBarAppROZ::Item* item : bar.children(parent)) captions.emplace_back(item->row.caption);
    return captions;
}

TEST(VimsMenuBarRows, SevenMenusInOrderWithTheirItems) {
    const MenuBarAppROZ& bar = MenuBarAppROZ::instance();
    EXPECT_EQ(captionsIn(bar, ""),
              (std::vector<std::string>{"&File", "Mode", "Edit", "MIDI", "Menus", "Options", "Help"}));
    EXPECT_EQ(captionsIn(bar, "FileMenu"),
              (std::vector<std::string>{"Save All Data As... ", "Load Data File", "-", "Preferences", "Exit"}));
    EXPECT_EQ(captionsIn(bar, "OptionsMenu"),
              (std::vector<std::string>{"-", "Speach Enable ON/OFF", "To change parameter values use List Box",
                                        "To change parameter values use Autocomplete combo"}));
    EXPECT_EQ(captionsIn(bar, "HelpMenu"), (std::vector<std::string>{"About", "Help On-Line", "-", "Version"}));
    EXPECT_EQ(bar.find("HelpAbout")->row.kind, VimsMenu::Kind::AboutItem);
    EXPECT_EQ(bar.find("FilePreferences")->row.kind, VimsMenu::Kind::PreferencesItem);
    // Both data submenus list the same ten kinds in the same order.
    const std::vector<std::string> kinds{"Programs",       "Setups",           "FX Chains",         "Songs",
                                         "-",              "Algorithms",       "-",                 "Shift Patterns",
                                         "Velocity Patterns", "Intonation Table", "-",               "KeyMaps",
                                         "Samples"};
    EXPECT_EQ(captionsIn(bar, "MIDIReceive"), kinds);
    EXPECT_EQ(captionsIn(bar, "MIDITransmit"), kinds);
    // As made, the bar shows each item and ticks none; the window model is what hides the Menus
    // items and ticks a chooser when it opens.
    for (const MenuBarAppROZ::Item& item : bar.items()) {
        EXPECT_TRUE(item.visible) << item.row.name;
        EXPECT_FALSE(item.checked) << item.row.name;
    }
}

TEST(VimsMenuBarRows, ShortcutsOfTheModesTheMenusAndTheOptions) {
    const MenuBarAppROZ& bar = MenuBarAppROZ::instance();
    struct Case {
        const char* name;
        int index;
        const char* shortcut;
    };
    // The index tells apart items that share a name: OptionsPrefVB 0 is the list box with Cmd+L, 1
    // the combo with Cmd+C. An empty text means the item has no shortcut.
    const Case cases[] = {
        {"ModeEffectSettings", 0, "F3"}, {"ModeEQCompressor", 0, "F4"}, {"ModePROGRAM", 0, "F5"},
        {"ModeSETUP", 0, "F6"},          {"ModeMASTER", 0, "F7"},       {"ModeMIDISETTINGS", 0, "F8"},
        {"EditEffect", 0, "Cmd+F3"},     {"MIDIMidiSetup", 0, "Cmd+M"}, {"OptionsSpeachEnable", 0, "Cmd+T"},
        {"OptionsPrefVB", 0, "Cmd+L"},   {"OptionsPrefVB", 1, "Cmd+C"}, {"FilePreferences", 0, "Cmd+,"},
        {"FileExit", 0, "Cmd+Q"},        {"MenusProgramMenu", 0, ""},   {"ReceiveDataSamples", 0, ""},
    };
    for (const Case& c : cases) {
        const MenuBarAppROZ::Item* item = bar.find(c.name, c.index);
        // Stops at an unknown name, since the next line follows the pointer.
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->row.shortcut, c.shortcut) << c.name;
    }
}

// The window's items are its own; every other command item runs an application action of its name.
TEST(VimsMenuBarRows, EveryItemReachesTheWindowOrAnApplicationAction) {
    platform::ScriptedDialogs dialogs;  // Effect Chain's notice
    platform::setDialogs(&dialogs);
    RozClass engine;
    BankSearch::SearchComboModel search;
    VIMSWindowModel model(engine, MenuBarAppROZ::instance(), search);
    std::vector<std::string> windowItems;
    for (const MenuBarAppROZ::Item& item : MenuBarAppROZ::instance().items()) {
        const VimsMenu::Kind kind = item.row.kind;
        // These rows only structure the menus, so they need no handler.
        if (kind == VimsMenu::Kind::Separator || kind == VimsMenu::Kind::TopMenu || kind == VimsMenu::Kind::Submenu) {
            continue;
        }
        const std::string name(item.row.name);
        if (model.HandleWindowItem(name, item.row.index)) {
            windowItems.push_back(name);
            continue;
        }
        bool found = false;
        for (const app::MenuCommand& command : app::menuCommands()) found = found || VimsMenu::sameName(command.name, name);
        EXPECT_TRUE(found) << name << " names no application action";
    }
    // The scripted dialogs are a local, so the global pointer to them is cleared before they go
    // out of scope.
    platform::setDialogs(nullptr);
    // The loop accepts either handler for an item, so this count of 18 is what notices an item
    // that moves from the window to the application or back.
    EXPECT_EQ(windowItems.size(), 6u + 1u + 9u + 2u);  // modes, effect chain, Menus, the chooser pair
}

class VimsKindRecorder : public app::AppWindows {
public:
    std::vector<int> received, transmitted;
    void M_REC_ShowMe(int kind, int, int) override { received.push_back(kind); }
    void M_TRN_ShowMe(int kind, int) override { transmitted.push_back(kind); }
};

TEST(VimsMenuBarRows, ReceiveAndTransmitItemsOpenTheirKindsDialogs) {
    VimsKindRecorder windows;
    ScopedView<app::AppWindows> attached(windows);
    // Runs the actions whose command has the name of an item in the submenu, in menu order. An
    // item without a command would leave a gap in the recorded kinds, and a name listed twice
    // would add an extra one.
    auto run = [](std::string_view parent) {
        for (const MenuBarAppROZ::Item* item : MenuBarAppROZ::instance().children(parent)) {
            for (const app::MenuCommand& command : app::menuCommands()) {
                if (VimsMenu::sameName(command.name, item->row.name)) command.action();
            }
        }
    };
    run("MIDIReceive");
    run("MIDITransmit");
    // The order is that of the captions, not of the numbers: Programs opens kind 3, Songs 405 and
    // the Algorithms after it 200. Separators open nothing, so the thirteen rows of each submenu
    // give ten kinds, and both directions must give the same ones.
    const std::vector<int> kinds{3, 8, 13, 405, 200, 455, 465, 475, 480, 481};
    EXPECT_EQ(windows.received, kinds);
    EXPECT_EQ(windows.transmitted, kinds);
}

}  // namespace
