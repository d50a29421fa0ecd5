// The master edit block received from the instrument: stored, and in setup mode the setup it names
// as last used is selected. The master channel block: in program mode the current channel's program
// is shown as selected the first time, and again when the block changes it.

#include "codec/midi_codec.h"
#include "model/setup_fields/master_object.h"
#include "receive_fixture.h"
#include "support/fakes/recording_transfer_windows.h"

namespace receive_test {
namespace {

// Builds blocks, packs them, hands them to the fifo's receive methods and checks what was stored,
// selected, shown and sent in return. The receivers work on the global edit state, so each table
// row sets the mode and the current numbers again before its block arrives. The fixture's own
// master object stands behind editState().ZR5MASTER, where the stored block can be read back.
ByteBuffer editBlock(int high, int low) {
    ByteBuffer block(16);
    block.setU8(2, static_cast<std::uint8_t>(high));
    block.setU8(3, static_cast<std::uint8_t>(low));
    return block;
}

class MasterEditReceiveTest : public ReceiveTest {
protected:
    void SetUp() override {
        ReceiveTest::SetUp();
        takeReceiveDisplay(&hooks.display);  // the default selection
        editState().ZR5MASTER = &master;
        editState().CUR_SetNo = 1;
    }
    void TearDown() override {
        // The global pointer must be cleared here, because `master` dies with the fixture.
        editState().ZR5MASTER = nullptr;
        ReceiveTest::TearDown();
    }
    MasterClass master;
};

TEST_F(MasterEditReceiveTest, LastUsedSetupIsSelectedOnlyInSetupMode) {
    struct Case {
        const char* name;
        int mode, high, low;
        bool taken;
        int setupAfter;
        std::size_t sent;
    } const cases[] = {
        {"setup mode", 1, 0, 5, true, 5, 3},
        {"setup 129 in setup mode", 1, 0, 129, true, 129, 3},
        {"program mode", 0, 0, 5, true, 1, 0},
        {"id past the setups", 1, 0x7F, 0x7F, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.messages.clear();
        editState().CUR_SetNo = 1;
        editState().ZR5_Mode = c.mode;
        const platform::Outcome taken = fifo().Receive_Edit_Master_EDIT(packed(editBlock(c.high, c.low)));
        EXPECT_EQ(static_cast<bool>(taken), c.taken);
        // The block is stored even when it is refused: the last row expects false and an unchanged
        // setup 1, yet DAT_E holds the new bytes.
        EXPECT_EQ(master.DAT_E, editBlock(c.high, c.low));
        EXPECT_EQ(editState().CUR_SetNo, c.setupAfter);
        // This has to stop the test on a wrong count, as the lines below index into the messages.
        ASSERT_EQ(sent.messages.size(), c.sent);
        if (c.sent > 0) {
            // The setup id leaves as two 7-bit parts, so 129 goes out as 1, 1 and 5 as 0, 5.
            EXPECT_EQ(sent.messages[0], bytes({0xF0, 0x07, 0x18, 0x00, 0x11, c.low / 128, c.low % 128, 0xF7}));
            EXPECT_EQ(sent.messages[1], bytes({0xF0, 0x07, 0x18, 0x00, 0x0B, 0, 0, 0, 0, 0, 0, 0xF7}));
        }
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// The channel block: 16 records of 8 bytes, the program id in bytes 2 and 3 of each.
ByteBuffer channelBlock(int channel, int id) {
    // For channel 4 and id 300, byte 34 gets 1 and byte 35 gets 44. The id is split by 256 here,
    // not by 128, since the block is packed for 7-bit transfer only afterwards.
    ByteBuffer block(MasterClass::kChannelBlockNeeded);
    block.setU8(8 * static_cast<std::size_t>(channel) + 2, static_cast<std::uint8_t>(id / 256));
    block.setU8(8 * static_cast<std::size_t>(channel) + 3, static_cast<std::uint8_t>(id % 256));
    return block;
}

TEST_F(MasterEditReceiveTest, ChannelBlockShowsTheCurrentProgramFirstAndWhenItChanges) {
    test_support::RecordingTransferWindows windows;
    changeHub().attach<TransferWindows::View>(&windows);
    struct Case {
        const char* name;
        int mode;
        bool loadedBefore;
        int idBefore, idSent;
        bool shown;
    } const cases[] = {
        {"first block since start", 0, false, 300, 300, true},
        {"same program again", 0, true, 300, 300, false},
        {"another program", 0, true, 300, 301, true},
        {"setup mode", 1, false, 300, 301, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows.calls.clear();
        editState().ZR5_Mode = c.mode;
        editState().CUR_CHANNEL = 4;
        editState().Loaded_PN = c.loadedBefore;
        editState().CUR_Prg[4] = c.idBefore;
        EXPECT_TRUE(fifo().Receive_Edit_Master_VOLP(MIDI_codec_Module::Data_Pack(channelBlock(4, c.idSent))));
        // The id is stored in setup mode too; the mode only decides whether it is shown.
        EXPECT_EQ(editState().CUR_Prg[4], c.idSent);
        const std::vector<std::string> shown{"Select_Prg_Program 4 " + std::to_string(c.idSent)};
        EXPECT_EQ(windows.calls, c.shown ? shown : std::vector<std::string>{});
        // Loaded_PN turns true with the first program shown. A block received in setup mode leaves
        // it false.
        EXPECT_EQ(editState().Loaded_PN, c.loadedBefore || c.shown);
    }
    // `windows` is a local object, so it has to leave the hub before the test returns.
    changeHub().detach<TransferWindows::View>(&windows);
}

}  // namespace
}  // namespace receive_test
