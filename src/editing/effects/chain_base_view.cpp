#include "editing/effects/chain_base_view.h"

#include "editing/effects/effect_modulation_editing.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "params/effects/effect_base_application.h"
#include "platform/data/byte_buffer.h"

namespace New_FXModule {

namespace {

// Runs APL_FXMOD for every base block the chain model applies.
class BaseApplication : public EffectChainViews::BaseApplier {
public:
    // The chain model has taken the block either way; what APL_FXMOD met goes back to its caller.
    platform::Outcome APL_FXMOD(const platform::ByteBuffer& block) override {
        platform::Outcome applied = New_FXModule::APL_FXMOD(block);
        ChainBaseArrived();
        return applied;
    }
};

BaseApplication& application() {
    static BaseApplication view;
    return view;
}

}  // namespace

void InstallBaseApplication() { EffectChainViews::installBaseApplier(&application()); }

void RemoveBaseApplication() {
    if (EffectChainViews::installedBaseApplier() == &application()) EffectChainViews::installBaseApplier(nullptr);
}

}  // namespace New_FXModule
