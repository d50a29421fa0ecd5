#pragma once
// Choosing an effect chain for one of the eight effect slots: the program's Aux 1, Aux 2 and Insert
// chains, a layer's insert chain, and the Aux 1 and Aux 2 override chains of the Multi and of the
// master. The effect chain selector and the chain write dialog both end here.
//
// The choice is put into the parameter control that edits the slot, so it is applied exactly as a
// user edit of that control: the control's page stores it in the object in edit and sends it (off
// line it stores it only).

#include <optional>
#include <span>

#include "platform/dialogs/problem.h"

namespace FX_Module {

// Which parameter table holds a slot's control.
enum class SlotTable { ProgramCommon, Layer, Setup, Master };

struct EffectSlot {
    int code;          // the slot code the selector is opened for
    const char* name;  // how the user knows the slot
    SlotTable table;
    int index;         // the control's parameter number in its table
    bool takesChannel; // the control receives the caller's channel (else 0)
    bool takesLayer;   // the control receives the caller's layer (else 0)
};

// The eight slots, as data.
std::span<const EffectSlot> effectSlots();
// The slot with that code; nothing for any other code.
std::optional<EffectSlot> effectSlot(int code);

// Records `chain` as the chain chosen last (editState().Cur_FXChain), shows it as current in the
// open effect chain selector, and puts it into the slot's control with the channel and layer the
// slot takes. The chain is checked first against the store's range of the value the control
// edits (the range the control shows): a chain outside it (or a slot whose control is not built or
// whose range is not known) changes nothing at all, neither the record nor the selector, and the
// problem says why. A code that names no slot only records the chain and updates the
// selector.
platform::Outcome SelectChain(int slot, int channel, int layer, int chain);

// The chain a window works on (a selector opened for it, a chain being written) becomes the one
// chosen last, without the selector being told.
void SetLastChosenChain(int chain);

}  // namespace FX_Module
