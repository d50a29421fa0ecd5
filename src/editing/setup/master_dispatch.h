#pragma once
// One edit of a master setting sent to the instrument as one parameter-change message on channel 0.
//
// Each answers whether the edit was taken. A number that is not a parameter of its kind is refused
// and sends nothing. An effects value is held to what its field holds before it is stored, and the
// value stored is the value sent, so the block and the instrument agree. Off line
// (MIDI_Module::OnLine() false) an edit is taken as on line (UpdFX writes its field) and nothing is
// sent.

class MasterClass;

namespace MasterDispatch {

// Master common or MIDI parameter p (object 14); no block changes.
[[nodiscard]] bool UpdMM(int parameter, int value);
// Master effects position p: the field is written into the master's effects block DAT_F, then sent
// (object 15): EQ (189..217 odd), compressor (231..279 odd), routing (282, 283; "Mode" 284 sends
// the master in edit's effects section), or the channel and
// aux fields (2..17, 34..160 even, 162, 164, 167..175) by their addresses.
[[nodiscard]] bool UpdFX(MasterClass& master, int parameter, int value);

}  // namespace MasterDispatch
