// The answer logic of the message window; the box itself is shown by the installed dialogs.

#include "platform/dialogs/message_window.h"

#include "platform/dialogs/dialogs.h"

namespace MsgWin {

namespace {

int show(const std::string& text, bool withNo, const std::string& title) {
    const int answer = AnswerOf(platform::dialogs().titledMessageWindow(text, withNo, title), withNo);
    // Stored before returning, so OKSelect agrees with the returned answer until the next box or a
    // write through its reference.
    Declaration_Module::OKSelect() = answer;
    return answer;
}

}  // namespace

std::vector<std::string> Buttons(bool withNo) {
    if (withNo) return {"Cancel", "Yes", "No"};
    return {"Cancel", "Yes"};
}

int AnswerOf(std::optional<int> pressed, bool withNo) {
    if (!pressed) return kCancel;
    const int last = withNo ? kNo : kYes;
    // Without "No" the last valid index is 1, so a pressed 2 becomes 0 (Cancel), as does -1.
    return *pressed >= kCancel && *pressed <= last ? *pressed : kCancel;
}

int Message(const std::string& text, const std::string& title) { return show(text, true, title); }

int Ask(const std::string& text, const std::string& title) { return show(text, false, title); }

}  // namespace MsgWin

namespace platform {

std::optional<int> Dialogs::messageWindow(const std::string& text, bool withNo) {
    // The plain int from question always fills the optional, so this default never answers
    // nothing.
    return question(text, MsgWin::Buttons(withNo));
}

std::optional<int> Dialogs::titledMessageWindow(const std::string& text, bool withNo, const std::string&) {
    // The call is virtual: a subclass that overrides only messageWindow still gets its own box
    // here, without the title.
    return messageWindow(text, withNo);
}

}  // namespace platform

namespace Declaration_Module {

int& OKSelect() {
    static int answer = 0;
    return answer;
}

}  // namespace Declaration_Module
