#pragma once
// What the two programs of the JACK info window test share: the editor's client name, the program
// in edit the simulated instrument holds on the current channel with its info page and parameter
// table, and the entry change a slider drag sends.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports and opens the info window on the channel's program in edit through the opener the
// application attached at start: the window asks for the program's common section, then, as each
// arrives, for its info pages and its table, and shows the table's two entries. It then drags the
// first entry's slider down to its foot, checks that exactly one entry change went out and that
// the entry holds no value, and ends the instrument with MIDI Stop. The instrument program checks
// the three requests and that the one parameter change it received is that entry's "no value".

#include <string>

#include "jack_instrument_program.h"
#include "jack_program_summary.h"
#include "support/instrument_samples.h"

namespace info_window_jack {

inline constexpr const char* kEditorClient = "zr5-info-window";

inline constexpr int kChannel = 0;  // the current channel at start
inline const std::string kProgramName = "Info Pad";
inline const std::string kPageText = "Filter by the wheel";

inline constexpr int kSubsystem = 1;      // the synth
inline constexpr int kEntries = 2;
inline constexpr int kDraggedEntry = 0;   // its control 1, the mod wheel, at 64
inline constexpr int kEntryAddress = 9;   // a change of an entry: address (9, entry, 1 the value)
inline constexpr int kEntryValueField = 1;
inline constexpr int kNoValue = -1;       // the slider's foot

// The table: version, count, then subsystem, control, value, controller of each entry.
inline sim::Bytes parameterTable() {
    sim::Bytes table;
    for (const int b : {0x01, 0x02, 0x00, kEntries, kSubsystem, 1, 64, 1, kSubsystem, 22, 100, 22}) sim::put(table, b);
    return table;
}

// One info page for control 1: reserved, control, no value, the text's length and the text.
inline sim::Bytes infoPages() {
    sim::Bytes info;
    for (const int b : {0x01, 0x02, 0x00, 0x01, 0, 0, 0, 1, 0xFF, 0xFF, 0, static_cast<int>(kPageText.size())}) {
        sim::put(info, b);
    }
    info.append(kPageText);
    return info;
}

inline sim::ProgramMemory program() {
    sim::ProgramParts parts = sim::sampleProgram(45, 1);
    parts.name = kProgramName;
    parts.info = infoPages();
    parts.table = parameterTable();
    return sim::ProgramMemory(parts);
}

}  // namespace info_window_jack
