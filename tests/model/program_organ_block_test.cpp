/*
 * Unpacks and packs the 92-byte organ-mode block of a program in edit, using the program and
 * scripted dialogs of the shared fixture. A good section must come back byte for byte, and a short
 * one must be refused with the old block kept.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/protocol/views/parameter_monitor.h"
#include "midi/transfer/spool/organ_addresses.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/program_organ_fixture.h"
#include "platform/dialogs/dialogs.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

using platform::ByteBuffer;

namespace {

using program_organ_fixture::ProgramOrganBlockTest;

ByteBuffer organBlock() {
    ByteBuffer k(92);
    for (std::size_t i = 0; i < k.size(); ++i) k.setU8(i, static_cast<std::uint8_t>((i * 53 + 7) % 256));
    // The pattern alone would put 7 here.
    k.setU8(0, 120);
    return k;
}

}  // namespace

TEST_F(ProgramOrganBlockTest, ReceivedSectionRoundTrips) {
    const ByteBuffer section = MIDI_codec_Module::Data_Pack(organBlock());
    // 92 bytes are 736 bits, which need 106 bytes of 7 bits, and F7 makes 107.
    ASSERT_EQ(section.size(), 107u);
    ASSERT_TRUE(p.Unpack_QH7(test_seam::key, section));
    EXPECT_EQ(p.DAT_K, organBlock());
    EXPECT_FALSE(p.QH7on) << "the organ section alone never changes the marker";
    EXPECT_EQ(p.PackQH7(), section);
    EXPECT_EQ(p.PackQH7(), section);
}

TEST_F(ProgramOrganBlockTest, ShortSectionIsRefused) {
    p.CopyFrom_QH7(test_seam::key, organBlock());
    // The section is packed correctly and is only one byte short, so the refusal rests on the
    // unpacked length.
    const ByteBuffer section = MIDI_codec_Module::Data_Pack(organBlock().mid(0, 91));
    EXPECT_EQ(p.Unpack_QH7(test_seam::key, section).text(),
              "The organ-mode section received holds 91 bytes instead of 92. It was not taken; the program is unchanged.");
    EXPECT_FALSE(p.Unpack_QH7(test_seam::key, ByteBuffer()));
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
    EXPECT_EQ(p.DAT_K, organBlock());
}
