// The answer logic of the message window; the box itself is shown by the installed dialogs.

#include "platform/dialogs/message_window.h"

#include "platform/dialogs/dialogs.h"

namespace MsgWin {

namespace {

int show(const std::string& text, bool withNo) {
    const int answer = AnswerOf(platform::dialogs().messageWindow(text, withNo), withNo);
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
    return *pressed >= kCancel && *pressed <= last ? *pressed : kCancel;
}

int Message(const std::string& text) { return show(text, true); }

int Ask(const std::string& text) { return show(text, false); }

}  // namespace MsgWin

namespace platform {

std::optional<int> Dialogs::messageWindow(const std::string& text, bool withNo) {
    return question(text, MsgWin::Buttons(withNo));
}

}  // namespace platform

namespace Declaration_Module {

int& OKSelect() {
    static int answer = 0;
    return answer;
}

}  // namespace Declaration_Module
