// The setup parameters' value menu (every labelled value of a range, in ascending order, in one
// flat menu) and the controller destination menu (every destination number from -1 to
// 178 but 94), and what both answer when they are closed without a choice.

#include "params/labels/menus/controller_destination_menu.h"
#include "params/labels/setup_value_menu.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "support/scripted_menus.h"

namespace setup_value_menu_test {
namespace {

using test_support::entriesOf;
using test_support::MenuEntries;

// Every entry with a tag (sub-menus walked), in menu order, with the group it sits in.
struct Leaf {
    std::string group;
    std::string text;
    int tag;
};

void collect(const std::vector<platform::MenuItem>& items, const std::string& group, std::vector<Leaf>& out) {
    for (const platform::MenuItem& item : items) {
        if (item.submenu.empty()) {
            out.push_back({group, item.text, item.tag});
        } else {
            collect(item.submenu, item.text, out);
        }
    }
}

std::vector<Leaf> leaves(const std::vector<platform::MenuItem>& items) {
    std::vector<Leaf> out;
    collect(items, "", out);
    return out;
}

TEST(SetupValueMenuTest, OnlyLabelledValuesAreOfferedInAscendingOrder) {
    using Setup_Module::SetupValueMenu;
    EXPECT_EQ(entriesOf(SetupValueMenu(5, 1, 6)),
              (MenuEntries{{"Muted", 1}, {"Active", 2}, {"Solo + Muted", 5}, {"Solo", 6}}));
    EXPECT_EQ(entriesOf(SetupValueMenu(100, -1, 127)), (MenuEntries{{"N ", 0}, {"(Y)", 1}, {"Y", 2}}));
    EXPECT_TRUE(SetupValueMenu(0, 5, 4).empty());
    EXPECT_EQ(entriesOf(SetupValueMenu(0, 7, 7)), (MenuEntries{{"7", 7}}));
    // No entry marks the current value, none is disabled.
    for (const platform::MenuItem& item : SetupValueMenu(16, -1, 10)) {
        EXPECT_FALSE(item.checked);
        EXPECT_TRUE(item.enabled);
    }
}

// A plain number over -128..127 gives one menu of 256 entries, "-128" to "127" in order, with no
// sub-menu and no separator.
TEST(SetupValueMenuTest, AWideRangeIsOneFlatMenu) {
    const std::vector<platform::MenuItem> menu = Setup_Module::SetupValueMenu(0, -128, 127);
    ASSERT_EQ(menu.size(), 256u);
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i].tag, static_cast<int>(i) - 128);
        EXPECT_EQ(menu[i].text, std::to_string(menu[i].tag));
        EXPECT_TRUE(menu[i].submenu.empty());
        EXPECT_NE(menu[i].text, "-");
    }
}

TEST(SetupValueMenuTest, ThePopUpAnswersTheValueOr999) {
    test_support::ScriptedMenus menus;
    menus.dialogs.menuAnswers = {5, std::nullopt};
    EXPECT_EQ(Setup_Module::PopMenuSetupPar(5, 1, 6, 10, 20), 5);
    EXPECT_EQ(Setup_Module::PopMenuSetupPar(5, 1, 6, 10, 20), Setup_Module::kNothingChosen);
    EXPECT_EQ(Setup_Module::PopMenuSetupPar(0, 3, 2, 0, 0), 999);  // an empty menu, closed
    ASSERT_EQ(menus.dialogs.menus.size(), 3u);
    EXPECT_TRUE(menus.dialogs.menus[2].empty());
}

TEST(ControllerDestinationMenuTest, TopLevelHasTenEntriesThenEightGroups) {
    EXPECT_EQ(entriesOf(Setup_Module::WheelDestinationMenu()),
              (MenuEntries{{"OFF", -1},          {"Start", 142},       {"Stop", 143},         {"Continue", 144},
                           {"Tempo", 133},       {"Tap Tempo", 168},   {"Panic", 161},        {"Solo Zone", 162},
                           {"Mute Zone", 149},   {"QH7 Mutes", 169},   {"CONTROLLERS", -1},   {"PITCH", -1},
                           {"MIDI", -1},         {"ARP", -1},          {"RIFF", -1},          {"DATA", -1},
                           {"PROGRAM CHANGE", -1}, {"SETUP CHANGE", -1}}));
}

// Every number from -1 to 178 but 94 is offered; only 84 twice, as "Portamento" and "MIDI 84".
TEST(ControllerDestinationMenuTest, OffersEveryDestinationButNinetyFour) {
    std::map<int, std::vector<std::string>> byNumber;
    std::map<std::string, int> groupSizes;
    for (const Leaf& leaf : leaves(Setup_Module::WheelDestinationMenu())) {
        byNumber[leaf.tag].push_back(leaf.text);
        ++groupSizes[leaf.group];
    }
    for (int n = -1; n <= 178; ++n) {
        if (n == 94) {
            EXPECT_EQ(byNumber.count(94), 0u);
        } else {
            EXPECT_EQ(byNumber[n].size(), n == 84 ? 2u : 1u) << n;
        }
    }
    EXPECT_EQ(byNumber.size(), 179u);
    EXPECT_EQ(byNumber[84], (std::vector<std::string>{"Portamento", "MIDI 84"}));
    EXPECT_EQ(groupSizes["CONTROLLERS"], 30);
    EXPECT_EQ(groupSizes["MIDI"], 93);
    EXPECT_EQ(groupSizes["ARP"], 19);
    EXPECT_EQ(groupSizes["DATA"], 11);
}

TEST(ControllerDestinationMenuTest, NamedEntriesAnswerTheirNumbers) {
    std::map<std::string, int> tagOf;
    std::vector<std::string> midi;
    for (const Leaf& leaf : leaves(Setup_Module::WheelDestinationMenu())) {
        tagOf[leaf.text] = leaf.tag;
        if (leaf.group == "MIDI") midi.push_back(leaf.text);
    }
    EXPECT_EQ(tagOf["OFF"], -1);
    EXPECT_EQ(tagOf["Bank MSB 0"], 0);
    EXPECT_EQ(tagOf["Mono OFF"], 127);
    EXPECT_EQ(tagOf["Pitch"], 128);
    EXPECT_EQ(tagOf["Shift Key Num+Vel"], 178);
    EXPECT_EQ(tagOf["Sos Pedal"], 66);
    ASSERT_GE(midi.size(), 5u);
    EXPECT_EQ((std::vector<std::string>(midi.begin(), midi.begin() + 5)),
              (std::vector<std::string>{"Bank MSB 0", "Bank LSB 32", "MIDI 3", "MIDI 9", "MIDI 12"}));
    EXPECT_EQ(midi.back(), "MIDI 119");
}

TEST(ControllerDestinationMenuTest, ThePopUpAnswersTheNumberOr999) {
    test_support::ScriptedMenus menus;
    menus.dialogs.menuAnswers = {178, -1, std::nullopt};
    EXPECT_EQ(Setup_Module::PopMenuWheelDes(0, 0), 178);
    EXPECT_EQ(Setup_Module::PopMenuWheelDes(0, 0), -1);
    EXPECT_EQ(Setup_Module::PopMenuWheelDes(0, 0), Setup_Module::kNothingChosen);
    for (const Leaf& leaf : leaves(menus.dialogs.menus.at(0))) EXPECT_NE(leaf.tag, 999) << leaf.text;
}

// The setup page's value menu: a destination control gets the destination menu, whose highest
// number its range keeps; another control the labels of its range. Each choice reaches the setup
// page as an edit of the zone; a dismissal reaches nothing.
TEST(SetupValueMenuTest, AControlsMenuHandsTheChoiceToTheSetupPage) {
    struct Edits : ParameterDomains::DomainPage {
        void ValueChanged(const ParameterDomains::ParameterEvent& e) override {
            edits.push_back({e.index, e.layer, e.value});
        }
        std::vector<std::vector<int>> edits;
    } page;
    New_SetupModule::Initialize_STSSTP();
    ParameterDomains::attachPage(&page, ParameterDomains::kSetup);
    test_support::ScriptedMenus menus;
    menus.dialogs.menuAnswers = {178, std::nullopt, 5};
    StSVirPRGCont& destination = *New_SetupModule::setupControl(400);
    StSVirPRGCont& status = *New_SetupModule::setupControl(2);
    Setup_Module::ShowValueMenu(destination, 3);
    Setup_Module::ShowValueMenu(status, 3);
    Setup_Module::ShowValueMenu(status, 3);
    EXPECT_EQ(page.edits, (std::vector<std::vector<int>>{{400, 3, 178}, {2, 3, 5}}));
    ASSERT_EQ(menus.dialogs.menus.size(), 3u);
    EXPECT_EQ(menus.dialogs.menus[0].front().text, "OFF");
    EXPECT_EQ(entriesOf(menus.dialogs.menus[1]),
              (MenuEntries{{"Muted", 1}, {"Active", 2}, {"Solo + Muted", 5}, {"Solo", 6}}));
    ParameterDomains::detachPage(&page, ParameterDomains::kSetup);
}

}  // namespace
}  // namespace setup_value_menu_test
