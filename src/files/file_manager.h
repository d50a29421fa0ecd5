#pragma once
// Every file dialog of the editor, and whole-file reads and writes.
//
// A caller names a file kind by its code (1 to 22, see file_types.h) and a mode: 1 open, 2 save.
// The whole file moves through FILEMANData: before a save the caller puts the complete text to be
// written there; after an open it holds the complete content of the chosen file. Texts are raw
// bytes, with no conversion of line ends or encoding.
//
// Failures are told to the user: a file that cannot be read or written gives a message and the
// call answers false; a cancelled dialog answers false without a message.

#include <string>
#include <string_view>

#include "files/file_types.h"

namespace QSR_FileM_Module {

// The whole file moves through fileState().FILEMANData; the name, dialog title and default extension
// are fileState().FILEMANFileName, FILEMANDialogTitle and DefExt (files/file_state.h).

constexpr int kModeOpen = 1;
constexpr int kModeSave = 2;

// The entry point of every caller: SetFileDial_ZRN.
[[nodiscard]] bool SetFileDial(int code, int mode, const std::string& name);

// Save (mode 2): shows the save dialog titled "Save <type> As..." with `name` offered, and writes
// FILEMANData to the chosen file; true when written. Open (mode 1): shows the open dialog titled
// "Load <type>" and puts the chosen file's content into FILEMANData; true when it was read (an
// empty file gives true and an empty FILEMANData). A code outside 1 to 22 or another mode shows
// no dialog and answers false.
[[nodiscard]] bool SetFileDial_ZRN(int code, int mode, const std::string& name);

// Shows one dialog of the file type titled FILEMANDialogTitle and sets FILEMANFileName to the
// chosen path; false when cancelled. A save offers GetRidOdWildCh(name) and, when the chosen path
// does not end in a known extension as long as DefExt, appends DefExt.
[[nodiscard]] bool ShowMeOpen(int mode, const FileType& type, const std::string& name);

// The name made fit to be offered as a file name: every "/", "\", ",", ".", ";", ":", "'", "?",
// "*" and control byte becomes a blank, so the name keeps its length.
std::string GetRidOdWildCh(std::string_view name);

// The whole content of the file at the path; the empty text when it is missing, empty or
// unreadable (callers that must tell these apart use platform::readWholeFile).
std::string Load_File(const std::string& path);

}  // namespace QSR_FileM_Module

namespace MacModule {

// Writes the text as the whole content of the file at the path, atomically: a failed write leaves
// an existing file whole. A failure (also a folder that does not exist) is told to the user and
// answers false.
[[nodiscard]] bool Save_File(const std::string& path, std::string_view text);

// Writes the text, as Save_File does, into the file `name` inside the data folder `folder` of the
// preferences folder, which is made when it does not exist. Answers "" when written, otherwise
// what went wrong, for callers that tell several failures at once.
[[nodiscard]] std::string SaveIntoFolder(const std::string& folder, std::string_view name, std::string_view text);
// SaveIntoFolder; a failure is told to the user and answers false.
[[nodiscard]] bool Save_File_Folder(const std::string& folder, std::string_view name, std::string_view text);

}  // namespace MacModule
