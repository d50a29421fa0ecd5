// Incoming controller and program-change messages: the values kept per channel, the program shown
// as selected, and the windows that follow a channel's controllers. Messages go in through the
// inbound router, as the instrument sends them.

#include "midi/protocol/inbound/inbound_router.h"
#include "midi/protocol/inbound/incoming_controllers.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/parameter_state.h"
#include "params/tables/descriptions/drawbar_positions.h"
#include "params/tables/value_tables/master/master_value_table.h"
#include "support/byte_literals.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/write_seam.h"

#include <gtest/gtest.h>

namespace {

using platform::ByteBuffer;
using test_support::bytes;
constexpr std::size_t kGeneralMidi = master_parameters::kGeneralMidi;

struct RecordingControllerViews : ZR5_MIDI_Module::ControllerViews {
    // The router asks for these two before it updates the sliders, so a test sets them to choose
    // whether the window follows a channel.
    bool slidersOpen = false;
    int slidersChannel = 0;
    std::vector<std::string> calls;
    bool SlidersOpen() const override { return slidersOpen; }
    int SlidersChannel() const override { return slidersChannel; }
    void UpdateSliders(int c, int v) override { calls.push_back("Sliders " + std::to_string(c) + " " + std::to_string(v)); }
};

class IncomingControllersTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewsOpen = Listen(views);
        changeHub().attach<TransferWindows::View>(&windows);
        // Channel 3 is the low half of the status byte, so B3 and C3 address the current channel
        // and B2 or C4 another one.
        editState().CUR_CHANNEL = 3;
    }
    void TearDown() override {
        // The flag is kept outside the fixture, so it is cleared here; left at 1 it would make
        // later tests ignore their program changes.
        New_MasterModule::MasterValueWrites::put(test_seam::key, kGeneralMidi, 0);
        // The hub was given the address of a member of this fixture, so it has to let go before
        // the fixture is destroyed.
        changeHub().detach<TransferWindows::View>(&windows);
        viewsOpen.reset();
    }
    void play(const ByteBuffer& message) { ZR5_MIDI_Module::SysexFilter(message); }

    RecordingControllerViews views;
    Subscription viewsOpen;
    test_support::RecordingTransferWindows windows;
};

TEST_F(IncomingControllersTest, BankSelectSetsOnlyTheBankAndProgramChangeSelectsOnTheCurrentChannelInProgramMode) {
    // Controllers 32 and 0 are the two bank select halves. The bank becomes 5 from the first, the
    // 1 sent with the second does not alter it, and neither is entered in CC_DATA.
    play(bytes({0xB3, 0x20, 0x05}));
    play(bytes({0xB3, 0x00, 0x01}));
    EXPECT_EQ(transport().MIDI_bn[3], 5);
    EXPECT_EQ(transport().CC_DATA[3][0], 0);
    EXPECT_EQ(transport().CC_DATA[3][32], 0);

    play(bytes({0xC3, 0x0A}));
    play(bytes({0xC4, 0x0A}));  // another channel: only recorded
    editState().ZR5_Mode = 1;
    play(bytes({0xC3, 0x0B}));  // Multi mode: only recorded
    // The program number counts through the banks: 5 * 128 + 10 = 650. The single entry also shows
    // that the changes on channel 4 and in Multi mode selected nothing.
    EXPECT_EQ(windows.calls, std::vector<std::string>{"Select_Prg_Program 3 650"});
    EXPECT_EQ(transport().MIDI_Pr[4], 10);
    EXPECT_EQ(transport().MIDI_Pr[3], 11);
}

TEST_F(IncomingControllersTest, GeneralMidiModeIgnoresProgramChanges) {
    New_MasterModule::MasterValueWrites::put(test_seam::key, kGeneralMidi, 1);  // the master's General MIDI flag
    play(bytes({0xC3, 0x05}));
    // In this mode the program is not even recorded, unlike a change on another channel or in
    // Multi mode.
    EXPECT_EQ(transport().MIDI_Pr[3], 0);
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(IncomingControllersTest, ControllerValueIsKeptAndShownByTheSlidersOfItsChannel) {
    struct Case {
        const char* name;
        bool sliders;
        int slidersChannel;
        ByteBuffer message;
        std::vector<std::string> shown;
    } const cases[] = {
        {"sliders on the channel", true, 3, bytes({0xB3, 0x0C, 0x40}), {"Sliders 12 64"}},
        {"sliders on another channel", true, 2, bytes({0xB3, 0x0C, 0x40}), {}},
        {"sliders closed", false, 3, bytes({0xB3, 0x0C, 0x40}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        views.calls.clear();
        views.slidersOpen = c.sliders;
        views.slidersChannel = c.slidersChannel;
        play(c.message);
        // The row is the channel from the low half of the status byte and the column is the
        // controller: B3 0C 40 must leave 64 in CC_DATA[3][12], whether or not the sliders show
        // it.
        EXPECT_EQ(transport().CC_DATA[c.message.u8(0) & 0x0F][c.message.u8(1)], c.message.u8(2));
        EXPECT_EQ(views.calls, c.shown);
    }
}

// A drawbar controller of the current channel's organ-mode program is stored as the drawbar's
// value (or, with Steps on, its position) and announced; nothing is stored for another channel, a
// standard program, a controller that moves no drawbar, or a Steps value other than 0 and 1.
TEST_F(IncomingControllersTest, DrawbarControllersMoveTheCurrentOrganProgramsDrawbars) {
    struct Case {
        const char* name;
        bool organ;
        // Goes into organ parameter 8. At 0 the controller value is stored unchanged, at 1 it
        // becomes a drawbar position: 100 gives 7 while 99 gives 6.
        int steps;
        ByteBuffer message;
        int drawbar;   // the organ parameter expected to change, or -1
        int stored;
    } const cases[] = {
        {"16' as it comes", true, 0, bytes({0xB3, 0x0C, 0x64}), 72, 100},
        {"1' as a position", true, 1, bytes({0xB3, 0x1C, 0x64}), 80, 7},
        {"8' at 99 is position 6", true, 1, bytes({0xB3, 0x16, 0x63}), 74, 6},
        {"another Steps value", true, 2, bytes({0xB3, 0x16, 0x40}), -1, 0},
        {"no drawbar controller", true, 0, bytes({0xB3, 0x0E, 0x40}), -1, 0},
        {"another channel", true, 0, bytes({0xB2, 0x0C, 0x40}), -1, 0},
        {"a standard program", false, 0, bytes({0xB3, 0x0C, 0x40}), -1, 0},
    };
    // The edit programs have to exist before the next line dereferences the one of channel 3.
    Program_Banks_Module::MakeEditPrograms();
    ZR5ProgClass& program = *editState().ZR5EDIT[3];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& values = parameterState().PRG_QH7[3];
        // The fill clears parameter 8 as well, so the Steps value must be written after it.
        // Starting from zero lets the check below tell a changed drawbar from an untouched one.
        New_ProgramModule::ProgramValueWrites::fillOrgan(test_seam::key, 3, 0);
        New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, 3, 8, c.steps);
        program.CopyFrom_QH7(test_seam::key, ByteBuffer(std::size_t{92}));
        editState().QH7_MODE[3] = c.organ;
        std::vector<Change> heard;
        // The subscription is declared after the list it writes to, so it ends first, and it is
        // renewed for each case.
        const Subscription s = changeHub().subscribe({Subject::OrganParameter}, [&](const Change& x) { heard.push_back(x); });
        play(c.message);
        // Covers the nine drawbar parameters: the expected one has the stored value and the others
        // are still 0. With -1 as the drawbar, none may have changed.
        for (int p = 72; p <= 80; ++p) EXPECT_EQ(values[static_cast<std::size_t>(p)], p == c.drawbar ? c.stored : 0) << p;
        // A Steps value of 2 meets neither branch, so for that case just the stored values are
        // checked and not whether a change was announced.
        if (c.drawbar < 0 && c.steps != 2) {
            EXPECT_TRUE(heard.empty());
        } else if (c.drawbar >= 0) {
            // Stops the test here if the count is wrong, because the lines below read the first
            // element.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].channel, 3);
            EXPECT_EQ(heard[0].parameter, c.drawbar);
            EXPECT_EQ(heard[0].value, c.stored);
            // The program's organ block holds the drawbar as an edit leaves it (upside down).
            const int played = c.steps == 1 ? New_ProgramModule::Drawbar_8_Value_Set(c.stored) : c.stored;
            // For Steps 1 the stored position is first turned back into a drawbar value. The block
            // then holds the distance from the top: a stored 100 appears as kContinuousDrawbarTop
            // - 100.
            EXPECT_EQ(program.DAT_K.u8(static_cast<std::size_t>(c.drawbar)), organ_parameters::kContinuousDrawbarTop - played);
        }
    }
    EXPECT_TRUE(views.calls.empty()) << "nothing goes to the sliders window while it is closed";
}

}  // namespace
