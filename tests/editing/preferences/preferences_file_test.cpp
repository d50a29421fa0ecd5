// The preferences file: what it writes, what it takes from sound and from damaged files, and how
// a file that cannot be read or written is handled.

#include "editing/core/state/editing_state.h"
#include "editing/preferences/preferences_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "files/data_folder_fixture.h"
#include "files/file_size_limit.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/ports/port_search.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"
#include "platform/data/folders.h"

namespace {

namespace fs = std::filesystem;
using MacModule::ReadWriteIni;

// Called between the files that one test reads in turn, so that a value left by the previous file
// can't make the next check pass.
void resetSettings() {
    resetEditState();
    resetTransport();
    resetEditState();
    resetEditingState();
}

// A sound file in which every setting differs from its start value.
std::vector<std::string> soundLines() {
    // The index in this list is the setting's address in the file, counted from zero: 12 to 21 are
    // the start-up preferences, 22 to 31 the control preferences and 33 to 37 the layer mixer
    // columns. Adding or removing an entry shifts all the tests that replace a line by index.
    std::vector<std::string> lines = {
        "carried first", "  carried second  ", "3", "-1", "5", "90", "7", "9", "/Users/x/patches.xml", "Cake file",
        "1", "2",
        "1", "1", "1", "4", "5", "6", "7", "8", "9", "10",           // start-up preferences
        "-1", "3", "1", "1", "11", "12", "13", "14", "15", "16",     // control preferences
        "carried 32", "12", "0", "326", "45", "100",                 // layer mixer columns
        "512", "256", "0", "1", "usb midi interface"};
    // The list has 43 entries here, so the resize fills 43 to 54 and the two values pushed next
    // land on 55 and 56, which gives 57 lines.
    lines.resize(55);  // 12 empty lines
    lines.push_back("2");
    lines.push_back("2");
    return lines;
}

// The last line gets a line end too, and an empty list gives an empty text, which is how the empty
// file case is made.
std::string joined(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

class PreferencesFileTest : public ::testing::Test {
protected:
    // An empty answer from the write means success. ASSERT leaves this helper, not the calling
    // test, so the test goes on after a failed write.
    static void writeRaw(const std::string& bytes) {
        ASSERT_EQ(platform::writeFileAtomic(MacModule::preferencesFile(), bytes), "");
    }
    // The fallback text keeps a file that can't be read apart from an empty one when contents are
    // compared.
    static std::string fileBytes() { return platform::readWholeFile(MacModule::preferencesFile()).value_or("<none>"); }

    data_folder_test::PreferencesFolder folder;
};

TEST_F(PreferencesFileTest, ASoundFileIsReadAndWrittenBackLineForLine) {
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        resetSettings();
        writeRaw(joined(soundLines(), end));
        // The mode letter is taken in either case: this test reads with a capital and writes with
        // a small letter.
        EXPECT_EQ(ReadWriteIni("R"), "");

        EXPECT_EQ(transport().MIDI_IN_NUMBER, 3);
        EXPECT_EQ(transport().MIDI_OUT_NUMBER, -1);
        EXPECT_EQ(editState().MIDIVolume, 90);
        EXPECT_EQ(editState().MIDI_CH, 9);
        EXPECT_EQ(editState().CubasePatchFileName, "/Users/x/patches.xml");
        // The tenth start-up preference comes from index 12 + 9 = 21, the last line of its block,
        // so a block read one line off would show here.
        EXPECT_EQ(editState().Pref_StartUp[9], 10);
        EXPECT_EQ(editState().Pref_Control[0], -1);
        EXPECT_EQ(editState().PARAMLAY[2], 326);
        EXPECT_EQ(transport().Chunk_Size_IN, 512);
        EXPECT_EQ(transport().Chunk_Size_OUT, 256);
        EXPECT_TRUE(editState().SpeachON);
        EXPECT_TRUE(editState().VESK32);
        EXPECT_TRUE(editState().OPALPAK);

        // Every setting and the carried lines come back; the file is written with "\n".
        EXPECT_EQ(ReadWriteIni("w"), "");
        // The blanks around the second carried line must survive as well, so lines can't be
        // trimmed on the way through.
        EXPECT_EQ(fileBytes(), joined(soundLines())) << "line end " << static_cast<int>(end.back());
    }
}

TEST_F(PreferencesFileTest, ReadingRemovesWhatASaveCutShortLeftBesideTheFile) {
    const fs::path leftover = platform::preferencesFolder() / ".vzr5nmc.ini.tmp-Ab12Cd";
    ASSERT_EQ(platform::writeFileAtomic(leftover, "half a file"), "");
    // There is no preferences file at this point, so the leftover has to go even when there is
    // nothing to read.
    EXPECT_EQ(ReadWriteIni("R"), "");
    EXPECT_FALSE(fs::exists(leftover));
}

TEST_F(PreferencesFileTest, WithoutAFileNothingChangesAndTheFirstWriteHoldsTheStartValues) {
    // 77 is not the start value of 100, so a read that put in defaults for a missing file would be
    // noticed.
    editState().MIDIVolume = 77;
    EXPECT_EQ(ReadWriteIni("R"), "");
    EXPECT_EQ(editState().MIDIVolume, 77);
    // A letter that is neither read nor write gives no message and creates no file.
    EXPECT_EQ(ReadWriteIni("X"), "");
    EXPECT_FALSE(fs::exists(MacModule::preferencesFile()));

    // Without this the 77 set above would be written in place of the start value.
    resetSettings();
    EXPECT_EQ(ReadWriteIni("W"), "");
    // Numbers start as 0 and the lines below put in the exceptions: empty text lines, velocity
    // 100, wheel step 1, the chunk sizes and the port name.
    std::vector<std::string> expected(57, "0");
    expected[0] = expected[1] = expected[8] = expected[9] = expected[32] = "";
    expected[5] = "100";
    expected[22] = "1";
    expected[38] = "2048";
    expected[39] = "1024";
    expected[42] = "velmarin zr5n";
    for (int n = 43; n <= 54; ++n) expected[static_cast<std::size_t>(n)] = "";
    // A 1 here stands for off, unlike index 41, where off is written as 0.
    expected[55] = expected[56] = "1";
    EXPECT_EQ(fileBytes(), joined(expected));
}

// The name the start-up search looks for is kept; a file of an earlier run, blank there, keeps the
// name the program starts with.
TEST_F(PreferencesFileTest, TheInstrumentPortNameIsKeptAndABlankLineKeepsTheStartName) {
    MIDI_Module::portSearch().USBIF_NAME = "my interface";
    EXPECT_EQ(ReadWriteIni("W"), "");
    MIDI_Module::portSearch().USBIF_NAME = "other";
    EXPECT_EQ(ReadWriteIni("R"), "");
    EXPECT_EQ(MIDI_Module::portSearch().USBIF_NAME, "my interface");

    std::vector<std::string> lines = soundLines();
    // Nothing is reset in between, so the blank line has to leave the name already in memory,
    // which the read above set.
    lines[42] = "";
    writeRaw(joined(lines));
    EXPECT_EQ(ReadWriteIni("R"), "");
    EXPECT_EQ(MIDI_Module::portSearch().USBIF_NAME, "my interface");
}

// Points at the live setting. The table is built once and settings are reset before each case, so
// the pointers hold only while a reset assigns to the same objects.
struct Expect {
    int* setting;
    int value;
};

struct DamageCase {
    const char* what;
    std::map<int, std::string> lines;  // replaced lines of the sound file
    int keptLines;                     // the file is cut after this many lines; -1: not cut
    std::vector<Expect> expected;
    const char* told;                  // a text the message holds; nullptr: no message
};

TEST_F(PreferencesFileTest, DamagedFilesKeepTheirGoodValuesAndTheRestStartFromDefaults) {
    using namespace Declaration_Module;
    int* const wheel = &editState().Pref_Control[0];
    // The columns lie next to each other, so columns + n is the setting read from index 33 + n.
    int* const columns = editState().PARAMLAY.data();
    // The cases pin the limits from both sides: the wheel step may be -1 or 1 but not 0 or 2, and
    // a layer parameter of 326 is taken while 327 is not. Leading digits count, so "3.7" gives 3
    // and " 4 ports" gives 4. Empty or missing lines fall back silently.
    const DamageCase cases[] = {
        {"short file", {}, 5,
         {{&transport().MIDI_KBD_NUMBER, 5}, {&editState().MIDIVolume, 100}, {wheel, 1}, {&editState().MIDI_CH, 0},
          {columns, 0}, {&transport().Chunk_Size_IN, 2048}, {&transport().Chunk_Size_OUT, 1024}},
         nullptr},
        {"empty file", {}, 0, {{&editState().MIDIVolume, 100}, {wheel, 1}}, nullptr},
        {"empty velocity", {{5, ""}}, -1, {{&editState().MIDIVolume, 100}}, nullptr},
        {"silent velocity", {{5, "0"}}, -1, {{&editState().MIDIVolume, 100}}, "line 6"},
        {"velocity too high", {{5, "128"}}, -1, {{&editState().MIDIVolume, 100}}, "line 6"},
        {"channel 16", {{7, "16"}}, -1, {{&editState().MIDI_CH, 0}}, "line 8"},
        {"negative channel", {{7, "-1"}}, -1, {{&editState().MIDI_CH, 0}}, "line 8"},
        {"not a number", {{7, "abc"}, {23, "x3"}}, -1,
         {{&editState().MIDI_CH, 0}, {&editState().Pref_Control[1], 0}}, "lines 8, 24"},
        {"fractions and trailing text", {{23, "3.7"}, {6, "-3.7"}, {2, " 4 ports"}}, -1,
         {{&editState().Pref_Control[1], 3}, {&editState().GLOBAL_CHANNEL, -3},
          {&transport().MIDI_IN_NUMBER, 4}},
         nullptr},
        {"port numbers", {{2, "64"}, {3, "-2"}, {4, "-1"}}, -1,
         {{&transport().MIDI_IN_NUMBER, 0}, {&transport().MIDI_OUT_NUMBER, 0}, {&transport().MIDI_KBD_NUMBER, -1}},
         "lines 3, 4"},
        {"wheel step 0", {{22, "0"}}, -1, {{wheel, 1}}, "line 23"},
        {"wheel step 2", {{22, "2"}}, -1, {{wheel, 1}}, "line 23"},
        {"layer parameters", {{33, "327"}, {34, "-1"}, {35, "99999999999999999999"}}, -1,
         {{columns, 0}, {columns + 1, 0}, {columns + 2, 0}, {columns + 3, 45}}, "lines 34, 35, 36"},
        {"chunk sizes 0 and text", {{38, "0"}, {39, "none"}}, -1, {{&transport().Chunk_Size_IN, 2048}, {&transport().Chunk_Size_OUT, 1024}},
         nullptr},
        {"chunk size too large", {{38, "4096"}, {39, "-5"}}, -1, {{&transport().Chunk_Size_IN, 2048}, {&transport().Chunk_Size_OUT, 1024}},
         "line 39"},
        {"start-up entry out of range", {{12, "2"}}, -1, {{&editState().Pref_StartUp[0], 0}}, "line 13"},
    };
    for (const DamageCase& c : cases) {
        resetSettings();
        std::vector<std::string> lines = soundLines();
        for (const auto& [line, text] : c.lines) lines[static_cast<std::size_t>(line)] = text;
        // The cut comes after the replacements, which index the full list. Keeping 5 lines leaves
        // 0 to 4, so the keyboard port survives and the velocity at index 5 falls back.
        if (c.keptLines >= 0) lines.resize(static_cast<std::size_t>(c.keptLines));
        writeRaw(joined(lines));
        const std::string message = ReadWriteIni("R");
        for (const Expect& e : c.expected) EXPECT_EQ(*e.setting, e.value) << c.what;
        if (c.told) {
            EXPECT_NE(message.find(c.told), std::string::npos) << c.what << ": " << message;
        } else {
            EXPECT_EQ(message, "") << c.what;
        }
    }
}

TEST_F(PreferencesFileTest, LinesPastTheLastAreIgnored) {
    std::vector<std::string> lines = soundLines();
    // Adds indices 57 to 159 and leaves the sound lines alone.
    lines.resize(160, "999");
    writeRaw(joined(lines));
    EXPECT_EQ(ReadWriteIni("R"), "");
    EXPECT_EQ(editState().MIDIVolume, 90);
    // The surplus text does reach memory; the write below still stops after 57 lines.
    EXPECT_EQ(editState().sss[100], "999");
    EXPECT_EQ(ReadWriteIni("W"), "");
    EXPECT_EQ(fileBytes(), joined(soundLines()));
}

struct FlagCase {
    int line;
    const char* text;
    bool before;
    bool after;
};

TEST_F(PreferencesFileTest, SpeechAndExpansionLinesChangeTheirFlagOnlyForTheirValues) {
    // Index 41 turns speech on for 1 or 2, and a 0 does not turn it off. At index 55 a 2 turns the
    // flag on, 1 and 3 turn it off, and 0 or an empty line leaves it.
    const FlagCase cases[] = {
        {41, "0", false, false}, {41, "", false, false}, {41, "1", false, true}, {41, "2", false, true},
        {41, "0", true, true},   {55, "2", false, true}, {55, "1", true, false}, {55, "3", true, false},
        {55, "0", true, true},   {55, "", true, true},   {56, "2", false, true}, {56, "x", true, true},
        {41, "x", false, false},
    };
    for (const FlagCase& c : cases) {
        resetSettings();
        // An index other than 41 and 55 falls through to the last flag, so a case for a new line
        // needs its own branch. The flag is set after the reset, which would otherwise undo it.
        bool* flag = c.line == 41   ? &editState().SpeachON
                     : c.line == 55 ? &editState().VESK32
                                    : &editState().OPALPAK;
        *flag = c.before;
        std::vector<std::string> lines = soundLines();
        lines[static_cast<std::size_t>(c.line)] = c.text;
        writeRaw(joined(lines));
        // Odd values on these lines are passed over without a message, unlike the numbers in the
        // damage cases.
        EXPECT_EQ(ReadWriteIni("R"), "");
        EXPECT_EQ(*flag, c.after) << "line " << c.line << " \"" << c.text << "\"";
    }
}

TEST_F(PreferencesFileTest, AFileThatCannotBeReadIsToldAndLeftAsItIs) {
    fs::create_directories(MacModule::preferencesFile());  // a folder where the file should be
    const std::string message = ReadWriteIni("R");
    EXPECT_NE(message.find("could not be read"), std::string::npos) << message;
    EXPECT_EQ(editState().MIDIVolume, 100);
    // After the failed read the write is skipped without a message, so start values don't replace
    // contents that were never seen.
    EXPECT_EQ(ReadWriteIni("W"), "");
    EXPECT_TRUE(fs::is_directory(MacModule::preferencesFile()));
}

TEST_F(PreferencesFileTest, AFailedWriteIsToldAndKeepsTheOldFile) {
    writeRaw(joined(soundLines()));
    ASSERT_EQ(ReadWriteIni("R"), "");
    // Makes the new text differ from the file, so the last check can tell which of the two is on
    // disk.
    editState().MIDIVolume = 64;
    std::string message;
    {
        // 16 bytes is far less than the 57 lines need, so the write fails partway. The inner block
        // ends the limit before the file is checked.
        FileSizeLimit limit(16);
        message = ReadWriteIni("W");
    }
    EXPECT_NE(message.find("Cannot write"), std::string::npos) << message;
    EXPECT_EQ(fileBytes(), joined(soundLines()));
}

}  // namespace
