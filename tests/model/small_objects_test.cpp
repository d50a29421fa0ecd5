// The stored small objects: name, rename, copy, put, body, and their data-file records.

#include <gtest/gtest.h>

#include <string>

#include "codec/midi_codec.h"
#include "files/records/file_state.h"
#include "files/records/record_readers.h"
#include "model/objects/store/object_store.h"
#include "support/store_fixtures.h"

namespace {

using platform::ByteBuffer;
using namespace store_fixtures;

// The name must not be longer than 20 bytes: the unsigned subtraction would wrap round to a huge
// count and the string constructor would throw.
std::string nameField(const std::string& name) { return name + std::string(20 - name.size(), '\0'); }

// The named kinds share one behaviour; the table gives what differs.
template <class T>
struct Kind;
// The start text opens a record, and its first nine characters behind a < close it. The least
// value is the shortest text that the record reader looks at; anything shorter is ignored without
// a message.
template <>
struct Kind<ObjSongClass> {
    static constexpr const char* start = "Song*Dat*>";
    static constexpr std::size_t least = 100;
};
template <>
struct Kind<ObjPatShiftClass> {
    static constexpr const char* start = "PatS*Dat*>";
    static constexpr std::size_t least = 100;
};
template <>
struct Kind<ObjPatVelClass> {
    static constexpr const char* start = "PatV*Dat*>";
    static constexpr std::size_t least = 100;
};
template <>
struct Kind<ObjPatIntClass> {
    static constexpr const char* start = "IntT*Dat*>";
    static constexpr std::size_t least = 100;
};
template <>
struct Kind<ObjSampleClass> {
    static constexpr const char* start = "Samp*Dat*>";
    static constexpr std::size_t least = 100;
};
template <>
struct Kind<ObjKeyMapClass> {
    static constexpr const char* start = "KeyM*Dat*>";
    static constexpr std::size_t least = 100;
};
// An empty record has 28 bytes, so this lower limit lets the reader take the record of an empty
// preset. With the limit of 100 used for the other kinds such a record is ignored when it stands
// alone.
template <>
struct Kind<ObjFXPresetClass> {
    static constexpr const char* start = "FXps*Dat*>";
    static constexpr std::size_t least = 25;
};

// Each typed test below runs once for each kind in the list. A kind added there also needs its own
// Kind specialisation, or the tests that use the start text or the limit do not compile.
template <class T>
class SmallObjectsNamed : public ::testing::Test {};
using NamedKinds = ::testing::Types<ObjSongClass, ObjPatShiftClass, ObjPatVelClass, ObjPatIntClass, ObjSampleClass,
                                    ObjKeyMapClass, ObjFXPresetClass>;
TYPED_TEST_SUITE(SmallObjectsNamed, NamedKinds);

TYPED_TEST(SmallObjectsNamed, NameIsReadUpToTheFirstNul) {
    TypeParam object;
    EXPECT_EQ(object.Name(), "");
    object.CopyFrom(ByteBuffer::fromString(nameField("Hum") + "body"));
    EXPECT_EQ(object.Name(), "Hum");
    object.CopyFrom(ByteBuffer::fromString("TwentyLettersExactly" + std::string("\0body", 5)));
    EXPECT_EQ(object.Name(), "TwentyLettersExactly");
    // A NUL in the first place does not end the name: all 20 bytes come back, the NUL among them.
    // This differs from the rule by which names are shown, where such a field gives an empty text.
    const std::string leadingNul = std::string("\0abc", 4) + std::string(16, 'z');
    object.CopyFrom(ByteBuffer::fromString(leadingNul + "body"));
    EXPECT_EQ(object.Name(), leadingNul);
    // 19 bytes cannot hold a whole name field, so the name is empty although the bytes are
    // letters.
    object.CopyFrom(ByteBuffer::fromString(std::string(19, 'a')));
    EXPECT_EQ(object.Name(), "");
}

TYPED_TEST(SmallObjectsNamed, RenameWritesTwentyBytesAndKeepsTheBody) {
    TypeParam object;
    object.CopyFrom(ByteBuffer::fromString(std::string(20, 'x') + "BODY"));
    object.ReName(ByteBuffer::fromString("Pad"));
    EXPECT_EQ(object.DATA.toString(), nameField("Pad") + "BODY");
    // The new name has 25 characters and is cut to 20, so the body still starts at byte 20 and is
    // not overwritten.
    object.ReName(ByteBuffer::fromString("A name of 25 characters!!"));
    EXPECT_EQ(object.DATA.toString(), "A name of 25 charact" "BODY");
}

TYPED_TEST(SmallObjectsNamed, PutPlacesTheNameFirstAndCopiesAreIndependent) {
    TypeParam object;
    // PUT takes the body first and the name second but stores them the other way round: 20 + 50 =
    // 70 bytes.
    object.PUT(ByteBuffer::fromString(std::string(50, 'b')), ByteBuffer::fromString(nameField("N")));
    EXPECT_EQ(object.DATA.size(), 70u);
    EXPECT_EQ(object.Name(), "N");
    ByteBuffer block = ByteBuffer::fromString(nameField("Copy") + "xyz");
    object.CopyFrom(block);
    block.setU8(0, 'K');
    EXPECT_EQ(object.Name(), "Copy");
    EXPECT_FALSE(object.DATA.empty());
    // An empty block is accepted and empties the object, so CopyFrom also serves to clear it.
    object.CopyFrom(ByteBuffer());
    EXPECT_TRUE(object.DATA.empty());
}

TYPED_TEST(SmallObjectsNamed, RecordRoundTripsThroughBothReaders) {
    const std::string start = Kind<TypeParam>::start;
    TypeParam empty;
    // The opening tag with its four digits and the closing tag with its < and digits take 14 bytes
    // each, so a record is 28 bytes longer than its data.
    EXPECT_EQ(empty.Format_ME(7), start + "0007<" + start.substr(0, 9) + "0007");

    TypeParam object;
    object.CopyFrom(ByteBuffer::fromString(bytesFor(3, 80)));
    const std::string record = object.Format_ME(1025);
    EXPECT_EQ(record.size(), 80u + 28u);
    // The number grows past four digits and is not cut, which moves the data one byte further on.
    EXPECT_EQ(object.Format_ME(12345).substr(10, 5), "12345");

    TypeParam byRecordReader;
    EXPECT_TRUE(byRecordReader.U_Format_ME(ByteBuffer::fromString(record)));
    EXPECT_EQ(byRecordReader.DATA, object.DATA);

    // The range loaders cut the same bytes out of a bank text.
    ZR5Class image;
    // The text is set again before each loader, so no loader depends on what the one before it
    // left there. The loaders answer true also when the text holds a record of another kind.
    fileState().LoadedDATA = record;
    EXPECT_TRUE(Load_Obj_from_File_Module::LoadTo_Keymap_All(image, 1025, 1025));
    fileState().LoadedDATA = record;
    EXPECT_TRUE(Load_Obj_from_File_Module::LoadTo_Song_All(image, 1025, 1025));
    fileState().LoadedDATA = record;
    EXPECT_TRUE(Load_Obj_from_File_Module::LoadTo_Pat_Shift_All(image, 1025, 1025));
    fileState().LoadedDATA = record;
    EXPECT_TRUE(Load_Obj_from_File_Module::LoadTo_Pat_Vel_All(image, 1025, 1025));
    fileState().LoadedDATA = record;
    EXPECT_TRUE(Load_Obj_from_File_Module::LoadTo_Pat_Int_All(image, 1025, 1025));
    fileState().LoadedDATA = record;
    EXPECT_TRUE(Load_Obj_from_File_Module::LoadTo_Sample_All(image, 1025, 1025));
    fileState().LoadedDATA = record;
    EXPECT_TRUE(Load_Obj_from_File_Module::LoadTo_FX_Presets_All(image));
    int filled = 0;
    for (const ByteBuffer* data : {&image.KeyMap[1025].DATA, &image.Song[1025].DATA, &image.Patt_Shift[1025].DATA,
                                   &image.Patt_Vel[1025].DATA, &image.Patt_Int[1025].DATA, &image.Sample[1025].DATA,
                                   &image.FXpreset[1025].DATA}) {
        if (data->empty()) continue;
        ++filled;
        EXPECT_EQ(*data, object.DATA);
    }
    // Of the seven slots with number 1025 just the one of the tested kind may be filled, which
    // shows that no loader takes a record with another kind's tag.
    EXPECT_EQ(filled, 1);
}

TYPED_TEST(SmallObjectsNamed, RecordReaderIgnoresShortTexts) {
    const std::size_t least = Kind<TypeParam>::least;
    TypeParam source;
    // With a limit of 100 this gives 72 data bytes and a record of exactly 100, the shortest one
    // that is read. For the limit of 25 the subtraction would wrap round, so the data is empty and
    // the record has 28 bytes.
    source.CopyFrom(ByteBuffer::fromString(bytesFor(1, least > 28 ? least - 28 : 0)));
    const std::string record = source.Format_ME(1);
    ASSERT_GE(record.size(), least);

    TypeParam object;
    object.CopyFrom(ByteBuffer::fromString("old"));
    const Taken ignored = object.U_Format_ME(ByteBuffer::fromString(std::string(least - 1, '-')));
    EXPECT_FALSE(ignored);
    // The empty message tells an ignored text from a damaged one: both answer false, but only the
    // damaged one gives a reason.
    EXPECT_EQ(ignored.problems.text(), "");
    EXPECT_EQ(object.DATA.toString(), "old");
    if (least == 100) {  // even a whole record is ignored in a text of 99 bytes
        TypeParam shorter;
        // 71 data bytes and 28 bytes of tags make 99, one below the limit.
        shorter.CopyFrom(ByteBuffer::fromString(bytesFor(1, 71)));
        EXPECT_FALSE(object.U_Format_ME(ByteBuffer::fromString(shorter.Format_ME(1))));
        EXPECT_EQ(object.DATA.toString(), "old");
    }
    EXPECT_TRUE(object.U_Format_ME(ByteBuffer::fromString(record)));
    EXPECT_EQ(object.DATA, source.DATA);
}

// A long enough text without the kind's record, or whose record lost its end tag, used to empty the
// object: a damaged file erased it. It is refused with a message and the object keeps its bytes.
TYPED_TEST(SmallObjectsNamed, DamagedRecordIsRefusedAndTheObjectKept) {
    const std::string start = Kind<TypeParam>::start;
    TypeParam source;
    source.CopyFrom(ByteBuffer::fromString(bytesFor(2, 120)));
    const std::string record = source.Format_ME(9);
    const std::string damaged[] = {
        std::string(120, '-'),                      // no record at all
        record.substr(0, record.size() - 14),       // the end tag and its digits cut off
        start + "00",                                // the digits cut short
    };
    for (const std::string& text : damaged) {
        TypeParam object;
        object.CopyFrom(ByteBuffer::fromString(nameField("Kept") + "body"));
        // The third text has only 12 bytes and would be ignored as too short. The FF bytes lift it
        // over the limit so that the reader has to judge the record itself.
        const std::string padded = text.size() < Kind<TypeParam>::least ? text + std::string(100, '\xFF') : text;
        const Taken read = object.U_Format_ME(ByteBuffer::fromString(padded));
        EXPECT_FALSE(read) << text.size();
        EXPECT_NE(read.problems.text().find("record is damaged and was not taken."), std::string::npos);
        EXPECT_EQ(object.Name(), "Kept");
    }
}

TEST(SmallObjects, FXPresetReadsTheRecordOfAnEmptyPreset) {
    ObjFXPresetClass preset;
    preset.CopyFrom(ByteBuffer::fromString("old"));
    EXPECT_FALSE(preset.U_Format_ME(ByteBuffer::fromString(std::string(24, '-'))));
    EXPECT_EQ(preset.DATA.toString(), "old");
    EXPECT_TRUE(preset.U_Format_ME(ByteBuffer::fromString(smallRecord("FXps*Dat*>", 4, ""))));  // 28 bytes
    // The read succeeds and still leaves the preset empty, so a true answer does not mean that the
    // object now holds data.
    EXPECT_FALSE(preset.OK());
}

TEST(SmallObjects, SongPresenceTestsAndRenameOfAnEmptySong) {
    ObjSongClass song;
    EXPECT_EQ(song.OKN(), "Bad");
    EXPECT_EQ(song.OKD(), "Bad");
    song.ReName(ByteBuffer::fromString("Tune"));
    // Renaming an empty song creates its name field of 20 bytes, unlike the key map below, which
    // stays empty.
    EXPECT_EQ(song.DATA.toString(), nameField("Tune"));
    EXPECT_EQ(song.OKN(), "");
    // OKD asks for more than 100 bytes, so 100 is still Bad and 101 is the first length that
    // passes. An empty text is the good answer of both tests.
    song.CopyFrom(ByteBuffer(100));
    EXPECT_EQ(song.OKD(), "Bad");
    song.CopyFrom(ByteBuffer(101));
    EXPECT_EQ(song.OKD(), "");
}

// The rename writes only over bytes that exist and does not make the object longer: three bytes
// take the first three letters, and an empty key map takes none.
TEST(SmallObjects, RenameNeverWritesPastAShortObject) {
    ObjKeyMapClass keyMap;
    keyMap.ReName(ByteBuffer::fromString("Name"));
    EXPECT_FALSE(keyMap.OK());
    keyMap.CopyFrom(ByteBuffer::fromString("abc"));
    keyMap.ReName(ByteBuffer::fromString("Name"));
    EXPECT_EQ(keyMap.DATA.toString(), "Nam");
}

// The pattern body is always a copy: editing it never changes the stored pattern.
TEST(SmallObjects, PatternBodyIsACopy) {
    ObjPatShiftClass shift;
    shift.CopyFrom(ByteBuffer::fromString(std::string(22, 's')));
    ByteBuffer whole = shift.Get_Data();
    // These 22 bytes come back whole, whereas the velocity pattern below comes back without its 20
    // name bytes.
    EXPECT_EQ(whole, shift.DATA);
    whole.setU8(0, 'X');
    EXPECT_EQ(shift.DATA.u8(0), 's');

    ObjPatVelClass velocity;
    velocity.CopyFrom(ByteBuffer::fromString(nameField("Vel") + "123"));
    ByteBuffer body = velocity.Get_Data();
    EXPECT_EQ(body.toString(), "123");
    body.setU8(0, 'X');
    EXPECT_EQ(velocity.DATA.toString(), nameField("Vel") + "123");
}

// The values wrap round past 255: 200, 211, 222, 233, 244, 255, 10 and so on. Bytes above 7F are
// among them, so the packed form is right only if bit 7 is carried along.
ByteBuffer algBytes() {
    ByteBuffer bytes(24);
    for (std::size_t i = 0; i < 24; ++i) bytes.setU8(i, static_cast<std::uint8_t>(i * 11 + 200));
    return bytes;
}

TEST(SmallObjects, AlgorithmHasNoNameAndTakesTwentyFourBytesOrUnpacks) {
    ObjAlgClass alg;
    EXPECT_EQ(alg.Name(), "Alg");
    EXPECT_TRUE(alg.CopyFrom(algBytes()));
    EXPECT_EQ(alg.DATA, algBytes());
    alg.ReName(ByteBuffer::fromString("ignored"));
    EXPECT_EQ(alg.DATA, algBytes());

    ObjAlgClass packed;
    // 24 bytes are three groups of 7 and 3 left over, so they pack to 24 + 4 = 28 bytes, or 29
    // with the closing F7. CopyFrom takes both and stores the plain 24.
    EXPECT_TRUE(packed.CopyFrom(MIDI_codec_Module::Data_Pack_NoF7(algBytes())));  // 28 bytes
    EXPECT_EQ(packed.DATA, algBytes());
    EXPECT_TRUE(packed.CopyFrom(MIDI_codec_Module::Data_Pack(algBytes())));  // with its F7
    EXPECT_EQ(packed.DATA, algBytes());

    // The name is dropped, because an algorithm has no name field and its 24 bytes are all data.
    alg.PUT(algBytes(), ByteBuffer::fromString(nameField("name")));
    EXPECT_EQ(alg.DATA, algBytes());
    ByteBuffer copy = alg.Get_Data();
    copy.setU8(0, 0);
    EXPECT_EQ(alg.DATA, algBytes());
}

// The working copy is separate from DATA, so filling it leaves OK() false. A block of the wrong
// length changes nothing, whether the copy is still unset or already holds 24 bytes.
TEST(SmallObjects, AlgorithmWorkingCopyTakesOnlyTwentyFourBytes) {
    ObjAlgClass alg;
    EXPECT_FALSE(alg.mDATA.has_value());
    alg.mCopyFrom(ByteBuffer(23));
    alg.mCopyFrom(ByteBuffer(25));
    EXPECT_FALSE(alg.mDATA.has_value());
    alg.mCopyFrom(algBytes());
    EXPECT_EQ(alg.mDATA, algBytes());
    alg.mCopyFrom(ByteBuffer(25));
    EXPECT_EQ(alg.mDATA, algBytes());
    EXPECT_FALSE(alg.OK());
}

TEST(SmallObjects, AlgorithmBlockGrouping) {
    struct Case {
        std::initializer_list<std::uint8_t> bytes;
        int type;
    };
    const Case cases[] = {{{0, 2, 0, 3}, 5}, {{0, 1, 1, 1}, 0}, {{0, 3, 3, 3}, 7}, {{9, 2}, 1}, {{}, 0}};
    for (const Case& c : cases) {
        ObjAlgClass alg;
        // DATA is set directly because CopyFrom would refuse blocks this short. AlgTypeNo
        // therefore has to answer for two bytes and for none without reading past the end.
        alg.DATA = ByteBuffer(c.bytes);
        EXPECT_EQ(alg.AlgTypeNo(), c.type) << c.bytes.size();
    }
}

TEST(SmallObjects, AnAlgorithmOfAnyOtherLengthIsRefusedAndLeftAsItWas) {
    // A 21-byte algorithm was once read as the old packed form into 18 bytes, saved so, and read
    // again into 15 at the next start: it shrank at every start. Now only 24 bytes, in either form,
    // make an algorithm.
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{21}, std::size_t{23}, std::size_t{25},
                                     std::size_t{31}, std::size_t{36}}) {
        ObjAlgClass alg;
        ASSERT_TRUE(alg.CopyFrom(algBytes()));
        ByteBuffer block(length);
        // The values stay below 7F, so no byte has bit 7 set and the length is what gets the block
        // refused.
        for (std::size_t i = 0; i < length; ++i) block.setU8(i, static_cast<std::uint8_t>(i % 0x7F));
        EXPECT_FALSE(alg.CopyFrom(block)) << length << " bytes";
        EXPECT_EQ(alg.DATA, algBytes()) << length << " bytes";
    }
}

TEST(SmallObjects, AlgorithmRecord) {
    ObjAlgClass alg;
    ASSERT_TRUE(alg.CopyFrom(algBytes()));
    const std::string record = alg.Format_Alg(3200);
    EXPECT_EQ(record, "Alg**Data>3200" + algBytes().toString() + "<Alg**Data3200");

    ObjAlgClass reader;
    // The record has 14 + 24 + 14 = 52 bytes. Below, 48 blanks bring the text to exactly 100, the
    // least that the reader looks at, and the blanks behind the closing tag are ignored.
    EXPECT_FALSE(reader.U_Format_ME(ByteBuffer::fromString(record)));  // 52 bytes: below the minimum
    EXPECT_FALSE(reader.OK());
    EXPECT_TRUE(reader.U_Format_ME(ByteBuffer::fromString(record + std::string(48, ' '))));
    EXPECT_EQ(reader.DATA, algBytes());
    // The packed form is read too; an empty record empties the algorithm.
    ObjAlgClass packed;
    ASSERT_TRUE(packed.CopyFrom(MIDI_codec_Module::Data_Pack_NoF7(algBytes())));
    ObjAlgClass fromPacked;
    EXPECT_TRUE(fromPacked.U_Format_ME(
        ByteBuffer::fromString("Alg**Data>0001" + MIDI_codec_Module::Data_Pack_NoF7(algBytes()).toString() +
                               "<Alg**Data0001" + std::string(60, ' '))));
    EXPECT_EQ(fromPacked.DATA, algBytes());
    // The tags alone have 28 bytes and the blanks lift the text over the limit. The record is then
    // taken as whole, and the reader loses the algorithm it held.
    EXPECT_TRUE(reader.U_Format_ME(ByteBuffer::fromString(ObjAlgClass().Format_Alg(5) + std::string(80, ' '))));
    EXPECT_FALSE(reader.OK());
}

// A record's algorithm of another length than 24 bytes (in either form) used to be taken as it
// stood, past the rule that makes CopyFrom refuse it. It is refused as damaged now.
TEST(SmallObjects, AlgorithmRecordOfAnotherLengthIsRefused) {
    ObjAlgClass reader;
    ASSERT_TRUE(reader.CopyFrom(algBytes()));
    // The text has 14 + 21 + 14 + 60 = 109 bytes and whole tags, so it is not ignored as too
    // short; the 21 data bytes are the reason for the refusal.
    const Taken read =
        reader.U_Format_ME(ByteBuffer::fromString("Alg**Data>0001" + std::string(21, 'a') + "<Alg**Data0001" +
                                                  std::string(60, ' ')));
    EXPECT_FALSE(read);
    EXPECT_EQ(read.problems.text(), "The algorithm record is damaged and was not taken.");
    EXPECT_EQ(reader.DATA, algBytes());
}

class SmallObjectsEffectNames : public ::testing::Test {
protected:
    SmallObjectsEffectNames() {
        // Entries of 34 bytes: code (5), name, parameter count (2), offset (2), type (4).
        resources.write("FXAlgNameCDat.dat", entry("00300", "Hall Reverb", "0802verb") +
                                                 entry("00301", "Plain Delay", "04105   ") +
                                                 entry("00302", "Chorus", "0300Mod "));
    }
    // The fill brings the name to 21 bytes, so an entry has 5 + 21 + 8 = 34 only if the code has
    // five characters and the tail eight. A name longer than 21 would wrap the count round.
    static std::string entry(const std::string& code, const std::string& name, const std::string& tail) {
        return code + name + std::string(21 - name.size(), ' ') + tail;
    }
    // The effect code is stored high byte first at 22 and 23, so 1 and 44 give 1 x 256 + 44 = 300.
    static ObjFXPresetClass preset(std::uint8_t high, std::uint8_t low) {
        ObjFXPresetClass p;
        ByteBuffer bytes(40);
        bytes.setU8(22, high);
        bytes.setU8(23, low);
        p.CopyFrom(bytes);
        return p;
    }
    ResourceFolder resources;
};

TEST_F(SmallObjectsEffectNames, PresetTellsItsEffectNameAndType) {
    const ObjFXPresetClass hall = preset(1, 44);  // code 300
    // The text starts with the code in four digits, although the entry has five, and the blanks
    // that fill the name are kept.
    EXPECT_EQ(hall.AlgName(), "0300Hall Reverb      ");
    EXPECT_EQ(hall.AlgType(), "VERB");
    EXPECT_EQ(preset(1, 45).AlgType(), "");  // "5   " reads as the number 5
    // The type comes back in capitals with its blank fill, so a comparison must use all four
    // characters.
    EXPECT_EQ(preset(1, 46).AlgType(), "MOD ");
}

TEST_F(SmallObjectsEffectNames, EmptyShortOrUnknownPresetsGiveEmptyTexts) {
    const ObjFXPresetClass empty;
    EXPECT_EQ(empty.AlgName(), "");
    EXPECT_EQ(empty.AlgType(), "");
    ObjFXPresetClass shortPreset;
    // 23 bytes end just before the low byte of the code, so there is no whole code to look up.
    shortPreset.CopyFrom(ByteBuffer(23));
    EXPECT_EQ(shortPreset.AlgName(), "");
    EXPECT_EQ(shortPreset.AlgType(), "");
    // The code is whole here, but no entry of the resource has the number 7.
    EXPECT_EQ(preset(0, 7).AlgName(), "");
}

}  // namespace
