/*
 * Both functions return the text that PEPModControl_norm gives for the source number, passed on
 * unchanged.
 */
#include "params/dsp/dsp_source_names.h"

#include "params/text/control_source_lists.h"

namespace ALg_DSPModule {

std::string PEDModControl_norm(std::int64_t source) { return ZR5_Labels_Module::PEPModControl_norm(source); }

std::string PEDModControl(std::int64_t source) { return PEDModControl_norm(source); }

}  // namespace ALg_DSPModule
