// The three menu bars: their make-up, look-up by name and the changes their observers hear.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/bars/menu_bar_model.h"
#include "app/main_window/menu_commands.h"

namespace {

using app::MenuBarModel;
using app::MenuItemKind;

// Expected make-up of one bar. Each item falls into one of the four kind counts, so topMenus,
// submenus, separators and commands add up to items: 8 + 4 + 16 + 49 = 77 for the edition. Adding
// an item to a bar means raising both its kind's count and items, and shortcuts too if it has one.
struct BarShape {
    const char* bar;
    MenuBarModel& (*get)();
    int items;
    int topMenus;
    int submenus;
    int separators;
    int commands;
    int shortcuts;
    std::vector<std::string> menus;
};

// The fixture is empty, so nothing puts a bar back between tests. The bars outlive a single test,
// and a change made in one test is still there for later tests in the same process.
class MenuBarsTest : public ::testing::Test {};

// Keeps the order of the items and copies their texts; the pointers must not be null.
std::vector<std::string> captionsOf(const std::vector<const MenuBarModel::Item*>& items) {
    std::vector<std::string> captions;
    for (const auto* item : items) captions.push_back(item->text);
    return captions;
}

TEST_F(MenuBarsTest, EachBarHasTheMenusAndItemsItIsBuiltFrom) {
    const std::vector<std::string> edition = {"&File", "&Edit", "&Mode", "M&IDI", "Effec&ts", "&Options", "&View", "&Help"};
    const std::vector<std::string> developer = {"&File",    "&Edit",  "&Mode", "M&IDI",  "Effec&ts",
                                                "&Options", "Mode&l", "&View", "&Debug", "&Help"};
    const BarShape shapes[] = {
        {"edition", &app::MenuBarAppZRN, 77, 8, 4, 16, 49, 22, edition},
        {"full range", &app::MenuBarAppZR5, 80, 8, 4, 17, 51, 22, edition},
        {"developer", &app::MenuBarAppDeb, 102, 10, 4, 20, 68, 22, developer},
    };
    for (const BarShape& shape : shapes) {
        SCOPED_TRACE(shape.bar);
        const MenuBarModel& bar = shape.get();
        int tops = 0, submenus = 0, separators = 0, commands = 0, shortcuts = 0;
        std::set<std::string> names;
        for (const auto& item : bar.items()) {
            // The comparisons yield 0 or 1, so adding them counts the matches.
            tops += item.kind == MenuItemKind::TopMenu;
            submenus += item.kind == MenuItemKind::Submenu;
            separators += item.kind == MenuItemKind::Separator;
            // Preferences and About have kinds of their own but count as commands here.
            commands += item.kind == MenuItemKind::Command || item.kind == MenuItemKind::PreferencesItem ||
                        item.kind == MenuItemKind::AboutItem;
            shortcuts += !item.shortcut.empty();
            // Holds in both directions: a separator's text is "-", and no other kind may use that
            // text.
            EXPECT_EQ(item.kind == MenuItemKind::Separator, item.text == "-") << item.name;
            // An empty parent marks an item that sits directly on the bar; any other parent must
            // name an item of the same bar.
            EXPECT_TRUE(item.parent.empty() || bar.find(item.parent)) << item.name << " has no parent";
            // Expects the state the bars are built with, so this has to run before a test that
            // hides or ticks an item in the same process.
            EXPECT_TRUE(item.visible && item.enabled && !item.checked) << item.name;
            names.insert(item.name);
        }
        EXPECT_EQ(static_cast<int>(bar.items().size()), shape.items);
        // The set drops repeats, so a name used twice makes it smaller than the item count.
        EXPECT_EQ(static_cast<int>(names.size()), shape.items) << "item names are unique";
        EXPECT_EQ(tops, shape.topMenus);
        EXPECT_EQ(submenus, shape.submenus);
        EXPECT_EQ(separators, shape.separators);
        EXPECT_EQ(commands, shape.commands);
        EXPECT_EQ(shortcuts, shape.shortcuts);
        // Compares order as well as content: the menus must read from left to right as listed.
        EXPECT_EQ(captionsOf(bar.children("")), shape.menus);
    }
}

// Every menu of a bar opens with Alt and a letter of its title: one '&' before a letter, and no
// two menus of a bar share the letter.
TEST_F(MenuBarsTest, EveryMenuTitleHasAnAccessLetterOfItsOwn) {
    for (MenuBarModel* bar : {&app::MenuBarAppZRN(), &app::MenuBarAppZR5(), &app::MenuBarAppDeb()}) {
        SCOPED_TRACE(bar->barName());
        std::set<char> letters;
        for (const MenuBarModel::Item* menu : bar->children("")) {
            const std::string& title = menu->text;
            const std::size_t amp = title.find('&');
            // Stops the test here because the lines below index from amp; npos + 1 would wrap
            // round to 0.
            ASSERT_NE(amp, std::string::npos) << title;
            EXPECT_EQ(title.find('&', amp + 1), std::string::npos) << title;
            ASSERT_LT(amp + 1, title.size()) << title;
            // The character functions need a value in the range of unsigned char, which a plain
            // char may fall outside.
            const auto letter = static_cast<unsigned char>(title[amp + 1]);
            EXPECT_TRUE(std::isalpha(letter)) << title;
            // insert reports false for a letter already taken, and lower case makes 'M' and 'm'
            // the same. Thus "&Mode" takes m, "M&IDI" has to use i, and on the developer bar
            // "Mode&l" uses l.
            EXPECT_TRUE(letters.insert(static_cast<char>(std::tolower(letter))).second) << title << " shares its letter";
        }
    }
}

TEST_F(MenuBarsTest, BarsAreMadeOnceAndKeepTheirState) {
    MenuBarModel& first = app::MenuBarAppZRN();
    // Exit stays hidden on this bar after the test. The later caption checks are unaffected, as
    // they read texts and not visibility.
    first.setVisible("FileExit", false);
    EXPECT_EQ(&app::MenuBarAppZRN(), &first);
    EXPECT_FALSE(app::MenuBarAppZRN().find("FileExit")->visible);
    EXPECT_NE(&app::MenuBarAppDeb(), &first);
}

TEST_F(MenuBarsTest, NamesAreFoundAtAnyDepthWithoutRegardToLetterCase) {
    const MenuBarModel& bar = app::MenuBarAppZRN();
    // A failed look-up gives null, so this assertion guards the dereference below, which asks for
    // the same name in other letter case.
    ASSERT_NE(bar.find("midimidisetup"), nullptr);
    // The item keeps the spelling it was declared with, whatever spelling was used to find it.
    EXPECT_EQ(bar.find("MIDIMIDISetup")->name, "MIDIMidiSetup");
    ASSERT_NE(bar.find("RECEIVEDATAKEYMAPS"), nullptr);
    EXPECT_EQ(bar.find("ReceiveDataKeyMaps")->parent, "MIDIReceive");
    // This item is on the other two bars only; look-up does not reach across bars.
    EXPECT_EQ(bar.find("ModelVESK32Installed"), nullptr);
    EXPECT_EQ(bar.find("SETUPEDITMixer")->parent, "ModePROGRAMEDIT");
}

TEST_F(MenuBarsTest, MenusReadInOrderAndTheBarsDifferWhereTheyShould) {
    EXPECT_EQ(captionsOf(app::MenuBarAppZRN().children("FileMenu")),
              (std::vector<std::string>{"Save ZR5 All Data As... ", "Load ZR5 Data File", "-", "ZR5 For V I M", "-",
                                        "Preferences", "Exit"}));
    // RozSep is the separator below "ZR5 For V I M" in the edition's bar and the one above it elsewhere.
    auto positionOf = [](const MenuBarModel& bar, const char* name) {
        const auto items = bar.children("FileMenu");
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->name == name) return static_cast<int>(i);
        }
        return -1;
    };
    EXPECT_EQ(positionOf(app::MenuBarAppZRN(), "RozSep"), positionOf(app::MenuBarAppZRN(), "ZR5forROZ") + 1);
    EXPECT_EQ(positionOf(app::MenuBarAppDeb(), "RozSep"), positionOf(app::MenuBarAppDeb(), "ZR5forROZ") - 1);
    EXPECT_EQ(positionOf(app::MenuBarAppZR5(), "RozSep"), positionOf(app::MenuBarAppZR5(), "ZR5forROZ") - 1);

    EXPECT_EQ(captionsOf(app::MenuBarAppDeb().children("OptionsMenu")),
              (std::vector<std::string>{"VESK 32 Installed", "Opal Pak Installed", "-", "Mouse Piano", "CC Sliders", "-",
                                        "Template Kit Project", "-", "Speach Enable ON/OFF"}));
    EXPECT_EQ(app::MenuBarAppZR5().find("OptionsOpalPakInstalled")->text, "Harlow Opal B Pak Installed");
    EXPECT_EQ(captionsOf(app::MenuBarAppDeb().children("MIDIReceive")).back(), "FX Presets");
    EXPECT_EQ(captionsOf(app::MenuBarAppDeb().children("MIDITransmit")).back(), "Samples");
    EXPECT_EQ(captionsOf(app::MenuBarAppDeb().children("HelpMenu")),
              (std::vector<std::string>{"About", "Help On-Line", "-", "Version"}));
    EXPECT_EQ(app::MenuBarAppZRN().find("FilePreferences")->kind, MenuItemKind::PreferencesItem);
    EXPECT_EQ(app::MenuBarAppZRN().find("HelpAbout")->kind, MenuItemKind::AboutItem);
    // Shortcuts are stored as text with Mac modifier names; in the key press test this one is
    // Ctrl+Alt+V.
    EXPECT_EQ(app::MenuBarAppZRN().find("ZR5forROZ")->shortcut, "Cmd+Option+V");
}

// Every item that is not a menu, a separator or one of the items without a handler anywhere has a
// row in the command table; the developer bar carries every row but three.
TEST_F(MenuBarsTest, TheBarsAndTheCommandTableAgree) {
    const std::set<std::string> withoutRow = {"ViewFullScreen", "ModelZR5W", "ModelZR5V", "ModelZR5MS", "ModelQARC"};
    // Scans the whole table, comparing names by the same function the program offers for menu
    // names.
    auto hasRow = [](const std::string& name) {
        for (const auto& command : app::menuCommands()) {
            if (app::sameMenuName(command.name, name)) return true;
        }
        return false;
    };
    for (MenuBarModel* bar : {&app::MenuBarAppZRN(), &app::MenuBarAppZR5(), &app::MenuBarAppDeb()}) {
        for (const auto& item : bar->items()) {
            const bool command = item.kind != MenuItemKind::TopMenu && item.kind != MenuItemKind::Submenu &&
                                 item.kind != MenuItemKind::Separator;
            if (!command) continue;
            // Two bools that must differ: an item either has a row or is listed in withoutRow,
            // never both and never neither. ModelQARC gives false and true; an item with a row
            // gives true and false.
            EXPECT_NE(hasRow(item.name), withoutRow.count(item.name) > 0) << bar->barName() << " " << item.name;
        }
    }
    // Filled in table order, so the expected list below also fixes the order of these three rows.
    std::vector<std::string> notOnDeveloperBar;
    for (const auto& command : app::menuCommands()) {
        if (!app::MenuBarAppDeb().find(command.name)) notOnDeveloperBar.emplace_back(command.name);
    }
    EXPECT_EQ(notOnDeveloperBar, (std::vector<std::string>{"DebugDebugWindow", "ModeSONG", "HelpUsersGuide"}));
    // All six are on the developer bar, so this shows that the edition leaves them out.
    for (const char* name : {"DebugDebugFX", "ReceiveDataSamples", "TransmitDataSamples", "ReceiveDataFXPresets",
                             "ModelVESK32Installed", "OptionsOpalPakInstalled"}) {
        EXPECT_EQ(app::MenuBarAppZRN().find(name), nullptr) << name;
    }
}

// The full-range and developer bars carry the edition's items unchanged; what they add or lack is
// exactly what sets them apart. Shortcuts sit only on commands and read modifiers then one key.
TEST_F(MenuBarsTest, TheOtherBarsRepeatTheEditionsItemsAndShortcutsHaveOneForm) {
    const struct {
        MenuBarModel& (*get)();
        // Names found on this bar but not on the edition's; lacking is the reverse. They explain
        // the item counts: the full-range bar has 77 + 4 - 1 = 80, the developer bar 77 + 27 - 2 =
        // 102.
        std::set<std::string> added;
        std::set<std::string> lacking;
    } bars[] = {
        {&app::MenuBarAppZR5, {"ModelVESK32Installed", "OptionsOpalPakInstalled", "UntitledSeparator0",
                               "UntitledSeparator1"}, {"UntitledSeparator"}},
        {&app::MenuBarAppDeb,
         {"ModelVESK32Installed", "OptionsOpalPakInstalled", "UntitledSeparator18", "UntitledSeparator1",
          "ReceiveDataSamples", "UntitledSeparator6", "ReceiveDataFXPresets", "TransmitDataSamples", "ModelMenu",
          "ModelZR5W", "ModelZR5V", "ModelZR5MS", "ModelQARC", "DebugMenu", "DebugDebugFX", "UntitledSeparator0",
          "DebugNRPNMonitor", "DebugNRPNSliders", "DebugNRPNORama", "DebugNRPNStaturONOFF", "DebugSysExORama",
          "DebugSysExComORama", "DebugToolsMaster", "DebugDebugMaster", "DebugObjectIO", "UntitledSeparator9",
          "DebugQPNIOTest"},
         {"UntitledSeparator", "HelpUsersGuide"}},
    };
    const MenuBarModel& edition = app::MenuBarAppZRN();
    for (const auto& other : bars) {
        const MenuBarModel& bar = other.get();
        SCOPED_TRACE(bar.barName());
        std::set<std::string> added, lacking;
        for (const auto& item : bar.items()) {
            const auto* same = edition.find(item.name);
            if (!same) {
                added.insert(item.name);
                continue;
            }
            // Only text, shortcut, kind and parent are compared. Visibility and ticks are left
            // out, since other tests change them on the edition's bar alone.
            EXPECT_EQ(same->text, item.text) << item.name;
            EXPECT_EQ(same->shortcut, item.shortcut) << item.name;
            EXPECT_EQ(same->kind, item.kind) << item.name;
            EXPECT_EQ(same->parent, item.parent) << item.name;
        }
        // The second pass is needed because the first walks only the other bar's items and cannot
        // notice one that is absent from it.
        for (const auto& item : edition.items()) {
            if (!bar.find(item.name)) lacking.insert(item.name);
        }
        EXPECT_EQ(added, other.added);
        EXPECT_EQ(lacking, other.lacking);
    }
    const std::set<std::string> modifiers = {"Cmd", "Option", "Control"};
    for (const auto& item : app::MenuBarAppDeb().items()) {
        if (item.shortcut.empty()) continue;
        EXPECT_TRUE(item.kind != MenuItemKind::TopMenu && item.kind != MenuItemKind::Submenu &&
                    item.kind != MenuItemKind::Separator)
            << item.name;
        std::string rest = item.shortcut;
        // Cuts one modifier off the front per round until no '+' is left: "Cmd+Option+V" becomes
        // "Option+V", then "V", which is checked as the key. A shortcut without '+' skips the loop
        // and is all key.
        for (std::size_t plus; (plus = rest.find('+')) != std::string::npos; rest = rest.substr(plus + 1)) {
            EXPECT_TRUE(modifiers.count(rest.substr(0, plus))) << item.shortcut;
        }
        // Accepts one capital letter, a comma, an opening bracket, or F3 to F8. An empty rest, as
        // after a trailing '+', fails.
        const bool key = (rest.size() == 1 && (std::isupper(static_cast<unsigned char>(rest[0])) || rest == "," ||
                                               rest == "[")) ||
                         (rest.size() == 2 && rest[0] == 'F' && rest[1] >= '3' && rest[1] <= '8');
        EXPECT_TRUE(key) << item.shortcut;
    }
}

// These are the program's own texts and stay as they are: the speech item's spelling, and the
// shortcuts of Rename (N) and Write (S).
TEST_F(MenuBarsTest, TheProgramsOwnTextsStayAsTheyAre) {
    for (MenuBarModel* bar : {&app::MenuBarAppZRN(), &app::MenuBarAppZR5(), &app::MenuBarAppDeb()}) {
        SCOPED_TRACE(bar->barName());
        EXPECT_EQ(bar->find("OptionsSpeachEnable")->text, "Speach Enable ON/OFF");
        EXPECT_EQ(bar->find("EditRename")->shortcut, "Cmd+N");
        EXPECT_EQ(bar->find("EditWrite")->shortcut, "Cmd+S");
        // The space after the dots is part of the caption.
        EXPECT_EQ(bar->find("FileSaveZR5as")->text, "Save ZR5 All Data As... ");
    }
}

TEST_F(MenuBarsTest, ObserversHearEachChangeOfAnItemUntilRemoved) {
    MenuBarModel& bar = app::MenuBarAppZRN();
    std::vector<std::string> heard;
    // The observer holds a reference to heard, a local, while the bar lives on after the test; it
    // must be removed before heard goes out of scope.
    const int id = bar.addObserver([&heard](const MenuBarModel::Item& item) {
        heard.push_back(item.name + (item.visible ? " shown" : " hidden") + (item.checked ? " ticked" : "") + " " +
                        item.text);
    });
    // Found in lower case, but the observer gets the item itself and so hears "EditUndo".
    bar.setVisible("editundo", false);
    bar.setChecked("OptionsSpeachEnable", true);
    // This caption stays changed on the edition's bar, so the test that compares captions between
    // bars has to run earlier in the same process.
    bar.setText("HelpVersion", "Version X");
    // An unknown name is passed over without a call to the observer, hence three entries and not
    // four.
    bar.setEnabled("NoSuchItem", false);
    bar.removeObserver(id);
    // Made after removal: the item still changes, as the last check shows, but nothing is added to
    // heard.
    bar.setVisible("EditRedo", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"EditUndo hidden Undo", "OptionsSpeachEnable shown ticked Speach Enable ON/OFF",
                                               "HelpVersion shown Version X"}));
    EXPECT_FALSE(bar.find("EditRedo")->visible);
}

}  // namespace
