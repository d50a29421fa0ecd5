#pragma once
// Sending an editable effect chain (FXChainClass) to a stored chain id: one dump frame per box
// segment, in box order, then the base segment, each addressed to the stored chain (type 13,
// mode 32) and put on the send spool (Write_Module::SendSpool).
//
//   box i:  Dump_Print(id, 13, 32, 16 + i, 0, BoxSegment(i), 3)  caption "0300 name FX Box " i + 1,
//           item type 12; boxes without a segment are left out, the others keep their numbers;
//   base:   Dump_Print(id, 13, 32, 0, 0, BaseSegment(), 1)     caption "0300 name FX Base", item type 13.
//
// Segments go out as the model derives them from its blocks (an edit is in them), so they must be
// valid MIDI: the base's 20 name bytes go as printable ASCII (any other byte but NUL becomes "?"),
// and every packed byte behind them is 0..127 with the closing F7 last. A chain without a base
// segment, with a segment that is not valid MIDI, or an id the store cannot hold, is refused whole:
// nothing is queued, and the answer says why.

#include "platform/dialogs/problem.h"

class FXChainClass;
class ObjFXChainClass;

namespace FXChainSending {

inline constexpr int kBoxItemType = 12;
inline constexpr int kBaseItemType = 13;

// Adds the chain's messages for stored chain `id` (0 to 7000) to the current spool; sends nothing.
// The second argument has no effect.
platform::Outcome Spool(const FXChainClass& chain, int id, int ignored);
// A stored chain queued as the same segments (its boxes, then its chain block behind its name, each
// packed), so that the chain the instrument keeps at `id` becomes this one; sends nothing. Nothing
// for an empty chain; a chain whose bytes do not hold its chain block and box records whole is
// refused as damaged, with nothing queued.
platform::Outcome Spool_Edit(const ObjFXChainClass& chain, int id, int ignored);
// Spool on a new spool (newSpool; refused with Write_Module::kSpoolBusyText while one is being sent)
// or on the current one, then starts it with the small progress window.
platform::Outcome Send_FX(const FXChainClass& chain, int id, int ignored, bool newSpool);

}  // namespace FXChainSending
