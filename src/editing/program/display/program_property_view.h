#pragma once
// The program property window: what a stored program is made of (its effect chains, layers, each
// layer's effects and algorithm) and which setups play it, shown modally.
//
// The core computes everything the window shows as one value and opens the window with it; the
// window only draws that value. The window is reached through the interface below, which the
// application attaches to the change hub for the run (the window is made on first use); with none
// attached nothing is shown. The window is also its own progress bar: the search for the setups that
// play the program advances it while it scans.

#include <string>
#include <vector>

#include "editing/program/display/program_display.h"
#include "model/views/transaction_views.h"

class ObjProgramClass;

namespace ProgramPropertyView {

// What the window shows for one stored program.
struct ProgramPropertyContent {
    int lastChecked = 0;              // the program id shown, 0 for a program with no id (LAstChecked)
    ProgramDisplay::LcdCaptions lcd;  // the name caption and the four caption areas of the LCD
    std::string setups;               // the setups that play the program, each line ended (EditF)
    std::string content;              // the effect, layer and algorithm lines, each ended (EditP)
    bool operator==(const ProgramPropertyContent&) const = default;
};

class ProgProp : public ProgressBar {
public:
    // Shows `content` and opens the window modally (an open window shows it in place).
    virtual void ShowModal(const ProgramPropertyContent& content) = 0;
};

// The content lines: "FX Insert: ", "Aux 1: ", "Aux 2: " with the chain id and name (or NONE), then
// "Layers: QH7" for an organ-mode program, else "Layers: n" and each layer's effect and algorithm
// lines. A chain id outside the store's effect chains is named "?".
std::vector<std::string> ContentLines(const ObjProgramClass& program);

// What the window shows for the stored program `id`: an id below 1 searches no setup (and moves no
// progress) and leaves the bank text out of the first caption. The search advances `progress` when
// one is given.
ProgramPropertyContent PropertyContent(const ObjProgramClass& program, int id, ProgressBar* progress);

// Computes the window's content for the stored program `id`, the search advancing the window's
// bar, and opens the window with it. An empty program, or no window, shows nothing.
void DisplayProgramProperty(const ObjProgramClass& program, int id);

}  // namespace ProgramPropertyView
