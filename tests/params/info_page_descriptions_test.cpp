// The names of controls and subsystems, the value texts and the description lookup of entries.

#include <gtest/gtest.h>

#include <string>

#include "params/tables/value_tables/program/info_page_holders.h"

namespace info_page_descriptions_test {
namespace {

using VP_Module::VPTClass;

// Numbers without a name of their own fall back to "CC# " and the decimal number, also below 0 and
// above 127: -3 gives "CC# -3" and 130 gives "CC# 130". 128 does have a name, so the fallback is
// checked on both sides of it.
TEST(InfoPageDescriptionsTest, ControlNames) {
    const std::pair<int, const char*> cases[] = {
        {1, "Modwheel"},      {2, "Breath"},       {6, "Slider A"},      {13, "Slider B"},   {22, "Slider C"},
        {23, "Slider D"},     {24, "Slider E"},    {25, "Slider F"},     {26, "Slider G"},   {27, "Slider H"},
        {28, "Slider I"},     {29, "Switch"},      {64, "Switch Pedal"}, {128, "Description"},
        {12, "CC# 12"},       {0, "CC# 0"},        {-3, "CC# -3"},       {130, "CC# 130"},   {127, "CC# 127"},
    };
    for (const auto& [control, text] : cases) EXPECT_EQ(VPTClass::Description_Control(control), text) << control;
}

// Layer inserts are numbered from subsystem 5, so the shown number is the subsystem minus 4: 8
// gives "Layer Insert 4". Outside 0 to 12 the answer is empty, with no numeric fallback as
// controls have.
TEST(InfoPageDescriptionsTest, SubsystemNames) {
    const std::pair<int, const char*> cases[] = {
        {0, "Global"},          {1, "Synth"},           {2, "Aux 1"},           {3, "Aux 2"},
        {4, "Prg Insert"},      {5, "Layer Insert 1"},  {8, "Layer Insert 4"},  {12, "Layer Insert 8"},
        {13, ""},               {-1, ""},
    };
    for (const auto& [subsystem, text] : cases) {
        EXPECT_EQ(VPTClass::Description_SubSystem(subsystem), text) << subsystem;
    }
}

TEST(InfoPageDescriptionsTest, EntryNamesAndValueTexts) {
    VPTClass h;
    // The cells are set by hand and no count is set, so these lookups answer from the cell itself,
    // unlike vp_subsystem, which answers nullopt past the count.
    h.vp_control_id[3] = 64;
    h.vp_subsystem_cells[3] = 4;
    EXPECT_EQ(h.Description(3), "Switch Pedal");
    EXPECT_EQ(h.Get_SubSystem(3), "Prg Insert");
    const std::pair<int, const char*> entryValues[] = {{127, "127"}, {128, "----"}, {255, "----"}, {-1, "-1"}, {0, "0"}};
    for (const auto& [value, text] : entryValues) {
        h.vp_Value[0] = value;
        EXPECT_EQ(h.Get_vpValue(0), text) << value;
    }
    // A page value stays a number up to 3199, while an entry value turns to dashes from 128 on.
    const std::pair<int, const char*> pageValues[] = {{-1, "-1"}, {127, "127"}, {3199, "3199"}, {3200, "----"}};
    for (const auto& [value, text] : pageValues) {
        h.ip_Cnt_Val[0] = value;
        EXPECT_EQ(h.Get_ip_Cnt_Val(0), text) << value;
    }
    EXPECT_EQ(h.Description(VP_Module::kCells), "") << "past the cells";
    EXPECT_EQ(h.Get_vpValue(-1), "");
}

class DescriptionInfoTest : public ::testing::Test {
protected:
    DescriptionInfoTest() {
        h.Item_Count_VP = 1;
        h.vp_control_id[0] = 29;
    }
    // Sets the count to k + 1, so pages must be added in rising k. Calling it again with 0
    // overwrites the first page and hides later ones.
    void programPage(int k, int control, const std::string& text) {
        h.ip_Cnt_No[static_cast<std::size_t>(k)] = control;
        h.ip_String[static_cast<std::size_t>(k)] = text;
        h.Item_Count_IP = k + 1;
    }
    VPTClass h;
};

TEST_F(DescriptionInfoTest, ProgramPagesWinOverChainPagesAndTheFirstPageWins) {
    h.Item_Count_FX_aux2 = 1;
    h.fx_aux2_Cnt_No[0] = 29;
    h.fx_aux2_String[0] = "chain";
    EXPECT_EQ(h.Description_Info(0), "chain");
    programPage(0, 29, "first");
    programPage(1, 29, "second");
    EXPECT_EQ(h.Description_Info(0), "first");
}

TEST_F(DescriptionInfoTest, ChainsAreSearchedInsertAux1Aux2) {
    h.Item_Count_FX_aux1 = 1;
    h.fx_aux1_Cnt_No[0] = 29;
    h.fx_aux1_String[0] = "aux 1";
    // Page 0 of the insert chain counts but has no control set, so the match is found at index 1.
    // Lowering the count to 1 later hides that page although its cells are still filled.
    h.Item_Count_FX_ins = 2;
    h.fx_ins_Cnt_No[1] = 29;
    h.fx_ins_String[1] = "insert";
    EXPECT_EQ(h.Description_Info(0), "insert");
    h.Item_Count_FX_ins = 1;
    EXPECT_EQ(h.Description_Info(0), "aux 1") << "pages past a chain's count are not looked at";
}

TEST_F(DescriptionInfoTest, NothingWithoutEntriesOrWithoutAPage) {
    // The entry is for control 29, so a page for 13 does not match.
    programPage(0, 13, "slider B");
    EXPECT_EQ(h.Description_Info(0), "");
    programPage(0, 29, "switch");
    h.Item_Count_VP = 0;
    EXPECT_EQ(h.Description_Info(0), "") << "no table, though a page exists";
}

}  // namespace
}  // namespace info_page_descriptions_test
