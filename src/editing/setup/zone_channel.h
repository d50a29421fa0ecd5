#pragma once
// The MIDI channel of a zone of the setup in edit, set through the zone page's "Channel" control
// (setup parameter 3, range 1 to 16) so that it takes the road of a user's edit: stored, announced
// and sent (nothing is sent while off line).

#include "midi/protocol/acknowledge_continuation.h"

namespace Setup_Module {

// STPPAR(parameter).PutValue(0, zone, value) as a user edit of zone `zone`: a value outside the
// control's range, or a zone outside 0..15, changes nothing and sends nothing. With the setup page's
// handler attached the control hands the value to it; otherwise the zone's edit path takes it.
// Answers whether the value went in.
bool PutZoneParameter(int zone, int parameter, int value);

// Whether PutZoneParameter hands an edit of `parameter` to the setup page's handler (attached, and
// the parameter has a control), which then also applies what follows the edit.
bool HandlerTakesZoneEdit(int parameter);

// Zone `zone` (0..15) takes MIDI channel `channel` (1..16); any other channel changes nothing.
void Set_Zone_Channel(int zone, int channel);

// The target of the acknowledgement continuation that follows a zone pasted into the setup in
// edit: it hands the zone and channel to Set_Zone_Channel. Attached to the change hub while the
// setup editor is open.
class ZoneChannelTarget final : public Opcode_Module::ContinuationTargets {
public:
    void Set_Zone_Channel(int zone, int channel) override { Setup_Module::Set_Zone_Channel(zone, channel); }
};

}  // namespace Setup_Module
