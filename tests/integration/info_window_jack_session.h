#pragma once
// What the two programs of the JACK info window test share: the editor's client name, the program
// in edit the simulated instrument holds on the current channel and the user program it stores,
// each with its info pages and parameter table, the entry change a slider drag sends, and what the
// window's Add and Write leave in the instrument.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports and opens the info window on the channel's program in edit through the opener the
// application attached at start: the window asks for the program's common section, then, as each
// arrives, for its info pages and its table, and shows the table's two entries. It then drags the
// first entry's slider down to its foot and checks that exactly one entry change went out and that
// the entry holds no value. Through the add overlay it adds a page for a controller no entry has:
// the page shows at once as a third row, the three sections go to the edit buffer and the window
// asks for them again. "Write" on the program in edit sends nothing. The window then opens on the
// stored user program, a description is renamed, and "Write" stores its info pages, its table and
// its common block, in that order. MIDI Stop ends the instrument, which checks the requests, the
// one parameter change, and the edit buffer's and the stored program's sections against what the
// editor must have sent.

#include <array>
#include <string>
#include <vector>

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

// The page the add overlay adds: for controller 7, which no entry of the table has.
inline constexpr int kAddedControl = 7;
inline const std::string kAddedText = "Volume by CC 7";

// The stored user program the window writes into, and the description renamed there.
inline constexpr int kStoredId = 4097;
inline const std::string kStoredName = "Stored Lead";
inline const std::string kStoredPageText = "Slider B text";
inline const std::string kRenamedText = "Filter by slider B";
inline constexpr int kStoredControl = 13;

// A table: version, count, then subsystem, control, value, controller of each entry.
inline sim::Bytes tableOf(const std::vector<std::array<int, 4>>& entries) {
    sim::Bytes table;
    for (const int b : {0x01, 0x02, 0x00, static_cast<int>(entries.size())}) sim::put(table, b);
    for (const auto& entry : entries)
        for (const int b : entry) sim::put(table, b);
    return table;
}

// Info pages: version and count, then per page reserved, control, value (0xFFFF none), the text's
// length and the text.
struct Page {
    int control;
    int value;
    std::string text;
};
inline sim::Bytes pagesOf(const std::vector<Page>& pages) {
    sim::Bytes info;
    for (const int b : {0x01, 0x02, 0x00, static_cast<int>(pages.size())}) sim::put(info, b);
    for (const Page& p : pages) {
        const int high = p.value < 0 ? 0xFF : 0, low = p.value < 0 ? 0xFF : p.value;
        for (const int b : {0, 0, 0, p.control, high, low, 0, static_cast<int>(p.text.size())}) sim::put(info, b);
        info.append(p.text);
    }
    return info;
}

inline sim::Bytes parameterTable() { return tableOf({{kSubsystem, 1, 64, 1}, {kSubsystem, 22, 100, 22}}); }
inline sim::Bytes infoPages() { return pagesOf({{1, -1, kPageText}}); }

// The edit buffer after the drag and the add: the dragged entry without a value, and the new page
// (with the value 0 a new page starts with) after the program's own.
inline sim::Bytes tableAfterTheDrag() { return tableOf({{kSubsystem, 1, 255, 1}, {kSubsystem, 22, 100, 22}}); }
inline sim::Bytes pagesAfterTheAdd() { return pagesOf({{1, -1, kPageText}, {kAddedControl, 0, kAddedText}}); }

inline sim::Bytes storedTable() { return tableOf({{kSubsystem, kStoredControl, 50, kStoredControl}}); }
inline sim::Bytes storedPages(const std::string& text) { return pagesOf({{kStoredControl, -1, text}}); }

inline sim::ProgramMemory programOf(int seed, const std::string& name, const sim::Bytes& info, const sim::Bytes& table) {
    sim::ProgramParts parts = sim::sampleProgram(seed, 1);
    parts.name = name;
    parts.info = info;
    parts.table = table;
    return sim::ProgramMemory(parts);
}

inline sim::ProgramMemory program() { return programOf(45, kProgramName, infoPages(), parameterTable()); }
inline sim::ProgramMemory storedProgram() { return programOf(46, kStoredName, storedPages(kStoredPageText), storedTable()); }

}  // namespace info_window_jack
