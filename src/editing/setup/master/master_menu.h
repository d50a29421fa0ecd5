#pragma once
// A press on the value field of a master control (MST_ShowMenu), by the control's Group and
// number: the switches toggle between their ends or cycle, "Intonation" (12), "Default Sequence"
// (32) and "Control Multi" (42) open their choosers (the intonation-table chooser through the
// Choosers, the song chooser "MSTS" and the setup chooser "M"),
// the aux chains (3162, 3164) the effect chain chooser (701, 702) with the stored chain current,
// the modulation overrides (3174, 3175) the control-source menu, and the other master page and
// MIDI fields their value menu (PopUPMidModes of the control's formatter code over the range the
// store gives the parameter's key, MasterKeyOf). A switch reads its value from the store too.
// "Destination" (43) and "Sysex ID" (58) first show, once a run each, the warning that changing
// them may cut the editor off from the instrument, and open no menu that time.
//
// Every value chosen goes in once through the control's PutValue, which reports it to
// MST_ValueChanged, where the store refuses a value outside the key's range; a dismissed menu
// changes nothing. Switching
// "General MIDI" (18) also arms the Master Settings window's timer, which reads the master MIDI-mode
// section back. The send-level, send-point and override-output fields open nothing.

#include "model/core/change_hub.h"

class StSVirPRGCont;

namespace New_MasterModule {

inline constexpr int kIntonation = 12;
inline constexpr int kDefaultSequence = 32;
inline constexpr int kControlMulti = 42;
inline constexpr int kDestination = 43;
inline constexpr int kSysexId = 58;

inline constexpr const char* kCommunicationWarning =
    "Changing this setting may cause a loss of communication with the ZR5N!";

// Where the warning is shown: the MIDI Settings window listens while open
// (Subject::CommunicationWarning; a modal box with an OK button); with none listening the warning
// goes to the notice channel.
class CommunicationWarningView {
public:
    virtual ~CommunicationWarningView() = default;
    virtual void ShowWarning(const char* text) = 0;
};
[[nodiscard]] Subscription Listen(CommunicationWarningView& view);

// Whether the parameter has a chooser (and it was asked to open).
bool MST_ShowMenu(int parameter);
// The press on the value field of `control` (master parameter `parameter`); (dx, dy) is where the
// value box lies from the pointer.
void MST_ShowMenu(StSVirPRGCont& control, int parameter, int dx, int dy);

// The warnings shown so far this run (WarnA for 43, WarnB for 58); Reset for a fresh run.
bool WarnA();
bool WarnB();
void ResetWarnings();

}  // namespace New_MasterModule
