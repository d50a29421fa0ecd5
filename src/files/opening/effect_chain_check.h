#pragma once
// Whether an effect chain model holds everything a chain file needs: its chain section and the
// section of every box it counts.

#include <string>

class FXChainClass;

namespace Check_Obj_Module {

inline constexpr const char* kChainMissingText = "FXChain data missing - Receive object again.";

// "" when the chain is complete; else the text to show: kChainMissingText for no chain, no chain
// section or a chain block that counts more than 16 boxes, or "FXChain Box No. n - Receive object
// again." for the first counted box (n from 1) without a section.
std::string Check_FXChain(const FXChainClass* chain);

}  // namespace Check_Obj_Module
