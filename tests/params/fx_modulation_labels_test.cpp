/*
 * Checks the texts that effect modulation rows and the LFO and ASR panels show for a value, and
 * the popup menu from which a modulation source is picked. Labels and menu are tied together by
 * the source number: an entry's tag must be one that FXF_ModControl can name. Row tests first
 * write chain names into editState() or install effect definitions, since the labels depend on
 * that shared state. The menu tests flatten the tree with picks(), and the last one puts scripted
 * dialogs in place of the real ones while it runs.
 */
#include "params/effects/fx_modulation_labels.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/edit_state.h"
#include "params/effects/fx_definitions.h"
#include "params/effects/fx_modulation_menu.h"
#include "params/fx_definition_fixture.h"
#include "params/text/control_source_lists.h"
#include "params/text/value_lists.h"
#include "platform/dialogs/dialogs.h"
#include "support/label_cases.h"
#include "support/write_seam.h"

using namespace FX_Fun_Module;

namespace {

// A number with no name of its own falls back to "MIDI" and two digits, so 3 gives "MIDI 03"; the
// sign is dropped, as -5 gives "MIDI 05". The values 133, 251 and 256 lie just outside the named
// stretches and give an empty text.
TEST(FxModulationLabels, SourceNames) {
    test_support::expectLabels(FXF_ModControl, {
        {0, "OFF"},           {127, "ON"},          {128, "-ON"},        {3, "MIDI 03"},
        {95, "MIDI 95"},      {-5, "MIDI 05"},      {133, ""},           {251, ""},
        {256, ""},            {252, "Roll Off"},    {253, "MPrs+MW"},    {254, "Brth+Ft"},
        {255, "Soft Pd+ MW"}, {1, "Mod Wheel"},     {117, "Data+MP"},    {119, "FUN 4"},
        // The effect chain's own sources, where the program's list has other texts.
        {38, "FX ASR 2"},     {39, "FX FUN 2"},     {40, "FX LFO 2"},    {41, "Data + Mpr"},
        {42, "FX FUN 4"},     {110, "FX ASR 1"},    {111, "ASR 2"},      {112, "FX FUN 1"},
        {113, "FUN 2"},       {114, "FX LFO 1"},    {115, "FX LFO 1PH"}, {116, "LFO 2"},
        {118, "FX FUN 3"},
    });
    test_support::expectLabels(FXF_ModControl_norm, {{0, "OFF"}, {41, "Data + Mpr"}, {9, "MIDI 09"}});
}

class FxModulationRowTest : public ::testing::Test {};

// Box numbers are stored from 0 and shown from 1, so 15 gives "Box 16:". The value -1 means no
// target and reads "NONE", while -2 and 16 fall outside the boxes and give no text at all.
TEST_F(FxModulationRowTest, TargetBoxNamesTheBoxOfTheChainInEdit) {
    editState().Cur_Chain = 3;
    editState().ZR5Chain.write(test_seam::key, 3).FXBOXNAME.write(test_seam::key)[0] = "Hall";
    editState().ZR5Chain.write(test_seam::key, 3).FXBOXNAME.write(test_seam::key)[15] = "Last";
    // A different name in chain 0 makes the test fail if the label reads a fixed chain instead of
    // the one in Cur_Chain.
    editState().ZR5Chain.write(test_seam::key, 0).FXBOXNAME.write(test_seam::key)[0] = "Other chain";

    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kTargetBoxColumn, 0, 0, -1), "NONE");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kTargetBoxColumn, 0, 0, 0), "Box 1:   Hall");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kTargetBoxColumn, 0, 0, 15), "Box 16:   Last");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kTargetBoxColumn, 0, 0, 16), "");
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kTargetBoxColumn, 0, 0, -2), "");

    editState().Cur_Chain = Declaration_Module::kLastChainSlot + 1;  // no such model: no name
    EXPECT_EQ(Let_FXMOD_VALUELAB(0, kTargetBoxColumn, 0, 0, 0), "Box 1:   ");
}

TEST_F(FxModulationRowTest, TargetParameterIsTheTrimmedRecordName) {
    using fx_fixture::record;
    // Number 9 gets two records, so record index 2, index -1 and any index of number 10 exercise
    // the lookups that find nothing.
    FX_Module::installDefinitions(
        {}, fx_fixture::block(9, {record("  Feedback   ", {}), record("ABCDEFGHIJKLMNOPQRST", {})}));

    EXPECT_EQ(Let_FXMOD_VALUELAB(9, kTargetParameterColumn, 0, 0, 0), "Feedback");
    EXPECT_EQ(Let_FXMOD_VALUELAB(9, kTargetParameterColumn, 0, 0, 1), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Let_FXMOD_VALUELAB(9, kTargetParameterColumn, 0, 0, 2), "");
    EXPECT_EQ(Let_FXMOD_VALUELAB(10, kTargetParameterColumn, 0, 0, 0), "");
    EXPECT_EQ(Let_FXMOD_VALUELAB(9, kTargetParameterColumn, 0, 0, -1), "");
}

TEST_F(FxModulationRowTest, ValueSourceAndOtherColumns) {
    // The third and fourth arguments choose the number format for the adjust and depth columns: 15
    // and 3 turn -13 into tenths, "-1.3 ct", and 27 and 1 double -3 to "-6 dB". The pair 5 and 0
    // has no format, hence the empty text.
    EXPECT_EQ(Let_FXMOD_VALUELAB(9, kAdjustColumn, 15, 3, -13), "-1.3 ct");
    EXPECT_EQ(Let_FXMOD_VALUELAB(9, kDepthColumn, 27, 1, -3), "-6 dB");
    EXPECT_EQ(Let_FXMOD_VALUELAB(9, kDepthColumn, 5, 0, 1), "");
    // The source column ignores that pair and names the value as a source; columns 500 and 506
    // print the plain number.
    EXPECT_EQ(Let_FXMOD_VALUELAB(9, kSourceColumn, 15, 3, 3), "MIDI 03");
    EXPECT_EQ(Let_FXMOD_VALUELAB(9, kSourceColumn, 0, 0, 110), "FX ASR 1");
    EXPECT_EQ(Let_FXMOD_VALUELAB(9, 500, 15, 3, -7), "-7");
    EXPECT_EQ(Let_FXMOD_VALUELAB(9, 506, 15, 3, 42), "42");
}

TEST(FxModulationLabels, LfoAndAsrPanelValues) {
    EXPECT_EQ(Let_FXCOM_VALUELAB(87, 1), "Hold");
    EXPECT_EQ(Let_FXCOM_VALUELAB(92, 0), "Normal");
    EXPECT_EQ(Let_FXCOM_VALUELAB(101, 7), "7");
    EXPECT_EQ(Let_FXCOM_VALUELAB(102, -3), "-3");
    EXPECT_EQ(Let_FXCOM_VALUELAB(100, 1), "90 deg");
    // Sources of these panels read as the program names them, not as the effect rows do.
    EXPECT_EQ(Let_FXCOM_VALUELAB(86, 110), "ASR1");
    // Numbers 40 and 110 show which list is in use, because the effect rows call them "FX LFO 2"
    // and "FX ASR 1".
    EXPECT_EQ(Let_FXCOM_VALUELAB(98, 40), "MIDI 40");
    EXPECT_EQ(Let_FXCOM_VALUELAB(103, 1), "Mod Wheel");
    EXPECT_EQ(Let_FXCOM_VALUELAB(99, 2), ZR5_Labels_Module::PEPLFOShape(2));
    EXPECT_EQ(Let_FXCOM_VALUELAB(96, -1), "1/4 nt");
}

// Every (text, tag) of the menu's plain entries, in menu order, with its group ("" at the root).
struct Pick {
    std::string group;
    std::string text;
    int tag;
};

// Flattens the menu by one level. An item with an empty submenu counts as an entry; a group
// heading yields its children only, and its own tag is dropped.
std::vector<Pick> picks(const std::vector<platform::MenuItem>& menu) {
    std::vector<Pick> all;
    for (const platform::MenuItem& item : menu) {
        if (item.submenu.empty()) {
            all.push_back({"", item.text, item.tag});
            continue;
        }
        for (const platform::MenuItem& sub : item.submenu) {
            // EXPECT rather than ASSERT, since gtest's fatal checks cannot be used in a function
            // that returns a value. Entries nested deeper would be reported here but not
            // collected.
            EXPECT_TRUE(sub.submenu.empty()) << "one level only";
            all.push_back({item.text, sub.text, sub.tag});
        }
    }
    return all;
}

TEST(FxModulationMenu, RootEntriesInOrder) {
    std::vector<std::string> root;
    for (const platform::MenuItem& item : modulationSourceMenu()) root.push_back(item.text);
    EXPECT_EQ(root, (std::vector<std::string>{
                        "OFF", "ON", "WHEEL", "PEDAL", "GEN. PURP. CONTROLS", "KEY / NOTE", "CONTROLLERS",
                        "VELOCITY", "PRESSURE", "RANDOM", "ENVELOPE", "LFO", "FUNCTIONS", "CLOCK", "MIDI",
                        "G Phase 1", "G Phase 2", "V Trig 1", "V Trig 2", "Atk State", "Roll Off", "Breath+Foot"}));
}

// Compares the tags with the full set of numbers: 0 to 132 without 128, and 252 to 255, which
// makes 132 + 4 = 136 entries. 128 has a label, "-ON", but is not offered.
TEST(FxModulationMenu, EverySourceOnceAndEveryOneNamed) {
    std::map<int, int> seen;
    std::vector<std::string> midi;
    for (const Pick& p : picks(modulationSourceMenu())) {
        ++seen[p.tag];
        EXPECT_NE(FXF_ModControl(p.tag), "") << p.text;
        if (p.group == "MIDI") midi.push_back(p.text);
    }
    std::set<int> expected;
    for (int n = 0; n <= 132; ++n) {
        if (n != 128) expected.insert(n);
    }
    for (int n = 252; n <= 255; ++n) expected.insert(n);
    std::set<int> offered;
    // The set comparison below cannot see duplicates, so repeated tags are caught by the count.
    for (const auto& [tag, count] : seen) {
        EXPECT_EQ(count, 1) << tag;
        offered.insert(tag);
    }
    EXPECT_EQ(offered, expected);
    // Stops here on a wrong size, because front(), back() and index 1 are undefined on a vector
    // that is too short. Menu texts have no leading zero, unlike the label "MIDI 03" for the same
    // number.
    ASSERT_EQ(midi.size(), 39u);
    EXPECT_EQ(midi.front(), "MIDI 3");
    EXPECT_EQ(midi[1], "MIDI 9");
    EXPECT_EQ(midi.back(), "MIDI 95");
}

TEST(FxModulationMenu, GroupSizesAndHandCheckedEntries) {
    const std::vector<platform::MenuItem> menu = modulationSourceMenu();
    std::map<std::string, std::size_t> sizes;
    for (const platform::MenuItem& item : menu) {
        if (!item.submenu.empty()) sizes[item.text] = item.submenu.size();
    }
    // The groups add up to 127 entries; with the nine plain root entries that gives the 136
    // sources of the test above.
    EXPECT_EQ(sizes, (std::map<std::string, std::size_t>{
                         {"WHEEL", 7}, {"PEDAL", 4}, {"GEN. PURP. CONTROLS", 8}, {"KEY / NOTE", 7},
                         {"CONTROLLERS", 18}, {"VELOCITY", 5}, {"PRESSURE", 4}, {"RANDOM", 4}, {"ENVELOPE", 8},
                         {"LFO", 4}, {"FUNCTIONS", 6}, {"CLOCK", 13}, {"MIDI", 39}}));

    // (group, position in it) -> text and number, read by hand from the instrument's list.
    const std::map<std::pair<std::string, std::size_t>, std::pair<std::string, int>> checked{
        {{"WHEEL", 2}, {"MPrs+MW", 253}},         {{"PEDAL", 3}, {"Soft Pedal + MW", 255}},
        {{"KEY / NOTE", 6}, {"Note St", 96}},     {{"CONTROLLERS", 11}, {"FX Depth", 91}},
        {{"CONTROLLERS", 17}, {"Data+MP", 117}},  {{"ENVELOPE", 2}, {"FX ASR 2", 38}},
        {{"FUNCTIONS", 4}, {"FX FUN 2", 39}},     {{"CLOCK", 4}, {"~BCkl4", 50}},
        {{"CLOCK", 12}, {"~ Bckl", 59}},          {{"MIDI", 6}, {"MIDI 20", 20}},
        {{"MIDI", 18}, {"MIDI 70", 70}},          {{"MIDI", 28}, {"MIDI 84", 84}},
    };
    // Holds pointers into menu, which must therefore stay alive and unchanged while this map is
    // used.
    std::map<std::string, const platform::MenuItem*> groups;
    for (const platform::MenuItem& item : menu) groups[item.text] = &item;
    for (const auto& [where, entry] : checked) {
        const platform::MenuItem& group = *groups.at(where.first);
        ASSERT_LT(where.second, group.submenu.size()) << where.first;
        EXPECT_EQ(group.submenu[where.second].text, entry.first) << where.first << " " << where.second;
        EXPECT_EQ(group.submenu[where.second].tag, entry.second) << entry.first;
    }

    // Plain entries only: no separator, nothing disabled or ticked, at any level.
    for (const Pick& p : picks(menu)) EXPECT_NE(p.text, "-");
    for (const platform::MenuItem& item : menu) {
        EXPECT_TRUE(item.enabled && !item.checked) << item.text;
        for (const platform::MenuItem& sub : item.submenu) EXPECT_TRUE(sub.enabled && !sub.checked) << sub.text;
    }
}

TEST(FxModulationMenu, ChosenTagOrNothing) {
    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    // One answer for each call, in order. nullopt stands for no choice and must stay distinct from
    // 0, which is the number of the source "OFF".
    dialogs.menuAnswers = {std::nullopt, 0, 255};
    EXPECT_EQ(PopMenuModFX(), std::nullopt);
    EXPECT_EQ(PopMenuModFX(), 0);
    EXPECT_EQ(PopMenuModFX(), 255);
    // dialogs is a local object, so the global pointer is cleared before it goes out of scope. The
    // checks up to this point are EXPECTs, which carry on after a failure and so do not skip the
    // reset.
    platform::setDialogs(nullptr);

    ASSERT_EQ(dialogs.menus.size(), 3u);
    const std::vector<Pick> first = picks(dialogs.menus[0]);
    const std::vector<Pick> last = picks(dialogs.menus[2]);
    ASSERT_EQ(first.size(), last.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].text, last[i].text);
        EXPECT_EQ(first[i].tag, last[i].tag);
    }
}

}  // namespace
