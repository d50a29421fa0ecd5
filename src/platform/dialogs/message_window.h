#pragma once
// MsgWin: the program's own modal question box, one or two lines of text above the buttons "No",
// "Yes" and "Cancel". A caller shows it with Message (all three buttons) or Ask ("Yes" and
// "Cancel"), then goes ahead only on the answer it expects. The answer is also kept in OKSelect.
//
// The box is shown through the installed dialogs (dialogs.h, messageWindow): the Qt dialogs show the
// real window (qt_message_window.h), ScriptedDialogs answer from the test's script, where a button's
// index in Buttons() is the answer.

#include <optional>
#include <string>
#include <vector>

namespace MsgWin {

// The box's title as designed; a caller may give one that names what it asks.
inline const std::string kDesignTitle = "-";

// The answers, which are the indexes of the buttons.
inline constexpr int kCancel = 0;
inline constexpr int kYes = 1;
inline constexpr int kNo = 2;

// The captions by index: "Cancel", "Yes", and "No" when the box offers it.
std::vector<std::string> Buttons(bool withNo);

// The answer of one showing: the button pressed during it, or "Cancel" when the box closed without a
// button, or with one it does not offer.
int AnswerOf(std::optional<int> pressed, bool withNo);

// Show the box with all three buttons / with "Yes" and "Cancel", titled `title`; return the answer
// once it has closed.
int Message(const std::string& text, const std::string& title = kDesignTitle);
int Ask(const std::string& text, const std::string& title = kDesignTitle);

}  // namespace MsgWin

namespace Declaration_Module {

// The answer of the last question of the message window: 0 "Cancel", 1 "Yes", 2 "No"; 0 at start.
int& OKSelect();

}  // namespace Declaration_Module
