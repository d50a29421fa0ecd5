#pragma once
// What the editor does with a master section the master object has taken (SetMM, SetFX): the
// section is decoded into the master values at once (master_decoders.h), then the open master
// windows show it: the MIDI-mode section in MIDI Settings (DisplayMTR) and Master Settings
// (DisplayTAB), the effects section in Master FX (UpdateAFX) and the EQ and compressor window
// (UpdateMe). A section too short for some of its fields is still decoded for the fields it holds,
// and the shortfall goes to the notice channel.

namespace New_MasterModule {

void MasterMidiSectionTaken();
void MasterEffectsSectionTaken();

}  // namespace New_MasterModule
