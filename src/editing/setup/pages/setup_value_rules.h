#pragma once
// The setup edits that need more than "store, send, redraw": the clock source and tempo, a zone's
// Status, a switch's On Control, and the riff's start and stop positions and tempo. Each sets the
// values through the parameter store (SetupInEditDispatch), which keeps them, announces them (the
// pages redraw from that), marks the setup changed and sends what the instrument takes (nothing off
// line). A value is held to its range before anything is stored or sent.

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

// A riff field of zone `zone`: the start (250-252) and stop (253-255) bar, beat and tick go to
// Change_Riff_Start and Change_Riff_Stop with the zone's three stored values of their group; a stop
// bar below LeastStopBar(zone) is refused. "Tempo" (276) is stored; taken from the BPM row (1) it
// sets "Tempo BPM" (292) to 120 and the fraction (277) to 0, which send the tempo, or else it sends
// the tempo source. "Tempo BPM" is stored and sent at the tempo's address. Any other field is
// stored and sent as itself.
bool ApplyRiff(int zone, int parameter, int value);

// The riff position of a bar, beat and tick: tick + 960 (beat - 1) + 3840 (bar - 1).
int RiffPosition(int bar, int beat, int tick);

// The one rule for the lowest stop bar of a zone's riff: its start bar (at least 1). The stop bar
// descriptor is shared by every zone, so its range stays 1..100; the riff edit and the riff page's
// stop field both keep to this rule.
int LeastStopBar(int zone);

}  // namespace SetupValueRules

namespace New_SetupModule {

// A switch field of zone `zone`: stored and sent; an On Control (address part 0) also sets the
// switch's OFF Control (the next number) to the same controller, stored and sent after it, which the
// instrument follows. The caller redraws both.
bool Multi_Switch_ValueChanged(const StSVirPRGCont& control, int zone, int parameter, int value);

// The riff start of zone `zone` (0..15) from its bar, beat and tick: each is held to its field's
// range (a bar or beat below 1 counts as 1, a tick below 0 as 0, as in a zone not yet received),
// and the position set through the store (281, its bar, beat and tick 250..252 with it), the riff
// page's start fields shown again while the page is shown, and the position sent for that zone as
// 281 = position div 8192, then 282 = position mod 8192 (nothing off line). The stored stop is left
// as it is.
void Change_Riff_Start(int zone, int bar, int beat, int tick);
// The same for the stop: 253..255, the position 285, sent as 285 and 286.
void Change_Riff_Stop(int zone, int bar, int beat, int tick);

}  // namespace New_SetupModule
