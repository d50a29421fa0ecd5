// ScriptedDialogs: records what the program shows and answers from the test's script.

#include "platform/dialogs/dialogs.h"

namespace platform {

void ScriptedDialogs::message(const std::string& text) {
    messages.push_back(text);
}

int ScriptedDialogs::question(const std::string& text, const std::vector<std::string>& buttons) {
    (void)buttons;
    questions.push_back(text);
    if (questionAnswers.empty()) return 0;
    const int answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

std::optional<int> ScriptedDialogs::popupMenu(const std::vector<MenuItem>& items) {
    menus.push_back(items);
    if (menuAnswers.empty()) return std::nullopt;
    const std::optional<int> answer = menuAnswers.front();
    menuAnswers.pop_front();
    return answer;
}

}  // namespace platform
