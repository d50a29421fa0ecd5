/*
 * Keeps the bound parameters of one kit control as rows of text and carries each change back into
 * the control's parallel arrays PInx, PLayer, PMin, PMax and PAct. Load fills the rows without
 * writing; the edits check their input, change the row and end in SetParArray, which asks for the
 * target and passes it to writeRow. Row r belongs to binding r, so a removal has to close the same
 * gap in the rows and in the arrays. The layer parameter catalogue supplies names and ranges,
 * while the layer table decides with it whether a typed index is accepted.
 */
#include "ui/kit/kit_bindings_model.h"

#include <algorithm>

#include "codec/object_kinds.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "ui/kit/kit_parameter_chooser_model.h"

namespace TemplateKit {

namespace {

// A layer parameter number that the catalogue names and the layer table has a descriptor for.
bool namedParameter(std::int64_t number) {
    // The range is checked on the 64-bit number, before the cast, as a huge number could otherwise
    // be cut down to an int that looks valid.
    if (number < 0 || number >= GEN_StrLayer_Module::kCatalogueNumbers) return false;
    const int n = static_cast<int>(number);
    return !GEN_StrLayer_Module::LR_Label(n).empty() && New_ProgramModule::layerControl(n) != nullptr;
}

std::string catalogueName(std::int64_t number) {
    if (number < 0 || number >= GEN_StrLayer_Module::kCatalogueNumbers) return {};
    return std::string(GEN_StrLayer_Module::LR_Label(static_cast<int>(number)));
}

// One binding as the list shows it. An index never written names no parameter.
KitBindingRow rowOf(const KitControlDefinition& control, std::size_t i) {
    KitBindingRow row;
    row.No = std::to_string(i + 1);
    row.Index = control.PInx[i].empty() ? "-1" : control.PInx[i].text();
    row.Parameter = catalogueName(decimalNumber(row.Index));
    // Layers are stored from 0 and shown from 1: a stored 2 reads "3" here, and writeRow takes the
    // 1 off again.
    row.Layer = std::to_string(control.PLayer[i].number() + 1);
    row.Min = control.PMin[i].text();
    row.Max = control.PMax[i].text();
    // Only a stored 1 counts as active; any other number shows as inactive and becomes 0 when the
    // row is next written.
    row.Active = control.PAct[i].number() == 1;
    return row;
}

// Entries from+1 .. last move down by one; the last entry keeps its value, and the binding count
// says it is no longer in use.
template <typename T>
void moveDown(std::vector<T>& entries, std::size_t from) {
    // Nothing lies above the last entry, so there is nothing to move. Otherwise a, b, c, d with
    // from = 1 becomes a, c, d, d, and the vector keeps its size.
    if (from + 1 >= entries.size()) return;
    std::copy(entries.begin() + static_cast<std::ptrdiff_t>(from + 1), entries.end(),
              entries.begin() + static_cast<std::ptrdiff_t>(from));
}

}  // namespace

std::vector<std::string> layerMenuEntries() {
    std::vector<std::string> entries;
    for (int layer = 1; layer <= ObjectKinds::kLayers; ++layer) entries.push_back("Layer " + std::to_string(layer));
    return entries;
}

KitBindingsModel::KitBindingsModel(std::function<KitControlDefinition*()> target) : target_(std::move(target)) {}

void KitBindingsModel::Load(const KitControlDefinition& control) {
    rows_.clear();
    // The count comes from the control, so it is held to 0..kParameterSlots: a negative one gives
    // an empty list, one too large fills every slot and no more.
    const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(control.PCount.number(), 0, kParameterSlots));
    for (std::size_t i = 0; i < count; ++i) rows_.push_back(rowOf(control, i));
}

void KitBindingsModel::WriteAll() {
    for (int r = 0; r < rowCount(); ++r) SetParArray(r);
}

void KitBindingsModel::WriteAll(KitControlDefinition& control) {
    for (int r = 0; r < rowCount(); ++r) writeRow(control, r);
}

void KitBindingsModel::SetParArray(int r) {
    // The target is asked for at each write and not kept, so a write reaches the control the panel
    // shows at that moment. The test of target_ comes first because calling an empty std::function
    // throws.
    if (KitControlDefinition* control = target_ ? target_() : nullptr) writeRow(*control, r);
}

void KitBindingsModel::writeRow(KitControlDefinition& control, int r) const {
    if (!valid(r)) return;
    const auto i = static_cast<std::size_t>(r);
    const KitBindingRow& row = rows_[i];
    // Any single row written also brings the count up to date, which is how an appended row comes
    // into use.
    control.PCount = rowCount();
    control.PInx[i] = row.Index;
    control.PLayer[i] = decimalNumber(row.Layer) - 1;
    control.PMin[i] = row.Min;
    control.PMax[i] = row.Max;
    control.PAct[i] = row.Active ? 1 : 0;
}

bool KitBindingsModel::AddParam() {
    if (rowCount() >= kParameterSlots) return false;
    KitBindingRow row;
    row.No = std::to_string(rows_.size() + 1);
    // The row must be in the list before it is written: writeRow refuses a row number outside the
    // list and takes PCount from its length.
    rows_.push_back(row);
    SetParArray(rowCount() - 1);
    return true;
}

void KitBindingsModel::RemoveParArray(int r) {
    if (!valid(r)) return;
    rows_.erase(rows_.begin() + r);
    KitControlDefinition* control = target_ ? target_() : nullptr;
    // Without a target the row is still gone from the list; only the control's side is skipped.
    if (!control) return;
    const auto from = static_cast<std::size_t>(r);
    // All five arrays close the gap together, since one binding is spread over the same position
    // in each of them.
    moveDown(control->PInx, from);
    moveDown(control->PLayer, from);
    moveDown(control->PMin, from);
    moveDown(control->PMax, from);
    moveDown(control->PAct, from);
    control->PCount = std::max<std::int64_t>(control->PCount.number() - 1, 0);
}

KitCellAction KitBindingsModel::CellClick(int row, int column) {
    switch (column) {
        case kBindParameter:
            return KitCellAction::ChooseParameter;
        case kBindLayer:
            return KitCellAction::ChooseLayer;
        case kBindIndex:
        case kBindMin:
        case kBindMax:
            // A row number outside the list does no harm here, as writeRow checks it before
            // anything is stored.
            SetParArray(row);
            return KitCellAction::EditText;
        default:
            SetParArray(row);
            return KitCellAction::Write;
    }
}

bool KitBindingsModel::ParameterChosen(int row, int answer) {
    // The two special answers are dealt with before the catalogue is consulted; a number the
    // chooser does not offer then leaves the row as it was.
    if (!valid(row) || answer == kChooserNothing) return true;
    if (answer == kChooserNone) {
        RemoveParArray(row);
        return true;
    }
    if (!offeredByChooser(answer)) return true;
    takeParameter(rows_[static_cast<std::size_t>(row)], answer);
    SetParArray(row);
    return false;
}

void KitBindingsModel::LayerChosen(int row, int position) {
    if (!valid(row)) return;
    // Position 0 gives "1" and position 31 gives "32". With -1 the cell keeps its layer, yet the
    // row is still written below.
    if (position >= 0 && position < ObjectKinds::kLayers) rows_[static_cast<std::size_t>(row)].Layer = std::to_string(position + 1);
    SetParArray(row);
}

void KitBindingsModel::CellTextChange(int row, int column, const std::string& text) {
    if (!valid(row)) return;
    KitBindingRow& cells = rows_[static_cast<std::size_t>(row)];
    if (column == kBindIndex) {
        const std::int64_t e = decimalNumber(text);
        // Passing this test also guarantees that the number fits the int cast that follows.
        if (namedParameter(e)) {
            takeParameter(cells, static_cast<int>(e));
        } else {
            // Layer and Active survive a reset; index, name and range go back to those of an
            // unbound row.
            resetParameter(cells);
        }
    } else if (column == kBindMin) {
        cells.Min = heldToRange(cells, text);
    } else if (column == kBindMax) {
        cells.Max = heldToRange(cells, text);
    }
    SetParArray(row);
}

void KitBindingsModel::ActiveToggled(int row, bool active) {
    if (!valid(row)) return;
    rows_[static_cast<std::size_t>(row)].Active = active;
    SetParArray(row);
}

void KitBindingsModel::resetParameter(KitBindingRow& row) {
    row.Index = "-1";
    row.Parameter.clear();
    row.Min = "0";
    row.Max = "100";
}

void KitBindingsModel::takeParameter(KitBindingRow& row, int number) {
    row.Index = std::to_string(number);
    row.Parameter = catalogueName(number);
    // Taking a parameter replaces Min and Max by its full range, so limits typed earlier for the
    // row are lost, even when the same index is entered again.
    row.Min = std::to_string(GEN_StrLayer_Module::LR_Min(number));
    row.Max = std::to_string(GEN_StrLayer_Module::LR_Max(number));
}

// A row bound to a named parameter takes a whole number within that parameter's range; a row
// without one keeps the text as typed.
std::string KitBindingsModel::heldToRange(const KitBindingRow& row, const std::string& text) const {
    const std::int64_t index = decimalNumber(row.Index);
    if (!namedParameter(index)) return text;
    const int n = static_cast<int>(index);
    const std::int64_t low = GEN_StrLayer_Module::LR_Min(n);
    const std::int64_t high = GEN_StrLayer_Module::LR_Max(n);
    // The limits are put in order first because std::clamp is undefined when its lower bound
    // exceeds the upper. With limits 0 and 50, a typed 80 becomes 50.
    return std::to_string(std::clamp(decimalNumber(text), std::min(low, high), std::max(low, high)));
}

}  // namespace TemplateKit
