#pragma once
// The parameter list of the kit's property panel without a screen: an editing view over the bound
// parameters of the kit control the panel shows (PCount, PInx, PLayer, PMin, PMax, PAct). Each row
// shows one binding: its number from 1, the layer parameter number (-1 none) and name, the layer
// from 1, the range of the values sent and whether it is active. Every change of a row is written
// into the binding of the same number at once; a row added is written at once too, and the list
// holds at most as many rows as a control holds bindings.
//
// Typed values are checked when the cell is committed: an index must be a named layer parameter
// with a layer descriptor, else the row is reset; Min and Max of a row bound to a parameter are read
// as whole numbers and held to that parameter's range.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/kit_control_model.h"

namespace TemplateKit {

enum KitBindingColumn {
    kBindNo = 0,
    kBindIndex = 1,
    kBindParameter = 2,
    kBindLayer = 3,
    kBindMin = 4,
    kBindMax = 5,
    kBindActive = 6,
};
inline constexpr int kBindingColumns = 7;

// Headings and widths (pixels) of the seven columns.
inline constexpr std::array<const char*, kBindingColumns> kBindingHeadings = {"No.", "Index", "Parameter", "Layer",
                                                                              "Min", "Max",   "Active"};
inline constexpr std::array<int, kBindingColumns> kBindingWidths = {40, 50, 200, 50, 40, 60, 50};

// Where the two menus open, from the list's top-left corner.
inline constexpr int kChooserOffsetX = 100;
inline constexpr int kLayerMenuOffsetX = 320;

struct KitBindingRow {
    std::string No;
    std::string Index = "-1";
    std::string Parameter;
    std::string Layer = "1";
    std::string Min = "0";
    std::string Max = "100";
    bool Active = true;

    bool operator==(const KitBindingRow&) const = default;
};

// What a click on a cell asks of the list widget.
enum class KitCellAction {
    Write,            // the row was written; nothing to open
    EditText,         // the row was written; the cell becomes editable
    ChooseParameter,  // open the layer-parameter chooser, then ParameterChosen
    ChooseLayer,      // open the layer menu, then LayerChosen
};

// The 32 entries of the layer menu: "Layer 1" to "Layer 32".
std::vector<std::string> layerMenuEntries();

class KitBindingsModel {
public:
    // target: the control the rows belong to (the panel's control PIndex); none when the panel
    // shows no control, and then the rows can be edited but nothing is written.
    explicit KitBindingsModel(std::function<KitControlDefinition*()> target = {});

    void setTarget(std::function<KitControlDefinition*()> target) { target_ = std::move(target); }
    const std::vector<KitBindingRow>& rows() const { return rows_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }

    // Empties the list and fills it from the bindings 0..PCount-1 of a control (at most
    // kParameterSlots); nothing is written.
    void Load(const KitControlDefinition& control);
    // Writes every row into the target (the panel's write-back), or into the control given.
    void WriteAll();
    void WriteAll(KitControlDefinition& control);
    // Writes row r into binding r of the target and sets PCount to the number of rows.
    void SetParArray(int r);

    // Appends a new row and writes it; false, and nothing changes, when the list is full.
    bool AddParam();
    // Removes row r from the list and binding r from the target, the bindings above moving down.
    void RemoveParArray(int r);

    // A click on a cell. ChooseParameter writes nothing until the answer comes.
    KitCellAction CellClick(int row, int column);
    // The chooser's answer for the row: -1 changes nothing, 9999 removes the row and its binding, a
    // parameter fills Index, Parameter, Min and Max from the catalogue and writes the row. Answers
    // whether the click was fully handled (the row is gone or nothing changed).
    bool ParameterChosen(int row, int answer);
    // The layer menu's answer (position 0..31, -1 for none): the Layer cell takes position + 1 and
    // the row is written.
    void LayerChosen(int row, int position);
    // A cell's committed text; checks it as described above and writes the row.
    void CellTextChange(int row, int column, const std::string& text);
    // The Active box of a row was ticked or unticked; the row is written.
    void ActiveToggled(int row, bool active);

private:
    bool valid(int row) const { return row >= 0 && row < rowCount(); }
    void resetParameter(KitBindingRow& row);
    void takeParameter(KitBindingRow& row, int number);
    void writeRow(KitControlDefinition& control, int r) const;
    std::string heldToRange(const KitBindingRow& row, const std::string& text) const;

    std::function<KitControlDefinition*()> target_;
    std::vector<KitBindingRow> rows_;
};

}  // namespace TemplateKit
