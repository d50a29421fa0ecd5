// The control-source menu: the root and each sub-menu in order, what the global-only form leaves
// out, the numbers it can and cannot answer, and what a closed menu answers.

#include "params/labels/menus/control_source_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "support/scripted_menus.h"

namespace {

using Entries = test_support::MenuEntries;
using test_support::entriesOf;
using test_support::ScriptedMenus;

// The result is a reference into `root`, so the menu passed in must outlive it. A temporary menu
// works only when the result is used up within the same statement, as
// `entriesOf(subMenu(ControlSourceMenu(false), ...).submenu)` does. A caption that is not found
// throws, which fails the test instead of handing back a wrong item.
const platform::MenuItem& subMenu(const std::vector<platform::MenuItem>& root, const std::string& caption) {
    for (const platform::MenuItem& item : root) {
        // The caption alone is not enough: a plain choice with the same text has an empty
        // `submenu` and is passed over.
        if (item.text == caption && !item.submenu.empty()) return item;
    }
    throw std::runtime_error("no sub-menu " + caption);
}

// Every choosable number, sub-menus included.
std::vector<int> numbersOf(const std::vector<platform::MenuItem>& items) {
    // Collected depth first, in menu order, and with duplicates kept, so that a number offered
    // twice still shows in the size of the vector.
    std::vector<int> out;
    for (const platform::MenuItem& item : items) {
        // An item with an empty `submenu` counts as a choice. A head whose sub-menu came out empty
        // would therefore add its own tag here and upset the totals.
        if (item.submenu.empty()) {
            out.push_back(item.tag);
        } else {
            for (int n : numbersOf(item.submenu)) out.push_back(n);
        }
    }
    return out;
}

// The heads in root order, each with -1 where a choice has its number. Both forms are compared
// with this one list, so leaving a head out of the global-only form would fail the root test.
const Entries kHeads{{"WHEEL", -1},    {"PEDAL", -1},  {"GEN. PURP. CONTROLS", -1}, {"KEY / NOTE", -1},
                     {"CONTROLLERS", -1}, {"VELOCITY", -1}, {"PRESSURE", -1},       {"RANDOM", -1},
                     {"ENVELOPE", -1}, {"LFO", -1},    {"FUNCTIONS", -1},           {"CLOCK", -1},
                     {"MIDI", -1}};

// Puts the three direct choices first, the thirteen heads next and `tail` last. A tail of seven
// gives 3 + 13 + 7 = 23 root items, a tail of three gives 19.
Entries rootOf(const Entries& tail) {
    Entries root{{"OFF", 0}, {"ON", 127}, {"-ON", 128}};
    root.insert(root.end(), kHeads.begin(), kHeads.end());
    root.insert(root.end(), tail.begin(), tail.end());
    return root;
}

// The forms differ only in the tail: global-only drops "V Trig 1", "V Trig 2", "Atk State" and
// "Roll Off", and what remains keeps its order.
TEST(ControlSourceMenuTest, RootHoldsDirectChoicesAroundTheThirteenSubMenus) {
    EXPECT_EQ(entriesOf(Layer_Module::ControlSourceMenu(false)),
              rootOf({{"G Phase 1", 60}, {"G Phase 2", 61}, {"V Trig 1", 106}, {"V Trig 2", 107}, {"Atk State", 125},
                      {"Roll Off", 252}, {"Breath+Foot", 254}}));
    EXPECT_EQ(entriesOf(Layer_Module::ControlSourceMenu(true)),
              rootOf({{"G Phase 1", 60}, {"G Phase 2", 61}, {"Breath+Foot", 254}}));
}

// Covers the nine sub-menus whose content depends on the form or is short enough to write out; the
// other four are checked by size and ends in the next test.
TEST(ControlSourceMenuTest, SubMenusInTheirOwnOrderInBothForms) {
    struct Case {
        std::string head;
        Entries full;
        Entries globalOnly;
    };
    const std::vector<Case> cases{
        {"WHEEL",
         {{"Mod Wheel", 1}, {"Pitch Wheel", 35}, {"MPrs+MW", 253}, {"PB Rate", 124}, {"Bi-Mw1", 36}, {"Abs Pw1", 37}},
         {{"Mod Wheel", 1}, {"Pitch Wheel", 35}, {"MPrs+MW", 253}, {"Bi-Mw1", 36}, {"Abs Pw1", 37}}},
        {"PEDAL",
         {{"Frez Pedal", 69}, {"Sos Pedal", 66}, {"Soft Pedal", 67}, {"Soft Pedal + MW", 255}},
         {{"Frez Pedal", 69}, {"Sos Pedal", 66}, {"Soft Pedal", 67}, {"Soft Pedal + MW", 255}}},
        {"KEY / NOTE",
         {{"Key St", 97}, {"Key Num", 98}, {"B Key Num", 99}, {"G Key Num", 129}, {"G Low Key", 131},
          {"G Hi Key", 132}, {"Note St", 96}},
         {{"G Key Num", 129}, {"G Low Key", 131}, {"G Hi Key", 132}}},
        {"VELOCITY",
         {{"G Attack Velocity", 130}, {"Attack Velocity", 100}, {"Inv Attack Velocity", 101},
          {"Release Velocity", 104}, {"B-A Velocity", 105}},
         {{"G Attack Velocity", 130}}},
        {"PRESSURE",
         {{"M Pressure", 33}, {"BM Pressure", 34}, {"P Pressure", 102}, {"BP Pressure", 103}},
         {{"M Pressure", 33}, {"BM Pressure", 34}}},
        {"RANDOM", {{"G Rand 1", 62}, {"G Rand 2", 63}, {"Rand V1", 108}, {"Rand V2", 109}},
         {{"G Rand 1", 62}, {"G Rand 2", 63}}},
        {"ENVELOPE",
         {{"ASR 1", 110}, {"ASR 2", 111}, {"AMP ENV", 120}, {"ENV 2", 121}, {"ENV 3", 122}, {"Loop St", 123},
          {"Release State", 126}},
         {{"ASR 2", 111}, {"AMP ENV", 120}}},
        {"LFO", {{"LFO 1", 114}, {"LFO 1 PH", 115}, {"LFO 2", 116}}, {{"LFO 2", 116}}},
        {"FUNCTIONS", {{"FUN 1", 112}, {"FUN 2", 113}, {"FUN 3", 118}, {"FUN 4", 119}},
         {{"FUN 2", 113}, {"FUN 4", 119}}},
    };
    // Both menus are kept in variables because `subMenu` returns references into them.
    const auto full = Layer_Module::ControlSourceMenu(false);
    const auto global = Layer_Module::ControlSourceMenu(true);
    for (const Case& c : cases) {
        EXPECT_EQ(entriesOf(subMenu(full, c.head).submenu), c.full) << c.head;
        EXPECT_EQ(entriesOf(subMenu(global, c.head).submenu), c.globalOnly) << c.head;
    }
}

TEST(ControlSourceMenuTest, LongSubMenusAtTheirEnds) {
    struct Case {
        std::string head;
        std::size_t size;
        std::pair<std::string, int> first, last;
    };
    // One size serves both forms, so these four sub-menus lose nothing in the global-only form.
    // Together they hold 8 + 18 + 13 + 39 = 78 numbers.
    const std::vector<Case> cases{
        {"GEN. PURP. CONTROLS", 8, {"Control A", 16}, {"Control H", 83}},
        {"CONTROLLERS", 18, {"Breath", 2}, {"Data+MPr", 117}},
        {"CLOCK", 13, {"Tempo", 55}, {"~ Bckl", 59}},
        {"MIDI", 39, {"MIDI 3", 3}, {"MIDI 95", 95}},
    };
    for (bool globalOnly : {false, true}) {
        const auto root = Layer_Module::ControlSourceMenu(globalOnly);
        for (const Case& c : cases) {
            const Entries entries = entriesOf(subMenu(root, c.head).submenu);
            // This has to be an ASSERT: `front()` and `back()` on an empty list would be undefined
            // behaviour.
            ASSERT_EQ(entries.size(), c.size) << c.head;
            EXPECT_EQ(entries.front(), c.first) << c.head;
            EXPECT_EQ(entries.back(), c.last) << c.head;
        }
    }
    // "Channel St" follows "FX Depth"; the MIDI numbers are captioned without leading zeros.
    const Entries controllers = entriesOf(subMenu(Layer_Module::ControlSourceMenu(false), "CONTROLLERS").submenu);
    // Indexes 11 and 12 are within range because the loop above has already ended the test unless
    // "CONTROLLERS" has 18 entries.
    EXPECT_EQ(controllers[11], (std::pair<std::string, int>{"FX Depth", 91}));
    EXPECT_EQ(controllers[12], (std::pair<std::string, int>{"Channel St", 32}));
    const Entries midi = entriesOf(subMenu(Layer_Module::ControlSourceMenu(false), "MIDI").submenu);
    EXPECT_EQ(midi[1], (std::pair<std::string, int>{"MIDI 9", 9}));
    EXPECT_EQ(midi[2], (std::pair<std::string, int>{"MIDI 12", 12}));
}

TEST(ControlSourceMenuTest, EachNumberOnceAndNeverTheUnofferedOnes) {
    // The ranges hold 38 + 90 + 4 = 132 numbers, which leaves 38 to 42 and 133 to 251 as numbers
    // the menu never offers.
    std::set<int> expected;
    for (int n = 0; n <= 37; ++n) expected.insert(n);
    for (int n = 43; n <= 132; ++n) expected.insert(n);
    for (int n = 252; n <= 255; ++n) expected.insert(n);

    const std::vector<int> full = numbersOf(Layer_Module::ControlSourceMenu(false));
    // The size is taken from the vector before it becomes a set. A set would swallow a repeated
    // number, so size and set together prove that each number occurs exactly once.
    EXPECT_EQ(full.size(), 132u);
    EXPECT_EQ(std::set<int>(full.begin(), full.end()), expected);

    const std::vector<int> global = numbersOf(Layer_Module::ControlSourceMenu(true));
    EXPECT_EQ(global.size(), 106u);
    const std::set<int> globalSet(global.begin(), global.end());
    EXPECT_EQ(globalSet.size(), 106u);
    // These are the 26 numbers the full form has and the global-only form lacks: 132 - 26 = 106,
    // the size checked above.
    for (int left : {124, 97, 98, 99, 96, 100, 101, 104, 105, 102, 103, 108, 109, 110, 121, 122, 123, 126, 114, 115,
                     112, 118, 106, 107, 125, 252}) {
        EXPECT_FALSE(globalSet.contains(left)) << left;
    }
}

TEST(ControlSourceMenuTest, AnswersTheChosenNumberOrNothing) {
    ScriptedMenus scripted;
    platform::ScriptedDialogs& dialogs = scripted.dialogs;
    // The answers are used up in order, one for each menu opened, so the three calls below must
    // stay in this sequence.
    dialogs.menuAnswers = {std::nullopt, 0, 254};
    // A menu closed without a choice answers nothing, which has to stay distinct from the number 0
    // on the next line.
    EXPECT_EQ(Layer_Module::PopMenuAltContol(10, 20, false), std::nullopt);
    EXPECT_EQ(Layer_Module::PopMenuAltContol(10, 20, false), 0);  // "OFF" is a choice
    EXPECT_EQ(Layer_Module::PopMenuAltContol(10, 20, true), 254);
    ASSERT_EQ(dialogs.menus.size(), 3u);
    // The third call asked for the global-only form, whose root has 3 + 13 + 3 = 19 items. This
    // shows that the flag reaches the menu that is opened.
    EXPECT_EQ(dialogs.menus[2].size(), 19u);
}

}  // namespace
