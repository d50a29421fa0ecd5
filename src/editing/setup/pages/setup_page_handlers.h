#pragma once
// The page handler of the setup domain (713): what an edit of a setup control (STPPAR(n)) and a
// press on its value field do, by the control's Group. Install attaches it to the change hub as
// the domain's page; the controls reach it through their CEXE_ValueChanged and CEXE_Show_Menu.
//
// Every setup group is routed: the effect groups (EQ 9, compressor 5, EQ bar 11, effect allocation
// 13, whose edit asks for the effect block again), the aux effects window's groups (sends 17 and
// 23, send points 19 and 25, overrides 27 and 31, their chain outputs 29 and 33, channel outputs 46:
// editing/setup/pages/setup_aux_routing.h), the common page (3) and its tempo and clock (4), and the zone
// groups (zone page 43, controls 7, sliders 37, switches 41 and 39, arpeggiator 1, riff 35, drum
// pads 45). The clock, Status, On Control and riff edits follow their rules
// (editing/setup/pages/setup_value_rules.h). Every value is set through the parameter store, and a
// taken edit is redrawn where it is shown from the store's announcement
// (editing/setup/base/setup_page_refresh.h): a zone value on the setup editor's pages for the zone it
// shows, a setup-wide one in its open window; a channel output waits for its block. An edit outside
// its range (the store's for the value's key, or the one the setup values hold it to) is refused.
//
// An effect edit is held to its range: a value outside it, a number that is no effect parameter,
// and an edit before the setup's effect block has arrived are refused and change nothing; the last
// says so on the notice channel. A taken edit is written into the effect block at the parameter's
// position and read from there into the setup values (STP_PAR row 0) (SetupInEditDispatch::UpdFX, which marks the setup changed,
// announces Change{Subject::SetupInEditEffectValue} with the position, and sends: the allocation at
// once, the EQ, compressor and bar through the gathered send). Windows redraw on that change.

class StSVirPRGCont;

namespace New_SetupModule {

// The edit of setup parameter n of zone `zone` to `value` from `control` (which carries the Group);
// whether it was taken.
[[nodiscard]] bool STP_ValueChanged(const StSVirPRGCont& control, int zone, int parameter, int value);

// A press on the value field of `control`. The value fields of the EQ, compressor, bar and
// allocation open no menu: they step to the next value of their range, back to its first after its
// last (so "In/Out" toggles, "SC Input" cycles 0, 1, 2, and an allocation received as 2 becomes 0),
// through the control's PutValue. An aux override's Chain opens the effect chain chooser for its
// slot (601, 602) with the stored chain current; its Override and Mod Override open their value
// menu (Setup_Module::ShowValueMenu). A riff zone's "Song" (260) opens the song chooser for that
// zone (Choosers, "SSSR"). A common page field of range 0..1 toggles on its stored value; the
// other common fields and every zone field open their value menu (a destination's is the
// destination menu), whose choice goes in once through the control's PutValue. A zone's program
// (93) is chosen in the program chooser, which the control opens itself.
void STP_ShowMenu(StSVirPRGCont& control, int zone, int parameter, int dx, int dy);

// The setup control that shows effect position p of the setup's effect block (2000 + p for the EQ,
// compressor and bar; 3000 + channel - 1 for a channel's allocation, and so on); -1 where no effect
// parameter lies.
int EffectControlAt(int position);

void InstallSetupPageHandlers();
void RemoveSetupPageHandlers();

}  // namespace New_SetupModule
