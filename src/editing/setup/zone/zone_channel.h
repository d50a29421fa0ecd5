#pragma once
// The MIDI channel of a zone of the setup in edit, set through the zone page's "Channel" control
// (setup parameter 3, range 1 to 16) so that it takes the road of a user's edit: stored, announced
// and sent (nothing is sent while off line), and what follows it: the zone's program sent again, and
// the setup's AUX FX Channel moved along when it was the zone's channel.

#include "model/setup/setup_parameter_description.h"
#include "model/views/continuation_targets.h"

class StSVirPRGCont;

namespace New_SetupModule {

// The setup base parameter "AUX FX Channel" (counted from 0), kept in the setup values' row 0.
using setup_parameters::kAuxFxChannel;

// The number of the setup editor's Common page.
inline constexpr int kCommonPage = 0;

// The setup editor's page area, listening while the setup editor is open
// (Subject::SetupEditorPage): DisplayCon shows the page of that number (0 the Common page) in place
// of the page shown. A closed editor is not opened.
class SetupEditorPages {
public:
    virtual ~SetupEditorPages() = default;
    virtual void DisplayCon(int page) = 0;
};
[[nodiscard]] Subscription Listen(SetupEditorPages& pages);

// The edit of zone `zone`'s channel (parameter 3) to `value` from `control`, in this order:
// refused (nothing changes, nothing is sent) for a zone outside 0..15 or a value outside the
// control's range; else stored, sent and redrawn; then the zone's stored program sent again
// (Multi_Program_ValueChanged with STPPAR(93) and STP_PAR(zone, 93), skipped while the zone holds
// no program id); then, when the AUX FX Channel (STP_PAR(0, 1022)) was the zone's old channel - 1,
// the setup editor shows its Common page, the AUX FX Channel becomes value - 1, stored and sent as
// base parameter 22 and redrawn, and the setup base is asked for again (on line only).
[[nodiscard]] bool Multi_Channel_ValueChanged(const StSVirPRGCont& control, int zone, int parameter, int value);

}  // namespace New_SetupModule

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
// edit: it hands the zone and channel to Set_Zone_Channel. Listening (Listen) while the setup
// editor is open.
class ZoneChannelTarget final : public ContinuationTargets {
public:
    void Set_Zone_Channel(int zone, int channel) override { Setup_Module::Set_Zone_Channel(zone, channel); }
};
using ::Listen;

}  // namespace Setup_Module
