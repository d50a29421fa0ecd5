#pragma once
// Sends of one whole section into one of the instrument's edit buffers: of a channel's program in
// edit its common block, a layer, a layer's algorithm, the info pages or the virtual parameter
// table; the effects of the setup in edit and of the master; an effect chain's base or one box.
// Each goes out at once as one dump frame with id 0 (an edit copy) and the caller's op.
//
// What goes to an edit buffer also goes into the editor's own copy of it, so the two agree:
// - a send given data first has the model take it (a section the model refuses as damaged is not
//   sent at all, so the instrument never gets what the editor could not keep);
// - a send given no data packs the model's own section;
// - with echo, the data also goes to the receive routine of its section, which shows it in the
//   open editors. A layer send always does this through the layer receive routine: the sent
//   message is never fed back into the incoming router as if the instrument had sent it.
// The two raw effect-chain sends (_JS) leave the chain model alone: their callers exchange boxes
// and bases and still read the old ones from the model.
//
// A send whose payload is empty or is not a packed section (data bytes ending in F7) sends nothing,
// as does one for a channel outside 0..15, a layer outside 0..31 or a box outside 0..15.
// Off line (MIDI_Module::OnLine() false) every send changes the editor's copy and shows it as on
// line, and nothing goes out.

#include <string>

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace Sent_Module {

// The common section (name field and packed common block) of the channel's program in edit. This
// send, the layer send and the effects sends answer the problem when the model refuses the data
// given (and nothing is sent); success otherwise.
platform::Outcome Send_Edit_ProgCom(int channel, const platform::ByteBuffer& data, int op, bool echo);
// Layer `layer`; data is the plain (unpacked) layer block, or empty for the layer as it is.
platform::Outcome Send_Edit_Layer(int channel, int layer, const platform::ByteBuffer& data, int op);
// The info pages and the virtual parameter table: the packed section; an empty block sends
// nothing. `flag` has no effect.
void Send_Edit_Prog_Info(int channel, const platform::ByteBuffer& block, int op, bool flag);
void Send_Edit_Prog_VPS(int channel, const platform::ByteBuffer& block, int op, bool flag);
// The algorithm section of a layer; empty data takes the layer's working algorithm.
void Send_Edit_Alg(int channel, int layer, const platform::ByteBuffer& data, int op, bool echo);
// The effects of the setup in edit and of the master.
platform::Outcome Send_Edit_SetupFX(const platform::ByteBuffer& data, int op, bool echo);
platform::Outcome Send_Edit_MasterFX(const platform::ByteBuffer& data, int op, bool echo);
// The base and box `box` of effect chain `chain` (which becomes editState().Cur_Chain); empty
// data changes and sends nothing. They answer what the chain model met: a damaged section it
// refused (nothing sent), or the problems of showing a base it took (sent).
platform::Outcome Send_Edit_FXBase(int chain, const platform::ByteBuffer& data, int op, bool echo);
platform::Outcome Send_Edit_FXChainBox(int chain, int box, const platform::ByteBuffer& data, int op, bool echo);
// The same sends without touching the chain model.
void Send_Edit_FXBase_JS(int chain, const platform::ByteBuffer& data, int op);
void Send_Edit_FXChainBox_JS(int chain, int box, const platform::ByteBuffer& data, int op);

}  // namespace Sent_Module
