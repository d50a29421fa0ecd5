#pragma once
// ListP: the parameter list of the kit's property panel, the bound parameters of the control the
// panel shows as a table of seven columns (kit_bindings_model.h holds its logic). A click on the
// Parameter cell opens the layer-parameter chooser, one on the Layer cell the layer menu; Index, Min
// and Max become editable when clicked; the Active column is a check box. Headings never sort.
//
// The panel places it, points it at its control (setTarget), loads it when it shows a control
// (Load) and writes it back with the rest of the panel (WriteAll).

#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

#include "ui/kit/kit_bindings_model.h"
#include "ui/kit/kit_parameter_chooser.h"

namespace TemplateKit {

class KitBindings final : public QTableWidget {
public:
    explicit KitBindings(QWidget* parent = nullptr);

    KitBindingsModel& model() { return model_; }
    const KitBindingsModel& model() const { return model_; }
    KitParameterChooser& chooser() { return chooser_; }

    // The control the rows are written into (the panel's control PIndex); none: nothing is written.
    void setTarget(std::function<KitControlDefinition*()> target) { model_.setTarget(std::move(target)); }
    // The layer menu: entries and a screen point, answering the position chosen or -1 (the canvas's
    // KitPopMenu). Without it a menu opens at the point.
    std::function<int(const std::vector<std::string>&, int, int)> layerMenu;

    // Fills the list from a control's bindings; nothing is written.
    void Load(const KitControlDefinition& control);
    // Writes every row into the control, or into the control given.
    void WriteAll();
    void WriteAll(KitControlDefinition& control) { model_.WriteAll(control); }
    // "<- Add Parameter": appends a row (written at once); nothing when the list is full.
    void AddParam();

    // The cell click; true when the click is fully handled.
    bool ListP_CellClick(int row, int column);
    bool ListP_HeaderPressed(int /*column*/) const { return true; }
    // The committed text of a cell.
    void ListP_CellTextChange(int row, int column);

private:
    void ListP_Open();
    void showRows();
    void showRow(int row);
    int layerMenuAt(QPoint at) const;

    KitBindingsModel model_;
    KitParameterChooser chooser_;
    bool filling_ = false;
};

}  // namespace TemplateKit
