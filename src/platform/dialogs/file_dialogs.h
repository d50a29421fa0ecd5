#pragma once
// Modal open and save file dialogs.
//
// The core asks through this interface; the Qt implementation shows the framework's file dialogs,
// tests install ScriptedFileDialogs, which records every request and answers from a script.

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A file type as a dialog filters by it: its display name and its one extension, with the dot.
struct FileFilter {
    std::string displayName;
    std::string extension;
};

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    std::string title;
    FileFilter filter;
    std::string suggestedName;  // the file name offered (empty: none)
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Shows the dialog modally; answers the absolute path of the chosen file, nothing when the user
    // cancels. A save dialog answers the path as the user typed it: no extension is added.
    virtual std::optional<std::string> choose(const FileDialogRequest& request) = 0;
};

FileDialogs& fileDialogs();
void setFileDialogs(FileDialogs* dialogs);  // nullptr restores the default (Qt) dialogs

// Records every request; answers from a queue (default: cancelled).
class ScriptedFileDialogs : public FileDialogs {
public:
    std::optional<std::string> choose(const FileDialogRequest& request) override;

    std::vector<FileDialogRequest> requests;
    std::deque<std::optional<std::string>> answers;
};

}  // namespace platform
