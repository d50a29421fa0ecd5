// The effect chain windows' announcements of a chain taken: the modulation rows and the chain's name.

#include <utility>

#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"

// The callback keeps a reference to the window, so the window must outlive the subscription.
Subscription Listen(ModulationWindow& window) {
    return changeHub().subscribe({Subject::EffectChainModulation}, [&window](const Change&) { window.UpdateMeFM(); });
}

namespace EffectTransfer {

bool ModulationWindowListens() { return changeHub().isSubscribed(Subject::EffectChainModulation); }

void ShowModulationRows() { changeHub().notify({Subject::EffectChainModulation}); }

}  // namespace EffectTransfer

// The display is held by reference here too. The slot arrives in the change's value; a slot
// without a chain sets an empty caption.
Subscription Listen(ChainEditorDisplay& display) {
    return changeHub().subscribe({Subject::EffectChainName}, [&display](const Change& c) {
        // The const view selects read-only access, so looking up a name cannot alter the chains.
        const auto& chains = std::as_const(editState().ZR5Chain);
        const std::string name = chains.contains(c.value) ? chains[c.value].ChainName() : std::string();
        display.SetCaption(-1, name);
        display.SetCaption(0, name);
    });
}

namespace EffectTransfer {

// The slot goes in the last field, the one Listen reads back as c.value.
void ShowChainName(int slot) { changeHub().notify({Subject::EffectChainName, kAny, kAny, kAny, slot}); }

}  // namespace EffectTransfer
