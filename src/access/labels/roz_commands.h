#pragma once
// What the spoken list interface's engine asks of the rest of the editor: the interface commands,
// the main window's mode switch and the instrument data requests. VIMS_Module::Commands
// (vims_commands.h) implements it for the run's engine; an engine given none does nothing.

#include <string>
#include <vector>

class VIMSCommands {
public:
    virtual ~VIMSCommands() = default;

    virtual void CMD_PRG_WriteProgram() {}
    virtual void CMD_STP_WriteSetup() {}
    virtual void CMD_MST_WriteMasterTable() {}
    virtual void CMD_MST_WriteMasterMIDI() {}
    virtual void CMD_PRG_ProgramMenu() {}
    virtual void CMD_LAY_LayerMenu(int /*layer*/) {}
    virtual void CMD_STP_SetupMenu() {}
    virtual void CMD_ZON_ZoneMenu(int /*zone*/) {}
    virtual void CMD_PRG_SelectChannel(int /*channel*/) {}
    virtual void CMD_PRG_Info() {}
    virtual void CMD_ProgramEdit() {}
    virtual void CMD_SetupEdit() {}
    virtual void CMD_LAY_Change(int /*layer*/) {}
    virtual void CMD_ZON_Change(int /*zone*/) {}
    // The spoken summary lines of a layer of the current channel's program.
    virtual std::vector<std::string> CMD_LAY_LayerInfo(int /*layer*/) { return {}; }

    // The main window's mode bar selection: 1 Program, 0 Setup.
    virtual void SelectMode(int /*mode*/) {}

    // Data requests: each sends its request and returns at once, and makes the next parameter
    // message carry its full address.
    virtual void RequestMasterMidi() {}
    virtual void RequestMasterFx() {}
    virtual void RequestSetupFx() {}
    // The setup in edit's base and current zone; the current channel's program common (and its
    // layer summary); the main editor's navigation asks for them.
    virtual void RequestSetupInEdit() {}
    virtual void RequestProgramCommon() {}
};
