// ScriptedFileDialogs: records the file dialogs the program asks for and answers from the test's
// script.

#include "platform/dialogs/file_dialogs.h"

namespace platform {

std::optional<std::string> ScriptedFileDialogs::choose(const FileDialogRequest& request) {
    requests.push_back(request);
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace platform
