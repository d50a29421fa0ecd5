// Single sections of the edit buffers: where each lands in the mirror, what is shown, and the
// requests of the info-page window's chain.

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/setup_fields/master_object.h"
#include "receive_fixture.h"

namespace {

using namespace receive_test;

class WholeObjectSections : public ReceiveTest {};

TEST_F(WholeObjectSections, OrganSectionReplacesTheOrganBlockOfItsChannel) {
    receive(reply(2, 0, 6, 2, 0, 1, packed(filledBlock(92, 3))));
    EXPECT_EQ(editState().ZR5EDIT[6]->DAT_K, filledBlock(92, 3));
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"Display_QH7 6"});
}

TEST_F(WholeObjectSections, InfoAndParameterTableDropTheirFirstFourBytes) {
    const ByteBuffer table = join({bytes({0, 1, 0, 1}), filledBlock(4, 1)});  // one entry
    receive(reply(2, 0, 1, 4, 0, 1, packed(ByteBuffer(4))));  // the size head alone: no pages
    receive(reply(2, 0, 1, 5, 0, 1, packed(join({bytes({0, 0, 0, 8}), table}))));
    const ZR5ProgClass& program = *editState().ZR5EDIT[1];
    EXPECT_TRUE(program.DAT_I.empty());
    EXPECT_EQ(program.DAT_VPS, table);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"Decode_IP 1", "Decode_VP 1", "Display_VPT 1"}));
    EXPECT_EQ(hooks.display.bytesOf("Decode_IP"), std::vector<ByteBuffer>{ByteBuffer()});
    EXPECT_EQ(hooks.display.bytesOf("Decode_VP"), std::vector<ByteBuffer>{program.DAT_VPS});
}

TEST_F(WholeObjectSections, InfoPageWindowFollowsCommonInfoAndParameterTable) {
    test_support::RecordingReceiveDisplay info;
    info.infoPagesOpen = true;
    struct InFront {
        ReceiveDisplay* display;
        ~InFront() { takeReceiveDisplay(display); }
    } openReceiveDisplay{&info};
    putReceiveDisplay(&info);  // in front of the fixture's display while the case runs
    receive(reply(2, 0, 4, 0, 0, 1, join({nameField("P"), packed(commonBlock(1))})));
    // One info page of 8 text bytes, and a table of 4 entries, each behind its 4-byte size head.
    const ByteBuffer pages = join({bytes({0, 1, 0, 1, 9, 9, 9, 9, 9, 9, 0, 8}), filledBlock(8, 0)});
    receive(reply(2, 0, 4, 4, 0, 1, packed(join({bytes({0, 0, 0, 20}), pages}))));
    receive(reply(2, 0, 4, 5, 0, 1, packed(join({bytes({0, 0, 0, 20, 0, 1, 0, 4}), filledBlock(16, 0)}))));
    EXPECT_EQ(info.calls, (std::vector<std::string>{"Display_Common 4", "InfoPagesTakeCommon", "Request_Mixer 5",
                                                    "Decode_IP 4", "InfoPagesShowInfo 4", "Decode_VP 4",
                                                    "Display_VPT 4", "InfoPagesShowVPT 4"}));
    EXPECT_EQ(info.bytesOf("Decode_IP"), std::vector<ByteBuffer>{pages});
    // Info pages, then the parameter table, of channel 4; nothing after the table.
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0, 0, 4, 4, 0, 0, 0xF7}),
                                                       bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0, 0, 4, 5, 0, 0, 0xF7})}));
}

TEST_F(WholeObjectSections, MasterSectionIsKeptAndTakenByTheMasterSettings) {
    const ByteBuffer midi = reply(4, 0, 0, 0, 0, 1, packed(filledBlock(100, 2)));
    receive(midi);  // no master settings exist yet
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"No master settings to receive into"});
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(hooks.calls.empty());

    MasterClass master;
    editState().ZR5MASTER = &master;
    receive(midi);
    EXPECT_EQ(fifo().Bouncer, midi);
    EXPECT_EQ(master.DAT_M, filledBlock(100, 2));
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"Master_MIDI_Taken"});
}

}  // namespace
