#pragma once
// One edit of a parameter of the setup in edit (editState().ZR5SET) sent to the instrument's edit
// buffer as one parameter-change message on channel 0.
//
// Each answers whether the edit was taken. A number that is not a parameter of its kind is refused
// and sends nothing (it would otherwise reach address 0, 0, 0, the Aux 1 effect chain). A value is
// held to the parameter's range before it is stored or sent, so the block and the instrument agree.
// Off line (MIDI_Module::OnLine() false) an edit is taken as on line (UpdFX writes its field) and
// nothing is sent, the EQ timer's gathered send included.

namespace SetupInEditDispatch {

// Zone parameter n (a setup control number) of zone z (0..15), object 5 with the zone as sub-object.
// Nothing is stored here. A riff tempo (276) above 1000 is scaled back by 100 first.
[[nodiscard]] bool Upd_Zone(int zone, int parameter, int value);
// Base parameter p (3-5, 7-9, 11-13, 15, 16-21, 22, 24), object 4; the tempo (444, 0..400) and its
// fraction (445, 0..99) as parameters 24 and 25 of zone 0. Nothing is stored here.
[[nodiscard]] bool UpdBase(int parameter, int value);
// Effects position p: the field is written into the effects block, then sent (object 6); an EQ or
// compressor field (189..279 odd, 282..284) restarts the EQ timer instead, whose single shot sends
// the whole effects block to the edit buffer. Refused while no effects block has arrived.
[[nodiscard]] bool UpdFX(int parameter, int value);

}  // namespace SetupInEditDispatch
