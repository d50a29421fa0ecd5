// The program-common parameter table: which elements are defined, their panel codes and domains,
// the rows with special cases, the entry rows of the virtual parameter table, and the state the
// builder leaves besides the table (active control, send bounds, info-page holders).

#include <map>
#include <string>

#include "program_tables_fixture.h"
#include "support/installed.h"
#include "support/write_seam.h"
#include "params/parameter_state.h"

namespace program_tables_test {
namespace {

// Builds the program-common table with Initialize_STSCOM_zr5 and checks what lands in the shared
// parameterState(). The constructor runs the build before each test body, and com() then hands out
// the live elements of STSCOM. Expected values come from hand-written maps of undefined elements
// and panel codes, from the descriptor rows themselves, and from the layer table, which the tests
// that need it build on their own. Later tests go beyond the static table: they store values with
// PRG_COM_SET or show them with SetValue and ImageX, and check that ranges and visibility follow.
class ProgramCommonTableTest : public ProgramTablesTest {
protected:
    ProgramCommonTableTest() { New_ProgramModule::Initialize_STSCOM_zr5(); }

    // Returns the table element itself, not a copy, so SetValue or ImageX called through it
    // changes the shared state that later checks read.
    static StSVirPRGCont& com(int element) { return parameterState().STSCOM[static_cast<std::size_t>(element)]; }
};

const std::set<int>& undefinedElements() {
    // Pairs are inclusive, so {39, 39} is one element. The runs add up to 144 elements, which
    // leaves 157 of the 301 defined. An element newly given a row must be taken out here and added
    // to panelCodes().
    static const std::set<int> undefined =
        elementsOf({{0, 7},   {9, 36},  {39, 39},   {54, 54},   {56, 56},   {59, 60},   {66, 66},   {70, 70},
                    {76, 76}, {80, 82}, {85, 85},   {88, 89},   {92, 94},   {97, 99},   {101, 101}, {106, 106},
                    {109, 175}, {178, 185}, {188, 198}});
    return undefined;
}

const std::map<int, int>& panelCodes() {
    // Written by code for reading and turned round into element to code. Each defined element
    // needs an entry; if one stood under two codes, the later run would win without notice.
    static const std::map<int, int> codes = codesByElement({
        {100, {{100, 100}}},
        {102, {{102, 102}}},
        {104, {{104, 104}}},
        {110, {{8, 8}, {38, 38}, {40, 40}, {103, 103}, {105, 105}}},
        {112, {{37, 37}, {53, 53}, {55, 55}, {57, 58}}},
        {200, {{199, 199}}},
        {114, {{41, 52}}},
        {117, {{61, 62}}},
        {118, {{63, 65}}},
        {120, {{67, 69}, {77, 79}}},
        {122, {{83, 84}, {86, 87}, {90, 91}, {95, 96}, {107, 108}, {176, 177}, {186, 187}}},
        {124, {{71, 75}}},
        {125, {{200, 300}}},
    });
    return codes;
}

TEST_F(ProgramCommonTableTest, DefinesEveryElementButTheListedOnes) {
    int defined = 0;
    for (int e = 0; e < New_ProgramModule::kProgramCommonControls; ++e) {
        SCOPED_TRACE(e);
        const StSVirPRGCont& c = com(e);
        if (undefinedElements().count(e)) {
            EXPECT_EQ(c.DomainType, 0);
            EXPECT_EQ(c.Group, 0);
            EXPECT_FALSE(c.Visible);
            EXPECT_EQ(c.nValue, 0);
            EXPECT_TRUE(c.caption.empty());
        } else {
            ++defined;
            EXPECT_EQ(c.DomainType, e < 200 ? ParameterDomains::kProgramCommon : ParameterDomains::kInfoPage);
            EXPECT_EQ(c.xIndex, e);
            // A defined control starts with the marker for "nothing shown yet", not with 0. That
            // lets a first SetValue of 0 count as a change and take effect, as the hiding of the
            // mono rows by element 102 relies on.
            EXPECT_EQ(c.nValue, StSVirPRGCont::kNoValueShown);
            // Must stop the test before the at() below, which would throw for an element missing
            // from the map.
            ASSERT_EQ(panelCodes().count(e), 1U);
            EXPECT_EQ(c.Group, panelCodes().at(e));
        }
    }
    // The sum of the 56 descriptor rows below 200 and the 101 entry rows 200 to 300.
    EXPECT_EQ(defined, 157);
    EXPECT_EQ(com(199).caption, "Mono Sample XFade");
    EXPECT_EQ(com(199).CntType, StSVirPRGCont::kLed);
}

// The sections list the 56 program-common rows once each, and there is a row for every one.
TEST_F(ProgramCommonTableTest, SectionsAndRowsMatch) {
    // A multiset keeps duplicates: an element listed by two sections would be counted twice and
    // break both comparisons, where a set would swallow it.
    std::multiset<int> listed;
    for (const auto& section : New_ProgramModule::programCommonSections()) {
        for (const int e : sectionElements(section)) listed.insert(e);
    }
    std::multiset<int> rows;
    for (const auto& row : New_ProgramModule::programCommonRows()) rows.insert(row.element);
    EXPECT_EQ(listed.size(), 56U);
    EXPECT_EQ(listed, rows);
}

// The entry rows share one place, size and range, and xIndex is the checked field that tells them
// apart. They have no descriptor row in programCommonRows(), so their values are spelled out here.
TEST_F(ProgramCommonTableTest, EntryRowsAreInvisibleSlidersAtTheOrigin) {
    for (int e = 200; e <= 300; ++e) {
        SCOPED_TRACE(e);
        const StSVirPRGCont& c = com(e);
        EXPECT_EQ(c.caption, "VP");
        EXPECT_EQ(c.xIndex, e);
        EXPECT_EQ(c.DomainType, ParameterDomains::kInfoPage);
        EXPECT_EQ(c.Group, 125);
        EXPECT_FALSE(c.Visible);
        EXPECT_EQ(c.Left, 0);
        EXPECT_EQ(c.Top, 0);
        EXPECT_EQ(c.width, 340);
        EXPECT_EQ(c.Height, 36);
        EXPECT_EQ(c.Min, -1);
        EXPECT_EQ(c.Max, 127);
        EXPECT_EQ(c.CntType, StSVirPRGCont::kSliderH);
        EXPECT_EQ(c.SliderSize, 200);
        EXPECT_EQ(c.Domain, 1);
        EXPECT_EQ(c.BackStyle, 1);
    }
}

TEST_F(ProgramCommonTableTest, MonoRowsStartHiddenAndTheOthersVisible) {
    // 199 is missing on purpose: the build leaves it visible, although it depends on "Monophonic"
    // like these four.
    const std::set<int> hidden = {38, 103, 104, 105};
    for (int e = 0; e < 200; ++e) {
        // Undefined elements are invisible by default and would fail the check as if they were
        // hidden rows.
        if (undefinedElements().count(e)) continue;
        SCOPED_TRACE(e);
        EXPECT_EQ(com(e).Visible, hidden.count(e) == 0);
    }
    // The first showing of "Monophonic" off hides the crossfade switch with the mono rows.
    com(102).SetValue(0, 0, 0);
    // For 199 this is a real change from visible to hidden; the other four were hidden already and
    // must stay so.
    for (const int e : {38, 103, 104, 105, 199}) EXPECT_FALSE(com(e).Visible) << e;
}

TEST_F(ProgramCommonTableTest, KnobsGetTheirFilmStrips) {
    const std::map<int, int> strips = {{55, 1}, {58, 2}, {72, 1}, {73, 1}, {86, 1}, {87, 1}};
    // Runs over undefined elements and entry rows as well, so a strip given to a wrong element is
    // caught: whatever is not in the map must have KnobType 0.
    for (int e = 0; e <= 300; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(com(e).KnobType, strips.count(e) ? strips.at(e) : 0);
    }
}

// Every row reaches its descriptor column by column. (The rows' ranges are checked against the
// common block coding in params/consistency.)
TEST_F(ProgramCommonTableTest, RowsReachTheDescriptorColumnByColumn) {
    for (const ProgramTables::DescriptorRow& row : New_ProgramModule::programCommonRows()) {
        SCOPED_TRACE(row.element);
        const StSVirPRGCont& c = com(row.element);
        expectLooks(c, {row.caption, row.min, row.max, row.cntType, row.left, row.top, row.width, row.height,
                        row.valueLabWidth, row.align, row.hasBevel, row.hasCaption, row.sliderSize});
        // These four columns are not part of ControlLooks, so expectLooks does not cover them.
        EXPECT_EQ(c.Domain, row.domain);
        EXPECT_EQ(c.BackStyle, row.backStyle);
        EXPECT_EQ(c.Param, row.param);
        EXPECT_EQ(c.Group, row.group);
    }
}

// The nine numbered sliders stand 50 pixels apart, each captioned with the controller number that
// its Param holds.
TEST_F(ProgramCommonTableTest, NumberedSlidersNameTheirControllers) {
    // The numbers are not one run, so Param cannot be computed from the element. For i = 2,
    // element 43 stands at 172 + 100 = 272 with Param 22 and caption "22".
    const int numbers[] = {6, 13, 22, 23, 24, 25, 26, 27, 28};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const StSVirPRGCont& c = com(41 + i);
        EXPECT_EQ(c.Left, 172 + 50 * i);
        EXPECT_EQ(c.Param, numbers[i]);
        EXPECT_EQ(c.caption, std::to_string(numbers[i]));
    }
}

TEST_F(ProgramCommonTableTest, ActiveControlHoldsASpareDescriptor) {
    // Stops the test on null, since the checks below read through the pointer.
    ASSERT_NE(parameterState().STSACT, nullptr);
    EXPECT_EQ(parameterState().STSACT, &New_ProgramModule::spareActiveControl());
    EXPECT_EQ(parameterState().STSACT->DomainType, 0);
    // Compares addresses: a pointer into the table would make a real parameter the active control
    // straight after the build.
    for (const StSVirPRGCont& c : parameterState().STSCOM) EXPECT_NE(parameterState().STSACT, &c);
    EXPECT_FALSE(parameterState().ACT_READY);
}

TEST_F(ProgramCommonTableTest, EveryChannelGetsSendBoundsAndAnEmptyInfoPageHolder) {
    std::set<const VP_Module::VPTClass*> holders;
    for (int channel = 0; channel < 16; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(parameterState().PRG_COM_MAX_86[channel], 120);
        EXPECT_EQ(parameterState().PRG_COM_MAX_87[channel], 120);
        const auto& holder = parameterState().INFOVP[channel];
        ASSERT_NE(holder, nullptr);
        // The two tables of a fresh holder differ: Data_IP exists but is empty, while Data_VP is
        // not there at all until something is decoded.
        ASSERT_TRUE(holder->Data_IP.has_value());
        EXPECT_TRUE(holder->Data_IP->empty());
        EXPECT_FALSE(holder->Data_VP.has_value());
        EXPECT_EQ(holder->Item_Count_VP, 0);
        holders.insert(holder.get());
    }
    // Sixteen different addresses prove that no two channels share a holder, which would let one
    // channel's page show up in another.
    EXPECT_EQ(holders.size(), 16U);
}

// A second build empties the holders again, whether a channel's holder was reached before or not.
TEST_F(ProgramCommonTableTest, ABuildAgainLeavesEveryHolderEmpty) {
    // Both calls have to succeed, otherwise channel 3 would be empty before the rebuild and the
    // check after it would prove nothing.
    ASSERT_TRUE(parameterState().INFOVP[3]->Add_Parameter("page", 7).ok());
    ASSERT_TRUE(parameterState().INFOVP[3]->Decode_VP(platform::ByteBuffer(8)).ok());
    New_ProgramModule::Initialize_STSCOM_zr5();
    // Channel 3 was filled above, channel 9 was not touched since the first build.
    for (const int channel : {3, 9}) {
        SCOPED_TRACE(channel);
        // Fetched anew after the rebuild, so the test holds whether the build empties the old
        // object or puts another in its place.
        const auto& holder = parameterState().INFOVP[static_cast<std::size_t>(channel)];
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->Item_Count_IP, 0);
        EXPECT_FALSE(holder->Data_VP.has_value());
    }
}

// An aux type of "%" on one channel draws that channel's send over 0..100; the other channels keep
// 0..120. Both sends follow their own type.
TEST_F(ProgramCommonTableTest, SendRangeFollowsTheAuxTypeOfItsChannel) {
    StoreKeyPage keys{ParameterDomains::kProgramCommon};
    test_support::AttachedPage open{keys, ParameterDomains::kProgramCommon};
    // Element 176 holds the type that governs send 86, and 177 the one for 87.
    const std::pair<int, int> sends[] = {{176, 86}, {177, 87}};
    for (const auto& [type, send] : sends) {
        SCOPED_TRACE(send);
        New_ProgramModule::PRG_COM_SET(test_seam::key, 4, type, 1);
        com(send).ImageX(4, 0);
        EXPECT_EQ(com(send).Min, 0);
        EXPECT_EQ(com(send).Max, 100);
        // One descriptor serves all channels, so Min and Max are those of the channel drawn last.
        // Drawing channel 5 must bring 120 back although channel 4 still has type 1.
        com(send).ImageX(5, 0);
        EXPECT_EQ(com(send).Max, 120);
        New_ProgramModule::PRG_COM_SET(test_seam::key, 4, type, 0);
        com(send).ImageX(4, 0);
        EXPECT_EQ(com(send).Max, 120);
    }
}

// The program-global rows take the places of layer rows and copy their geometry, kind and range.
TEST_F(ProgramCommonTableTest, GlobalRowsMirrorTheLayerRowsTheyReplace) {
    New_ProgramModule::Initialize_STSLAY();
    // The pairs do not run in parallel: 71 goes with 103, but 72 with 101. Each has to be looked
    // up, not derived from an offset.
    const std::pair<int, int> mirrors[] = {{61, 91},  {62, 92},  {63, 93},  {64, 94},  {65, 95},  {72, 101},
                                           {73, 102}, {71, 103}, {75, 104}, {74, 105}, {68, 113}, {78, 115},
                                           {69, 117}, {79, 119}, {67, 121}, {77, 123}};
    for (const auto& [common, layer] : mirrors) {
        const StSVirPRGCont& l = *New_ProgramModule::layerControl(layer);
        if (l.DomainType == 0) continue;  // the layer row is not in the table
        SCOPED_TRACE(common);
        const StSVirPRGCont& c = com(common);
        EXPECT_EQ(c.Left, l.Left);
        EXPECT_EQ(c.Top, l.Top);
        EXPECT_EQ(c.width, l.width);
        EXPECT_EQ(c.Height, l.Height);
        EXPECT_EQ(c.CntType, l.CntType);
        EXPECT_EQ(c.Min, l.Min);
        EXPECT_EQ(c.Max, l.Max);
    }
}

TEST_F(ProgramCommonTableTest, GlobalsSwitchShowsTheGlobalRowsInPlaceOfTheLayerRows) {
    New_ProgramModule::Initialize_STSLAY();
    const std::set<int> global = elementsOf({{61, 65}, {67, 69}, {71, 75}, {77, 79}});
    const std::set<int> layer = elementsOf({{91, 95}, {101, 105}, {113, 113}, {115, 115}, {117, 117},
                                            {119, 119}, {121, 121}, {123, 123}});
    // Checks both sides at once, because a switch that showed one set without hiding the other
    // would draw two controls in the same place.
    const auto expectGlobals = [&](bool on) {
        for (const int e : global) EXPECT_EQ(com(e).Visible, on) << e;
        for (const int e : layer) EXPECT_EQ(New_ProgramModule::layerControl(e)->Visible, !on) << e;
    };
    New_ProgramModule::PRG_COM_SET(test_seam::key, 0, 100, 1);
    expectGlobals(true);
    // Back to 0 first, so that the rows shown after the 2 are owed to the 2 and not left over from
    // the 1.
    New_ProgramModule::PRG_COM_SET(test_seam::key, 0, 100, 0);
    New_ProgramModule::PRG_COM_SET(test_seam::key, 0, 100, 2);  // any non-zero value is on, as GlobalsON reads it
    expectGlobals(true);
    New_ProgramModule::PRG_COM_SET(test_seam::key, 0, 100, 1);
    New_ProgramModule::PRG_COM_SET(test_seam::key, 0, 100, 0);
    expectGlobals(false);
    EXPECT_EQ(parameterState().PRG_COM[0][100], 0);
}

}  // namespace
}  // namespace program_tables_test
