/*
 * Carries mixer updates over the change hub: the Show functions announce, and the subscriptions
 * made by Listen turn each announcement into a call on the view.
 */
#include "editing/core/views/mixer_views.h"

#include "codec/object_kinds.h"

namespace Mix_Module {

// The handlers keep a reference to `view`, so it must outlive the returned value.
MixerListening Listen(MixerView& view) {
    ChangeHub& hub = changeHub();
    return {hub.subscribe({Subject::MixerStrip}, [&view](const Change& c) { view.UpChannel(c.channel); }),
            hub.subscribe({Subject::MixerProgram}, [&view](const Change& c) { view.SetPrgChannel(c.channel, c.value); }),
            hub.subscribe({Subject::MixerPrograms}, [&view](const Change&) { view.UpdateVolp(); }),
            StoredObjectFollower({ObjectKinds::kKindProgram}, [&view](const std::vector<StoredObjectId>&) { view.UpdateVolp(); })};
}

bool MixerListens() { return changeHub().isSubscribed(Subject::MixerStrip); }

void ShowStrip(int channel) { changeHub().notify({Subject::MixerStrip, channel}); }

// The id travels in the change's value, which the MixerProgram handler reads back as c.value.
void ShowProgram(int channel, int id) { changeHub().notify({Subject::MixerProgram, channel, kAny, kAny, id}); }

void ShowPrograms() { changeHub().notify({Subject::MixerPrograms}); }

}  // namespace Mix_Module
