#pragma once
// The effect model's own control tables (the effect rack and the function, LFO, ASR and modulation
// panels), built once per editor start inside the setup start-up build, between the setup effect
// table and the setup EQ and compressor table. They touch no setup control.

namespace New_FXModule {

void Initialize_STSFX();

}  // namespace New_FXModule
