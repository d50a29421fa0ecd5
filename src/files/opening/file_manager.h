#pragma once
// Every file dialog of the editor, and whole-file reads and writes.
//
// A caller names a file kind by its code (1 to 22, see file_types.h) and a mode: 1 open, 2 save.
// The whole file moves through FILEMANData: before a save the caller puts the complete text to be
// written there; after an open it holds the complete content of the chosen file. Texts are raw
// bytes, with no conversion of line ends or encoding.
//
// A file that cannot be read or written is answered as the problem, for the caller to tell; a
// cancelled dialog is no problem and answers only that nothing was done. Nothing here shows a
// message.

#include <filesystem>
#include <string>
#include <string_view>

#include "files/records/file_types.h"
#include "platform/dialogs/problem.h"

namespace QSR_FileM_Module {

// The whole file moves through fileState().FILEMANData; the name, dialog title and default extension
// are fileState().FILEMANFileName, FILEMANDialogTitle and DefExt (files/records/file_state.h).

constexpr int kModeOpen = 1;
constexpr int kModeSave = 2;

// What a file dialog call came to: done, or not done because of a problem or because the user
// cancelled (which is no problem).
struct [[nodiscard]] FileDialResult {
    bool done = false;          // the file was written or read
    platform::Outcome outcome;  // the problem when the chosen file could not be read or written
    bool cancelled() const { return !done && outcome.ok(); }
};

// The entry point of every caller: SetFileDial_ZRN.
FileDialResult SetFileDial(int code, int mode, const std::string& name);

// Save (mode 2): shows the save dialog titled "Save <type> As..." with `name` offered, and writes
// FILEMANData to the chosen file; done when written. Open (mode 1): shows the open dialog titled
// "Load <type>" and puts the chosen file's content into FILEMANData; done when it was read (an
// empty file is done and gives an empty FILEMANData). A code outside 1 to 22 or another mode shows
// no dialog and answers as a cancelled one.
FileDialResult SetFileDial_ZRN(int code, int mode, const std::string& name);

// Shows one dialog of the file type titled FILEMANDialogTitle and sets FILEMANFileName to the
// chosen path; false when cancelled. A save offers the name as it shows (ShownName::of), made fit by
// GetRidOdWildCh, and, when the chosen path does not end in a known extension as long as DefExt,
// appends DefExt.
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
// an existing file whole. Answers a failure (also a folder that does not exist) as the problem.
[[nodiscard]] platform::Outcome Save_File(const std::string& path, std::string_view text);

// Makes the folder (a data folder of the preferences folder) when it does not exist. Answers ""
// when it is there, otherwise what went wrong.
[[nodiscard]] std::string MakeFolder(const std::filesystem::path& folder);

// Writes the text, as Save_File does, into the file `name` inside the data folder `folder` of the
// preferences folder, which is made when it does not exist. Answers "" when written, otherwise
// what went wrong, for callers that tell several failures at once.
[[nodiscard]] std::string SaveIntoFolder(const std::string& folder, std::string_view name, std::string_view text);
// SaveIntoFolder, with its failure as the problem.
[[nodiscard]] platform::Outcome Save_File_Folder(const std::string& folder, std::string_view name,
                                                 std::string_view text);

}  // namespace MacModule
