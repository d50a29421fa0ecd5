#pragma once
// Modal message and question boxes, and pop-up menus given as data.
//
// The core asks through this interface; the Qt implementation shows real dialogs, tests install
// ScriptedDialogs, which records what was shown and answers from a script. The Qt dialogs never
// open a box per incoming message: such messages go to the notice channel (notices.h; the rules are
// in qt_dialogs.cpp).

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    std::string text;  // "-" is a separator
    int tag = 0;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuItem> submenu{};  // non-empty: the item opens this submenu
};

// The line between two groups of a menu.
inline const MenuItem kMenuSeparator{"-", 0};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const std::string& text) = 0;
    // Shows text with the given buttons (first is the default; none: an OK button); answers the
    // index pressed. Texts are plain text, and CR breaks a line.
    virtual int question(const std::string& text, const std::vector<std::string>& buttons) = 0;
    // Shows a pop-up menu at the mouse; answers the tag chosen, nothing when dismissed.
    virtual std::optional<int> popupMenu(const std::vector<MenuItem>& items) = 0;
    // Shows the program's message window (message_window.h) with "Cancel", "Yes" and, with withNo,
    // "No"; answers the index of the button pressed, nothing when it closed without one. By
    // default a question with those buttons in that order.
    virtual std::optional<int> messageWindow(const std::string& text, bool withNo);
};

Dialogs& dialogs();
void setDialogs(Dialogs* dialogs);  // nullptr restores the default (Qt) dialogs

// Records every message and question; answers questions and menus from queues (default: button 0,
// menu dismissed).
class ScriptedDialogs : public Dialogs {
public:
    void message(const std::string& text) override;
    int question(const std::string& text, const std::vector<std::string>& buttons) override;
    std::optional<int> popupMenu(const std::vector<MenuItem>& items) override;

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::vector<MenuItem>> menus;
    std::deque<int> questionAnswers;
    std::deque<std::optional<int>> menuAnswers;
};

}  // namespace platform
