// The layer parameter chooser: its pages and their numbers, the globals pages, and its answers.

#include "params/tables/layer/layer_parameter_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "support/write_seam.h"

namespace layer_parameter_chooser_test {
namespace {

using namespace GEN_StrLayer_Module;

// Both ends are included: range(2, 5) gives 2, 3, 4, 5. A last number below the first gives an
// empty list.
std::vector<int> range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

// Keeps the order of its arguments, which matters as pages are compared in order: LAYER lists 12
// to 27 first and then 10 and 11.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Reads the direct entries of a page and does not go down into deeper sub-menus.
std::vector<int> tags(const platform::MenuItem& page) {
    std::vector<int> result;
    for (const auto& item : page.submenu) result.push_back(item.tag);
    return result;
}

// Every caption and tag of a menu, sub-menus included, in order.
std::vector<std::pair<std::string, int>> flat(const std::vector<platform::MenuItem>& menu) {
    std::vector<std::pair<std::string, int>> result;
    for (const auto& item : menu) {
        result.emplace_back(item.text, item.tag);
        // A caption comes before the entries of its own sub-menu, so two menus with the same
        // entries nested differently can still give the same list.
        const auto inner = flat(item.submenu);
        result.insert(result.end(), inner.begin(), inner.end());
    }
    return result;
}

class LayerParameterChooserTest : public ::testing::Test {
protected:
    // The edit programs must exist before setGlobals reaches into one, and the catalogue must be
    // filled because the captions come from it. The scripted dialogs answer the menus in place of
    // a user.
    void SetUp() override {
        Program_Banks_Module::MakeEditPrograms();
        LoadVLYRLabels();
        platform::setDialogs(&dialogs);
    }
    // The dialogs are a member of the fixture, so the platform must let go of the pointer before
    // they are destroyed.
    void TearDown() override { platform::setDialogs(nullptr); }
    // Follows the program pointer without a check, so the channel must have a program; -1 and 16
    // have none.
    void setGlobals(int channel, bool on) { editState().ZR5EDIT[static_cast<std::size_t>(channel)]->GlobalsON.write(test_seam::key) = on; }

    platform::ScriptedDialogs dialogs;
};

TEST_F(LayerParameterChooserTest, PagesListTheirNumbersInOrderCaptionedByTheCatalogue) {
    const std::vector<std::pair<std::string, std::vector<int>>> expected{
        {"KEYMAP", join(range(2, 5), range(7, 9))},
        {"LAYER", join(range(12, 27), {10, 11})},
        {"PITCH", range(218, 228)},
        {"AMP", join({76}, range(210, 217))},
        {"ALG", {300, 301}},
        {"OUTPUT", {79, 80, 84, 320, 83, 85}},
        {"LFO 1", range(96, 100)},
        {"LFO 2", range(101, 105)},
        {"ASR 1", range(86, 90)},
        {"ASR 2", range(91, 95)},
        {"FUNCTION 1", {112, 116, 120}},
        {"FUNCTION 2", {113, 117, 121}},
        {"FUNCTION 3", {114, 118, 122}},
        {"FUNCTION 4", {115, 119, 123}},
        {"AMP ENV", range(28, 43)},
        {"ENV 2", range(44, 59)},
        {"ENV 3", range(60, 75)},
        {"ENV CONTROLS", range(124, 143)},
        {"LAYER FX", {280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293}},
    };
    const auto menu = layerParameterMenu(0);
    ASSERT_EQ(menu.size(), expected.size());
    std::size_t entries = 0;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i].text, expected[i].first);
        EXPECT_EQ(tags(menu[i]), expected[i].second) << expected[i].first;
        for (const auto& item : menu[i].submenu) {
            // The caption must be the catalogue's name for the tag, so renaming a parameter there
            // renames it in the menu as well.
            EXPECT_EQ(item.text, LR_Label(item.tag));
            EXPECT_FALSE(item.text.empty()) << item.tag;
            EXPECT_TRUE(item.enabled && !item.checked && item.submenu.empty());
        }
        entries += menu[i].submenu.size();
    }
    // Fewer than the 170 named parameters of the catalogue: numbers such as 0, 1 and 323 are on no
    // page.
    EXPECT_EQ(entries, 164u);
    EXPECT_EQ(menu[0].submenu[0].text, "XPose");
}

TEST_F(LayerParameterChooserTest, GlobalsOnReplaceLfo2AndAsr2ByProgramGlobalAtTheNextCall) {
    setGlobals(3, true);
    auto menu = layerParameterMenu(3);
    // Indexes 7 and 9 are LFO 2 and ASR 2 in the page order checked above. Moving a page means
    // changing these indexes too.
    for (const std::size_t page : {7u, 9u}) {
        ASSERT_EQ(menu[page].submenu.size(), 1u);
        EXPECT_EQ(menu[page].submenu[0].text, "Program GLB");
        EXPECT_EQ(menu[page].submenu[0].tag, kProgramGlobalTag);
    }
    EXPECT_EQ(tags(menu[6]), range(96, 100));
    EXPECT_EQ(tags(menu[8]), range(86, 90));
    EXPECT_EQ(tags(layerParameterMenu(2)[7]), range(101, 105));  // another channel keeps its pages

    setGlobals(3, false);
    // A menu is a finished list that does not follow later changes, so it has to be built again
    // after the switch.
    menu = layerParameterMenu(3);
    EXPECT_EQ(tags(menu[7]), range(101, 105));
    EXPECT_EQ(tags(menu[9]), range(91, 95));
}

TEST_F(LayerParameterChooserTest, AnswersTheChosenNumberAndNothingOtherwise) {
    setGlobals(0, true);
    // One answer is used up per call, in this order. The globals are on so that the menu really
    // offers the "Program GLB" entry chosen in the third call; it stands for no parameter, so that
    // call answers nothing, just like a cancelled menu.
    dialogs.menuAnswers = {218, std::nullopt, kProgramGlobalTag, 2};
    EXPECT_EQ(PopLayParNo(0, 0), 218);
    EXPECT_EQ(PopLayParNo(0, 1), std::nullopt);
    EXPECT_EQ(PopLayParNo(0, 2), std::nullopt);
    EXPECT_EQ(PopLayParNo(0, 4), 2);
    ASSERT_EQ(dialogs.menus.size(), 4u);
    for (const auto& shown : dialogs.menus) EXPECT_EQ(flat(shown), flat(dialogs.menus[0]));  // the column changes nothing
}

// Channels just outside the valid ones must not fail: page 7 still lists the LFO 2 numbers 101 to
// 105, as with globals off.
TEST_F(LayerParameterChooserTest, AChannelWithoutAProgramCountsAsGlobalsOff) {
    for (const int channel : {-1, 16}) EXPECT_EQ(tags(layerParameterMenu(channel)[7]), range(101, 105));
}

}  // namespace
}  // namespace layer_parameter_chooser_test
