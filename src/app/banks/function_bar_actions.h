#pragma once
// What a button of the bank views' function bars does, by its action code (FunctionType), without
// Qt. Every click first hides the host view's search box; (x, y) is the screen point just below
// the pressed button's lower left corner, where the File and MIDI pop-ups open. A code without an
// action only hides the search box.
//
// Program bar: 0 "Channel" the view's BarButPClick(5) (the channel bar), 1 "EDIT" the program
// editor of the current channel, 2 "File" BarButPClick(1) (the bank File pop-up), 3 "MIDI"
// BarButPClick(2) (the bank MIDI pop-up), 4 "Write" the channel bar's write command (the Write
// Program dialog), 5 "INFO" BarButPClick(4) (the program's info page).
// Setup bar: 1 "EDIT" the setup editor, 2 "File" the setup File pop-up, 3 "MIDI" the setup MIDI
// pop-up, 4 "Write" the Write Setup dialog for the current setup (nothing below id 1).

#include <functional>

namespace app::FunctionBars {

// The action codes of the buttons (a button's FunctionType).
inline constexpr int kFunctionChannel = 0;
inline constexpr int kFunctionEdit = 1;
inline constexpr int kFunctionFile = 2;
inline constexpr int kFunctionMidi = 3;
inline constexpr int kFunctionWrite = 4;
inline constexpr int kFunctionInfo = 5;

struct ProgramBarHost {
    std::function<void()> hideSearchBox;
    std::function<void(int n, int x, int y)> BarButPClick;  // the program view's dispatcher
};

struct SetupBarHost {
    std::function<void()> hideSearchBox;
    std::function<void(int x, int y)> PopUpSetupFile;
    std::function<void(int x, int y)> PopUpSetupMIDI;
};

void ProgramBarClick(const ProgramBarHost& host, int functionType, int x, int y);
void SetupBarClick(const SetupBarHost& host, int functionType, int x, int y);

}  // namespace app::FunctionBars
