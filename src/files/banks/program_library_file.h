#pragma once
// The program library file: records back to back, with no header and nothing after the last one,
//   "<ZR5Pr_Lib" index "ZR5Pr_Lib>" index     (index: five decimal digits, 00000 first)
// with the program bytes unchanged between the tags. The records run through categories 0 to 20,
// each in list order, the index running on across categories. The older form ("<ZR5PrgLib" ...
// "ZR5PrgLib>") holds a program data-file record between the tags; it is read, never written.
//
// The autosave file "vz5.5prl" in the preferences folder has the same form. It is read the first
// time the library is needed and written at quit once the library was loaded or changed, unless
// it could not be read whole in this run: then it is left as it is and the quit says so.

#include <string>
#include <string_view>

#include "model/core/taken.h"
#include "model/program/program_library.h"

namespace ProgramLibraryFile {

inline constexpr std::string_view kAutosaveName = "vz5.5prl";

// The whole library as a file text (empty for an empty library), and the programs it leaves out.
// Every record written reads back whole: a program whose record would not is left out and takes no
// index, and leftOut names it, its category and its place there, and why. Those are a program of
// fewer than 100 bytes, which the reader does not take, and one whose bytes hold the end tag with
// the index it would get, at which the reader would end its record.
struct CollectedLibrary {
    std::string text;
    platform::Outcome leftOut;
};
CollectedLibrary F_Collect_Library_Program(const Lib_Prg_Module::ProgramLibrary& library);

// What a read came to: refused (nothing changed) or taken, with the records it had to leave out
// or change in the problems. `whole` is false when anything of the text was not read as written.
struct LibraryRead {
    Taken taken;
    int added = 0;
    bool whole = true;
};

// Appends the programs of a library text, each to the category its byte 30 names (a byte above 20
// counts as category 0), without a duplicate test, in index order. The form is told by the tag the
// text starts with. Refused, with the library as it was: a text of fewer than 100 bytes, a text
// that does not start with a record tag, and one in which no record can be read. Taken with
// problems: a record cut short or without its end tag, one shorter than 100 bytes, an index given
// twice (the first one counts), a gap in the indices (the later records are read all the same), a
// category byte above 20 and a full category. A taken read sets LIB_PRG_On and redraws the open
// window.
LibraryRead F_Load_Library_Program(Lib_Prg_Module::ProgramLibrary& library, std::string_view text);

// The autosave file's path: the preferences folder followed by "vz5.5prl".
std::string autosavePath();

// Reads the autosave file into the library when it is not yet loaded (LIB_PRG_On false and not
// found damaged before). A missing or empty file loads nothing and is no problem; a file that
// could not be read whole marks the library AutosaveDamaged and answers why.
platform::Outcome loadAutosaveWhenNeeded(Lib_Prg_Module::ProgramLibrary& library);

// At quit: writes the library to the autosave file, atomically, when LIB_PRG_On is set. Answers ""
// when written or nothing was to be written, otherwise what went wrong (also that a damaged
// autosave file was kept rather than saved over, and which programs the file was written without).
std::string saveAutosaveAtQuit(const Lib_Prg_Module::ProgramLibrary& library);

// The program library the transfer windows hand a fetched program to: the autosave file is read
// first when needed, then the program is added under the category (any non-empty program,
// duplicates included). A program the library file cannot keep is not added, and the answer says
// which and why (Lib_Prg_Module::UnkeepableText), for the notice channel the data arrived on.
platform::Outcome Add_Program_To_Lib(Lib_Prg_Module::ProgramLibrary& library, const ObjProgramClass& program,
                                     int category);

}  // namespace ProgramLibraryFile
