#pragma once
// The setup change the setup menus and the navigation commands (CommandModule::Select_Setup) ask
// for: the instrument is told to change to stored setup `id` (1 up to the last stored id; any other
// id does nothing) and asked for its base and zone summary. The answer is the problem of an off-line
// copy into the setup in edit that could not be taken whole.

#include "platform/dialogs/problem.h"

namespace SetupSelection {

[[nodiscard]] platform::Outcome SelectSetup(int id);

}  // namespace SetupSelection
