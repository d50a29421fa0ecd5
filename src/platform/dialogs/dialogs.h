#pragma once
// Modal message and question boxes, and pop-up menus given as data.
//
// The core asks through this interface; the Qt implementation shows real dialogs, tests install
// ScriptedDialogs, which records what was shown and answers from a script. The Qt dialogs never
// open a box per incoming message: such messages go to the notice channel (notices.h; the rules are
// in qt_dialogs.cpp).

#include <deque>
#include <functional>
#include <memory>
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

// A question that stands while its handle lives (Dialogs::ask). Destroying the handle withdraws
// the question: its box closes and its answer never comes.
class StandingQuestion {
public:
    virtual ~StandingQuestion() = default;
};

// Called once with the index of the button pressed.
using QuestionAnswer = std::function<void(int button)>;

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
    // The same box with the title given in place of its design title. By default the box above:
    // only a box on the screen has a title to show.
    virtual std::optional<int> titledMessageWindow(const std::string& text, bool withNo, const std::string& title);
    // Asks like question() but returns at once, with the question standing: `answered` runs
    // later, from the event loop, unless the handle has been dropped first. For a question that
    // may stop standing by itself (its request answered meanwhile). By default question() asks
    // it once control is back in the event loop.
    virtual std::unique_ptr<StandingQuestion> ask(const std::string& text, const std::vector<std::string>& buttons,
                                                  QuestionAnswer answered);
};

Dialogs& dialogs();
void setDialogs(Dialogs* dialogs);  // nullptr restores the default (Qt) dialogs

// Records every message and question; answers questions and menus from queues (default: button 0,
// menu dismissed). A question asked through ask() is recorded too, and stands until the test
// answers it or its asker withdraws it.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    void message(const std::string& text) override;
    int question(const std::string& text, const std::vector<std::string>& buttons) override;
    std::optional<int> popupMenu(const std::vector<MenuItem>& items) override;
    std::unique_ptr<StandingQuestion> ask(const std::string& text, const std::vector<std::string>& buttons,
                                          QuestionAnswer answered) override;
    // Records the title, then asks as the untitled box does.
    std::optional<int> titledMessageWindow(const std::string& text, bool withNo, const std::string& title) override;

    // The texts of the questions that stand, the oldest first.
    std::vector<std::string> standing() const;
    // Answers the oldest standing question with `button` (its asker is called); false when none
    // stands.
    bool answerStanding(int button);

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> messageWindowTitles;  // of each message window shown, in order
    std::vector<std::vector<MenuItem>> menus;
    std::deque<int> questionAnswers;
    std::deque<std::optional<int>> menuAnswers;

    struct Standing;  // a question asked through ask() (scripted_dialogs.cpp)

private:
    std::shared_ptr<std::vector<std::shared_ptr<Standing>>> standing_;
};

}  // namespace platform
