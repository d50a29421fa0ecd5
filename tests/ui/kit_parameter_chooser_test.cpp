// The kit's layer-parameter chooser: its menu as data (entries, order, captions from the layer
// parameter catalogue, read anew on every call) and its answers, and the pop-up's answers.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "params/tables/layer/layer_parameter_catalogue.h"
#include "platform/dialogs/qt_menu.h"
#include "ui/kit/kit_parameter_chooser.h"
#include "ui/kit/kit_parameter_chooser_model.h"

namespace kit_parameter_chooser_test {

using TemplateKit::chooserAnswer;
using TemplateKit::layerParameterMenu;

TEST(KitParameterChooserMenu, NoneFirstThenTheNineteenGroupsInOrder) {
    GEN_StrLayer_Module::LoadVLYRLabels();
    const std::vector<platform::MenuItem> menu = layerParameterMenu();
    const std::vector<std::string> expected = {"    NONE ", "KEYMAP",     "LAYER",      "PITCH",      "AMP",
                                               "ALG",       "OUTPUT",     "LFO 1",      "LFO 2",      "ASR 1",
                                               "ASR 2",     "FUNCTION 1", "FUNCTION 2", "FUNCTION 3", "FUNCTION 4",
                                               "AMP ENV",   "ENV 2",      "ENV 3",      "ENV CONTROLS", "LAYER FX"};
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(menu.size(), expected.size());
    for (std::size_t i = 0; i < menu.size(); ++i) EXPECT_EQ(menu[i].text, expected[i]) << i;
    // NONE carries a number of its own, which chooserAnswer passes on unchanged, so choosing it
    // differs from dismissing the menu, which gives -1.
    EXPECT_EQ(menu[0].tag, 9999);
    EXPECT_TRUE(menu[0].submenu.empty());
    for (std::size_t i = 1; i < menu.size(); ++i) EXPECT_FALSE(menu[i].submenu.empty()) << menu[i].text;
}

TEST(KitParameterChooserMenu, ItemsCarryTheirNumbersInOrderWithTheCatalogueNames) {
    GEN_StrLayer_Module::LoadVLYRLabels();
    const std::vector<platform::MenuItem> menu = layerParameterMenu();
    struct Case {
        std::size_t group;
        std::vector<int> numbers;
    };
    // The group is a position in the menu, where 0 is NONE, so 2 is LAYER and 19 is LAYER FX. The
    // numbers stand in display order, not sorted: LAYER runs from 12 to 27 and then ends with 10
    // and 11.
    const std::vector<Case> cases = {
        {1, {2, 3, 4, 5, 7, 8, 9}},
        {2, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 10, 11}},
        {4, {76, 210, 211, 212, 213, 214, 215, 216, 217}},
        {6, {79, 80, 84, 320, 83, 85}},
        {12, {113, 117, 121}},
        {19, {280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293}},
    };
    for (const Case& c : cases) {
        std::vector<int> tags;
        for (const platform::MenuItem& item : menu[c.group].submenu) tags.push_back(item.tag);
        EXPECT_EQ(tags, c.numbers) << menu[c.group].text;
    }
    // Every item: a distinct number, named by the catalogue, shown with that name.
    std::set<int> seen;
    // One set serves every group, so a number repeated in another group fails just as one repeated
    // within its own.
    for (std::size_t g = 1; g < menu.size(); ++g) {
        for (const platform::MenuItem& item : menu[g].submenu) {
            EXPECT_TRUE(seen.insert(item.tag).second) << item.tag;
            EXPECT_FALSE(item.text.empty()) << item.tag;
            EXPECT_EQ(item.text, GEN_StrLayer_Module::LR_Label(item.tag)) << item.tag;
        }
    }
    EXPECT_EQ(seen.size(), 164U);
    // These numbers have no item. The answer test relies on this for 0, 6 and 326, which must give
    // -1.
    for (const int left : {0, 1, 6, 323, 325, 326}) EXPECT_EQ(seen.count(left), 0U) << left;
    // The first LAYER item is number 12 and the last is 11, so these names also pin which number
    // each caption belongs to.
    EXPECT_EQ(menu[2].submenu.front().text, "PB Mode");
    EXPECT_EQ(menu[2].submenu.back().text, "Low Velocity");
    EXPECT_EQ(menu[18].submenu[1].text, "Env Cnt  Decay Adjust");
}

// The order matters: the empty caption can only be seen while the catalogue is unfilled, so the
// first menu has to be built before the load. A menu kept from that first call would fail the
// second check.
TEST(KitParameterChooserMenu, CaptionsAreReadAnewOnEveryCall) {
    // Before the catalogue is filled it names nothing; the next menu shows the names.
    EXPECT_EQ(layerParameterMenu()[1].submenu[0].text, "");
    GEN_StrLayer_Module::LoadVLYRLabels();
    EXPECT_EQ(layerParameterMenu()[1].submenu[0].text, "XPose");
}

TEST(KitParameterChooserAnswer, ParametersNoneOrNothing) {
    struct Case {
        std::optional<int> tag;
        int answer;
    };
    // A tag passes only if it is 9999 or belongs to a menu item; everything else, a dismissed menu
    // included, becomes -1.
    const std::vector<Case> cases = {
        {std::nullopt, -1}, {9999, 9999}, {11, 11}, {12, 12}, {320, 320},
        {-1, -1},  // a group item
        {0, -1},   {6, -1}, {326, -1}, {999, -1},  // no item of the menu
    };
    // The -12345 only labels a failure, telling the case without a tag from the one whose tag is
    // -1.
    for (const Case& c : cases) EXPECT_EQ(chooserAnswer(c.tag), c.answer) << c.tag.value_or(-12345);
}

TEST(KitParameterChooserPopUp, AnswersTheChosenNumberAtTheGivenPoint) {
    GEN_StrLayer_Module::LoadVLYRLabels();
    TemplateKit::KitParameterChooser chooser;
    std::optional<int> answer;
    QPoint shownAt;
    std::size_t entries = 0;
    // Replaces the real pop-up, so no menu waits for a click. The lambda holds `answer` by
    // reference, so assigning it before a call decides what that call chooses.
    chooser.popUp = [&](const std::vector<platform::MenuItem>& items, QPoint at) {
        entries = items.size();
        shownAt = at;
        return answer;
    };
    answer = 11;
    EXPECT_EQ(chooser.PopLayParInx(130, 240), 11);
    EXPECT_EQ(shownAt, QPoint(130, 240));
    // NONE plus the nineteen groups.
    EXPECT_EQ(entries, 20U);
    answer = 9999;
    EXPECT_EQ(chooser.PopLayParInx(0, 0), 9999);
    // No value stands for a menu closed without a choice.
    answer = std::nullopt;
    EXPECT_EQ(chooser.PopLayParInx(0, 0), -1);
}

TEST(KitParameterChooserPopUp, OnTheScreenOnlyNoneAndTheParameterItemsCarryAnAnswer) {
    GEN_StrLayer_Module::LoadVLYRLabels();
    QMenu menu;
    // Builds the real Qt menu from the same data without showing it, so the tags are checked as
    // they come back from the actions.
    platform::fillMenu(menu, layerParameterMenu());
    const QList<QAction*> top = menu.actions();
    ASSERT_EQ(top.size(), 20);
    EXPECT_EQ(top[0]->text().toStdString(), "    NONE ");
    EXPECT_EQ(platform::menuTag(top[0]), 9999);
    for (qsizetype i = 1; i < top.size(); ++i) {
        // Stops on a missing submenu, since the LAYER submenu is dereferenced further down.
        ASSERT_NE(top[i]->menu(), nullptr) << i;
        EXPECT_EQ(platform::menuTag(top[i]), std::nullopt) << i;  // a group is never an answer
    }
    const QList<QAction*> layer = top[2]->menu()->actions();
    // Sixteen items from 12 to 27, then 10 and 11. Checked first because front() and back() need a
    // list that is not empty.
    ASSERT_EQ(layer.size(), 18);
    EXPECT_EQ(chooserAnswer(platform::menuTag(layer.front())), 12);
    EXPECT_EQ(chooserAnswer(platform::menuTag(layer.back())), 11);
}

}  // namespace kit_parameter_chooser_test
