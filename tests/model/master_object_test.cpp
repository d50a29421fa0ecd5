/*
 * Feeds MasterClass packed data blocks and checks what its accessors and arrays then answer. Test
 * data is built as plain bytes, run through MIDI_codec_Module::Data_Pack and handed over by a
 * setter, or put in VolpData before UnpackVolp is called, so decoding is exercised on the way in.
 * Channel programs land in the shared editState(), while enable, pan and volume land in the object
 * itself. Refusals come back as outcomes, and the scripted dialogs must stay without messages.
 */
#include "model/setup_fields/master_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "codec/midi_codec.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"

using platform::ByteBuffer;

namespace {

ByteBuffer packed(const ByteBuffer& block) { return MIDI_codec_Module::Data_Pack(block); }

// A non-zero fill tells a byte that was really read from one that merely defaulted to zero.
ByteBuffer filled(std::size_t size, std::uint8_t value) {
    ByteBuffer block(size);
    for (std::size_t i = 0; i < size; ++i) block.setU8(i, value);
    return block;
}

using Accessor = int (MasterClass::*)() const;

// Ties an accessor to the inclusive byte range it reads. The last byte decides whether a shortened
// block can still answer: a field ending at 469 needs at least 470 bytes.
struct EditField {
    const char* name;
    Accessor get;
    std::size_t first;  // first byte read
    std::size_t last;   // last byte read
};

// Four-byte fields lying back to back from byte 466 to 501. They share one reading rule: the value
// is the low two bytes, and -1 is answered when either of the upper two is non-zero.
const std::vector<EditField> kQuads = {
    {"ctl_keymap_display_mode", &MasterClass::get_Ed_ctl_keymap_display_mode, 466, 469},
    {"last_qa_bank", &MasterClass::get_Ed_last_qa_bank, 470, 473},
    {"category_buttons_mode", &MasterClass::get_Ed_category_buttons_mode, 474, 477},
    {"safe_mode", &MasterClass::get_Ed_safe_mode, 478, 481},
    {"use_controller_subsystems", &MasterClass::get_Ed_use_controller_subsystems, 482, 485},
    {"master_compressor", &MasterClass::get_Ed_master_compressor, 486, 489},
    {"master_eq", &MasterClass::get_Ed_master_eq, 490, 493},
    {"audio_input", &MasterClass::get_Ed_audio_input, 494, 497},
    {"user_type", &MasterClass::get_Ed_user_type, 498, 501},
};

// Adds the one- and two-byte fields to the quads. The accessors that answer 0 whatever the block
// holds are left out, since they have no byte range to check.
std::vector<EditField> allReadingFields() {
    std::vector<EditField> fields = {
        {"last_setup", &MasterClass::get_Ed_last_setup, 2, 3},
        {"last_channel", &MasterClass::get_Ed_last_channel, 4, 4},
        {"last_mode_program_setup", &MasterClass::get_Ed_last_mode_program_setup, 5, 5},
        {"show_rt_controllers", &MasterClass::get_Ed_show_rt_controllers, 502, 502},
    };
    fields.insert(fields.end(), kQuads.begin(), kQuads.end());
    return fields;
}

// These accessors must answer 0 even when the edit block is patterned or too short, where the
// reading accessors would give other values or -1.
void expectAlwaysZeroAccessors(const MasterClass& master) {
    EXPECT_EQ(master.get_Ed_last_program_in_bank(3), 0);
    EXPECT_EQ(master.get_Ed_user_easy_change_setups(), 0);
    EXPECT_EQ(master.get_Ed_last_program_in_category(1, 2), 0);
}

// A 128-byte channel block: 16 records of 8 bytes.
struct ChannelRecord {
    // Counted from 0, and multiplied by 8 to find the record: channel 15 starts at byte 120, the
    // last record of a 128-byte block.
    int channel;
    int programHigh, programLow, enable, pan, volume;
};

// Bytes 0, 1 and 7 of a record stay zero, as do the records of channels not listed. A size of 127
// still has room for channel 15, whose volume is at byte 126.
ByteBuffer channelSection(const std::vector<ChannelRecord>& records, std::size_t size = 128) {
    ByteBuffer block(size);
    for (const ChannelRecord& r : records) {
        const std::size_t at = 8 * static_cast<std::size_t>(r.channel);
        block.setU8(at + 2, static_cast<std::uint8_t>(r.programHigh));
        block.setU8(at + 3, static_cast<std::uint8_t>(r.programLow));
        block.setU8(at + 4, static_cast<std::uint8_t>(r.enable));
        block.setU8(at + 5, static_cast<std::uint8_t>(r.pan));
        block.setU8(at + 6, static_cast<std::uint8_t>(r.volume));
    }
    return packed(block);
}

class MasterObjectTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setDialogs(&dialogs); }
    // Runs before the fixture's members are destroyed, so the global pointer is withdrawn while
    // the dialogs still exist.
    void TearDown() override { platform::setDialogs(nullptr); }

    MasterClass master;
    platform::ScriptedDialogs dialogs;
};

TEST_F(MasterObjectTest, FreshObjectHasZeroedBlocksLongEnoughForItsAccessors) {
    EXPECT_EQ(master.DAT_M, ByteBuffer(100));
    EXPECT_EQ(master.DAT_F, ByteBuffer(500));
    EXPECT_GE(master.DAT_E.size(), 503u);
    EXPECT_EQ(master.V, std::vector<int>(201, 0));
    for (const EditField& f : allReadingFields()) EXPECT_EQ((master.*f.get)(), 0) << f.name;
    expectAlwaysZeroAccessors(master);
}

TEST_F(MasterObjectTest, EditBlockAccessorsReadTheirOwnBytes) {
    for (const EditField& quad : kQuads) {
        SCOPED_TRACE(quad.name);
        ByteBuffer block = filled(503, 0x55);  // every other quad starts with a non-zero byte
        // Written high byte first, so this quad reads 00 00 01 02, which is 258. The others keep
        // 55 55 in front and read -1, so an accessor placed on a wrong quad shows up at once.
        block.setU32(quad.first, 0x00000102);
        master.setEDIT(packed(block));
        for (const EditField& other : kQuads) {
            EXPECT_EQ((master.*other.get)(), other.get == quad.get ? 258 : -1) << other.name;
        }
    }
    // Each value differs from the 0x55 fill, so an accessor reading a neighbouring filled byte
    // would fail. 2053 is 0x0805 and needs both bytes of its field.
    ByteBuffer block = filled(503, 0x55);
    block.setU16(2, 2053);
    block.setU8(4, 9);
    block.setU8(5, 1);
    block.setU8(502, 200);
    master.setEDIT(packed(block));
    EXPECT_EQ(master.get_Ed_last_setup(), 2053);
    EXPECT_EQ(master.get_Ed_last_channel(), 9);
    EXPECT_EQ(master.get_Ed_last_mode_program_setup(), 1);
    EXPECT_EQ(master.get_Ed_show_rt_controllers(), 200);
    expectAlwaysZeroAccessors(master);
}

TEST_F(MasterObjectTest, QuadIsMinusOneUnlessItsFirstTwoBytesAreZero) {
    struct Case {
        std::uint32_t bytes;
        int answer;
    };
    // One bit in either upper byte is enough for -1, while 0x0000FFFF gives 65535: the low half is
    // read unsigned and is not mistaken for -1.
    for (const Case& c : {Case{0x00000102, 258}, Case{0x00010000, -1}, Case{0x01000000, -1},
                          Case{0xFFFFFFFF, -1}, Case{0x0000FFFF, 65535}}) {
        ByteBuffer block(503);
        block.setU32(478, c.bytes);
        master.setEDIT(packed(block));
        EXPECT_EQ(master.get_Ed_safe_mode(), c.answer) << std::hex << c.bytes;
    }
}

TEST_F(MasterObjectTest, ShortEditBlockAnswersMinusOneForBytesItDoesNotHold) {
    // The sizes sit at field edges: 3 cuts the two-byte last_setup in half, 5 holds byte 4 but not
    // 5, 470 just completes the first quad, and 502 lacks only the final byte. The same object is
    // reused, so each block must fully replace the one before.
    for (std::size_t size : {0u, 3u, 5u, 6u, 100u, 470u, 502u, 503u}) {
        SCOPED_TRACE(size);
        master.setEDIT(packed(ByteBuffer(size)));
        ASSERT_EQ(master.DAT_E.size(), size) << "the block is kept as it came";
        for (const EditField& f : allReadingFields()) {
            EXPECT_EQ((master.*f.get)(), f.last < size ? 0 : -1) << f.name;
        }
        expectAlwaysZeroAccessors(master);
    }
}

TEST_F(MasterObjectTest, ChannelBlockGivesProgramsAndSignedPanAndVolume) {
    master.VolpData = channelSection(
        {{0, 0x08, 0x05, 1, 200, 128}, {1, 0, 7, 0, 127, 127}, {15, 0x14, 0x00, 1, 0, 255}});
    const MasterClass::VolpTaken volp = master.UnpackVolp();
    ASSERT_TRUE(volp.taken);
    // A true outcome here means that no id was refused.
    EXPECT_TRUE(volp.refusedIds);
    // The program id is high byte times 256 plus low byte: 8 * 256 + 5 = 2053.
    EXPECT_EQ(editState().CUR_Prg[0], 2053);
    EXPECT_EQ(editState().CUR_Prg[1], 7);
    EXPECT_EQ(editState().CUR_Prg[15], 5120) << "the highest store id is taken";
    EXPECT_EQ(master.MasterEnable[0], 1);
    // Pan and volume are signed bytes: 200 becomes 200 - 256 = -56, and 128 becomes -128.
    EXPECT_EQ(master.MasterPan[0], -56);
    EXPECT_EQ(master.MasterVolume[0], -128);
    EXPECT_EQ(master.MasterPan[1], 127);
    EXPECT_EQ(master.MasterVolume[1], 127);
    EXPECT_EQ(master.MasterVolume[15], -1);
    EXPECT_EQ(master.V[2], 0x08) << "V keeps the decoded block";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MasterObjectTest, ProgramIdsOutsideTheStoreAreNotTaken) {
    // The edit state outlives a single object, so a known id is set first; a channel still holding
    // 7 afterwards was left alone.
    editState().CUR_Prg.fill(7);
    master.VolpData = channelSection(
        {{3, 0x14, 0x01, 1, 10, 20}, {4, 0xFF, 0xFF, 0, 0, 0}, {5, 0x00, 0x09, 0, 0, 0}});
    const MasterClass::VolpTaken volp = master.UnpackVolp();
    ASSERT_TRUE(volp.taken);
    EXPECT_EQ(editState().CUR_Prg[3], 7);
    EXPECT_EQ(editState().CUR_Prg[4], 7);
    EXPECT_EQ(editState().CUR_Prg[5], 9);
    EXPECT_EQ(master.MasterVolume[3], 20) << "the rest of the record is still taken";
    // Taking the block and taking its ids are reported apart: the block is accepted while 0x1401
    // (5121) and 0xFFFF (65535) are refused and named in the text.
    ASSERT_FALSE(volp.refusedIds);
    EXPECT_NE(volp.refusedIds.text().find("5121"), std::string::npos);
    EXPECT_NE(volp.refusedIds.text().find("65535"), std::string::npos);
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
}

TEST_F(MasterObjectTest, ShortChannelBlockIsRefused) {
    editState().CUR_Prg.fill(7);
    // All bytes set for channel 15 fit in 127, yet the whole block is refused: the length is
    // checked before anything is stored, so neither V nor the channel values change.
    master.VolpData = channelSection({{15, 0, 1, 1, 1, 1}}, 127);
    const MasterClass::VolpTaken volp = master.UnpackVolp();
    EXPECT_EQ(volp.taken.text(), "The master channel data is too short (127 bytes, 128 needed) and was not taken.");
    EXPECT_EQ(editState().CUR_Prg[15], 7);
    EXPECT_EQ(master.V, std::vector<int>(201, 0));
    EXPECT_EQ(master.MasterVolume[15], 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MasterObjectTest, MidiAndEffectsSectionsAreTakenOnlyWhenLongEnough) {
    // Member pointers let one loop drive both setters. The decoded block is reached through a
    // function and the packed section through a data member, because both must change together or
    // not at all.
    struct Case {
        const char* what;
        platform::Outcome (MasterClass::*set)(const ByteBuffer&);
        const ByteBuffer& (*block)(const MasterClass&);
        ByteBuffer MasterClass::*section;
        std::size_t needed;
    };
    const Case cases[] = {
        {"MIDI", &MasterClass::SetMM, [](const MasterClass& m) -> const ByteBuffer& { return m.DAT_M; },
         &MasterClass::Master_MIDI, 73},
        {"effects", &MasterClass::SetFX, [](const MasterClass& m) -> const ByteBuffer& { return m.DAT_F; },
         &MasterClass::FXData, 285},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        // Must be a copy; a reference would compare the block with itself after the refused call.
        const ByteBuffer before = c.block(master);
        const platform::Outcome refused = (master.*c.set)(packed(filled(c.needed - 1, 9)));
        EXPECT_NE(refused.text().find("is too short"), std::string::npos);
        EXPECT_EQ(c.block(master), before);
        EXPECT_TRUE((master.*c.section).empty());

        // One byte more than the refused block, so the limit is pinned from both sides. The
        // decoded block takes the new length instead of keeping its initial size.
        const ByteBuffer section = packed(filled(c.needed, 9));
        EXPECT_TRUE((master.*c.set)(section));
        EXPECT_EQ(c.block(master), filled(c.needed, 9));
        EXPECT_EQ(master.*c.section, section);
        EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells a refusal";
    }
}

TEST_F(MasterObjectTest, EffectsBlockPacksBackToTheSectionItCameFrom) {
    EXPECT_EQ(master.PackFX().size(), 573u) << "500 zero bytes packed, with F7";
    ByteBuffer block(500);
    // The product wraps at 256 (i = 20 gives 260, stored as 4), so the block also holds bytes with
    // the top bit set, which packing has to carry through.
    for (std::size_t i = 0; i < block.size(); ++i) block.setU8(i, static_cast<std::uint8_t>(i * 13));
    const ByteBuffer section = packed(block);
    ASSERT_TRUE(master.SetFX(section));
    EXPECT_EQ(master.PackFX(), section);
    EXPECT_EQ(master.PackFX(), section) << "packing changes nothing";
}

}  // namespace
