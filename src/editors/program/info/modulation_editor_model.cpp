/*
 * Turns a choice in the left list into a parameter number, fits the right list to the layers of
 * the program in edit, and passes a choice there to the source menu. ModType carries the chosen
 * parameter from ModGrid_ValueChanged through DisplayMods to the right list's captions and to
 * ParGrid_ValueChanged. Event_Open has to run before the left list can show or accept a row, since
 * both are checked against AvailMods. From the first ShowMe on, change subscriptions refit or
 * repaint the right list while the panel is open.
 */
#include "editors/program/info/modulation_editor_model.h"

#include "editing/layer/modulation_sources.h"
#include "model/algorithm/modulation_destinations.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

// Holds the key to the user's choice of a modulation source (model/core/value_write_keys.h).
class value_writers::ModulationWindow {
public:
    static value_write_keys::ModulationChoice key() { return {}; }
};

namespace ProgramInfo {

int currentProgramLayerCount() {
    const EditState& state = editState();
    const int channel = state.CUR_CHANNEL;
    // The channel is checked before it becomes an index, so a negative or too large one counts as
    // no program.
    if (channel < 0 || channel >= static_cast<int>(state.ZR5EDIT.size())) return 0;
    const auto& program = state.ZR5EDIT[static_cast<std::size_t>(channel)];
    return program ? program->ProgramLayerNo : 0;
}

ModulationEditorModel::ModulationEditorModel(Widgets::GridModel& modGrid, Widgets::GridModel& parGrid)
    : OverlayListsModel(kDesignPlace, kParGridPlace.height, modGrid, parGrid),
      ChangeModValue([](int parameter, int channel, int layer, int dx, int dy) {
          ModToVP_module::ChangeModValue(value_writers::ModulationWindow::key(), parameter, channel, layer, dx, dy);
      }) {
    panel.Execute = [this] { ExecuteMe(); };
}

void ModulationEditorModel::Event_Open() {
    if (!AvailMods.empty()) return;
    AvailMods.assign(kModulationSources.begin(), kModulationSources.end());
    leftGrid_.setRows(static_cast<int>(AvailMods.size()));
}

void ModulationEditorModel::ModGrid_Open() { openList(leftGrid_, 24, 200, 0, 2); }

void ModulationEditorModel::ParGrid_Open() { openList(parGrid_, 60, 160, 0, 2); }

std::string ModulationEditorModel::ModGrid_GetCaption(int row, int column) const {
    if (row < 1 || row > static_cast<int>(AvailMods.size())) return {};
    if (column == 0) return std::to_string(row);
    // Rows count from 1 and AvailMods from 0: row 1 names parameter 17, row 39 names parameter
    // 706.
    if (column == 1) return "  " + ModToVP_module::GetModDescriprion(AvailMods[static_cast<std::size_t>(row - 1)]);
    return {};
}

std::string ModulationEditorModel::ParGrid_GetCaption(int row, int column) const {
    // Rows beyond the map's layers have no source to read.
    if (row < 1 || row > ModToVP_module::kLayerRows) return {};
    if (column == 0) return "Layer " + std::to_string(row);
    // Layers count from 0, so row 3 reads layer 2. The source is looked up at each call, which is
    // why a repaint is enough to show an edit.
    if (column == 1) return "  " + ModToVP_module::Get_ModAssignedValue(ModType, row - 1);
    return {};
}

void ModulationEditorModel::ModGrid_ValueChanged(int value, int /*column*/) {
    if (value < 1 || value > static_cast<int>(AvailMods.size())) return;
    DisplayMods(AvailMods[static_cast<std::size_t>(value - 1)]);
}

void ModulationEditorModel::ParGrid_ValueChanged(int value, int /*column*/) {
    if (parGrid_.Rows < 1 || value < 1) return;
    if (ChangeModValue) ChangeModValue(ModType, editState().CUR_CHANNEL, value - 1, 0, 0);
    // Painted after the call, because the default ChangeModValue returns once its menu has closed
    // and the captions can then read the new source.
    if (ParGridRepaint) ParGridRepaint();
}

void ModulationEditorModel::DisplayMods(int parameter) {
    // Set before the fit, which repaints the list through captions that read ModType.
    ModType = parameter;
    fitParGrid(currentProgramLayerCount());
}

void ModulationEditorModel::ShowMe(const std::string& kind, int /*a*/, int /*b*/, int width, int height, int amtDim) {
    panel.Lay(width, height);
    AmtDim = amtDim;
    TypeX = kind;
    panel.Open();
    followSources();
}

void ModulationEditorModel::followSources() {
    // ShowMe runs again when the host is resized; without this check the subscriptions would
    // double and a change would be handled twice.
    if (!following_.empty()) return;
    for (const Subject subject : {Subject::Layer, Subject::DspValue, Subject::LayerShown, Subject::ProgramShown,
                                  Subject::OrganLayerShown, Subject::CurrentChannel}) {
        following_.push_back(changeHub().subscribe({subject}, [this](const Change& change) { sourceChanged(change); }));
    }
}

void ModulationEditorModel::sourceChanged(const Change& change) {
    if (!panel.isOpen()) {
        following_.clear();
        return;
    }
    // A change of the current channel passes whatever channel it carries, and kAny stands for the
    // shown one too; other changes must name CUR_CHANNEL.
    const bool shownChannel = change.subject == Subject::CurrentChannel || change.channel == kAny ||
                              change.channel == editState().CUR_CHANNEL;
    if (!shownChannel) return;
    // Once a parameter is chosen the list has a row per layer of the program in edit, also after
    // another program (or another channel's) came in while the overlay is open.
    if (ModType != 0 && parGrid_.Rows != currentProgramLayerCount()) {
        // Going from a program of 4 layers to one of 2 refits the list to 2 rows; with equal
        // counts the branch below just repaints.
        fitParGrid(currentProgramLayerCount());
    } else if (parGrid_.Rows >= 1 && ParGridRepaint) {
        ParGridRepaint();
    }
}

void ModulationEditorModel::ExecuteMe() { HideMe(); }

}  // namespace ProgramInfo
