/*
 * Forwards the setup id to CommandModule::Select_Setup and returns its outcome unchanged.
 */
#include "editing/setup/setup_selection.h"

#include "editing/program/navigation_commands.h"

namespace SetupSelection {

platform::Outcome SelectSetup(int id) { return CommandModule::Select_Setup(id); }

}  // namespace SetupSelection
