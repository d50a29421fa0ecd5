// The modulation window as the user keeps it open, and the agreement that reads what it shows: its
// layer list, as it last painted each row, names the source each layer of the current channel's
// program holds for the destination chosen. The texts are the painted ones (model_check/
// painted_grid.h), not the window's model or the layers' map read now, so a caption the window
// keeps, or a row it does not paint again after its source changed, shows.

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/program/info/modulation_editor_overlay.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model_check/painted_grid.h"
#include "model_check/program_world.h"
#include "widgets/grid/sts_grid_control.h"

namespace model_check {

namespace {

constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;
constexpr int kSourceColumn = 1;  // the layer list's columns: the layer, then its source
constexpr const char* kSourceIndent = "  ";

}  // namespace

struct ModulationShown {
    std::unique_ptr<QWidget> host;
    ModEditCont* window = nullptr;  // the host's child
    PaintedGrid layers{kSourceColumn + 1};
};

std::shared_ptr<ModulationShown> makeModulationShown() { return std::make_shared<ModulationShown>(); }

void openModulationWindow(ModulationShown& shown) {
    shown.host = std::make_unique<QWidget>();
    shown.host->resize(kWindowWidth, kWindowHeight);
    shown.window = new ModEditCont(shown.host.get());
    shown.host->show();
    shown.window->ShowMe("", 0, 0, kWindowWidth, kWindowHeight, 0);
    chooseInModulationWindow(shown, shown.window->model().AvailMods.front(), -1);
}

void closeModulationWindow(ModulationShown& shown) {
    shown.window = nullptr;
    shown.host.reset();
}

void chooseInModulationWindow(ModulationShown& shown, int destination, int layer) {
    ProgramInfo::ModulationEditorModel& model = shown.window->model();
    const auto at = std::find(model.AvailMods.begin(), model.AvailMods.end(), destination);
    if (at == model.AvailMods.end()) return;
    model.ModGrid_ValueChanged(static_cast<int>(at - model.AvailMods.begin()) + 1, 0);
    shown.layers.follow(*shown.window->ParGrid());
    if (layer >= 0) model.ParGrid_ValueChanged(layer + 1, kSourceColumn);
    QCoreApplication::processEvents();  // the list paints
}

void stopModulationWindowPainting(ModulationShown& shown) { shown.window->model().ParGridRepaint = [] {}; }

namespace {

using Disagreement = std::optional<std::string>;

Disagreement modulationWindowShown(const ModulationShown& shown) {
    QCoreApplication::processEvents();  // the window paints what it was asked to
    const int channel = editState().CUR_CHANNEL;
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    const int layers = program == nullptr ? 0 : std::min(program->ProgramLayerNo, ZR5ProgClass::kLayerSlots);
    const int destination = shown.window->model().ModType;
    const std::string where = "the modulation window (channel " + std::to_string(channel) + ", destination " +
                              std::to_string(destination) + ")";
    const int rows = shown.layers.widget->model().getRows();
    if (rows != layers)
        return where + " lists " + std::to_string(rows) + " layers of a program of " + std::to_string(layers);
    for (int row : shown.layers.visibleRows()) {
        const auto at = shown.layers.rows.find(row);
        const int value = shown.layers.widget->model().rowValue(row);
        if (at == shown.layers.rows.end() || at->second.value != value)
            return where + " row " + std::to_string(row) + " stands for layer " + std::to_string(value) +
                   " but was not painted again";
        const std::string held = kSourceIndent + modulationSourceHeld(channel, value - 1, destination);
        const std::string& painted = at->second.texts[kSourceColumn];
        if (painted != held)
            return where + " shows \"" + painted + "\" for layer " + std::to_string(value - 1) + " against \"" + held +
                   "\" the layer holds";
    }
    return std::nullopt;
}

}  // namespace

Agreement modulationWindowAgreement(const ProgramBench& bench) {
    return {"the modulation window shows the source each layer holds",
            [modulation = bench.modulation] { return modulationWindowShown(*modulation); }};
}

}  // namespace model_check
