#pragma once
// The setup edits that need more than "store, send, redraw": the clock source and tempo, a zone's
// Status, a switch's On Control, and the riff's start and stop positions and tempo. Each stores the
// value in the setup values (STP_PAR), marks the setup changed and sends what the instrument takes
// (nothing off line); the caller redraws. A value is held to its control's range before anything
// is stored or sent.

class StSVirPRGCont;

namespace SetupValueRules {

// The tempo last set on the common page ("Tempo", 1025) in this run, held in the editing state; 0
// at start.
int& Setup_mTempo();

// "Tempo" (1025): remembered and sent as the setup tempo. "Clock source" (1026): external sends
// tempo 0 and keeps the tempo; internal restores the remembered tempo (120 when none was set, at
// least 30) into 1025 and sends it. The fraction (1027) is sent as the tempo's fraction.
bool ApplyTempoClock(int parameter, int value);

// A zone's Status (2): stored and sent, then the zone asked for again.
bool ApplyStatus(int zone, int value);

// A switch field; an On Control (address part 0) also sets the switch's OFF Control (the next
// number), which the instrument follows.
bool ApplySwitch(const StSVirPRGCont& control, int zone, int parameter, int value);

// A riff field of zone `zone`: the start (250-252) and stop (253-255) bar, beat and tick are
// stored and sent as the position (281 and 282, 285 and 286: tick + 960 (beat - 1) + 3840 (bar -
// 1), its high and low 13 bits) of that zone; "Tempo" (276) sends BPM as 120 and a fraction of 0,
// or the tempo source; "Tempo BPM" (292) sends 276 as bpm * 100 + the stored fraction (277). Any
// other field is stored and sent as itself.
bool ApplyRiff(int zone, int parameter, int value);

// The riff position of a bar, beat and tick.
int RiffPosition(int bar, int beat, int tick);

}  // namespace SetupValueRules
