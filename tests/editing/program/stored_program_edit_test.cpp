// Choosing a stored program copies it into a channel's program in edit and shows it, on line and
// off line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "editing/program/commands/stored_program_edit.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "model/stored_program_edit_fixture.h"
#include "model/parameters/program_sections.h"
#include "model/stored_program_fixtures.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using stored_program_edit_fixture::RecordingSummary;
using stored_program_edit_fixture::StoredProgramEditBuffer;

using platform::ByteBuffer;
using namespace stored_program_fixtures;

TEST_F(StoredProgramEditBuffer, ChoosingAProgramCopiesItIntoTheChannel) {
    const ObjProgramClass p = programOf(wholeProgram({.name = "Chosen", .layers = 3, .seed = 4}));
    EXPECT_TRUE(ObjProgramEditing::Mod_Program_Obj(p, 5, 1234));
    const ZR5ProgClass& e = edit(5);
    EXPECT_EQ(e.ProgramName(), "Chosen");
    EXPECT_EQ(e.DAT_C, p.GET_Common());
    EXPECT_EQ(e.ProgramLayerNo, 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(e.LAY_X[static_cast<std::size_t>(k)]->MLbL, p.GET_Layer(k)) << k;
    EXPECT_EQ(display.calls, (std::vector<std::string>{"Display_Common 5", "Display_Layer 5 0", "Display_Layer 5 1",
                                                       "Display_Layer 5 2"}));
    EXPECT_TRUE(edit(4).DAT_C.empty()) << "other channels keep their programs";
    EXPECT_EQ(summary.lastLayer, -99) << "the on-line copy leaves the layer summary to the instrument's reply";
}

TEST_F(StoredProgramEditBuffer, OrganProgramCarriesItsOrganBlockAndLayerZeroOnly) {
    const ObjProgramClass p = programOf(wholeProgram({.layers = 2, .organFlag = 120}));
    EXPECT_TRUE(ObjProgramEditing::Mod_Program_Obj(p, 0, 1));
    EXPECT_EQ(edit(0).DAT_K, p.GET_QH7());
    EXPECT_EQ(edit(0).LAY_X[0]->MLbL, p.GET_Layer(0));
    EXPECT_TRUE(edit(0).LAY_X[1]->MLbL.empty());
    EXPECT_EQ(display.calls, (std::vector<std::string>{"Display_Common 0", "Display_QH7 0", "Display_Layer 0 0"}));
}

TEST_F(StoredProgramEditBuffer, OffLineCopyShowsTheLayerSummaryOfTheOpenCommonPage) {
    struct Case {
        const char* what;
        ByteBuffer program;
        int last;
    };
    const Case cases[] = {
        {"three layers", wholeProgram({.layers = 3}), 2},
        {"organ program", wholeProgram({.layers = 3, .organFlag = 120}), 0},
        {"no layers", wholeProgram({.layers = 0}), -1},
    };
    editState().CUR_CHANNEL = 2;
    for (const Case& c : cases) {
        summary = RecordingSummary();
        EXPECT_TRUE(ObjProgramEditing::Bring_Program_Obj(programOf(c.program), 2, 9));
        EXPECT_EQ(summary.lastLayer, c.last) << c.what;
        for (int row = 0; row < 16; ++row) {
            EXPECT_EQ(summary.rows[static_cast<std::size_t>(row)], row <= c.last ? 1 : 0) << c.what << ", row " << row;
        }
    }
    EXPECT_EQ(edit(2).ProgramLayerNo, 0) << "the last copy was taken";
}

TEST_F(StoredProgramEditBuffer, OffLineCopyLeavesTheSummaryOfOtherChannelsAlone) {
    const ObjProgramClass p = programOf(wholeProgram({.name = "Elsewhere", .layers = 2}));
    editState().CUR_CHANNEL = 1;
    EXPECT_TRUE(ObjProgramEditing::Bring_Program_Obj(p, 3, 9));
    EXPECT_EQ(edit(3).ProgramName(), "Elsewhere");
    changeHub().detach<LayerSummary::View>(&summary);  // the page closes
    EXPECT_TRUE(ObjProgramEditing::Bring_Program_Obj(p, 1, 9));
    EXPECT_EQ(edit(1).ProgramName(), "Elsewhere");
    EXPECT_EQ(summary.lastLayer, -99);

    // On line the off-line copy does nothing; an empty program copies nothing either way.
    codecState().OFF_LINE = false;
    EXPECT_TRUE(ObjProgramEditing::Bring_Program_Obj(programOf(wholeProgram({.name = "Not Taken"})), 6, 9));
    EXPECT_TRUE(edit(6).DAT_C.empty());
    EXPECT_TRUE(ObjProgramEditing::Mod_Program_Obj(ObjProgramClass(), 6, 9));
    EXPECT_TRUE(edit(6).DAT_C.empty());
}

// The instrument's common section of a program: the name field, then the packed common block.
ByteBuffer commonSection(const ObjProgramClass& program) { return ZR5ProgClass::WithCommon(program.Name(), program.GET_Common())->PackCommon(); }

// Which layers of channel 3's program in edit name their modulation sources, of the first six.
std::vector<bool> layersWithSources() {
    std::vector<bool> held;
    for (int layer = 0; layer < 6; ++layer) held.push_back(ModToVP_module::HoldsModSources(3, layer));
    return held;
}

// On line the copy of a stored program stands for the program the instrument holds under the id:
// its layers name their sources until the instrument's common section of it says it holds another
// program there (another name, another common block), and then none does until the instrument sends
// it. The slots beyond the copied layers hold an earlier program's blocks, never this one's.
TEST_F(StoredProgramEditBuffer, OnLineTheCopiedLayersNameSourcesOnlyWhileTheInstrumentHoldsThatProgram) {
    editState().offline = true;  // MIDI on line: the copy goes through Bring_Program_Obj
    const ObjProgramClass chosen = programOf(wholeProgram({.name = "Tine Keys", .layers = 2, .seed = 4}));
    struct Case {
        const char* what;
        ObjProgramClass instrument;
        bool copiedLayersHeld;
    };
    const Case cases[] = {
        {"the same program", chosen, true},
        {"another name", programOf(wholeProgram({.name = "Try 2", .layers = 2, .seed = 4})), false},
        {"another common block", programOf(wholeProgram({.name = "Tine Keys", .layers = 4, .seed = 5})), false},
    };
    for (const Case& c : cases) {
        Program_Banks_Module::MakeEditPrograms();
        const ObjProgramClass earlier = programOf(wholeProgram({.name = "Earlier", .layers = 5, .seed = 9}));
        ASSERT_TRUE(ObjProgramEditing::Bring_Program_Obj(earlier, 3, 1));
        ASSERT_TRUE(edit(3).Unpack_Common(test_seam::key, commonSection(earlier)));
        ASSERT_EQ(layersWithSources(), (std::vector<bool>{true, true, true, true, true, false}));

        ASSERT_TRUE(ObjProgramEditing::Bring_Program_Obj(chosen, 3, 2));
        EXPECT_EQ(layersWithSources(), (std::vector<bool>{true, true, false, false, false, false}))
            << c.what << ": what the earlier program left is not this program's";
        ASSERT_TRUE(edit(3).Unpack_Common(test_seam::key, commonSection(c.instrument)));
        const bool copied = c.copiedLayersHeld;
        EXPECT_EQ(layersWithSources(), (std::vector<bool>{copied, copied, false, false, false, false})) << c.what;

        ASSERT_TRUE(edit(3).Unpack_Layer(test_seam::key, 1, ProgramSections::PackPayload(layerBlock(77))));
        ASSERT_TRUE(edit(3).Unpack_Common(test_seam::key, commonSection(earlier)));
        EXPECT_EQ(layersWithSources(), (std::vector<bool>{copied, true, false, false, false, false}))
            << c.what << ": a layer the instrument sent is its; only its first common section after the copy judges the copy";
    }

    // The copy for an instrument connected (the flag off line cleared) waits for its section alike.
    codecState().OFF_LINE = false;
    editState().offline = false;
    ASSERT_TRUE(ObjProgramEditing::Mod_Program_Obj(chosen, 3, 2));
    ASSERT_TRUE(edit(3).Unpack_Common(test_seam::key, commonSection(cases[1].instrument)));
    EXPECT_EQ(layersWithSources(), (std::vector<bool>(6, false)));

    // With no instrument the store is what the editor works on: its copy's layers are the program's.
    codecState().OFF_LINE = true;
    ASSERT_TRUE(ObjProgramEditing::Bring_Program_Obj(chosen, 3, 2));
    ASSERT_TRUE(edit(3).Unpack_Common(test_seam::key, commonSection(cases[1].instrument)));
    EXPECT_EQ(layersWithSources(), (std::vector<bool>{true, true, false, false, false, false}));
}

}  // namespace
