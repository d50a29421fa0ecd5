// The choosers of a virtual parameter table and its info pages: the free-number tests, the items of
// each menu in order, numbers in use left out, and what choosing a title, an empty range or nothing
// answers.

#include "params/labels/menus/virtual_parameter_choosers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "support/scripted_menus.h"

namespace {

using platform::MenuItem;
using test_support::entriesOf;
using test_support::ScriptedMenus;
using Entries = test_support::MenuEntries;
namespace vp = VP_Module;

// Every tag a menu's plain items answer, at any depth (heads and titles excluded).
std::vector<int> offeredTags(const std::vector<MenuItem>& items) {
    // Depth-first recursion keeps the tags in display order, which lets callers compare them with
    // an ordered list. A head's own tag is not read while its submenu has items. A range emptied
    // by used numbers has no submenu left, so it reaches the second branch and drops out because
    // its tag is kNothingChosen, as the title and separator do.
    std::vector<int> tags;
    for (const MenuItem& item : items) {
        if (!item.submenu.empty()) {
            for (int tag : offeredTags(item.submenu)) tags.push_back(tag);
        } else if (item.tag != vp::kNothingChosen) {
            tags.push_back(item.tag);
        }
    }
    return tags;
}

TEST(VirtualParameterChoosersTest, FreeNumberTestsLookAtEveryEntry) {
    // 12 stands last, behind a zero and a repeated 74, so a search that stopped at the first entry
    // or took zero as the end of the list would wrongly call it free.
    const std::vector<int> used{74, 0, 74, 12};
    struct Case {
        int n;
        bool free;
    };
    // 128 lies above the numbers the menus offer and is still expected to be free: the tests look
    // at the list and apply no range of their own.
    for (const Case c : {Case{74, false}, Case{12, false}, Case{0, false}, Case{13, true}, Case{128, true}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(vp::NotAlreadyExist_MidiC_VP(used, c.n), c.free);
        EXPECT_EQ(vp::NotAlreadyExist_CntrID_VP(used, c.n), c.free);
        EXPECT_EQ(vp::NotAlreadyExist_Cntr_IP(used, c.n), c.free);
    }
    EXPECT_TRUE(vp::NotAlreadyExist_MidiC_VP({}, 0)) << "an empty list has every number free";
}

TEST(VirtualParameterChoosersTest, NumberedMenusHoldTitleSeparatorAndThirteenRanges) {
    struct Case {
        const char* what;
        std::vector<MenuItem> menu;
        const char* title;
        const char* prefix;
    };
    const Case cases[] = {
        {"controllers", vp::MidiCCMenu({}), "MIDII CC#", "CC# "},
        {"control ids", vp::ControlIDMenu({}), "Control In", "Control "},
    };
    // Submenu heads appear here with -1 and the title and separator with 999. Since offeredTags
    // must yield exactly 1 to 127 further down, 999 has to equal kNothingChosen, or the title
    // would show up among the tags.
    const Entries heads{{"MIDII CC#", 999}, {"-", 999},         {"1 - 9", -1},     {"10 - 19", -1},
                        {"20 - 29", -1},    {"30 - 39", -1},    {"40 - 49", -1},   {"50 - 59", -1},
                        {"60 - 69", -1},    {"70 - 79", -1},    {"80 - 89", -1},   {"90 - 99", -1},
                        {"100 - 109", -1},  {"110 - 119", -1},  {"120 - 127", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entries expected = heads;
        // The two menus share their range heads and differ in the title and in the prefix of the
        // numbered items, so one list serves both once its first text is replaced.
        expected[0].first = c.title;
        EXPECT_EQ(entriesOf(c.menu), expected);
        // Title, separator and thirteen ranges make 15. The check is an ASSERT because the lines
        // below index up to 14.
        ASSERT_EQ(c.menu.size(), 15u);
        // Zero is not offered, so the first range has nine items. The last one stops at 127 and
        // has eight. With eleven full ranges between them the sum is 9 + 110 + 8 = 127.
        EXPECT_EQ(c.menu[2].submenu.size(), 9u);
        EXPECT_EQ(c.menu[14].submenu.size(), 8u);
        for (std::size_t h = 3; h < 14; ++h) EXPECT_EQ(c.menu[h].submenu.size(), 10u) << c.menu[h].text;
        EXPECT_EQ(entriesOf(c.menu[2].submenu).front(), (std::pair<std::string, int>{std::string(c.prefix) + "1", 1}));
        EXPECT_EQ(entriesOf(c.menu[14].submenu).back(),
                  (std::pair<std::string, int>{std::string(c.prefix) + "127", 127}));
        const std::vector<int> tags = offeredTags(c.menu);
        std::vector<int> all;
        for (int n = 1; n <= 127; ++n) all.push_back(n);
        EXPECT_EQ(tags, all) << "1..127 once each, in order, never 0 or above 127";
    }
}

TEST(VirtualParameterChoosersTest, NumbersInUseAreLeftOutAndAFullRangeKeepsItsHead) {
    // Three cases in one list: 1 to 9 empties a whole range, 74 leaves a gap inside one, and 0
    // matches no item.
    std::vector<int> used{74, 0};
    for (int n = 1; n <= 9; ++n) used.push_back(n);
    const std::vector<MenuItem> menu = vp::MidiCCMenu(used);
    ASSERT_EQ(menu.size(), 15u);
    EXPECT_EQ(menu[2].text, "1 - 9");
    // Without a submenu the head becomes a plain item that a user can pick, so its tag matters
    // now.
    EXPECT_TRUE(menu[2].submenu.empty());
    EXPECT_EQ(menu[2].tag, vp::kNothingChosen) << "an empty range answers nothing when chosen";
    const Entries seventies{{"CC# 70", 70}, {"CC# 71", 71}, {"CC# 72", 72}, {"CC# 73", 73}, {"CC# 75", 75},
                            {"CC# 76", 76}, {"CC# 77", 77}, {"CC# 78", 78}, {"CC# 79", 79}};
    // The emptied first range still holds its place, so the positions do not shift: index 9 is the
    // range starting at (9 - 2) * 10 = 70.
    EXPECT_EQ(entriesOf(menu[9].submenu), seventies);
}

TEST(VirtualParameterChoosersTest, InfoPageMenuOffersEachControlOnceUnderItsName) {
    const std::vector<MenuItem> menu = vp::InfoPageControlMenu({});
    const Entries base{{"Description", 128}, {"SLIDER CONTROLS", -1}, {"Modwheel", 1},
                       {"Breath", 2},        {"Switch", 29},          {"Switch Pedal", 64},
                       {"CONTROLLERS", -1}};
    EXPECT_EQ(entriesOf(menu), base);
    const Entries sliders{{"Slider A", 6},  {"Slider B", 13}, {"Slider C", 22}, {"Slider D", 23}, {"Slider E", 24},
                          {"Slider F", 25}, {"Slider G", 26}, {"Slider H", 27}, {"Slider I", 28}};
    EXPECT_EQ(entriesOf(menu[1].submenu), sliders);
    const Entries controllers = entriesOf(menu[6].submenu);
    // Of the numbers 1 to 127, thirteen are offered elsewhere under a name: nine sliders and 1, 2,
    // 29 and 64. That leaves 127 - 13 = 114. Index 8 is 12 rather than 11 because Slider B's
    // neighbour 6, Slider A, is skipped.
    ASSERT_EQ(controllers.size(), 114u);
    EXPECT_EQ(controllers[0], (std::pair<std::string, int>{"CC# 3", 3}));
    EXPECT_EQ(controllers[8], (std::pair<std::string, int>{"CC# 12", 12}));  // 3..5, 7..12
    const std::vector<int> tags = offeredTags(menu);
    // The set drops repeats, so equal sizes prove there were none. 128 distinct values with 1 as
    // the lowest and 128 as the highest leave no number out.
    const std::set<int> distinct(tags.begin(), tags.end());
    EXPECT_EQ(distinct.size(), tags.size()) << "no number offered twice";
    EXPECT_EQ(distinct.size(), 128u);
    EXPECT_EQ(*distinct.begin(), 1);
    EXPECT_EQ(*distinct.rbegin(), 128);
}

TEST(VirtualParameterChoosersTest, InfoPageMenuDropsUsedControlsButKeepsDescription) {
    // The used numbers touch different parts of the menu: 6 is the first slider, 1 is the Modwheel
    // item at the top level, and 12 belongs to the controllers submenu. 128 is listed as used too,
    // yet its item must stay.
    const std::vector<MenuItem> menu = vp::InfoPageControlMenu(std::vector<int>{128, 6, 1, 12});
    const Entries base{{"Description", 128}, {"SLIDER CONTROLS", -1}, {"Breath", 2},
                       {"Switch", 29},       {"Switch Pedal", 64},    {"CONTROLLERS", -1}};
    EXPECT_EQ(entriesOf(menu), base);
    EXPECT_EQ(menu[1].submenu.front().text, "Slider B");
    const std::vector<int> tags = offeredTags(menu);
    // 128 is not in this loop because Description is still offered.
    for (int gone : {6, 1, 12}) EXPECT_EQ(std::count(tags.begin(), tags.end(), gone), 0) << gone;
}

TEST(VirtualParameterChoosersTest, SubsystemMenuNamesOneToTwelve) {
    // Tags start at 1, not 0. An "Aux" item answers its number plus 1 and a "Layer Insert" item
    // its number plus 4, so "Layer Insert 8" answers 12.
    const Entries expected{{"Synth", 1},           {"Aux 1", 2},           {"Aux 2", 3},
                           {"Prg Insert", 4},      {"Layer Insert 1", 5},  {"Layer Insert 2", 6},
                           {"Layer Insert 3", 7},  {"Layer Insert 4", 8},  {"Layer Insert 5", 9},
                           {"Layer Insert 6", 10}, {"Layer Insert 7", 11}, {"Layer Insert 8", 12}};
    EXPECT_EQ(entriesOf(vp::SubsystemMenu()), expected);
}

TEST(VirtualParameterChoosersTest, ChoosersAnswerTheTagOrNothingChosen) {
    ScriptedMenus scripted;
    platform::ScriptedDialogs& dialogs = scripted.dialogs;
    const std::vector<int> used{74};
    // The answers are used up one per chooser call, in call order, so adding or moving a call
    // below shifts the later ones. An empty answer stands for a dismissed menu and 999 for the
    // title's tag. Both come back as 999, so a caller cannot tell them apart.
    dialogs.menuAnswers = {std::nullopt, 999, 75, std::nullopt, 12, 128, std::nullopt, 5};
    EXPECT_EQ(vp::Pop_MidiCC_VP(used), 999) << "dismissed";
    EXPECT_EQ(vp::Pop_MidiCC_VP(used), 999) << "the title";
    EXPECT_EQ(vp::Pop_ControlID_VP(used), 75);
    EXPECT_EQ(vp::Pop_Add_Parameter(used), 999);
    EXPECT_EQ(vp::Pop_Add_Parameter(used), 12);
    EXPECT_EQ(vp::Pop_Control_IP(used), 128);
    EXPECT_EQ(vp::Pop_Add_Parameter_Type(), 999);
    EXPECT_EQ(vp::Pop_Add_Parameter_Type(), 5);
    // Dismissed menus are recorded as well, so the index of a menu is the position of its call:
    // menus[3] belongs to the first Pop_Add_Parameter and menus[6] to the first
    // Pop_Add_Parameter_Type.
    ASSERT_EQ(dialogs.menus.size(), 8u);
    EXPECT_EQ(entriesOf(dialogs.menus[0]).front().first, "MIDII CC#");
    EXPECT_EQ(offeredTags(dialogs.menus[0]), offeredTags(vp::MidiCCMenu(used))) << "the chooser shows its menu";
    EXPECT_EQ(entriesOf(dialogs.menus[3]).front().first, "Control In") << "adding a parameter: the control-id menu";
    EXPECT_EQ(entriesOf(dialogs.menus[5]).front().first, "Description");
    EXPECT_EQ(entriesOf(dialogs.menus[6]).front().first, "Synth");
}

TEST(VirtualParameterChoosersTest, HolderChoosersLeaveOutWhatItsEntriesAndPagesUse) {
    // Two entries (subsystem, control id, value, controller); the cells of a third, past the count,
    // must not count.
    vp::VPTClass holder;
    (void)holder.Decode_VP(platform::ByteBuffer{0, 3, 0, 2, 1, 6, 0, 74, 1, 13, 0, 12});
    // After four leading bytes the data holds the entries 1, 6, 0, 74 and 1, 13, 0, 12. Index 2 is
    // therefore the first cell past the count, and neither 75 nor 22 may turn up in the lists
    // below.
    holder.vp_midi_cc[2] = 75;
    holder.vp_control_id[2] = 22;
    holder.Item_Count_IP = 1;
    // Clearing the page cells first leaves 24 and 25 as the values this test put there.
    holder.ip_Cnt_No = {};
    holder.ip_Cnt_No[0] = 24;
    holder.ip_Cnt_No[1] = 25;  // past the page count
    // The begin and end iterators come from two separate calls, so these comparisons need the
    // helpers to return a view of the holder's own cells and not a new container per call.
    EXPECT_EQ(std::vector<int>(vp::usedControllers(holder).begin(), vp::usedControllers(holder).end()),
              (std::vector<int>{74, 12}));
    EXPECT_EQ(std::vector<int>(vp::usedControlIds(holder).begin(), vp::usedControlIds(holder).end()),
              (std::vector<int>{6, 13}));
    EXPECT_EQ(std::vector<int>(vp::usedPageControls(holder).begin(), vp::usedPageControls(holder).end()),
              (std::vector<int>{24}));

    ScriptedMenus scripted;
    platform::ScriptedDialogs& dialogs = scripted.dialogs;
    dialogs.menuAnswers = {std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(vp::Pop_MidiCC_VP(holder), 999);
    EXPECT_EQ(vp::Pop_ControlID_VP(holder), 999);
    EXPECT_EQ(vp::Pop_Control_IP(holder), 999);
    ASSERT_EQ(dialogs.menus.size(), 3u);
    // Lists which of 1 to 128 a menu does not offer. The tags are sorted first because
    // set_difference needs sorted input, and the info page menu starts with 128.
    const auto missing = [](const std::vector<MenuItem>& menu, const std::vector<int>& expected) {
        std::vector<int> all;
        for (int n = 1; n <= 128; ++n) all.push_back(n);
        std::vector<int> tags = offeredTags(menu);
        std::sort(tags.begin(), tags.end());
        std::vector<int> gone;
        std::set_difference(all.begin(), all.end(), tags.begin(), tags.end(), std::back_inserter(gone));
        EXPECT_EQ(gone, expected);
    };
    // The two numbered menus end at 127, so 128 is missing from them whatever is in use. The info
    // page menu offers it as Description, which leaves 24 alone.
    missing(dialogs.menus[0], {12, 74, 128});
    missing(dialogs.menus[1], {6, 13, 128});
    missing(dialogs.menus[2], {24});
}

}  // namespace
