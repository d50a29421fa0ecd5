// The song chooser, the setup chooser and the rename popup without a screen: the song chooser's
// views and the target each tag writes (held to the target's range), its row pop-up's paste sent
// once; the setup chooser's "Control Multi"; the bytes a typed name travels in and the service
// each rename mode reaches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/program/display/program_common_dispatch.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editors/setup/dialogs/rename_popup_model.h"
#include "editors/setup/dialogs/setup_chooser_model.h"
#include "editors/setup/dialogs/song_chooser_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/setup/stored_setup.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "support/recording_object_grid.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace choosers_and_rename_test {

using platform::ByteBuffer;

using ChooserGrid = test_support::RecordingObjectGrid;

// Calls the chooser and rename models directly and reads back what they leave behind: titles,
// captions, parameter arrays, recorded MIDI and recorded service calls. The song tests share a
// fixture that puts three songs in a store and points the global edit state at it. Their bytes
// come from songBytes, which lays the name at the front of a buffer whose total size the status
// line later reports less 20, so size must be at least the name's length. The setup chooser test
// attaches and detaches a store of its own, and the rename tests put lambdas in place of the
// services.
ByteBuffer songBytes(const std::string& name, std::size_t size) {
    ByteBuffer data(size);
    for (std::size_t i = 0; i < name.size(); ++i) data.setU8(i, static_cast<std::uint8_t>(name[i]));
    return data;
}

// Member order matters: chooser is built from grid, so grid comes first. The MIDI recorder exists
// before SetUp runs, so tests that judge messages clear it just before the step they measure.
class SongChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        editState().offline = true;  // on line
        editState().ZR5OBJ = &store;
        // The ids and names are picked so that number order (12, 300, 3000) differs from name
        // order (Anthem, Ballad, Groove). Id 3000 also lies above 2560, the limit the status line
        // test relies on.
        store.Song.write(test_seam::key, 300).DATA = songBytes("Groove", 1020);
        store.Song.write(test_seam::key, 12).DATA = songBytes("Ballad", 200);
        store.Song.write(test_seam::key, 3000).DATA = songBytes("Anthem", 400);
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::InstallProgramCommonDispatch();
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
    }
    // The edit state outlives the test while store dies with the fixture, so the pointer must be
    // cleared here. The handlers come off in the reverse of the order they went on.
    void TearDown() override {
        New_SetupModule::RemoveSetupPageHandlers();
        New_ProgramModule::RemoveProgramCommonDispatch();
        editState().ZR5OBJ = nullptr;
    }
    ZR5Class store;
    ChooserGrid grid;
    SongChooser::SongSelectModel chooser{grid};
    test_support::SentMidi sent;
};

// Each step gives the listed ids after a leading 0, the count, the heading and the button caption.
// The caption names the view that comes next, so "A...Z" stands under "Found:". The sorted step
// expects 3000, 12, 300, which is Anthem, Ballad, Groove. The view of all songs expects a count of
// 3685 but no ids beyond the leading 0.
TEST_F(SongChooserTest, ViewsCycleFromTheFoundList) {
    const std::vector<test_support::ListModeStep> steps{{{0, 12, 300, 3000}, 3, "Found:", "A...Z"},
                                                        {{0, 3000, 12, 300}, 3, "Sorted A...Z:", "All"},
                                                        {{0}, 3685, "All Songs:", "Found"},
                                                        {{0, 12, 300, 3000}, 3, "Found:", "A...Z"}};
    test_support::expectListModeSteps(chooser, grid, steps);
    chooser.GridShowType(99);
    EXPECT_EQ(grid.heading, "Sorted A...Z:");
    EXPECT_EQ(chooser.GridMode, 2);
    EXPECT_EQ(chooser.SnGrid_GetCaption(300, 1), "Groove");
    // Column 1 holds the name and column 0 the number, so an id without a stored song still has a
    // number to show.
    EXPECT_EQ(chooser.SnGrid_GetCaption(301, 1), "");
    EXPECT_EQ(chooser.SnGrid_GetCaption(301, 0), "301");
}

TEST_F(SongChooserTest, EachTagWritesItsTargetWithinTheTargetsRange) {
    chooser.ShowMe("SSSR", 0, 2, 0, 0);
    // Zones count from 0 in the call and from 1 in the title: zone 2 reads "Zone 3".
    EXPECT_EQ(chooser.title, "Select Song for Riff (Zone 3 )");
    EXPECT_TRUE(chooser.SelectObject(300));
    EXPECT_EQ(New_SetupModule::SetupValue(2, SongChooser::kRiffSong), 300);
    // A refused choice returns false and must leave the earlier value alone, hence the second look
    // at 300.
    EXPECT_FALSE(chooser.SelectObject(0)) << "below the song range";
    EXPECT_EQ(New_SetupModule::SetupValue(2, SongChooser::kRiffSong), 300);

    chooser.ShowMe("PRGR", 5, 0, 0, 0);
    EXPECT_EQ(chooser.title, "Select Song for Program");
    EXPECT_TRUE(chooser.SelectObject(300));
    // The 5 given to ShowMe picks the row of PRG_COM that is written.
    EXPECT_EQ(parameterState().PRG_COM[5][SongChooser::kProgramSong], 300);
    EXPECT_FALSE(chooser.SelectObject(5121));

    chooser.ShowMe("MSTS", 0, 0, 0, 0);
    EXPECT_EQ(chooser.title, "Select Song for Master Default Sequence");
    sent.messages.clear();
    EXPECT_TRUE(chooser.SelectObject(12));
    EXPECT_EQ(parameterState().MST_PAR[SongChooser::kMasterDefaultSequence], 12) << "the master's value is kept";
    EXPECT_FALSE(sent.messages.empty());
    sent.messages.clear();
    // Song 3000 is in the store, so the refusal comes from the target's range and not from a
    // missing song.
    EXPECT_FALSE(chooser.SelectObject(3000)) << "outside the default sequence's range: nothing sent";
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(parameterState().MST_PAR[SongChooser::kMasterDefaultSequence], 12);

    chooser.ShowMe("XXXX", 0, 0, 0, 0);
    EXPECT_EQ(chooser.title, "Select Song for Master Default Sequence") << "another tag keeps the title";
    // An unknown tag leaves the old title standing but not the old target: the title alone doesn't
    // tell where a choice would go.
    EXPECT_FALSE(chooser.SelectObject(300));
}

// The size shown is the data length less 20: Groove has 1020 bytes and reads 1000, an empty slot
// reads -20. The cases run in order on one chooser, and two of them expect the line left by the
// case before: 3000 is above 2560 and -1 is no song.
TEST_F(SongChooserTest, StatusLineNamesSongsUpTo2560) {
    struct Case {
        int id;
        std::string status;
    };
    for (const Case& c : {Case{300, "Groove     ( size:1000 )"}, Case{3000, "Groove     ( size:1000 )"},
                          Case{301, "     ( size:-20 )"}, Case{-1, "     ( size:-20 )"}}) {
        chooser.SnGrid_ValueChanged(c.id);
        EXPECT_EQ(chooser.status, c.status) << c.id;
    }
    EXPECT_EQ(chooser.Cur_Obj, 301) << "a negative value chooses nothing";
    // Song 301 splits into bank and program by 128: 2 * 128 + 45 = 301.
    EXPECT_EQ(chooser.MBn, 2);
    EXPECT_EQ(chooser.MPr, 45);
}

// The pop-up's paste is sent once, by the pop-up; the chooser only chooses the pasted song.
TEST_F(SongChooserTest, PasteFromThePopUpIsNotSentAgain) {
    chooser.ShowMe("PRGR", 5, 0, 0, 0);
    chooser.SnGrid_ValueChanged(12);
    std::vector<int> asked;
    // Stands in for the pop-up menu: it notes the kind and id it was asked about and answers
    // "paste" without touching the store.
    chooser.popEdit = [&asked](int kind, int id, int, int) {
        asked = {kind, id};
        return ObjectSelect_Module::EditChoice{ObjectSelect_Module::kPaste, {}};
    };
    // Plays the part of the paste, which the stub doesn't carry out. The new name and 520 bytes
    // must appear as size 500, so the chooser has to read the song again after the pop-up returns.
    store.Song.write(test_seam::key, 12).DATA = songBytes("Pasted", 520);
    sent.messages.clear();
    ASSERT_TRUE(chooser.SnGrid_Pop(10, 10));
    EXPECT_EQ(asked, (std::vector<int>{112, 12}));
    EXPECT_EQ(chooser.status, "Pasted     ( size:500 )");
    // 0xF0 opens a system exclusive message. Other messages may be sent when the song is chosen,
    // so only the first byte is tested and an empty list passes too.
    for (const ByteBuffer& m : sent.messages) EXPECT_NE(m.u8(0), 0xF0) << "no song data from the chooser";

    chooser.popEdit = [](int, int, int, int) { return ObjectSelect_Module::EditChoice{ObjectSelect_Module::kDelete, {}}; };
    // Starts the deletion from mode 0, so the sorted heading and the caption "All" have to come
    // from the relisting.
    chooser.GridMode = 0;
    ASSERT_TRUE(chooser.SnGrid_Pop(10, 10));
    EXPECT_EQ(grid.heading, "Sorted A...Z:") << "a deletion lists the songs again";
    EXPECT_EQ(chooser.modeCaption, "All");
}

TEST(SetupChooserTest, ARowChosenSetsControlMultiAndKeysActByTheirCode) {
    ZR5Class store;
    store.Setup.write(test_seam::key, 7).DATA = ByteBuffer::fromString("Split Pad");
    // The buffer made from the string is only as long as the name; it is lengthened to give the
    // setup a body behind it.
    store.Setup.write(test_seam::key, 7).DATA.resize(400);
    editState().ZR5OBJ = &store;
    SetupChooser::SetupSelModel chooser;
    chooser.ShowMe("M");
    // Only 7 is stored, so a row is accepted for its number and not for its content. Ending on 1
    // gives the refused 2561 a known value to leave unchanged.
    for (const int id : {7, 2560, 1}) {
        EXPECT_TRUE(chooser.SpGrid_ValueChanged(id));
        EXPECT_EQ(parameterState().MST_PAR[SetupChooser::kControlMulti], id);
    }
    EXPECT_FALSE(chooser.SpGrid_ValueChanged(2561));
    EXPECT_EQ(parameterState().MST_PAR[SetupChooser::kControlMulti], 1);
    EXPECT_EQ(chooser.SpGrid_GetCaption(7, 1), "Split Pad");
    EXPECT_EQ(chooser.SpGrid_GetCaption(8, 1), "") << "an empty slot shows only its number";
    EXPECT_EQ(chooser.SpGrid_GetCaption(8, 0), "8");
    using SetupChooser::KeyResult;
    // 27 is Escape. The other codes tried below the space are left unhandled, while a letter goes
    // to the piano keys.
    for (const auto& [code, result] : std::vector<std::pair<int, KeyResult>>{
             {27, KeyResult::Close}, {28, KeyResult::NotHandled}, {31, KeyResult::NotHandled}, {'a', KeyResult::Piano}}) {
        EXPECT_EQ(SetupChooser::SetupSelModel::KeyDown(code), result) << code;
    }
    // The store is local to this test, so the global pointer must not outlive it.
    editState().ZR5OBJ = nullptr;
}

// A name travels as 20 bytes: at most 16 characters, then zeros. "Warm Pad" gives 8 letters and 12
// zeros; the letters A to T are cut after P. Spaces at the ends stay, since trimming is a separate
// function.
TEST(RenamePopupTest, OnlyPrintableAsciiOfTheNamesLengthTravels) {
    using RenamePopup::NameBytes;
    struct Case {
        std::string typed;
        std::string significant;
    };
    // One character outside printable ASCII becomes one question mark however many UTF-8 bytes it
    // has: two for the accented e, three for the euro sign. The euro literal is split because the
    // hex escape would otherwise swallow the digits of "100".
    for (const Case& c : {Case{"", ""}, Case{"Warm Pad", "Warm Pad"}, Case{"  inner  space ", "  inner  space "},
                          Case{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"}, Case{"Caf\xC3\xA9 Ol\xC3\xA9", "Caf? Ol?"},
                          Case{"\xE2\x82\xAC" "100\tX", "?100?X"}, Case{"\x7F~", "?~"}}) {
        const std::string bytes = NameBytes(c.typed);
        ASSERT_EQ(bytes.size(), 20U) << c.typed;
        EXPECT_EQ(bytes, c.significant + std::string(20 - c.significant.size(), '\0')) << c.typed;
    }
    EXPECT_EQ(RenamePopup::Trimmed("  Soft Strings \t"), "Soft Strings");
}

TEST(RenamePopupTest, EachModeReachesItsServiceAndStoredIdZeroNone) {
    std::vector<std::string> calls;
    RenamePopup::Services s;
    s.ProgNameEdit = [&](int ch, const std::string& n) { calls.push_back("prog edit " + std::to_string(ch) + " " + n); };
    s.ProgNameRom = [&](int id, const std::string& n) {
        calls.push_back("prog rom " + std::to_string(id) + " " + n);
        return platform::Outcome{};
    };
    s.SetupNameEdit = [&](const std::string& n) { calls.push_back("setup edit " + n); };
    s.SetupNameRom = [&](int id, const std::string& n) {
        calls.push_back("setup rom " + std::to_string(id) + " " + n);
        return platform::Outcome{};
    };
    s.ProgLayerNameEdit = [&](int ch, int layer, const std::string& n) {
        calls.push_back("layer " + std::to_string(ch) + " " + std::to_string(layer) + " " + n);
        return platform::Outcome{};
    };
    // LayerEdit takes its channel from here and uses the number passed to ShowMe as the layer,
    // hence "layer 4 2". ProgComEdit uses that number as the channel.
    editState().CUR_CHANNEL = 4;
    const std::string nul4(4, '\0');
    struct Case {
        std::string mode;
        int number;
        std::string call;  // empty: nothing renamed
    };
    // Stored ids 0 and -1 reach no service, yet SetupEdit works with 0 because it has no id to
    // pass on. Mode names are case-sensitive, as "layeredit" shows.
    for (const Case& c : {Case{"ProgComEdit", 3, "prog edit 3 "}, Case{"ProgComRom", 12, "prog rom 12 "},
                          Case{"ProgComRom", 0, ""}, Case{"SetupEdit", 0, "setup edit "},
                          Case{"SetupRom", 5, "setup rom 5 "}, Case{"SetupRom", -1, ""},
                          Case{"LayerEdit", 2, "layer 4 2 "}, Case{"layeredit", 2, ""}}) {
        calls.clear();
        RenamePopup::RenWinModel popup(s);
        popup.ShowMe(c.mode, c.number, " Old Name ", 13, 10, 20, 300, 25);
        EXPECT_EQ(popup.NameX, "Old Name");
        platform::Outcome outcome;
        EXPECT_FALSE(popup.KeyDown('x', "New Name", outcome)) << "typing";
        EXPECT_TRUE(calls.empty());
        // Enter returns false just as typing does, and the popup closes even when nothing was
        // renamed, so neither tells whether a service ran.
        EXPECT_FALSE(popup.KeyDown(RenamePopup::kEnter, "New Name", outcome));
        EXPECT_TRUE(popup.closed);
        // The service gets the padded form: 8 letters plus 12 zeros make 20 bytes. The zeros are
        // added as a counted string because a plain literal would end at the first one.
        const std::vector<std::string> expected =
            c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call + "New Name" + std::string(12, '\0')};
        EXPECT_EQ(calls, expected) << c.mode << " " << c.number;
    }
}

TEST(RenamePopupTest, PopupCoversTheCallersRectangleAndDeactivationRenamesNothing) {
    int renamed = 0;
    RenamePopup::Services s;
    s.SetupNameEdit = [&](const std::string&) { ++renamed; };
    RenamePopup::RenWinModel popup(s);
    popup.ShowMe("SetupEdit", 0, "Live", 13, 100, 200, 250, 25);
    EXPECT_EQ(popup.window(), (RenamePopup::Rect{100, 200, 250, 25}));
    // Field and button are placed relative to the popup and share its width: 220 + 30 = 250.
    EXPECT_EQ(popup.field(), (RenamePopup::Rect{0, 0, 220, 25}));
    EXPECT_EQ(popup.button(), (RenamePopup::Rect{220, 0, 30, 25}));
    popup.Event_Deactivate();
    EXPECT_FALSE(popup.visible);
    EXPECT_EQ(renamed, 0);
    EXPECT_EQ(popup.NameX, "Live") << "the edit stays until the next ShowMe";
}

}  // namespace choosers_and_rename_test
