#include "access/vim_menu/vims_commands.h"

#include <cstddef>

#include "access/vim_menu/vim_menu_model.h"
#include "access/vim_menu/vim_menu_window.h"
#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_commands.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "editing/layer/layer_values_in_store.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_parameter_description.h"
#include "params/tables/value_tables/tables_state.h"
#include "params/text/key_names.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"
#include "widgets/edit/layer_summary_tile_model.h"

namespace VIMS_Module {

namespace {

using ObjectKinds::kEditBuffer;
using ObjectKinds::kSetupMode;
using ObjectKinds::kZones;

// The buttons of the master write question, and the answer that writes.
const std::vector<std::string> kYesNoCancel = {"Yes", "No", "Cancel"};
constexpr int kYes = 0;

int currentProgramId() {
    const EditState& state = editState();
    if (state.CUR_CHANNEL < 0 || state.CUR_CHANNEL >= static_cast<int>(state.CUR_Prg.size())) return 0;
    return state.CUR_Prg[static_cast<std::size_t>(state.CUR_CHANNEL)];
}

// The MIDI channel (0..15) zone `zone` of the setup in edit plays on: its Channel parameter
// holds 1..16. A zone or a value outside those has no channel.
int zoneChannel(int zone) {
    if (zone < 0 || zone >= kZones) return -1;
    const int value = tablesState().STP_PAR(zone, setup_parameters::kChannel);
    return value >= 1 && value <= 16 ? value - 1 : -1;
}

// Asks "Write Master Settings?"; a Yes makes the instrument store its master settings, which hold
// the master table and the master MIDI settings alike. The store command goes out only on line.
void writeMasterSettings() {
    if (platform::dialogs().question(kWriteMasterQuestion, kYesNoCancel) != kYes) return;
    if (!InstrumentLink::OnLine()) return;
    (void)InstrumentCommands::StoreMaster();
}

}  // namespace

std::vector<std::string> LayerInfoLines(int layer, const LayerInfoTile& tile) {
    const bool stereo = !tile.keyMap2.empty();
    return {
        " Layer " + std::to_string(layer + 1) + " " + tile.name,
        stereo ? "Stereo Yes" : "Stereo No ",
        "KeyMap 1 " + tile.keyMap1,
        stereo ? "KeyMap 2 " + tile.keyMap2 : std::string{},
        "Key Zone " + Key_Piano_Module::KEYLIST(tile.lowKey) + " to " + Key_Piano_Module::KEYLIST(tile.highKey),
    };
}

void Commands::CMD_PRG_WriteProgram() { Win_Manage_Module::Write_Program(); }

void Commands::CMD_STP_WriteSetup() {
    const int id = editState().CUR_SetNo;
    if (id < 1) return;
    platform::show(Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::kKindSetup, Win_Manage_Module::kOpWrite, id));
}

void Commands::CMD_MST_WriteMasterTable() { writeMasterSettings(); }
void Commands::CMD_MST_WriteMasterMIDI() { writeMasterSettings(); }

void Commands::CMD_PRG_ProgramMenu() { VIMmenu::ShowMenu(VIMmenu::kProgramMenu, currentProgramId()); }
void Commands::CMD_LAY_LayerMenu(int layer) { VIMmenu::ShowMenu(VIMmenu::kLayerMenu, layer); }
void Commands::CMD_STP_SetupMenu() { VIMmenu::ShowMenu(VIMmenu::kSetupMenu, editState().CUR_SetNo); }
void Commands::CMD_ZON_ZoneMenu(int zone) { VIMmenu::ShowMenu(VIMmenu::kZoneMenu, zone); }

void Commands::CMD_PRG_SelectChannel(int channel) { CommandModule::Select_ProgramChannel(channel); }

void Commands::CMD_PRG_Info() { platform::show(Win_Manage_Module::Program_Info()); }

// In setup mode the program edited is the one the current zone plays: the zone's own MIDI channel
// becomes current first.
void Commands::CMD_ProgramEdit() {
    EditState& state = editState();
    if (state.ZR5_Mode == kSetupMode) {
        const int channel = zoneChannel(state.CUR_Zone);
        if (channel >= 0) CommandModule::Select_ProgramChannel(channel);
    }
    (void)SectionRequests::AskProgramSummary(kEditBuffer, state.CUR_CHANNEL);
    platform::show(CommandModule::Edit_Program(state.CUR_CHANNEL, false));
}

void Commands::CMD_SetupEdit() {
    InstrumentSends::SendFullAddressNext();
    (void)SectionRequests::AskSetupBase(kEditBuffer);
    (void)SectionRequests::AskSetupSummary(kEditBuffer);
}

void Commands::CMD_LAY_Change(int layer) { CommandModule::Edit_Layer(editState().CUR_CHANNEL, layer, false); }

void Commands::CMD_ZON_Change(int zone) { CommandModule::Edit_Zone(zone); }

// Read as the layer summary tiles of the current channel's program show the layer: the record the
// summary receivers keep whether or not the program common page is open, except the key maps and
// the key zone when the layer's values were edited after they were recorded: those come from the
// layer's values in the store.
std::vector<std::string> Commands::CMD_LAY_LayerInfo(int layer) {
    using namespace layer_parameters;
    const EditState& state = editState();
    const int channel = state.CUR_CHANNEL;
    const bool organ = channel >= 0 && channel < static_cast<int>(state.QH7_MODE.size()) &&
                       state.QH7_MODE[static_cast<std::size_t>(channel)];
    if (organ) return {std::string{}};
    const LayerSummary::Tile& record = LayerSummary::tile(layer);
    auto v = [channel, layer](int n) {
        return parameter_store::parameterStore().value(Layer_Module::LayerKey(channel, layer, n)).value_or(0);
    };
    auto edited = [&record](LayerSummary::TileField field) {
        return record.edited[static_cast<std::size_t>(field)];
    };
    LayerTiles::ButtonLayerModel tile;
    tile.Set_KeyMap(0, edited(LayerSummary::kTileKeyMap1) ? LayerSummary::ShownKeyMap(0, v) : record.keyMaps[0]);
    tile.Set_KeyMap(1, edited(LayerSummary::kTileKeyMap2) ? LayerSummary::ShownKeyMap(1, v) : record.keyMaps[1]);
    tile.Set_NameCap(record.name);
    if (edited(LayerSummary::kTileKeyZone)) {
        tile.Set_KeyZone(v(kKeyZoneLow), v(kKeyZoneHigh));
    } else {
        tile.Set_KeyZone(record.zone[0], record.zone[1]);
    }
    return LayerInfoLines(layer, {tile.CapName, tile.CapKeyMap[0], tile.CapKeyMap[1], static_cast<int>(tile.KeyL),
                                  static_cast<int>(tile.KeyR)});
}

void Commands::SelectMode(int mode) {
    if (ModeBarView* bar = changeHub().view<ModeBarView>()) bar->SelectMode(mode);
}

void Commands::RequestMasterMidi() {
    (void)SectionRequests::AskMasterMidi();
    InstrumentSends::SendFullAddressNext();
}

void Commands::RequestMasterFx() {
    (void)SectionRequests::AskMasterEffects();
    InstrumentSends::SendFullAddressNext();
}

void Commands::RequestSetupFx() {
    (void)SectionRequests::AskSetupEffects(kEditBuffer);
    InstrumentSends::SendFullAddressNext();
}

void Commands::RequestSetupInEdit() { CommandModule::Edit_Setup(false); }

void Commands::RequestProgramCommon() { platform::show(CommandModule::Edit_Program(editState().CUR_CHANNEL, false)); }

}  // namespace VIMS_Module
