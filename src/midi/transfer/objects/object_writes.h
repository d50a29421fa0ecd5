#pragma once
// Writing objects, or one section of an object, into the instrument's memory under an object id,
// and renaming or recategorising programs, setups (Multis) and layers with the change sent at once.
//
// Messages are dump frames (type, id, c, d, e, op, payload; the payload ends in F7):
// - section writes address a stored object: c = 32, the id, op 1 (op 3 for info pages and the
//   virtual parameter table); the payload is sent unchanged;
// - store commands (op 17) have the instrument store an object in edit under the id and the name
//   carried in the payload: the name cut to 16 bytes, padded with NUL to 18, then F7. Programs name
//   their channel in c, effect chains their chain number in e.
//
// A write or store to an id below 1 is refused with "Cannot save object with ID# 0!" and nothing is
// sent or changed; an id beyond the kind's last id (whose bank would not fit its byte) is refused
// with "Cannot save object with ID# " id "!". The refusal is the answer; the caller tells the user.
// Names go to the instrument as printable ASCII: any
// byte that is neither NUL nor printable becomes "?".

#include <string>

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace Write_Module {

inline const std::string kIdZeroText = "Cannot save object with ID# 0!";

// --- section writes; `flag` has no effect; each answers the refusal of the id --------------------
// The common section of stored program `id`, its name field as printable ASCII; empty data sends
// nothing (before the id is tested), and neither does a write while off line.
platform::Outcome Write_ProgCom(int id, const platform::ByteBuffer& data, bool flag);
// The base section of stored setup `id`; the object store's setup takes the name and base block
// that `data` carries first. After the id test, empty data sends and changes nothing; a section the
// store refuses as damaged is not sent, and off line nothing is sent.
platform::Outcome Write_SetupBase(int id, const platform::ByteBuffer& data, bool flag);
// The info pages (section 4) and the virtual parameter table (section 5) of stored program `id`.
platform::Outcome Write_Prog_Info(int id, const platform::ByteBuffer& block, bool flag);
platform::Outcome Write_Prog_VPS(int id, const platform::ByteBuffer& block, bool flag);

// --- store commands: each answers the refusal of the id ------------------------------------------
// The program in edit of `channel` stored under `id` with `name`.
platform::Outcome Write_Prog_Obj(const std::string& name, int channel, int id);
// The setup in edit stored under `id` with `name`.
platform::Outcome Write_Setup_Obj(const std::string& name, int id);
// Effect chain `chain` in edit stored under `id` with `name`; then effect-box editing of the current
// chain is left and the write dialog's request timer starts (it reads the stored chain back).
platform::Outcome Write_FXChain_Obj(const std::string& name, int id, int chain);
// The algorithm of `layer` on `channel` stored under `id` (the algorithm save command); the layer's
// algorithm becomes `id` through its control, whose edit asks once for the stored algorithm, the
// layer and the layer's algorithm (the stored algorithm is asked for here only when the control
// does not take the id). Off line the local store takes the
// layer's algorithm under `id` and the layer takes `id`; nothing is sent.
platform::Outcome Write_Alg_As(int channel, int layer, int id);

// --- renames and categories -----------------------------------------------------------------------
// The program in edit of `channel`: its name (FixName) or main category, then its common section
// goes to the channel's edit buffer.
void Change_ProgNameEdit(int channel, const std::string& name);
void Change_ProgCatMEdit(int channel, int category);
// Layer `layer` of the program in edit of `channel` gets the name (cut or padded with NUL to 20
// bytes), then the layer goes to the channel's edit buffer; answers the problem when the program in
// edit refuses the renamed block.
platform::Outcome Change_ProgLayerNameEdit(int channel, int layer, const std::string& name);
// The setup in edit gets the name as passed, then its base section goes to the edit buffer (not
// while off line).
void Change_SetupNameEdit(const std::string& name);
// Stored program `id` gets the name (first 20 bytes, NUL padded) and its common section is written.
// An id the instrument cannot store under is refused (the answer) before anything changes; a
// program the store does not hold stays empty and nothing is sent.
platform::Outcome Change_ProgNameRom(int id, const std::string& name);
// Stored setup `id` gets the name and its base section is written; the id is checked as above. A
// setup the store does not hold stays empty and nothing is sent.
platform::Outcome Change_SetupNameRom(int id, const std::string& name);

// The 4-byte head of an info-page or virtual-parameter-table block: 0, 0, size div 256, size mod 256.
platform::ByteBuffer IPVP_Header(const platform::ByteBuffer& block);

// A chain store announces Subject::WriteEffectChainStored: the write-effect-chain dialog, while it
// listens, starts its one-shot request timer (WriteFX.TimerReq), after which it reads the stored
// chain back from the instrument.

}  // namespace Write_Module
