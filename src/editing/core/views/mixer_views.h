#pragma once
// The mixer panel as the program displays and the program selections reach it: they announce what
// to show on the change hub, and the mixer window, while it is open, listens (Listen), so that
// "only while the mixer is open" is "only while someone listens to Subject::MixerStrip" and nothing
// outside the mixer ever makes the window by asking.

#include "model/core/change_hub.h"
#include "model/objects/store/stored_object_follower.h"

namespace Mix_Module {

// What the open mixer does on each of its changes.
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

// The mixer's subscriptions: `view` hears each change below while the value lives, and the program
// buttons show again after the store's stored programs changed.
struct MixerListening {
    Subscription strip, program, programs;
    StoredObjectFollower storedPrograms;
};
[[nodiscard]] MixerListening Listen(MixerView& view);
[[nodiscard]] bool MixerListens();

// The announcements: Subject::MixerStrip, Subject::MixerProgram and Subject::MixerPrograms.
void ShowStrip(int channel);
void ShowProgram(int channel, int id);
void ShowPrograms();

}  // namespace Mix_Module
