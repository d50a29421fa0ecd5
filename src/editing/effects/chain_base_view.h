#pragma once
// The effect chain model's view that fills the modulation rows: every base block that the chain
// model applies (FXChainClass::SetChain) runs APL_FXMOD, and ends a pending request for the base of
// the chain in edit (see effect_modulation_editing.h).

namespace New_FXModule {

void InstallBaseApplication();
void RemoveBaseApplication();

}  // namespace New_FXModule
