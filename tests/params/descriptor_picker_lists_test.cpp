// The lists of the descriptor picker: the builder and caption each domain and group takes, the fixed
// rows, the lists of stored objects, and the domains and groups that have no list.

#include "params/labels/descriptor_picker_lists.h"

#include "picker_list_fixture.h"

#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/control/parameter_control.h"
#include "params/effects/fx_definitions.h"
#include "params/effects/fx_modulation_labels.h"
#include "params/fx_definition_fixture.h"
#include "params/labels/label_dispatchers.h"
#include "params/parameter_state.h"
#include "support/write_seam.h"

namespace picker_lists_test {
namespace {

using namespace DescriptorPickerLists;
namespace PD = ParameterDomains;

// Filled by position in the tables below, so the field order matters: `{PD::kMaster, 3, 0, 1, 205,
// 30}` means xIndex 3, range 0..1, param 205, group 30. Inserting a field in the middle would
// silently shift the meaning of every longer case.
struct Descriptor {
    int domainType;
    int xIndex = 0;
    // The default range 0..1 makes a case produce two rows, enough to see that the value changes
    // from row to row.
    int min = 0;
    int max = 1;
    int param = 0;
    int group = 0;
    int domain = 0;
    int mixP = 0;
};

class DescriptorPickerListsTest : public PickerListTest {
protected:
    // `ValueLabel` gets a fixed text so that a test can recognise it again as the caption of the
    // opening.
    static StSVirPRGCont control(const Descriptor& d) {
        StSVirPRGCont control;
        control.DomainType = d.domainType;
        control.xIndex = d.xIndex;
        control.Min = d.min;
        control.Max = d.max;
        control.Param = d.param;
        control.Group = d.group;
        control.Domain = d.domain;
        control.MixP = d.mixP;
        control.ValueLabel = "shown";
        return control;
    }
    // Opens the list of a descriptor for channel 4, layer 6 with the value 1.
    bool open(const Descriptor& d, PickerOpening& opening, int channel = 4, int layer = 6) {
        return MakeList(opening, control(d), channel, layer, 1);
    }
    // Each call starts from a fresh opening, so no rows carry over from an earlier list. It suits
    // only descriptors that have a list, since a false result is recorded as a failure; the others
    // go through `open`.
    Rows rows(const Descriptor& d) {
        PickerOpening opening;
        EXPECT_TRUE(open(d, opening)) << d.domainType << " " << d.xIndex;
        return rowsOf(opening.rows);
    }
};

// An expected row spells out the call that made it: "com 4 5:0" is the common formatter with
// channel 4, parameter 5 and value 0. In the cases marked clean the parameter arrives raised by
// 1000, as 8 becomes 1008. The effect panels pass channel and layer as 0 0 instead of 4 6, and the
// FUN panel takes its parameter from xIndex (120) while the LFO panel takes it from param (97).
TEST_F(DescriptorPickerListsTest, EachDomainAndGroupAsksItsFormatter) {
    struct Case { const char* what; Descriptor d; Rows rows; };
    const std::vector<Case> cases{
        {"common", {PD::kProgramCommon, 5}, {{"com 4 5:0", 0}, {"com 4 5:1", 1}}},
        {"common song, clean", {PD::kProgramCommon, 8}, {{"com 4 1008:0", 0}, {"com 4 1008:1", 1}}},
        {"common aux 2, clean", {PD::kProgramCommon, 108}, {{"com 4 1108:0", 0}, {"com 4 1108:1", 1}}},
        {"organ", {PD::kOrganMode, 3, 0, 1, 12}, {{"qh7 4 12:0", 0}, {"qh7 4 12:1", 1}}},
        {"layer", {PD::kLayer, 278}, {{"lay 4 6 278:0", 0}, {"lay 4 6 278:1", 1}}},
        {"layer insert chain, clean", {PD::kLayer, 277}, {{"lay 4 6 1277:0", 0}, {"lay 4 6 1277:1", 1}}},
        {"layer block 2", {PD::kLayer, 612, 0, 1, 0, 0, 5, 2}, {{"dsp 2 12:0", 0}, {"dsp 2 12:1", 1}}},
        {"layer time", {PD::kLayer, 44}, {{"0 s", 0}, {"0.002 s", 1}}},
        {"layer level", {PD::kLayer, 67}, {{"0 %", 0}, {"1 %", 1}}},
        {"setup", {PD::kSetup, 30, 0, 1, 77}, {{"stp 77:0", 0}, {"stp 77:1", 1}}},
        {"MIDI page", {PD::kMaster, 3, 0, 1, 205, 30}, {{"mid 205:0", 0}, {"mid 205:1", 1}}},
        {"setup chooser, clean", {PD::kMaster, 3, 0, 1, 200, 31}, {{"mid 1200:0", 0}, {"mid 1200:1", 1}}},
        {"song chooser, clean", {PD::kMaster, 3, 0, 1, 220, 30}, {{"mid 1220:0", 0}, {"mid 1220:1", 1}}},
        {"EQ", {PD::kMaster, 3, 0, 1, 101, 5}, {{"stp 101:0", 0}, {"stp 101:1", 1}}},
        {"master effect chain, clean", {PD::kMaster, 3, 0, 1, 101, 29}, {{"stp 1101:0", 0}, {"stp 1101:1", 1}}},
        {"master effect", {PD::kMaster, 3, 0, 1, 60, 7}, {{"stp 60:0", 0}, {"stp 60:1", 1}}},
        {"FUN panel", {PD::kEffectPanels, 120, 0, 1, 9, 3}, {{"lay 0 0 120:0", 0}, {"lay 0 0 120:1", 1}}},
        {"LFO panel", {PD::kEffectPanels, 2, 0, 1, 97, 5}, {{"lay 0 0 97:0", 0}, {"lay 0 0 97:1", 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(rows(c.d), c.rows) << c.what;
}

// Each builder called by its own name, as the header declares it, lists what the domain's list
// lists: a declaration that differs from the definition would leave the call without a definition.
TEST_F(DescriptorPickerListsTest, EachBuilderCalledByItsNameListsItsDomainsRows) {
    using Builder = bool (*)(PickerOpening&, const StSVirPRGCont&, int, int);
    struct Case { const char* what; Builder make; Descriptor d; };
    const std::vector<Case> cases{
        {"Make_COM", Make_COM, {PD::kProgramCommon, 5}},
        {"Make_QH7", Make_QH7, {PD::kOrganMode, 3, 0, 1, 12}},
        {"Make_LAY", Make_LAY, {PD::kLayer, 278}},
        {"Make_MST", Make_MST, {PD::kMaster, 3, 0, 1, 205, 30}},
        {"Make_STP", Make_STP, {PD::kSetup, 30, 0, 1, 77}},
        {"Make_FXF", Make_FXF, {PD::kEffectPanels, 120, 0, 1, 9, 3}},
        {"Make_FXR", Make_FXR, {PD::kEffectRack, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PickerOpening direct;
        // `MakeList` copies the range out of the descriptor before the rows are built. A builder
        // called directly gets no such step, so the range has to be set here or the two lists
        // could not match.
        direct.MinX = c.d.min;
        direct.MaxX = c.d.max;
        ASSERT_TRUE(c.make(direct, control(c.d), 4, 6));
        EXPECT_EQ(rowsOf(direct.rows), rows(c.d));
        // Two empty lists would compare equal above, so this check makes sure that something was
        // really listed.
        EXPECT_FALSE(rowsOf(direct.rows).empty());
    }
}

// A reversed range such as 3..2 is no error: the result is still true, the bounds are kept as
// given, and the list has no rows, which `Count()` reports as -1.
TEST_F(DescriptorPickerListsTest, OpeningCopiesTheDescriptorAndWalksNothingWhenReversed) {
    PickerOpening opening;
    EXPECT_TRUE(open({PD::kSetup, 30, 3, 2, 77}, opening));
    EXPECT_EQ(opening.rows.Count(), -1);
    EXPECT_EQ(opening.MinX, 3);
    EXPECT_EQ(opening.MaxX, 2);
    EXPECT_EQ(opening.OldValue, 1);
    EXPECT_EQ(opening.Caption, "shown");
}

// A missing list is told apart from an empty one by the result: here it is false, while a reversed
// range gives true. In both cases no row is left behind.
TEST_F(DescriptorPickerListsTest, DomainsAndGroupsWithoutAList) {
    for (const Descriptor& d : {Descriptor{PD::kMaster, 3, 0, 1, 0, 9}, Descriptor{PD::kMaster, 3, 0, 1, 0, 15},
                                Descriptor{PD::kEffectPanels, 3, 0, 1, 0, 4}, Descriptor{PD::kInfoPage}}) {
        PickerOpening opening;
        EXPECT_FALSE(open(d, opening)) << d.domainType << " group " << d.group;
        EXPECT_EQ(opening.rows.Count(), -1);
    }
}

TEST_F(DescriptorPickerListsTest, FixedCaptionsOfCommonAndOrganValues) {
    // The range -1..127 gives 129 rows. The value -1 is captioned "NONE", so value v stands at
    // index v + 1 and "0" is at index 1.
    const Rows controller = rows({PD::kProgramCommon, 20, -1, 127, 0, 0, 99});
    ASSERT_EQ(controller.size(), 129U);
    EXPECT_EQ(controller.front(), (std::pair<std::string, std::int64_t>{"NONE", -1}));
    EXPECT_EQ(controller[1], (std::pair<std::string, std::int64_t>{"0", 0}));
    EXPECT_EQ(controller.back(), (std::pair<std::string, std::int64_t>{"127", 127}));

    // The drawbar captions run against the values: value 0 reads "8" and value 8 reads "0".
    const Rows drawbar = rows({PD::kOrganMode, 72, 0, 8, 25});
    ASSERT_EQ(drawbar.size(), 9U);
    EXPECT_EQ(drawbar.front(), (std::pair<std::string, std::int64_t>{"8", 0}));
    EXPECT_EQ(drawbar.back(), (std::pair<std::string, std::int64_t>{"0", 8}));

    // The organ rows below are expected with the texts of the installed label dispatchers; the
    // fixed captions above are checked before this call.
    LabelDispatchers::installLabelDispatchers();
    EXPECT_EQ(rows({PD::kOrganMode, 47, 0, 2, 18}), (Rows{{"0 None", 0}, {"1 DrawBar  1", 1}, {"2 DrawBar  2", 2}}));
}

TEST_F(DescriptorPickerListsTest, LayerListsForTheOpeningsChannelAndLayer) {
    // With four layers, an opening for layer index 2 offers "1", "2" and "4". The layer's own row,
    // "3" with value 2, is left out, and 127 stands for "NONE".
    editState().ZR5EDIT[4]->SetLayerCount(test_seam::key, 4);
    // Opened by hand because `rows` always asks for layer 6, while this case is about layer 2.
    PickerOpening altInput;
    open({PD::kLayer, 301, 0, 127}, altInput, 4, 2);
    EXPECT_EQ(rowsOf(altInput.rows), (Rows{{"NONE", 127}, {"1", 0}, {"2", 1}, {"4", 3}}));

    store->KeyMap.write(test_seam::key, 1).CopyFrom(named("Piano"));
    store->KeyMap.write(test_seam::key, 3).CopyFrom(named("Strings"));
    // Each stored keymap is listed twice with the same value, first by name alone and then with
    // its number in front. Empty slots in the range 0..999 give no row.
    EXPECT_EQ(rows({PD::kLayer, 0, 0, 999}), (Rows{{"Piano", 1}, {"Strings", 3}, {"1  Piano", 1}, {"3  Strings", 3}}));

    LabelDispatchers::installLabelDispatchers();
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, 4, 6, 291, 1);  // aux 2 of channel 4, layer 6 counts in percent
    EXPECT_EQ(rows({PD::kLayer, 279, 10, 11}), (Rows{{"10 %", 10}, {"11 %", 11}}));
}

TEST_F(DescriptorPickerListsTest, SetupListsOfProgramsSongsAndSyncZones) {
    // Programs 2560 and 2561 are both stored and both lie within 1..5120, yet only 2560 is listed,
    // so the list ends there whatever the descriptor's maximum says.
    store->Program.write(test_seam::key, 2560).CopyFrom(named("Last"));
    store->Program.write(test_seam::key, 2561).CopyFrom(named("Never"));
    EXPECT_EQ(rows({PD::kSetup, 93, 1, 5120}), (Rows{{"2560 Last", 2560}}));

    store->Song.write(test_seam::key, 2).CopyFrom(named("Groove"));
    // A name that starts with a space keeps its song out of the list, which is why number 3 is
    // missing between 2 and 5 below.
    store->Song.write(test_seam::key, 3).CopyFrom(named(" Hidden"));
    store->Song.write(test_seam::key, 5).CopyFrom(named("Ballad"));
    // The riff song's range 1..5120 cannot take 65535, so no "NONE" row is offered.
    EXPECT_EQ(rows({PD::kSetup, 260, 1, 5120}), (Rows{{"2  Groove", 2}, {"5  Ballad", 5}}));
    // This range reaches 65535, so the "0 NONE" row appears. It comes first and has the value
    // 65535, not the 0 in its text.
    const Rows withNone = rows({PD::kSetup, 260, 0, 65535});
    ASSERT_GE(withNone.size(), 3U);
    EXPECT_EQ(withNone[0], (std::pair<std::string, std::int64_t>{"0 NONE", 65535}));
    EXPECT_EQ(withNone[1], (std::pair<std::string, std::int64_t>{"2  Groove", 2}));

    // The echo formatter now gives no text for value 1, and a value without text gets no row: "stp
    // 40:1" is missing below. The rows "1" to "3" follow independently of that, so the value 1 is
    // still on offer.
    echo.silent = {1};
    EXPECT_EQ(rows({PD::kSetup, 272, 0, 3, 40}),
              (Rows{{"stp 40:0", 0}, {"stp 40:2", 2}, {"stp 40:3", 3}, {"1", 1}, {"2", 2}, {"3", 3}}));
}

TEST_F(DescriptorPickerListsTest, ModulationRowsNameTheParametersOfTheTargetBoxsEffect) {
    using fx_fixture::record;
    FX_Module::installDefinitions({}, fx_fixture::block(9, {record("Feedback", {}), record("Tone", {})}));
    // Only box 2 holds effect 9. Row 2 therefore lists that effect's two parameters, although the
    // descriptor's range 0..5 would allow six.
    parameterState().MOD_BoxFXID[2] = 9;
    StSVirPRGCont control;
    control.DomainType = PD::kEffectPanels;
    control.Group = 7;
    control.Param = FX_Fun_Module::kTargetParameterColumn;
    control.Min = 0;
    control.Max = 5;
    struct Case { int row; Rows rows; };
    // Row 3 has no effect assigned here, and 33 and -1 are included as far-off row numbers. All
    // three still open a list, but one without rows.
    for (const Case& c : std::vector<Case>{{2, {{"Feedback", 0}, {"Tone", 1}}}, {3, {}}, {33, {}}, {-1, {}}}) {
        control.xIndex = c.row;
        PickerOpening opening;
        EXPECT_TRUE(MakeList(opening, control, 0, 0, 0));
        EXPECT_EQ(rowsOf(opening.rows), c.rows) << c.row;
    }
}

// The type selects a fixed set of captions, numbered from 0. The current value and the caption are
// copied from the request: type 1 has no "Sub" row and still gets "Sub" as its caption.
TEST_F(DescriptorPickerListsTest, MultiStateButtonPositions) {
    struct Case { int type; Rows rows; };
    const std::vector<Case> cases{
        {0, {{"Main", 0}, {"Sub", 1}}},
        {1, {{"Post", 0}, {"Pre", 1}}},
        {2, {{"Auto", 0}, {"Main", 1}, {"Sub", 2}}},
        {3, {{"Prg", 0}, {"Post", 1}, {"Pre", 2}}},
    };
    for (const Case& c : cases) {
        PickerOpening opening;
        EXPECT_TRUE(MakeFXMST(opening, {c.type, 1, "Sub"}));
        EXPECT_EQ(rowsOf(opening.rows), c.rows);
        EXPECT_EQ(opening.MinX, 0);
        // The upper bound is compared with the list itself and not with a number, so it has to
        // follow the length of each type's rows.
        EXPECT_EQ(opening.MaxX, opening.rows.Count());
        EXPECT_EQ(opening.OldValue, 1);
        EXPECT_EQ(opening.Caption, "Sub");
    }
    PickerOpening unknown;
    // Type 4 is the first one past the known types: the result is false and no row is added.
    EXPECT_FALSE(MakeFXMST(unknown, {4, 0, ""}));
    EXPECT_EQ(unknown.rows.Count(), -1);
}

}  // namespace
}  // namespace picker_lists_test
