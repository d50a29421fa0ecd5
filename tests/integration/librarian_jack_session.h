#pragma once
// What the two programs of the JACK program librarian test share: the editor's client name, the
// two user programs the simulated instrument stores in bank User A, the library category the first
// one belongs to, the name it is given in the library, and what the instrument must hold at the end.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports. In the bank panel the user clicks "User A" in the bank frame, then the function bar's MIDI
// button and "Receive Bank User A", and Start in the receive dialog: the editor's store takes the
// bank's two programs. The bank panel's LIBRARIAN button opens the program librarian; its bank
// button shows User A; with program 1025 selected in the bank grid the move-to-library button puts
// it into the library category of its own main category. That category's label shows it in the
// library grid; the library pop-up's Rename opens the rename overlay, the new name is typed and OK
// pressed. With the library program selected and program 1030 current in the bank grid, the
// move-to-bank button asks to write over 1030; Yes sends the renamed program to id 1030. The editor
// ends the instrument with MIDI Stop; the instrument program checks that it holds at 1030 the
// original program's bytes with the 20 name bytes replaced by the new name (zero filled), and that
// program 1025 is as it was.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "support/instrument_objects.h"
#include "support/instrument_samples.h"

namespace librarian_jack {

inline constexpr const char* kEditorClient = "zr5-librarian-editor";

inline constexpr int kBank = 8;          // User A: ids 1025 to 1152
inline constexpr int kSourceId = 1025;   // the bank's slot 0, moved into the library
inline constexpr int kTargetId = 1030;   // the bank's slot 5, written over with the renamed program
inline constexpr int kCategory = 6;      // "Pads": the moved program's main category (byte 30)
inline constexpr std::size_t kMainCategoryByte = 5;  // byte 30 of the program is common byte 5

inline const std::string kSourceName = "Jack Glass Pad";
inline const std::string kTargetName = "Old Slot Six";
inline const std::string kNewName = "Renamed On Jack";  // 15 characters: the rest of the 20 are zero

// A sample program of two layers under the name, in the category.
inline sim::ProgramMemory sampleWithName(int seed, const std::string& name, int category) {
    sim::ProgramParts parts = sim::sampleProgram(seed, 2);
    parts.name = name;
    parts.common.setU8(kMainCategoryByte, static_cast<std::uint8_t>(category));
    return sim::ProgramMemory(parts);
}

// What the instrument stores at 1025 and, before the write, at 1030.
inline sim::ProgramMemory sourceProgram() { return sampleWithName(61, kSourceName, kCategory); }
inline sim::ProgramMemory targetBefore() { return sampleWithName(62, kTargetName, 9); }

// What it must store at 1030 after the write: the source's bytes with bytes 0 to 19 replaced by the
// new name, filled with zero bytes.
inline sim::ProgramMemory targetAfter() {
    sim::ProgramMemory expected = sourceProgram();
    expected.setName(kNewName);
    return expected;
}

// Prints, for `side` ("editor" or "instrument"), the sizes and the first bytes where `got` parts
// from `want`.
inline void printDifference(const char* side, const char* what, const sim::Bytes& got, const sim::Bytes& want) {
    std::printf("%s: %s: %zu bytes, %zu expected\n", side, what, got.size(), want.size());
    int told = 0;
    for (std::size_t i = 0; i < got.size() && i < want.size() && told < 24; ++i) {
        if (got.u8(i) == want.u8(i)) continue;
        std::printf("%s:   byte %zu is %02X, expected %02X\n", side, i, got.u8(i), want.u8(i));
        ++told;
    }
}

// The question the move to the bank asks: two blanks after the colon and two before "in".
inline std::string writeQuestion() { return "Write/Replace Program:  " + kTargetName + "  in the Bank?"; }

}  // namespace librarian_jack
