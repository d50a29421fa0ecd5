/*
 * Maps button numbers of the main bar and the channel bar to window names, mode changes and
 * editing commands. Numbers without a case are ignored.
 */
#include "app/main_bar_actions.h"

#include "app/app_windows.h"
#include "app/status_line.h"
#include "editing/program/navigation_commands.h"
#include "editing/program/stored_object_commands.h"

namespace app::MainBarActions {

void SelectMode(int n) {
    switch (n) {
        // Button and mode numbers are crossed: button 0 selects mode 1 and button 1 selects mode
        // 0.
        case 0: windows().Change_Mode(1); break;
        case 1: windows().Change_Mode(0); break;
        case 3: windows().Show("MasterTab"); break;
        case 4: windows().Show("MasterMid"); break;
        case 5: windows().Show("Master_AFX"); break;
        case 6: windows().Show("MasterEQCOMP"); break;
        default: break;
    }
}

void ButMix() { windows().Show("MixerP"); }

}  // namespace app::MainBarActions

namespace app::ChannelBarActions {

void ChanButClick(int channel) { CommandModule::Select_ProgramChannel(channel); }

void BarButClick(int code) {
    switch (code) {
        case 0: windows().Show("MixerP"); break;
        // Stands for Mix_Module::Start_Request_Mixer, which the mixer's subsystem builds.
        case 1: showStatus(notThereYet("Start_Request_Mixer")); break;
        // The program bar's write button also arrives here, sending 3 as kChannelBarWrite, so the
        // two numbers must stay equal.
        case 3: Win_Manage_Module::Write_Program(); break;
        default: break;
    }
}

}  // namespace app::ChannelBarActions
