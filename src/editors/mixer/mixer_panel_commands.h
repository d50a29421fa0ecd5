#pragma once
// The mixer panel's commands: the strip actions, the toolbar codes 80-85 with their menus, the
// CONTROLS channel menu, the EFFECT and EQ+COMP buttons and the program buttons, installed as the
// panel's handlers. What lies in other window folders (the master windows, the slider window, the
// program chooser and editor) comes in as services from the caller that opens the mixer.

#include <functional>

class MixerZR5Class;

namespace Mix_Module {

struct PanelServices {
    std::function<void()> showMasterFx;                // EFFECT: Master_AFX
    std::function<void()> showMasterEqComp;            // EQ+COMP: MasterEQCOMP
    std::function<void(int channel)> showSliders;      // CONTROLS: select the channel, show SlidWin
    std::function<void(int channel)> chooseProgram;    // program button body: ProgSelect "CMix"
    std::function<void(int channel)> editProgram;      // program button corner: the program editor
    std::function<void(int channel)> selectChannel;    // a channel tab let go
    std::function<void()> loadMixer;                   // Load; by default the mixer file's open dialog
    std::function<void()> beforeOtherWindow;           // sets the window's LoadON
};

// Sets every handler of `panel`. A service left empty makes its control do nothing.
void installPanelCommands(MixerZR5Class& panel, PanelServices services);

// The toolbar codes' dispatch: 80 Load, 81 Save, 82 Copy, 83 Paste, 84 MIDI, 85 Init; any other code
// does nothing.
void runToolbarCode(MixerZR5Class& panel, const PanelServices& services, int code);

}  // namespace Mix_Module
