#pragma once
// The commands of the spoken list interface: what the engine runs when the user picks a command row
// or a layer, zone or channel row. Each goes to the main editor's own operations (the navigation
// commands, the program and setup dialogs, the requests to the instrument, the list menu window),
// so that the spoken interface reaches the same editors, dialogs and transfers as the main window.
// The commands keep no state of their own; the engine is given one object of this class when it
// is made (vims_module.h).

#include <string>
#include <vector>

#include "access/labels/roz_commands.h"

namespace VIMS_Module {

// The main window's mode bar, attached to the change hub by the main window while it lives:
// SelectMode(1) shows program mode, SelectMode(0) setup mode. With none attached nothing changes.
class ModeBarView {
public:
    virtual ~ModeBarView() = default;
    virtual void SelectMode(int mode) = 0;
};

inline constexpr const char* kWriteMasterQuestion = "Write Master Settings?";

class Commands : public VIMSCommands {
public:
    void CMD_PRG_WriteProgram() override;
    void CMD_STP_WriteSetup() override;
    void CMD_MST_WriteMasterTable() override;
    void CMD_MST_WriteMasterMIDI() override;
    void CMD_PRG_ProgramMenu() override;
    void CMD_LAY_LayerMenu(int layer) override;
    void CMD_STP_SetupMenu() override;
    void CMD_ZON_ZoneMenu(int zone) override;
    void CMD_PRG_SelectChannel(int channel) override;
    void CMD_PRG_Info() override;
    void CMD_ProgramEdit() override;
    void CMD_SetupEdit() override;
    void CMD_LAY_Change(int layer) override;
    void CMD_ZON_Change(int zone) override;
    std::vector<std::string> CMD_LAY_LayerInfo(int layer) override;

    void SelectMode(int mode) override;

    void RequestMasterMidi() override;
    void RequestMasterFx() override;
    void RequestSetupFx() override;
    void RequestSetupInEdit() override;
    void RequestProgramCommon() override;
};

// The five spoken lines of a layer's summary tile: its number and name, stereo, the two key maps
// and the key zone. Kept apart from the record it reads so that it can be checked by itself.
struct LayerInfoTile {
    std::string name;                 // the tile's caption name
    std::string keyMap1;              // "id name" of each key map, empty for none
    std::string keyMap2;
    int lowKey = 0;                   // MIDI note numbers of the key range
    int highKey = 0;
};
std::vector<std::string> LayerInfoLines(int layer, const LayerInfoTile& tile);

}  // namespace VIMS_Module
