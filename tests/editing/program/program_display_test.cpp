// Showing a channel's program in edit: the channel caption, the common page or the organ-mode
// editor by the program's mode, the requests of the organ-mode chain, and the off-line display of
// a whole program.

#include "editing/program/display/program_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "codec/midi_codec.h"
#include "editing/core/views/navigation_views.h"
#include "editing/program/program_display_fixture.h"
#include "midi/ports/midi_send.h"
#include "model/core/window_openers.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "model/setup_fields/master_object.h"
#include "params/labels/bank_number_text.h"
#include "params/parameter_state.h"
#include "platform/notices/notices.h"
#include "support/write_seam.h"

namespace {

using program_display_fixture::ProgramDisplayTest;
using Calls = std::vector<std::string>;

TEST_F(ProgramDisplayTest, StandardProgramOnTheCurrentChannelFillsTheCommonPage) {
    editState().CUR_CHANNEL = 2;
    editState().CUR_Prg[2] = 129;
    ZR5ProgClass& program = makeProgram(2, "Strings", 4);
    ProgramInEditWrites::putCommonElement(test_seam::key, program, 84, 300);

    ProgramDisplay::Display_Common(2);

    const std::string title = ZR5_Program_Setup_Module::BANKNOPROGNO(129) + "Strings";
    EXPECT_EQ(views.starting("channel"), Calls{"channel 2 03:  " + title});
    EXPECT_EQ(views.starting("spoken"), Calls{"spoken 2 " + title});
    const std::string lcd = "common lcd Strings|Strings|" + Program_Banks_Module::CategoryPrg_M(2) + "|" +
                            Program_Banks_Module::CategoryPrg_S(2, 3) + "|Layers:4|";
    EXPECT_EQ(views.starting("common"), (Calls{lcd, "common DisplayProg 2"}));
    EXPECT_EQ(views.starting("summary"), Calls{"summary Set_BLayers 3"});
    EXPECT_EQ(views.starting("organ"), Calls{"organ close"}) << "a standard program closes the organ-mode editor";
    EXPECT_FALSE(editState().QH7_MODE[2]);
    EXPECT_EQ(parameterState().PRG_COM[2][84], 300) << "the common values reach the channel's value array";
    EXPECT_TRUE(requests().empty());
}

TEST_F(ProgramDisplayTest, AnotherChannelsProgramLeavesTheCommonPageAlone) {
    editState().CUR_CHANNEL = 5;
    editState().QH7_MODE[2] = true;
    ProgramInEditWrites::putCommonElement(test_seam::key, makeProgram(2, "Strings", 4), 84, 300);

    ProgramDisplay::Display_Common(2);

    EXPECT_EQ(views.starting("channel").size(), 1u);
    EXPECT_EQ(views.starting("spoken").size(), 1u);
    EXPECT_FALSE(editState().QH7_MODE[2]);
    EXPECT_EQ(parameterState().PRG_COM[2][84], 300);
    EXPECT_TRUE(views.starting("common").empty());
    EXPECT_TRUE(views.starting("summary").empty());
}

TEST_F(ProgramDisplayTest, OrganProgramClosesThePagesAndAsksForItsOrganSection) {
    for (bool organEditorOpen : {true, false}) {
        SCOPED_TRACE(organEditorOpen ? "organ-mode editor open" : "organ-mode editor closed");
        views.closeAll();
        views.open();
        views.calls.clear();
        sent.messages.clear();
        if (!organEditorOpen) views.organ.closeQuietly();
        editState().CUR_CHANNEL = 1;
        makeProgram(1, "Drawbars", 1, true);

        ProgramDisplay::Display_Common(1);

        EXPECT_TRUE(editState().QH7_MODE[1]);
        EXPECT_EQ(views.starting("common"), Calls{"common close"});
        EXPECT_EQ(views.starting("layer"), Calls{"layer close"});
        EXPECT_FALSE(changeHub().isOpen<ProgramDisplay::CommonPage>());
        const Calls organ = organEditorOpen
            ? Calls{"organ lcd Drawbars|Drawbars|" + Program_Banks_Module::CategoryPrg_M(2) + "|" +
                        Program_Banks_Module::CategoryPrg_S(2, 3) + "||",
                    "organ DisplayCOM 1"}
            : Calls{};
        EXPECT_EQ(views.starting("organ"), organ);
        ASSERT_EQ(sent.messages.size(), 1u);
        EXPECT_EQ(sent.messages[0].u8(7), 1) << "the channel's edit buffer";
        EXPECT_EQ(sent.messages[0].u8(8), 2) << "the organ-mode section";
    }
}

// The common page open on the current channel was the program editor the user asked for before
// the program was known to be organ-mode: the organ-mode editor opens in its place, told that the
// program is on its way, and shows it. Another channel's program, or no common page open, opens
// nothing.
TEST_F(ProgramDisplayTest, OrganProgramOpensTheOrganEditorInPlaceOfTheCommonPage) {
    struct Windows : WindowOpeners {
        explicit Windows(test_support::RecordingProgramViews& v) : views(v) {}
        void ShowEditor(CommandModule::EditorWindow window, int channel, int layer) override {
            shown.push_back({window, channel, layer});
            changeHub().attach<ProgramDisplay::OrganEditor>(&views.organ);  // the window opens
            views.organ.listen();
        }
        void FXWin_ShowMe(int) override {}
        test_support::RecordingProgramViews& views;
        std::vector<std::tuple<CommandModule::EditorWindow, int, int>> shown;
    } windows(views);
    changeHub().attach<WindowOpeners>(&windows);
    const auto showsOrgan = [&](int current, bool pageOpen) {
        views.closeAll();
        views.open();
        views.organ.closeQuietly();
        if (!pageOpen) changeHub().detach<ProgramDisplay::CommonPage>(&views.common);
        views.calls.clear();
        windows.shown.clear();
        editState().CUR_CHANNEL = current;
        editState().CUR_LAYER = 3;
        makeProgram(1, "Drawbars", 1, true);
        ProgramDisplay::Display_Common(1);
        return !windows.shown.empty();
    };

    ASSERT_TRUE(showsOrgan(1, true));
    EXPECT_EQ(windows.shown, (std::vector<std::tuple<CommandModule::EditorWindow, int, int>>{
                                 {CommandModule::EditorWindow::OrganModeShown, 1, 0}}));
    EXPECT_EQ(editState().CUR_LAYER, 0);
    EXPECT_EQ(views.starting("common"), Calls{"common close"});
    EXPECT_EQ(views.starting("organ DisplayCOM"), Calls{"organ DisplayCOM 1"}) << "the editor shows the program";
    EXPECT_EQ(requests(), Calls{"1/2/0"}) << "the organ-mode section, asked for once";

    EXPECT_FALSE(showsOrgan(0, true)) << "another channel's program";
    EXPECT_FALSE(showsOrgan(1, false)) << "no common page open";
    changeHub().detach<WindowOpeners>(&windows);
}

TEST_F(ProgramDisplayTest, WriteDialogShowsTheCurrentChannelsProgramAndTheMixerTheChannel) {
    editState().CUR_CHANNEL = 0;
    makeProgram(0, "Current", 1).SetCategory(test_seam::key, 7);
    makeProgram(4, "Other", 1);

    ProgramDisplay::Display_Common(4);

    EXPECT_EQ(views.starting("write"), Calls{"write Current 7"});
    EXPECT_EQ(views.starting("mixer UpChannel"), Calls{"mixer UpChannel 4"});
}

TEST_F(ProgramDisplayTest, OrganSectionAsksForLayerZeroOnTheCurrentChannelOnly) {
    makeProgram(3, "Drawbars", 1, true);
    editState().CUR_CHANNEL = 0;
    ProgramDisplay::Display_QH7(3);
    EXPECT_TRUE(requests().empty());

    editState().CUR_CHANNEL = 3;
    ProgramDisplay::Display_QH7(3);
    EXPECT_EQ(requests(), Calls{"3/1/0"}) << "layer 0 of channel 3";
}

// An organ program whose organ-mode section has not come yet shows nothing of it and reports
// nothing; a section cut short is reported once.
TEST_F(ProgramDisplayTest, AMissingOrganSectionIsNoProblemAndAShortOneIsTold) {
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    ZR5ProgClass& program = makeProgram(3, "Drawbars", 1, true);
    program.CopyFrom_QH7(test_seam::key, {});
    ProgramDisplay::Display_QH7(3);
    EXPECT_TRUE(notices.log.notices().empty());
    program.CopyFrom_QH7(test_seam::key, platform::ByteBuffer(3));
    ProgramDisplay::Display_QH7(3);
    EXPECT_EQ(notices.log.notices().size(), 1u);
    platform::setNotices(nullptr);
}

TEST_F(ProgramDisplayTest, ParameterTableShowsLayerZeroInTheOrganEditorOfAnOrganProgram) {
    editState().CUR_CHANNEL = 3;
    makeProgram(3, "Std", 1);
    layer(3, 0).DAT_L.write(test_seam::key)[0] = 42;
    ProgramDisplay::Display_VPT(3);
    EXPECT_TRUE(views.calls.empty()) << "a standard program changes nothing";

    makeProgram(3, "Drawbars", 1, true);
    ProgramDisplay::Display_VPT(3);
    EXPECT_EQ(views.calls, (Calls{"organ DisplayLayer keymap 42", "organ DisplayKB"}));
}

// On line the editor's own request brings the program: shown from the program in edit as well,
// an organ program's displays would ask for each section twice.
TEST_F(ProgramDisplayTest, BringProgramRunsOnlyOffLine) {
    editState().CUR_CHANNEL = 0;
    makeProgram(0, "Three", 3);
    for (const bool organ : {false, true}) {
        makeProgram(0, "Three", 3, organ);
        MIDI_Module::Set_OnOffLine(true);
        ProgramDisplay::Bring_Program(0);
        EXPECT_TRUE(views.calls.empty());
        EXPECT_TRUE(requests().empty());
    }

    MIDI_Module::Set_OnOffLine(false);
    makeProgram(0, "Three", 3);
    ProgramDisplay::Bring_Program(0);
    EXPECT_EQ(views.starting("common lcd").size(), 1u);
    EXPECT_EQ(views.starting("tile 0 name"), Calls{"tile 0 name L0"});
    EXPECT_EQ(views.starting("tile 1 name"), Calls{"tile 1 name L1"});
    EXPECT_EQ(views.starting("tile 2 name"), Calls{"tile 2 name L2"});
    EXPECT_TRUE(views.starting("tile 3").empty());
    EXPECT_TRUE(requests().empty());
}

TEST_F(ProgramDisplayTest, BringOrganProgramShowsLayerZeroOnly) {
    editState().CUR_CHANNEL = 0;
    makeProgram(0, "Drawbars", 3, true);
    ProgramDisplay::Bring_Program(0);
    // The common display asks for the organ section, the organ display for layer 0, and layer 0's
    // display for the virtual parameter table; no other layer is shown.
    EXPECT_EQ(requests(), (Calls{"0/2/0", "0/1/0", "0/5/0"}));
    EXPECT_TRUE(views.starting("tile").empty());
}

TEST_F(ProgramDisplayTest, BringProgramWithoutACommonBlockShowsNothing) {
    ProgramInEditWrites::putCommonBlock(test_seam::key, edit(0), platform::ByteBuffer(9));
    ProgramDisplay::Bring_Program(0);
    ProgramDisplay::Bring_Program(16);
    EXPECT_TRUE(views.calls.empty());
}


// A received channel block puts its programs on the channel bar and the spoken channel names: the
// channel number from 1 in two digits, ":  ", the bank and number text and the stored program's name.
TEST_F(ProgramDisplayTest, ChannelBlockShowsEachChannelsStoredProgram) {
    auto store = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = store.get();
    store->Program.write(test_seam::key, 2053).CopyFrom(platform::ByteBuffer::fromString(std::string("Grand") + std::string(300, '\0')));
    MasterClass master;
    platform::ByteBuffer block(128);
    block.setU8(2, 0x08);
    block.setU8(3, 0x05);
    block.setU8(8 * 15 + 3, 7);
    master.VolpData = MIDI_codec_Module::Data_Pack(block);
    ASSERT_TRUE(master.UnpackVolp().taken);
    ASSERT_EQ(editState().CUR_Prg[0], 2053);

    ProgramDisplay::ProgramReceiveDisplay().Master_VOLP_Taken();

    const Calls channels = views.starting("channel");
    ASSERT_EQ(channels.size(), 16u);
    const std::string grand = ZR5_Program_Setup_Module::BANKNOPROGNO(2053) + "Grand";
    EXPECT_EQ(channels[0], "channel 0 01:  " + grand);
    EXPECT_EQ(channels[15], "channel 15 16:  " + ZR5_Program_Setup_Module::BANKNOPROGNO(7));
    EXPECT_EQ(views.starting("spoken")[0], "spoken 0 " + grand);
    editState().ZR5OBJ = nullptr;
}

}  // namespace
