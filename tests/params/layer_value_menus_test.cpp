// The layer value menus: which menu each parameter opens, the plain list of a range with its
// captions, the LFO shapes, the menus of the other layers, and the answers of a closed menu and of
// a choice that a sentinel would have hidden.

#include "params/labels/layer_value_menus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/effects/effect_value_menus.h"
#include "params/labels/menus/control_source_menu.h"
#include "params/labels/menus/function_operation_menu.h"
#include "platform/dialogs/dialogs.h"
#include "support/write_seam.h"

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Flattens a menu to caption and tag for comparison with a literal list. Submenus are dropped, so
// menus that may be nested are compared with sameMenu instead.
Entries entriesOf(const std::vector<platform::MenuItem>& items) {
    Entries out;
    for (const platform::MenuItem& item : items) out.emplace_back(item.text, item.tag);
    return out;
}

// Equal means the same captions and tags in the same order at every depth. The recursion ends at
// items without a submenu, since two empty lists compare equal.
bool sameMenu(const std::vector<platform::MenuItem>& a, const std::vector<platform::MenuItem>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].text != b[i].text || a[i].tag != b[i].tag || !sameMenu(a[i].submenu, b[i].submenu)) return false;
    }
    return true;
}

class LayerValueMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program_Banks_Module::MakeEditPrograms();
        platform::setDialogs(&dialogs);
    }
    // The dialogs object is a member of the fixture and the platform is handed only its address,
    // so it must be withdrawn before the fixture is destroyed.
    void TearDown() override { platform::setDialogs(nullptr); }

    ZR5ProgClass& program(int channel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }

    platform::ScriptedDialogs dialogs;
};

// Each parameter is compared with the menu built directly by its own function, with the globals
// flag off and on. The flag matters only to some control sources: 91 switches from the full list
// to the global one, 9 keeps the full list, and 14 has the global list either way.
TEST_F(LayerValueMenusTest, ParametersOpenTheirOwnMenus) {
    editState().CUR_CHANNEL = 3;
    // With two layers, the menu for layer 0 offers "Layer 2" beside "NONE"; the count has to be
    // set before the expected menu is built below.
    program(3).SetLayerCount(test_seam::key, 2);
    const auto full = Layer_Module::ControlSourceMenu(false);
    const auto global = Layer_Module::ControlSourceMenu(true);
    const auto operations = Layer_Module::FunctionOperationMenu();
    const auto shapes = Layer_Module::LFOShapeMenu(0);
    const auto layers = Layer_Module::OtherLayersMenu(0);
    // The cases hold references, not copies, so the menus they name must be local variables that
    // outlive the table.
    struct Case {
        int parameter;
        const std::vector<platform::MenuItem>& globalsOff;
        const std::vector<platform::MenuItem>& globalsOn;
    };
    const std::vector<Case> cases{
        {14, global, global},  // the delay control is driven by program-level sources only
        {91, full, global},    {103, full, global}, {113, full, global}, {119, full, global},
        {9, full, full},       {136, full, full},   {139, full, full},   {283, full, full},
        {120, operations, operations}, {123, operations, operations},
        {99, shapes, shapes},  {104, shapes, shapes},
        {281, layers, layers}, {301, layers, layers},
    };
    for (bool on : {false, true}) {
        program(3).GlobalsON.write(test_seam::key) = on;
        program(0).GlobalsON.write(test_seam::key) = !on;  // another channel's program decides nothing
        for (const Case& c : cases) {
            EXPECT_TRUE(sameMenu(Layer_Module::LayerValueMenu(0, c.parameter, 0, 1), on ? c.globalsOn : c.globalsOff))
                << c.parameter << " globals " << on;
        }
    }
    // Next to a routed number, the plain list of the range.
    for (int plain : {13, 15, 92, 124, 135, 140, 280, 300, 302}) {
        EXPECT_EQ(Layer_Module::LayerValueMenu(0, plain, 0, 1).size(), 2u) << plain;
    }
}

// Both ends of the range belong to the list, so -128 to 127 gives 256 entries, each tagged with
// its value. A minimum above the maximum, as in 4 to 3, gives an empty list.
TEST_F(LayerValueMenusTest, PlainListCoversTheRangeWithItsTexts) {
    EXPECT_EQ(entriesOf(Layer_Module::LayerValueMenu(0, 8, 0, 3)),
              (Entries{{"Normal", 0}, {"Reverse", 1}, {"BiDirect", 2}, {"Noise", 3}}));

    const Entries xpose = entriesOf(Layer_Module::LayerValueMenu(0, 2, -128, 127));
    ASSERT_EQ(xpose.size(), 256u);
    EXPECT_EQ(xpose.front(), (std::pair<std::string, int>{"-128 ST", -128}));
    EXPECT_EQ(xpose.back(), (std::pair<std::string, int>{"127 ST", 127}));

    EXPECT_TRUE(Layer_Module::LayerValueMenu(0, 8, 4, 3).empty());

    // Values without a text stay in the list.
    const Entries sense = entriesOf(Layer_Module::LayerValueMenu(0, 18, 0, 5));
    // The range 0 to 5 must give six entries even though at least one has no caption; dropping it
    // would make that value impossible to choose.
    ASSERT_EQ(sense.size(), 6u);
    bool someEmpty = false;
    for (const auto& [caption, tag] : sense) someEmpty = someEmpty || caption.empty();
    EXPECT_TRUE(someEmpty);
}

// A choice and a closed menu are told apart by the optional, not by a reserved number, so 999
// comes back as a normal answer. The range 0 to 999 offers 1000 entries, and a range without
// values gives the same empty result as closing the menu.
TEST_F(LayerValueMenusTest, ChoosingTheLastKeyMapIsNotAClosedMenu) {
    dialogs.menuAnswers = {999, std::nullopt, std::nullopt};
    EXPECT_EQ(Layer_Module::PopMenuLayerPar(0, 0, 0, 999, 5, 5), 999);
    ASSERT_EQ(dialogs.menus.size(), 1u);
    EXPECT_EQ(dialogs.menus[0].size(), 1000u);
    EXPECT_EQ(Layer_Module::PopMenuLayerPar(0, 0, 0, 999, 5, 5), std::nullopt);
    EXPECT_EQ(Layer_Module::PopMenuLayerPar(0, 8, 4, 3, 5, 5), std::nullopt);  // an empty menu
}

// The shape values have gaps: 29 to 39, 52, 53, 56 and 57 are left out, which leaves 45 entries. A
// tag is therefore the value and not the position; shape 40 is the entry at index 29.
TEST_F(LayerValueMenusTest, LfoShapesLeaveOutTheUnnamedValues) {
    const Entries shapes = entriesOf(Layer_Module::LFOShapeMenu(2));
    std::vector<int> expected;
    for (int v = 0; v <= 28; ++v) expected.push_back(v);
    for (int v = 40; v <= 51; ++v) expected.push_back(v);
    for (int v : {54, 55, 58, 59}) expected.push_back(v);
    std::vector<int> tags;
    for (const auto& [caption, tag] : shapes) tags.push_back(tag);
    EXPECT_EQ(tags, expected);
    EXPECT_EQ(shapes.front(), (std::pair<std::string, int>{"None", 0}));
    EXPECT_EQ(shapes[1], (std::pair<std::string, int>{"1/4 Sine", 1}));
    EXPECT_EQ(shapes.back(), (std::pair<std::string, int>{"+ 12 Step", 59}));
}

// The menu leaves out the layer it is opened for and numbers the rest from 1, while tags count
// from 0. With 4 layers and layer 2 open, "Layer 3" is missing and "Layer 4" has tag 3. The tag
// 127 means none. Layer 31 of a two-layer program is not in the list, so nothing is left out.
TEST_F(LayerValueMenusTest, OtherLayersOfTheCurrentProgram) {
    editState().CUR_CHANNEL = 5;
    struct Case {
        int layers;
        int layer;
        Entries expected;
    };
    const std::vector<Case> cases{
        {4, 2, {{"NONE", 127}, {"Layer 1", 0}, {"Layer 2", 1}, {"Layer 4", 3}}},
        {1, 0, {{"NONE", 127}}},
        {0, 0, {{"NONE", 127}}},
        {2, 31, {{"NONE", 127}, {"Layer 1", 0}, {"Layer 2", 1}}},
    };
    for (const Case& c : cases) {
        program(5).SetLayerCount(test_seam::key, c.layers);
        // The record of shown menus is cleared for each case, so that entries 0 and 1 below are
        // the two menus just opened.
        dialogs.menus.clear();
        dialogs.menuAnswers = {std::nullopt, std::nullopt};
        EXPECT_EQ(Layer_Module::PopMenuAltInp(c.layer, 0, 0), std::nullopt);
        EXPECT_EQ(Layer_Module::PopMenuUseFX(c.layer, 0, 0), std::nullopt);
        ASSERT_EQ(dialogs.menus.size(), 2u);
        EXPECT_EQ(entriesOf(dialogs.menus[0]), c.expected) << c.layers << "/" << c.layer;
        EXPECT_EQ(entriesOf(dialogs.menus[1]), c.expected) << c.layers << "/" << c.layer;
    }
}

// A count of 200 is cut to 32 layers, which with "NONE" makes 33 entries. Layer 40 lies outside
// them, so it removes none. A negative count acts like zero and leaves "NONE" alone.
TEST_F(LayerValueMenusTest, LayerCountFromDataIsBoundedByTheProgramsLayers) {
    editState().CUR_CHANNEL = 0;
    program(0).SetLayerCount(test_seam::key, 200);
    const Entries offered = entriesOf(Layer_Module::OtherLayersMenu(40));
    ASSERT_EQ(offered.size(), 33u);
    EXPECT_EQ(offered.back(), (std::pair<std::string, int>{"Layer 32", 31}));
    program(0).SetLayerCount(test_seam::key, -3);
    EXPECT_EQ(Layer_Module::OtherLayersMenu(0).size(), 1u);
}

// After installation the effect panels' call must open the layer menu of the same parameter, here
// the function operations of 120. The answer 70 lies above the given maximum of 69 and still comes
// back unchanged: the range fills only plain lists and does not limit the choice.
TEST_F(LayerValueMenusTest, EffectPanelsShareTheseMenusOnceInstalled) {
    dialogs.menuAnswers = {70, std::nullopt};
    Layer_Module::InstallLayerValueMenus();
    EXPECT_EQ(EffectValueMenus::PopMenuLayerPar(0, 120, 0, 69), 70);
    ASSERT_EQ(dialogs.menus.size(), 1u);
    EXPECT_TRUE(sameMenu(dialogs.menus[0], Layer_Module::FunctionOperationMenu()));
}

}  // namespace
