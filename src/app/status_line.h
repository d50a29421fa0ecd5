#pragma once
// The main window's status line: one short text the program tells the user, such as that a window
// is not there yet. The main window attaches itself as the view; with none attached the text goes
// nowhere (tests attach a recording one).

#include <string>

namespace app {

class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void ShowStatus(const std::string& text) = 0;
};

// Shows the text in the attached status line, if any.
void showStatus(const std::string& text);

// "The master table window is not there yet." for a window known by its short name; an unknown
// name is quoted as it is.
std::string notThereYet(const std::string& window);

}  // namespace app
