#pragma once
// The main window's status line: one short text that says what a command did when it could not
// do what was asked, such as opening an editor that this build does not have yet.
//
// The main window is the status line while it is open (the composition root attaches it); without
// one the text goes to the notice channel, so that it is never lost.

#include <string>

namespace PageAnswer {
class PageStatusLine;
}  // namespace PageAnswer

namespace app {

class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void ShowStatus(const std::string& text) = 0;
    // The text the line shows now.
    virtual std::string ShownStatus() const { return {}; }
};

// Shows the text in the attached status line, else on the notice channel.
void showStatus(const std::string& text);
// The editor pages' status line (PageAnswer::PageStatusLine) is this one: the composition root
// attaches it when the application object is made. A page's empty text takes back only what the
// pages said (no answer, or the instrument's refusal), so that a later message of another command
// stays.
PageAnswer::PageStatusLine& pageStatusLine();

// "The master table window is not there yet." for a window known by its short name; an unknown
// name is quoted as it is.
std::string notThereYet(const std::string& window);
// The words of a window or a command this build does not have yet, in the status line:
// "<words> is not there yet." (DeferredSteps::NotThereYet, the one text of it).
void tellNotThereYet(const std::string& words);

}  // namespace app
