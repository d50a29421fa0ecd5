#pragma once
// The program of a zone of the setup in edit (setup parameter 93: 16 bits, high byte first, at the
// zone's program field behind its pad entries), and what follows a zone's program choice: the
// zone's MIDI Bank and MIDI Program parameters, the zone page's display and the mixer's strip.

#include <array>
#include <string>

#include "model/core/change_hub.h"
#include "model/setup/setup_parameter_description.h"

namespace ZoneProgram {

inline constexpr int kParameter = setup_parameters::kProgramAssign;
inline constexpr int kMidiBank = 11;
inline constexpr int kMidiProgram = setup_parameters::kMidiProgram;

// STPPAR(93).PutValue(0, zone, id): an id outside the control's range is dropped. With the setup
// page's handler attached the control hands the id to it; otherwise the id goes into the zone's
// block (when the block holds the field) and the zone parameter change is sent (nothing while off
// line). A zone outside 0..15 changes nothing. Either way the zone's MIDI Bank and MIDI Program
// (SelectPrgForSetup) go out before the Program Assign.
void PutProgram(int zone, int id);

}  // namespace ZoneProgram

class StSVirPRGCont;

namespace New_SetupModule {

// The edit of zone `zone`'s program (parameter 93) to id `value` from `control`, in this order:
// refused (nothing changes, nothing is sent) for a zone outside 0..15 or an id outside the control's
// range; else stored, SelectPrgForSetup (the zone's MIDI Bank and MIDI Program, each as its own
// edit, and the displays) whose text becomes the Program Assign control's value text (not
// repainted), then the id sent and redrawn.
[[nodiscard]] bool Multi_Program_ValueChanged(const StSVirPRGCont& control, int zone, int parameter, int value);

}  // namespace New_SetupModule

namespace Setup_Menu_Module {

// The zone page's display (the LCD of the setup editor's zone page), while the page is open: the
// program's name and the five lines of ZoneProgramLines. The page listens while it is open
// (Subject::ZoneProgramShown, the name and lines passing with it).
class ZoneProgramDisplay {
public:
    virtual ~ZoneProgramDisplay() = default;
    virtual void ShowZoneProgram(const std::string& name, const std::array<std::string, 5>& lines) = 0;
};
[[nodiscard]] Subscription Listen(ZoneProgramDisplay& display);

// The display lines of stored program `id`: line 0 its bank and number (BANKNOPROGNO) followed by
// its name; for the current zone only, line 1 the id in at least four digits and lines 2 and 3 its
// main and sub-category names; line 4 stays empty. An empty program gives an empty name and the
// categories of number 0.
std::array<std::string, 5> ZoneProgramLines(int id, bool currentZone);

// A zone's new program `id`: the zone's MIDI Bank takes id div 128 and its MIDI Program id mod 128,
// the bank first, each through its control (a value its control's range refuses changes nothing of
// that parameter and sends nothing); the zone page's display follows when the zone is the current
// one, and the mixer's strip while the mixer is open (the mixer panel's
// MixerView::SetPrgChannel with the zone as the channel). Answers line 0, the Program Assign control's
// value text. Nothing is asked of the instrument.
std::string SelectPrgForSetup(int zone, int id);

}  // namespace Setup_Menu_Module
