#pragma once
// The modulation summary of a stored effect chain, as the effect chain chooser shows it in its usage
// view: one line per modulation row in use, each begun by the line end.
//
//   line end, "B o x  ", the target box ("Box " n ":   " the box's preset name, "NONE" without a box),
//   then " " parameter, " " adjust, " " depth, " " source, each as the modulation panel shows it.
//
// Every text comes from the stored chain's own bytes (its rows, its boxes' algorithms and preset
// names), never from what the effect editor's panel shows at the time, so the summary of one chain
// never mixes in the values of the chain in edit. A chain without a chain block gives the empty text.

#include <string>

class ObjFXChainClass;

namespace StoredChainModulation {

std::string FX_MODX(ObjFXChainClass& chain);

}  // namespace StoredChainModulation
