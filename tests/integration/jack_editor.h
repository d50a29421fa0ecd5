#pragma once
// What every editor program of the JACK tests does alike: print each step's verdict, and answer
// --probe (does a JACK server answer?) by its exit status alone.

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/midi/midi_client.h"

namespace jack_editor {

// Prints "editor: <what>: passed" or "... FAILED" and answers ok.
inline bool check(bool ok, const std::string& what) {
    std::printf("editor: %s: %s\n", what.c_str(), ok ? "passed" : "FAILED");
    return ok;
}

// The exit status when the program was started with --probe: 0 when a JACK server answers.
inline std::optional<int> probe(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--probe") != 0) return std::nullopt;
    return platform::makeRtMidiClient("zr5-probe", platform::MidiApi::Jack)->available() ? 0 : 1;
}

}  // namespace jack_editor
