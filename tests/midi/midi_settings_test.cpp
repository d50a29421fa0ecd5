/*
 * Checks how ReadWriteMIDI carries three port numbers, three port names and eighteen switches
 * between transport() and a settings file of 24 lines. The tests write a file or set the fields,
 * run one read or write, and compare the fields or the raw text. The last two go through start and
 * shut-down instead, to show what a damaged file or a failed write does there. An absent file, an
 * empty file and a damaged file are three different cases with different results.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/transport.h"
#include "midi_ports_fixture.h"
#include "platform/data/folders.h"

namespace {

using midi_test::MidiTransportTest;
using namespace MIDI_Module;

class MidiSettingsTest : public MidiTransportTest {
protected:
    static std::string fileText() { return platform::readWholeFile(midiSettingsFile()).value_or("<none>"); }

    // The switches in file order (lines 7 to 24).
    static std::vector<bool> switches() {
        return {transport().MI_ClockOn,  transport().MI_Update, transport().VF_SysexOn, transport().VF_CCOn,    transport().VF_ClockOn, transport().VF_NoteOn,  transport().VF_PRGOn,   transport().VFO_CCOn,     transport().VFO_ClockOn,
                transport().VFO_NoteOn, transport().VFO_SysexOn, transport().MC_CCOn,   transport().MC_PrgOn,   transport().MC_ClockOn, transport().MC_NoteOn, transport().MC_SysexOn, transport().VFO_MIDIINOn, transport().VF_Update};
    }
    static std::vector<bool> onlyOn(std::initializer_list<int> lines) {
        std::vector<bool> flags(18, false);
        for (const int line : lines) flags[static_cast<std::size_t>(line - 7)] = true;
        return flags;
    }
};

TEST_F(MidiSettingsTest, AMissingFileChangesNothingAndTheNextWriteMakesAllTwentyFourLines) {
    // Values set beforehand, so that a read which reset the fields despite the missing file would
    // show.
    transport().MIDI_IN_NUMBER = -1;
    transport().MIDI_OUT_STRING = "Dev:In";
    transport().VF_CCOn = true;
    EXPECT_EQ(ReadWriteMIDI("R"), "");
    EXPECT_EQ(transport().MIDI_IN_NUMBER, -1);
    EXPECT_EQ(transport().MIDI_OUT_STRING, "Dev:In");
    EXPECT_TRUE(transport().VF_CCOn);

    ASSERT_EQ(ReadWriteMIDI("W"), "");
    EXPECT_EQ(fileText(),
              "-1\n0\n0\n\n\nDev:In\n"
              "off\noff\noff\non\noff\noff\noff\noff\noff\noff\noff\noff\noff\noff\noff\noff\noff\noff\n");
}

TEST_F(MidiSettingsTest, ReadingRemovesWhatASaveCutShortLeftBesideTheFile) {
    // The leftover is removed by a read even when there is no settings file beside it.
    const std::filesystem::path leftover = platform::preferencesFolder() / ".vzr5med.ini.tmp-Ab12Cd";
    ASSERT_EQ(platform::writeFileAtomic(leftover, "half a file"), "");
    EXPECT_EQ(ReadWriteMIDI("R"), "");
    EXPECT_FALSE(std::filesystem::exists(leftover));
}

TEST_F(MidiSettingsTest, WhatIsWrittenIsReadBack) {
    transport().MIDI_IN_NUMBER = 2;
    transport().MIDI_OUT_NUMBER = -1;
    transport().MIDI_KBD_NUMBER = 11;
    transport().MIDI_IN_STRING = "X1:Port 1:A, B";
    transport().MIDI_KBD_STRING = ":";
    transport().MIDI_OUT_STRING = "Two\nlines";  // a line break would shift every later line
    for (bool* flag : {&transport().MI_ClockOn, &transport().VF_SysexOn, &transport().VFO_NoteOn, &transport().MC_SysexOn, &transport().VF_Update}) *flag = true;
    const std::vector<bool> written = switches();
    ASSERT_EQ(ReadWriteMIDI("w"), "");

    // Clears the fields so that the values compared below can only come from the file. The
    // lower-case modes work like the capitals.
    resetTransport();
    ASSERT_EQ(ReadWriteMIDI("r"), "");
    EXPECT_EQ(transport().MIDI_IN_NUMBER, 2);
    EXPECT_EQ(transport().MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(transport().MIDI_KBD_NUMBER, 11);
    EXPECT_EQ(transport().MIDI_IN_STRING, "X1:Port 1:A, B");
    EXPECT_EQ(transport().MIDI_KBD_STRING, ":");
    EXPECT_EQ(transport().MIDI_OUT_STRING, "Two lines");
    EXPECT_EQ(switches(), written);

    // Any other mode does nothing.
    const std::string before = fileText();
    // Differs from the saved 2, so a write made by mode "X" would change the file's text.
    transport().MIDI_IN_NUMBER = 5;
    EXPECT_EQ(ReadWriteMIDI("X"), "");
    EXPECT_EQ(fileText(), before);
}

struct ReadCase {
    const char* what;
    std::string file;
    bool clockOnBefore;
    int in, out, keyboard;
    std::vector<bool> switches;
};

TEST_F(MidiSettingsTest, LinesAreReadByTheirRules) {
    // The two groups differ in order: the numbers are in, out, keyboard, but the names are in,
    // keyboard, out. So 4 belongs to the output while B belongs to the keyboard.
    const std::string ports = "3\n4\n5\nA\nB\nC\n";
    std::string onEverywhere;
    for (int line = 7; line <= 24; ++line) onEverywhere += "ON\n";
    std::vector<bool> allOn(18, true);
    const std::vector<ReadCase> cases{
        {"empty file", "", false, 0, 0, 0, onlyOn({8})},
        {"ports and names only", ports, false, 3, 4, 5, onlyOn({8})},
        {"empty file keeps line 7's switch on", "", true, 0, 0, 0, onlyOn({7, 8})},
        {"line 7 \"off\" never turns it off", ports + "off\n", true, 3, 4, 5, onlyOn({7, 8})},
        {"line 8 \"OfF\" is off", ports + "on\nOfF\n", false, 3, 4, 5, onlyOn({7})},
        {"line 8 any other word is on", ports + "off\nmaybe\n", false, 3, 4, 5, onlyOn({8})},
        {"switches in capitals", ports + onEverywhere, false, 3, 4, 5, allOn},
        {"\" on\" is not on", ports + "off\noff\n on\non \n", false, 3, 4, 5, onlyOn({})},
        {"numbers", "2.9\n-1\n abc\n", false, 2, -1, 0, onlyOn({8})},
        {"numbers with text after them", " 7x\n+6\n-\n", false, 7, 6, 0, onlyOn({8})},
        {"a huge number", "99999999999999999999\n-99999999999999999999\n0\n", false, 2147483647, -2147483648, 0,
         onlyOn({8})},
        {"CR LF line ends", "1\r\n2\r\n3\r\nA\r\nB\r\nC\r\non\r\noff\r\non\r\n", false, 1, 2, 3, onlyOn({7, 9})},
        {"CR line ends", "1\r2\r3\rA\rB\rC\ron\roff\ron\r", false, 1, 2, 3, onlyOn({7, 9})},
    };
    for (const auto& c : cases) {
        resetTransport();
        transport().MI_ClockOn = c.clockOnBefore;
        writeSettings(c.file);
        ASSERT_EQ(ReadWriteMIDI("R"), "") << c.what;
        EXPECT_EQ(transport().MIDI_IN_NUMBER, c.in) << c.what;
        EXPECT_EQ(transport().MIDI_OUT_NUMBER, c.out) << c.what;
        EXPECT_EQ(transport().MIDI_KBD_NUMBER, c.keyboard) << c.what;
        EXPECT_EQ(switches(), c.switches) << c.what;
    }
    writeSettings(ports);
    ASSERT_EQ(ReadWriteMIDI("R"), "");
    EXPECT_EQ(transport().MIDI_IN_STRING, "A");
    EXPECT_EQ(transport().MIDI_KBD_STRING, "B");
    EXPECT_EQ(transport().MIDI_OUT_STRING, "C");
}

TEST_F(MidiSettingsTest, OnlyTheFirstTwentyFourLinesCount) {
    std::string text = "1\n2\n3\nA\nB\nC\n";
    for (int line = 7; line <= 24; ++line) text += "off\n";
    for (int line = 25; line <= 80; ++line) text += "on\n";
    writeSettings(text);
    ASSERT_EQ(ReadWriteMIDI("R"), "");
    EXPECT_EQ(switches(), onlyOn({}));
}

TEST_F(MidiSettingsTest, ADamagedFileGivesTheDefaultsAndIsNeverWrittenOver) {
    // The explicit length keeps the zero bytes inside the literal, where a plain C string would
    // end; 9 also takes in the closing zero byte.
    const std::string damaged = std::string("1\n2\n\0\0\x01\xff", 9) + "\non\non\n";
    writeSettings(damaged);
    const platform::Outcome started = MIDI_OSX_Module::Initialize_MIDI_OSX();

    EXPECT_NE(started.text().find("vzr5med.ini"), std::string::npos);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(transport().MIDI_IN_STRING, "");
    EXPECT_EQ(switches(), onlyOn({}));

    // Choosing a port and shutting down are both occasions to save, and neither may touch the
    // damaged text.
    transport().MIDI_OUT_NUMBER = -1;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(MIDI_OSX_Module::KillMIDI_OSX(), "");
    EXPECT_EQ(fileText(), damaged);
}

TEST_F(MidiSettingsTest, AFailedWriteIsReportedAndShutDownStillClosesThePorts) {
    // A plain file is put where a folder is needed, so the preferences folder below it cannot be
    // created and the write must fail.
    const std::filesystem::path blocker = MIDI_Module::midiSettingsFile().parent_path() / "not-a-folder";
    std::ofstream(blocker) << "a file where the preferences folder should be";
    // Copied into a string because setenv may invalidate the pointer getenv returned. The variable
    // must already be set when the test runs.
    const std::string saved = std::getenv("XDG_CONFIG_HOME");
    setenv("XDG_CONFIG_HOME", (blocker / "prefs").c_str(), 1);
    ASSERT_EQ(MIDI_OSX_Module::Initialize_MIDI_OSX().text(), "");
    const std::string problem = MIDI_OSX_Module::KillMIDI_OSX();
    // Put back before TearDown, which looks up the settings file again in order to remove it.
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    std::filesystem::remove(blocker);

    EXPECT_NE(problem.find("vzr5med.ini"), std::string::npos) << problem;
    // The ports are gone even though the save failed, so the write error does not cut the
    // shut-down short.
    EXPECT_EQ(transport().outport, nullptr);
    EXPECT_EQ(transport().CSourceVI, nullptr);
}

}  // namespace
