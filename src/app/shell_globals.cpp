/*
 * Defines the start-up globals; resetShellGlobals repeats their initial values, so a changed
 * default must be changed in both places.
 */
#include "app/shell_globals.h"

namespace MacModule {

bool MACX = false;

}  // namespace MacModule

namespace Declaration_Module {

int Octave = 60;
int ScreenRes = 0;

}  // namespace Declaration_Module

namespace app {

void resetShellGlobals() {
    MacModule::MACX = false;
    Declaration_Module::Octave = 60;
    Declaration_Module::ScreenRes = 0;
}

}  // namespace app
