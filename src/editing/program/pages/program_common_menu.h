#pragma once
// What a program-common control does on a menu request.

namespace New_ProgramModule {

// The song chooser, attached to the change hub while it can be opened; it applies its choice itself.
class SongChooser {
public:
    virtual ~SongChooser() = default;
    virtual void SongSelect_ShowMe(const char* purpose, int channel) = 0;
};

// A menu request on common control `parameter` of `channel`: a switch (range 0..1) toggles and a
// three-way choice (0..2) steps on from the channel's value, without a menu; "Song" opens the song
// chooser, the effect chains the chain chooser (kinds 501 aux 1, 502 aux 2, 503 insert); the
// program-global function, ASR and LFO rows and the aux "Mod:" sources offer the list of the layer
// parameter they stand for. A value chosen goes through the control, which holds it to its range.
void PCMN_ShowMenu(int channel, int parameter, int dx, int dy);

}  // namespace New_ProgramModule
