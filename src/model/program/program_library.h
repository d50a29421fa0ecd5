#pragma once
// The program library: rows of programs by library category (rows 0 to 25; the librarian window
// shows rows 0 to 20), each row holding up to 32001 programs in order. The librarian window shows
// it; the core appends to it.
//
// A library program sits in the row its main-category byte (byte 30) names: every adder rewrites
// that byte of its copy to the target category. The entries are the library's own copies; the
// program handed to an adder stays the caller's.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/objects/store/stored_program.h"
#include "platform/dialogs/problem.h"

namespace Lib_Prg_Module {

inline constexpr int kRows = 26;
inline constexpr int kCategories = 21;      // rows 0 to 20 are shown, written and read
inline constexpr int kRowCapacity = 32001;  // positions 0 to 32000
// The library file numbers its records with five digits: the library holds at most this many.
inline constexpr int kLibraryCapacity = 100000;
// A library program holds at least this many bytes; shorter ones are refused.
inline constexpr std::size_t kLeastProgramBytes = 100;
struct ProgramLibrary {
    std::array<std::vector<ObjProgramClass>, kRows> LIB_PRG{};
    int Cur_LPrgCat = 0;    // the category the librarian window shows
    bool LIB_PRG_On = false;  // loaded or changed in this run: saved to the autosave file at quit
    // The autosave file was there but could not be read whole: it is not read again and never
    // saved over in this run.
    bool AutosaveDamaged = false;

    int LIB_PRG_SIZE(int row) const { return static_cast<int>(LIB_PRG.at(static_cast<std::size_t>(row)).size()); }
    int programCount() const;
};

// The librarian window's refreshes, heard while it is open: the counts of the categories
// (Subject::LibraryCounts) and the programs of a category (Subject::LibraryCategory).
void ShowLibraryCounts();
void ShowLibraryCategory(int category);

// A category the library shows (0 to 20).
bool isCategory(int category);

// Whether a program of the category with the candidate's name and bytes, the main-category byte
// included, is already there. The adders compare the candidate as it would be stored there: with
// byte 30 set to the category.
bool Already_In_Lib(const ProgramLibrary& library, const ObjProgramClass& program, int category);

// What an adder came to.
enum class Added { Added, Duplicate, Refused, Full, Unkeepable };

// A program whose bytes hold the end tag of a library record (ObjProgramClass::HeldLibraryEndTag)
// cannot be kept in the library file as it is: at that record's index the file's reader would cut
// it, and every program added or removed in front of it moves its index. The adders of programs
// from outside the library refuse it (Unkeepable) while it is still where it came from, and their
// callers tell the user at once. A library file's own programs are read as they are: each was
// written at another index than its tag's, and the writer still names one that comes to stand there.
bool Keepable(const ObjProgramClass& program);
// What the user is told of a program an adder refused as Unkeepable: which program, the tag and
// whether its name or its data holds it, that it was not added, and what can be done instead.
std::string UnkeepableText(const ObjProgramClass& program);
// The problem of an adder's answer for the program: that text for Unkeepable, otherwise none.
platform::Outcome refusalOf(Added added, const ObjProgramClass& program);
// The refusal of a rename that puts the tag into the name of a library program (`renamed` is its
// copy under the new name); none when the new name holds no tag.
platform::Outcome renameRefusal(const ObjProgramClass& program, const ObjProgramClass& renamed);

// Appends a copy of the program to the category, its byte 30 set to the category, without any
// test but room and a category 0 to 20 (Refused otherwise, Full when the row holds 32001 or the
// library 100000).
Added appendCopy(ProgramLibrary& library, const ObjProgramClass& program, int category);

// A move of the programs at `rows` (0-based, of category `from`) into category `to`, whole or not
// at all. Each program goes in as it would be stored there (byte 30 set to `to`) unless the target
// already holds it, and all of them leave `from`. A move adds no program to the library as a
// whole, so only the target's room counts: Full when it cannot take every program it does not yet
// hold, Refused for a category outside 0 to 20, the same category or a program too short to carry
// a category; nothing changes then. Rows outside `from` are ignored.
struct CategoryMove {
    Added answer = Added::Refused;
    int adding = 0;  // the programs the target does not yet hold
    int room = 0;    // the places left in the target before the move
};
CategoryMove moveToCategory(ProgramLibrary& library, int from, const std::vector<int>& rows, int to);

// From the library pop-up and paste: refused for a program of fewer than 100 bytes, one the file
// cannot keep and a duplicate; sets LIB_PRG_On and redraws the open window when it adds.
Added Libra_Program_AddItem(ProgramLibrary& library, const ObjProgramClass& program, int category);

// From the moves out of a bank: refused for an empty program, one the file cannot keep and a
// duplicate; sets nothing and redraws nothing (its callers do).
Added AddPresetToLibLg(ProgramLibrary& library, const ObjProgramClass& program, int category);

// A program just fetched from the instrument: any non-empty program the file can keep, duplicates
// included; sets
// LIB_PRG_On and redraws the open window. The autosave file is read first by the caller
// (ProgramLibraryFile::Add_Program_To_Lib).
Added addFetchedProgram(ProgramLibrary& library, const ObjProgramClass& program, int category);

// The open window's redraw after an add to the category: the category itself when it is shown,
// otherwise the count labels.
void showAdded(const ProgramLibrary& library, int category);

// Factory programs (ids 1 to 1023) are neither written, renamed nor deleted.
bool is_ROM(int id);

}  // namespace Lib_Prg_Module
