#pragma once
// The open and save sequences every bank and single-object file shares.
//
// `withDialog` and `name` choose the file: with `withDialog` true or an empty `name` the dialog of
// the file kind is shown (`name` is the name offered by a save); otherwise `name` is the path. The
// answer says whether the file was read or written; a file that cannot be read or written is the
// problem, for the caller to show; a cancelled dialog or an empty file is no problem.

#include <optional>
#include <string>

#include "files/opening/file_manager.h"

namespace ZR5_File_Module {

using FileResult = QSR_FileM_Module::FileDialResult;

// What an open came to: the whole text of the file, or none (cancelled, empty, or the problem).
struct [[nodiscard]] OpenedText {
    std::optional<std::string> text;
    platform::Outcome outcome;
};

// Opens a file of the kind; the text is also left in FILEMANData. None for an empty file.
OpenedText openFile(int kind, bool withDialog, const std::string& name);

// The whole text of the file at `path`, also left in FILEMANData (emptied when the file cannot be
// read); none when it cannot be read. No dialog.
std::optional<std::string> readFile(const std::string& path);

// Writes `text` as the whole file: through the kind's save dialog, or to the path `name`.
FileResult saveFile(int kind, const std::string& text, bool withDialog, const std::string& name);

// A refusal: not done, with the problem told.
FileResult refused(const std::string& text);

}  // namespace ZR5_File_Module
