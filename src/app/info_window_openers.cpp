// The openers of the info window from the app's command objects.

#include "app/program_common_commands.h"
#include "app/status_line.h"

namespace app {

void ProgramCommonCommandsApp::ShowProgramInfo() { tellNotThereYet("The program info window"); }

}  // namespace app
