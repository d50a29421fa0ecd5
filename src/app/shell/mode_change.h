#pragma once
// Switching the editor between program mode (0) and setup mode (1): the General MIDI question,
// the bank panels of the main window, the mode command and the requests that follow it. The main
// window attaches itself as the panels' view; with none attached only the panels do not move.

namespace Win_Manage_Module {

// The main window's bank panels as the mode switch moves them.
class MainPanels {
public:
    virtual ~MainPanels() = default;
    virtual void placeForMode(int mode) = 0;
};

inline constexpr const char* kLeaveGeneralMidiQuestion =
    "Setup mode not supported by General MIDI. Do you want to exit General MIDI mode?";
inline constexpr const char* kSaveSetupQuestion =
    "The Multi in edit has changed. Do you want to write it to the instrument?";

// Runs in full even when the mode does not change. Setup mode while General MIDI is on asks first;
// No leaves everything as it was, Yes switches General MIDI off and goes on half a second later.
// Then: the mode, where incoming notes are lit (the setup browser's zone strips in setup mode,
// nowhere else), the panels, the Edit menu for the main window, the mode command, in program mode
// the request for the instrument's channel, and the request for the master volume. Program mode
// after setup edits asks first whether to write the Multi (AskToSaveSetup).
void Change_Mode(int mode);

// Asked when the setup in edit has changed: Yes opens the Write Multi dialog (the store it makes
// clears the mark), No lets the edits go and clears the mark.
void AskToSaveSetup();

}  // namespace Win_Manage_Module
