#pragma once
// The setup control table: one parameter control per setup (Multi) parameter number, at the index
// that is the number. Every setup page shows and edits its parameters through these controls; the
// setup value handling routes an edit by the control's `Group`, and the zone parameter-change
// sender takes its three-part address (`NRPN_s`, `NRPN_i`, `NRPN_p`) from the control at the
// parameter's index.
//
// Slots start empty. The start-up build creates the controls of 0..1060 and of the drum pads
// (4000..4160) and runs the table builders, which describe them; the effect and EQ builders create
// their own runs. Parameter rows get bounds and appearance only from a page layout, which each setup
// page applies when it opens and the layout pass applies once for all pages.
//
// The setup values themselves are not kept here: the controls show a value and report edits.

#include <array>
#include <memory>

#include "model/setup/setup_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"

namespace New_SetupModule {

inline constexpr int kLastSetupParameter = 4160;
inline constexpr int kSetupControlSlots = kLastSetupParameter + 1;

// The runs of controls that the start-up build creates itself.
inline constexpr int kFirstParameterControl = 0;
inline constexpr int kLastParameterControl = 1060;
inline constexpr int kFirstDrumPadControl = 4000;
inline constexpr int kLastDrumPadControl = 4160;

// Every setup descriptor has the setup domain.
inline constexpr int kSetupDomain = ParameterDomains::kSetup;
// Complete rows pass these to InitParams.
inline constexpr int kUnusedParamsArgument = 5555;
inline constexpr int kCompleteRowQpn = 1111;

// Page group codes (`Group`) of the setup controls: the page that redraws a control and the way the
// setup value handling applies an edit of it. A row fact of the setup parameters.
namespace SetupGroup = setup_parameters::SetupGroup;

// The controls (STPPAR, indexed by setup parameter number; an empty slot holds no control), the
// flag set once the layout pass has run (Initialize_STSSTP_IF_OK; a build clears it again) and the
// start-up's request of a build on first read (STSSTP_onFirstRead) are members of parameterState()
// (params/parameter_state.h). The four functions below build the table first when it was asked for.

// The control at an index, or nullptr for an empty slot or an index outside 0..4160.
StSVirPRGCont* setupControl(int index);
// The control at an index when a table has described it (its group is not SetupGroup::kNone);
// nullptr for a control that was only created, an empty slot or an index outside 0..4160.
const StSVirPRGCont* describedSetupControl(int index);
// The control at an index that a table names; throws std::logic_error when the slot is empty and
// std::out_of_range outside 0..4160.
StSVirPRGCont& controlAt(int index);
// Stores a new control at an index, replacing what the slot held, and answers it. Throws
// std::out_of_range outside 0..4160.
StSVirPRGCont& storeNewControl(int index);
// A new control at every index from first to last.
void storeNewControls(int first, int last);

// The build: makes the effect rack's controls (New_FXModule::Initialize_STSFX), creates the controls
// 0..1060 and 4000..4160, then runs the table builders. A second build replaces every control, so
// it also clears Initialize_STSSTP_IF_OK: the layout pass must place the new controls again.
void Initialize_STSSTP();
// What the start-up asks for: the effect rack's controls now, which the effect windows read without
// asking this table; the setup controls on the first call of setupControl, describedSetupControl,
// controlAt, storeNewControl or the layout pass, which builds them as Initialize_STSSTP does. No
// window shows a setup control before one of these calls. Clears Initialize_STSSTP_IF_OK as a build
// does.
void Initialize_STSSTP_OnFirstRead();

// The layout pass of the spoken list interface: places the rows of every setup page, once.
void Initialize_STSSTP_IF();

// The setup pages that place parameter rows with a layout of their own.
enum class SetupPage { Zone, Controls, Sliders, Knobs, Switches, ProgramSwitches, Arpeggiator, Riff };

// Places the rows of a setup page. A page calls it every time it is shown, not only when it is
// created: the sliders and knobs pages share 54 controls and a control holds one geometry, so a
// page shown again after the other page's layout must place those controls again, or it would draw
// and hit-test them at the other page's places.
void Show_Setup_Page(SetupPage page);

// Called by the setup editor after it asks for the setup base; it has nothing to do.
void FinishMakeNRPNS();

}  // namespace New_SetupModule
