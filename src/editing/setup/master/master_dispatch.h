#pragma once
// The edit paths of the master settings, one per domain: its common and MIDI values and its
// effects. Each apply checks the number and the value's range once, writes it once through the
// parameter store (the master in edit's MIDI-mode block, params/tables/value_tables/master/master_store.h,
// or its effects block DAT_F, effect_block_values.h), announces the change, then sends it to the
// instrument as one parameter-change message on channel 0 (the store's listeners below). The
// master windows redraw a value from its announcement.
//
// A number that is not a parameter of its kind is refused: nothing changes and nothing is sent. The
// value stored is the value sent, so the editor and the instrument agree. Off line
// (MIDI_Module::OnLine() false) an edit is taken and stored as on line and nothing is sent. Each
// answers whether the edit was taken.

class MasterClass;

namespace MasterDispatch {

// Binds the master values and the master effects values to the run's store, each domain with its
// sender as its one listener; the composition root binds them once, at the run's start.
void BindMasterValues();

// Master common or MIDI parameter p (a row of the master description) from a chooser (the song
// chooser's "Default Sequence" among them): held to the row's range, stored, announced as
// Change{Subject::MasterValue, kAny, kAny, p, value} and sent by UpdMM, all by the store. Before a
// master is in edit the store keeps the value in its cell of MST_PAR, the description's place for it
// until the block comes.
[[nodiscard]] bool ApplyMasterValue(int parameter, int value);
// The same for an edit of p's control: a value outside the row's range is refused.
[[nodiscard]] bool EditMasterValue(int parameter, int value);
// Master effects position p (a field the master shares with the setup's effects layout) of the
// master in edit: held to its row's range, stored, announced as
// Change{Subject::MasterEffectValue, kAny, kAny, p, value} and sent (object 15), all by the store,
// by the field's panel: EQ (189..217 odd), compressor (231..279 odd), the bar's routing (282, 283;
// "Mode" 284 sends the master in edit's effects section), or the channel and aux fields (2..17,
// 34..160 even, 162, 164, 167..175) by their addresses. The store keeps the value in its block, or
// in its cell of MST_PAR until the block comes (an allocation: always in its cell, its flag byte
// written into the block too; effect_block_values.h).
// A master object that is not in edit has no values in the store: the value is held to what its
// field holds, written into that master's DAT_F, announced and sent the same way.
[[nodiscard]] bool ApplyMasterEffectValue(MasterClass& master, int position, int value);
// The same for an edit of a control of the master in edit: a value outside its row's range is
// refused.
[[nodiscard]] bool EditMasterEffectValue(int position, int value);

// The sender of a master common or MIDI parameter p (object 14); nothing is stored here.
[[nodiscard]] bool UpdMM(int parameter, int value);
// Master effects position p: its one edit path, ApplyMasterEffectValue.
[[nodiscard]] bool UpdFX(MasterClass& master, int parameter, int value);

}  // namespace MasterDispatch
