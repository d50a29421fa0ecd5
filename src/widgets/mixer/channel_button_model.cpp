/*
 * Turns a program number and name into the button's texts, and a press and release into one of two
 * actions. SetCaptions trims, compares and splits before it asks for a repaint. MouseDown records
 * which part was pressed, and MouseUp reads that record before clearing it.
 */
#include "widgets/mixer/channel_button_model.h"

#include <string>
#include <tuple>
#include <utility>

namespace Widgets::Mixer {

namespace {

// Zero bytes count as blanks, so padded names are trimmed too; a name of blanks alone becomes
// empty.
std::string trimmed(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::pair<std::string, std::string> splitAfter(const std::string& name, std::size_t blank) {
    return {name.substr(0, blank + 1), name.substr(blank + 1)};
}

}  // namespace

// The blank stays at the end of the first part. "Electric Piano" splits after its first blank, at
// position 9; in "Old Upright Piano" that blank is at position 4, below 6, so the second is used:
// "Old Upright " and "Piano".
std::pair<std::string, std::string> FilterText(const std::string& name) {
    if (name.size() < 10) return {name, {}};
    const std::size_t first = name.find(' ');
    if (first == std::string::npos) return {name, {}};
    if (first + 1 >= 6) return splitAfter(name, first);  // positions count from 1
    const std::size_t second = name.find(' ', first + 1);
    return splitAfter(name, second == std::string::npos ? first : second);
}

void ChannelButtonModel::InitializeMe(const std::string& /*caption*/, const std::string& font, int size,
                                      unsigned colour, bool bold, int justification) {
    TextFont = font;
    FontSize = size;
    ForeColor = colour;
    Bold = bold;
    Justif = justification;
}

void ChannelButtonModel::SetCaptions(int number, const std::string& name) {
    std::string caption = trimmed(name);
    std::string numberText = std::to_string(number);
    // The first call gets past this even with an empty name, because xNum starts empty and
    // numberText is not.
    if (caption == nCaption && numberText == xNum) return;  // it shows them already
    nCaption = std::move(caption);
    std::tie(xCaptionT, xCaptionB) = FilterText(nCaption);
    xNum = std::move(numberText);
    call(reDraw);
}

bool ChannelButtonModel::MouseDown(int x, int y, int w) {
    if (x > w - 16 && y < 16) DownBOn = true;
    else DownAOn = true;
    call(refreshNow);
    return true;
}

void ChannelButtonModel::MouseUp(int x, int y, int w, int h) {
    if (1 <= x && x < w && 1 <= y && y < h) {
        // The pressed part decides the action, wherever on the button the release falls. The flags
        // stay set during the callbacks, so a repaint there still shows the press.
        if (DownAOn) call(showPRBanks);
        if (DownBOn) call(showEdit);
    }
    DownAOn = false;
    DownBOn = false;
    call(refreshNow);
}

}  // namespace Widgets::Mixer
