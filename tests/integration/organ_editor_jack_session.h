#pragma once
// What the two programs of the JACK organ-mode editor test share: the editor's client name, the
// organ-mode program in edit the simulated instrument holds on the current channel, its virtual
// parameter table, the drawbars pulled and the parameter change the playable one sends.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports and, before anything of the program is known, opens the program editor with the main
// window's Edit menu command, as a user's first EDIT does: the common page opens, asks for the
// program, and once the common block shows the program organ-mode the organ-mode editor opens in
// its place, becomes active and fills itself (name, organ block, layer 0, parameter table). It
// then drags the 16' drawbar all the way in on the drawbar panel, checks that exactly the
// drawbar's parameter change went out and that its organ value followed; then it drags the 1'
// drawbar, whose entry the table lacks: nothing goes out, the drawbar stays, and a notice names it.
// It ends the instrument with MIDI Stop. The instrument program checks that each section of the
// program was asked for once, the controller messages byte for byte, and that its copy's organ
// block holds the 16' drawbar's new position and nothing else new.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "jack_instrument_program.h"
#include "jack_program_summary.h"
#include "support/instrument_samples.h"

namespace organ_editor_jack {

inline constexpr const char* kEditorClient = "zr5-organ-editor";

inline constexpr int kChannel = 0;  // the current channel at start
inline const std::string kProgramName = "Wheel Organ";

inline constexpr int kDrawbar = 72;     // the 16' drawbar: organ parameter and organ-block byte 72
inline constexpr int kDrawbarSlot = 1;  // the parameter-table entry that plays it
inline constexpr int kUnplayedDrawbar = 80;  // the 1' drawbar, played by entry 11, which the table lacks
inline constexpr int kMode = 7;         // organ byte: 255 LIVE (drawbars hidden), else PRESET
inline constexpr int kSteps = 8;        // organ byte: 255 nine positions, else 0..127
inline constexpr int kDrawbarTop = 127;  // with Steps off the drawbars run 0..127, the block upside down
inline constexpr int kPulledIn = kDrawbarTop;  // a drag far up takes the drawbar to its top
inline constexpr int kHeldPulledIn = kDrawbarTop - kPulledIn;  // as the organ block holds it

// The parameter table: eleven entries, 0 to 10 (4 bytes each, the subsystem first), after two
// version bytes and the count.
inline constexpr int kEntries = 11;
inline constexpr int kEntrySubsystem = 3;
inline sim::Bytes parameterTable() {
    sim::Bytes table;
    for (const int b : {0x01, 0x02, 0x00, kEntries}) sim::put(table, b);
    for (int e = 0; e < kEntries; ++e) {
        for (const int b : {kEntrySubsystem, 0, 0, 0}) sim::put(table, b);
    }
    return table;
}

// A drawbar plays through its table entry: object 1 (program common), sub-object the entry's
// subsystem, address (9, entry, 1 = the entry's value), value + 8192 in two seven-bit halves; the
// activation made the whole address go out: 127 + 8192 = 8319 = 64 x 128 + 127.
inline std::vector<sim::Bytes> drawbarChange() {
    const int status = 0xB0 + kChannel;
    const int sent = kPulledIn + 8192;
    std::vector<sim::Bytes> messages;
    for (const auto [controller, byte] : std::array<std::array<int, 2>, 7>{{{110, 1},
                                                                          {111, kEntrySubsystem},
                                                                          {112, 9},
                                                                          {113, kDrawbarSlot},
                                                                          {114, 1},
                                                                          {118, sent / 128},
                                                                          {119, sent % 128}}}) {
        sim::Bytes message;
        for (const int b : {status, controller, byte}) sim::put(message, b);
        messages.push_back(message);
    }
    return messages;
}

// The organ-mode program in edit on the channel: one layer, PRESET mode, Steps off, the 16'
// drawbar at 100 (held as 27), its parameter table.
inline sim::ProgramMemory program() {
    sim::ProgramParts parts = sim::sampleProgram(91, 1, true);
    parts.name = kProgramName;
    parts.organ.setU8(kMode, 0);
    parts.organ.setU8(kSteps, 0);
    parts.organ.setU8(kDrawbar, static_cast<std::uint8_t>(kDrawbarTop - 100));
    parts.table = parameterTable();
    return sim::ProgramMemory(parts);
}

}  // namespace organ_editor_jack
