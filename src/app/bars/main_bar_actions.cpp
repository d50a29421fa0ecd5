/*
 * Turns the button numbers of the mode bar and the channel bar into calls on the window manager,
 * the command module and the mixer read, and keeps no state of its own. A number without a case,
 * such as 2 in either switch, falls to the default and does nothing, so a bar may hand over its
 * index unchecked.
 */
#include "app/bars/main_bar_actions.h"

#include "app/shell/app_windows.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/display/mixer_channel_read.h"

namespace app::MainBarActions {

void SelectMode(int n) {
    switch (n) {
        case kModeSetup: windows().Change_Mode(1); break;
        case kModeProgram: windows().Change_Mode(0); break;
        case kModeMaster: windows().Show("MasterTab"); break;
        case kModeMidi: windows().Show("MasterMid"); break;
        case kModeEffects: windows().Show("Master_AFX"); break;
        case kModeEqComp: windows().Show("MasterEQCOMP"); break;
        default: break;
    }
}

void ButMix_Click() { windows().Show("MixerP"); }

}  // namespace app::MainBarActions

namespace app::ChannelBarActions {

// The channel is passed on as it comes; keeping it within 0..15 is up to the caller.
void ChanButClick(int channel) { CommandModule::Select_ProgramChannel(channel); }

void BarButClick(int code) {
    switch (code) {
        case kChannelBarMixer: windows().Show("MixerP"); break;
        // The read fills the programs in edit whether the mixer window is open or not.
        case kChannelBarReadMixer: Mix_Module::Start_Request_Mixer(); break;
        case kChannelBarWrite: Win_Manage_Module::Write_Program(); break;
        default: break;
    }
}

}  // namespace app::ChannelBarActions
