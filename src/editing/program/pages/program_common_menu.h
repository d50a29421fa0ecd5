#pragma once
// What a program-common control does on a menu request.

namespace New_ProgramModule {

// A menu request on common control `parameter` of `channel`: a switch (range 0..1) toggles and a
// three-way choice (0..2) steps on from the channel's value, without a menu; "Song" opens the song
// chooser, the effect chains the chain chooser (kinds 501 aux 1, 502 aux 2, 503 insert); the
// program-global function, ASR and LFO rows and the aux "Mod:" sources offer the list of the layer
// parameter they stand for. A value chosen goes through the control, which holds it to its range.
void PCMN_ShowMenu(int channel, int parameter, int dx, int dy);

}  // namespace New_ProgramModule
