// ScriptedDialogs: records what the program shows and answers from the test's script.

#include <algorithm>
#include <utility>

#include "platform/dialogs/dialogs.h"

namespace platform {

// Owned jointly by the list and the handle, so whichever lets go first leaves the other with a
// valid question.
struct ScriptedDialogs::Standing {
    std::string text;
    QuestionAnswer answered;
};

namespace {

using StandingList = std::vector<std::shared_ptr<ScriptedDialogs::Standing>>;

// Dropping the handle takes the question off the list, if the dialogs are still there.
class ScriptedQuestion final : public StandingQuestion {
public:
    // The list is held weakly because a handle may outlive its dialogs.
    ScriptedQuestion(std::weak_ptr<StandingList> list, std::shared_ptr<ScriptedDialogs::Standing> question)
        : list_(std::move(list)), question_(std::move(question)) {}
    ~ScriptedQuestion() override {
        // Compares pointers, not texts, so of two questions with the same wording only this one
        // goes. After an answer it is off the list already and nothing is erased.
        if (const auto list = list_.lock()) std::erase(*list, question_);
    }

private:
    std::weak_ptr<StandingList> list_;
    std::shared_ptr<ScriptedDialogs::Standing> question_;
};

}  // namespace

ScriptedDialogs::ScriptedDialogs() : standing_(std::make_shared<StandingList>()) {}

ScriptedDialogs::~ScriptedDialogs() = default;

void ScriptedDialogs::message(const std::string& text) {
    messages.push_back(text);
}

int ScriptedDialogs::question(const std::string& text, const std::vector<std::string>& buttons) {
    (void)buttons;
    questions.push_back(text);
    // With the script used up, the answer is 0, though the question is still recorded.
    if (questionAnswers.empty()) return 0;
    const int answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

std::optional<int> ScriptedDialogs::popupMenu(const std::vector<MenuItem>& items) {
    menus.push_back(items);
    if (menuAnswers.empty()) return std::nullopt;
    // The queue holds optionals, so a scripted nullopt is used up like any other answer.
    const std::optional<int> answer = menuAnswers.front();
    menuAnswers.pop_front();
    return answer;
}

// Takes nothing from questionAnswers: the callback waits until answerStanding runs it.
std::unique_ptr<StandingQuestion> ScriptedDialogs::ask(const std::string& text, const std::vector<std::string>&,
                                                       QuestionAnswer answered) {
    questions.push_back(text);
    auto question = std::make_shared<Standing>(Standing{text, std::move(answered)});
    standing_->push_back(question);
    return std::make_unique<ScriptedQuestion>(standing_, std::move(question));
}

std::optional<int> ScriptedDialogs::titledMessageWindow(const std::string& text, bool withNo,
                                                        const std::string& title) {
    messageWindowTitles.push_back(title);
    return Dialogs::titledMessageWindow(text, withNo, title);
}

std::vector<std::string> ScriptedDialogs::standing() const {
    std::vector<std::string> texts;
    for (const auto& question : *standing_) texts.push_back(question->text);
    return texts;
}

// Answers the oldest question: with "A" and "B" standing, the first call answers "A" and leaves
// "B". It returns false when none stands.
bool ScriptedDialogs::answerStanding(int button) {
    if (standing_->empty()) return false;
    const std::shared_ptr<Standing> oldest = standing_->front();
    // Off the list before the callback runs, which may ask anew or drop its handle; the local
    // pointer keeps the callback alive meanwhile.
    standing_->erase(standing_->begin());
    oldest->answered(button);
    return true;
}

}  // namespace platform
