#pragma once
// The program property window: what a stored program is made of (its effect chains, layers, each
// layer's effects and algorithm) and which setups play it, shown modally.
//
// The window is reached through the interface below, which the application attaches to the change
// hub for the run (the window is made on first use); with none attached nothing is shown.

#include <string>
#include <vector>

#include "editing/program/program_display.h"
#include "midi/protocol/request_transaction.h"

class ObjProgramClass;

namespace ProgramPropertyView {

class ProgProp {
public:
    virtual ~ProgProp() = default;
    virtual void SetLAstChecked(int id) = 0;
    virtual void ShowLcd(const ProgramDisplay::LcdCaptions& lcd) = 0;
    virtual ProgressBar* pbAR() = 0;  // the bar of the setup search
    virtual void SetEditF(const std::string& text) = 0;   // the setups that play the program
    virtual void SetEditP(const std::string& text) = 0;   // the effect, layer and algorithm text
    virtual void ShowModal() = 0;
};

// The content lines: "FX Insert: ", "Aux 1: ", "Aux 2: " with the chain id and name (or NONE), then
// "Layers: QH7" for an organ-mode program, else "Layers: n" and each layer's effect and algorithm
// lines. A chain id outside the store's effect chains is named "?".
std::vector<std::string> ContentLines(const ObjProgramClass& program);

// Fills the window for the stored program `id` and opens it modally. An empty program shows
// nothing; an id below 1 searches no setup and leaves the bank text out of the first caption.
void DisplayProgramProperty(const ObjProgramClass& program, int id);

}  // namespace ProgramPropertyView
