/*
 * Supplies the credit lines and steps the scroll offset from which their baselines are worked out.
 */
#include "app/start/about_credits.h"

namespace AboutCredits {

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = {
        "Editor Design",     "Panel Artwork",    "Effect Tables",     "Program Librarian",
        "Setup Editor",      "Algorithm Window", "MIDI Transport",    "Object Transfer",
        "Spoken Interface",  "Play Tools",       "Template Kit",      "Value Labels",
        "Preferences",       "Test Instrument",  "Build and Release", "Documentation",
        "Beta Testers",      "Sound Checks",     "Translations",      "Support Team",
        "Users Group",       "Everyone Else",
    };
    return names;
}

Scroll::Scroll() : nss_{""} { nss_.insert(nss_.end(), Names().begin(), Names().end()); }

void Scroll::Advance() {
    ++g3_;
    // With 23 lines the limit is 15 x 22 = 330: offset 330 is still shown, and the tick after it
    // gives 0.
    if (g3_ > kWrapPerLine * (static_cast<int>(nss_.size()) - 1)) g3_ = 0;
}

}  // namespace AboutCredits
