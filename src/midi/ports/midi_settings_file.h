#pragma once
// The MIDI settings file "vzr5med.ini" in the preferences folder: 24 lines, the three port
// numbers, the three port names and the eighteen switches as "on"/"off" (midi_switches.h).
//
// Read once at MIDI start-up and written once at MIDI shut-down. A missing file is a first run and
// changes nothing. A file that exists but cannot be read, or is not a text file of this kind,
// also leaves every value at its start value, and is then never written over in that run, so that
// what it holds is not lost.

#include <filesystem>
#include <string>

namespace MIDI_Module {

// mode "R" reads the file into the globals, "W" writes them into it (letter case does not
// matter); any other mode does nothing. Returns "" when all went well, otherwise a message for
// the user (the file could not be read, or could not be written).
[[nodiscard]] std::string ReadWriteMIDI(const std::string& mode);

std::filesystem::path midiSettingsFile();

}  // namespace MIDI_Module
