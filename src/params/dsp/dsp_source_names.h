#pragma once
// Names of the control sources that the DSP blocks' source parameters select. The DSP blocks use
// the same list as the layer's own control sources, so both entries answer from that one list.

#include <cstdint>
#include <string>

namespace ALg_DSPModule {

// The name of a source number: its fixed name, "MIDI nn" for an unnamed number up to 127, and the
// empty text for an unnamed number above 127.
std::string PEDModControl_norm(std::int64_t source);

// The entry point of the value formatters; the same text as PEDModControl_norm.
std::string PEDModControl(std::int64_t source);

}  // namespace ALg_DSPModule
