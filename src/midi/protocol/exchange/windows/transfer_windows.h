#pragma once
// The windows that the object requests and commands reach beyond the instrument: the progress
// window that reads whole objects, the write-effect-chain dialog, the zone summaries of the setup
// browser and the main window's program display.
//
// Windows implement the interface and attach it to the change hub; with none attached every call
// does nothing (no window is open). Tests attach a recording fake.

#include <string>

#include "model/views/transfer_views.h"

namespace TransferWindows {

// Function codes of the progress window that reads one stored object of the instrument.
constexpr int kReadAlgorithm = 500;
constexpr int kReadEffectChain = 501;
constexpr int kReadProgram = 506;
constexpr int kReadSetup = 508;
// The same reads right after a write the instrument acknowledged: their failure tells that the
// object is stored all the same.
constexpr int kReadBackProgram = 5060;
constexpr int kReadBackSetup = 5080;

using View = ::TransferView;

// The view attached to the change hub, else one that does nothing.
View& view();

}  // namespace TransferWindows
