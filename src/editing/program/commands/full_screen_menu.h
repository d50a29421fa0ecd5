#pragma once
// The full-screen pop-up of the program common page and the layer page: one entry, "Full Screen
// ON/OFF", that turns the window's full-screen state over.

#include <vector>

#include "platform/dialogs/dialogs.h"

namespace Menu_Module {

// A window whose full-screen state the pop-up turns over.
class FullScreenWindow {
public:
    virtual ~FullScreenWindow() = default;
    virtual bool FullScreen() const = 0;
    virtual void SetFullScreen(bool on) = 0;
};

inline constexpr int kFullScreenToggle = 1;

std::vector<platform::MenuItem> FullScreenItems();
void PopNAMM(FullScreenWindow& window, int x, int y);

}  // namespace Menu_Module
