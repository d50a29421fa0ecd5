#pragma once
// The mixer panel as the program displays and the program selections see it: attached to the
// change hub by the mixer window while it is open, so that "only while the mixer is open" is "only
// while this view is attached" and nothing outside the mixer ever makes the window by asking.

namespace Mix_Module {

class MixerView {
public:
    virtual ~MixerView() = default;
    // Refreshes the strip, program button and category caption of `channel` from its program edit
    // buffer, and moves the read's progress marker on.
    virtual void UpChannel(int channel) = 0;
    // Shows stored program `id` on the program button and category caption of `channel` (also
    // for a Multi zone given a program: the zone's number is the channel).
    virtual void SetPrgChannel(int channel, int id) = 0;
    // Refreshes the program buttons and category captions of all 16 channels from the program ids
    // on the channels; no strip value changes.
    virtual void UpdateVolp() = 0;
};

}  // namespace Mix_Module
