/*
 * Holds the logic of the two value combos apart from their widgets: an opening resets the rows,
 * reads the target and runs the builder, and a choice turns a row into a value and sends it
 * through put. The shared part knows only rows and values; the two cores differ in how they find
 * the target and the builder. Targets are resolved afresh at each use, so one destroyed after the
 * opening is noticed.
 */
#include "widgets/pickers/value_combo_core.h"

#include <limits>

#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "widgets/pickers/picker_list_builders.h"
#include "widgets/pickers/typed_entry.h"

// ---- shared

std::optional<std::int64_t> ValueComboCore::ChangeValue(std::string_view text) {
    if (blocked()) return std::nullopt;
    const std::optional<std::int64_t> row = TypedEntry::findRow(rows, text);
    if (!row) return std::nullopt;
    // Captions and values are parallel lists: the row found among the captions indexes the value
    // to send.
    return apply(rows.ValInx[static_cast<std::size_t>(*row)]);
}

std::optional<std::int64_t> ValueComboCore::pickRow(std::int64_t row) {
    if (blocked() || row < 0 || row > Count()) return std::nullopt;
    return apply(rows.ValInx[static_cast<std::size_t>(row)]);
}

// Only the stored number changes; nothing is sent to the target.
void ValueComboCore::escape() { NewValue = OldValue; }

void ValueComboCore::startOpening() {
    rows = PickerValueList{};
    NewValue = kNothingChosen;
}

std::optional<std::int64_t> ValueComboCore::apply(std::int64_t value) {
    // A returned value means that a target was there to receive it, not that the target accepted
    // it.
    if (!put(value)) return std::nullopt;
    return value;
}

// ---- by kind

namespace {

bool needsTarget(const std::string& kind) { return kind == "LMX" || kind == "STP" || kind == "MAFX"; }

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

}  // namespace

void CntComboCore::setLayerControl(TargetRef control, bool grouped) {
    (grouped ? PLMIX : PLMP) = std::move(control);
    (grouped ? PLMP : PLMIX) = nullptr;
}

PickerTarget* CntComboCore::target() const {
    const TargetRef* ref = nullptr;
    if (TyPeX == "LMX") {
        // The order is unambiguous because setLayerControl empties one reference whenever it fills
        // the other.
        ref = PLMP ? &PLMP : &PLMIX;
    } else if (TyPeX == "STP") {
        ref = &PSTP;
    } else if (TyPeX == "MAFX") {
        ref = &ParArr;
    }
    // Null both when no reference was stored and when the referenced control is gone.
    return ref && *ref ? (*ref)() : nullptr;
}

bool CntComboCore::open(std::string_view kind, int index) {
    IndexX = index;
    // Must be set before target() is called, which chooses the reference by this kind.
    TyPeX = upper(kind);
    startOpening();
    const KindListBuilder builder = PickerLists::builderForKind(TyPeX);
    if (!builder) return false;
    const PickerTarget* control = target();
    if (needsTarget(TyPeX) && !control) return false;

    LayerPickerOpening opening;
    opening.kind = TyPeX;
    opening.index = index;
    opening.channel = editState().CUR_CHANNEL;
    opening.layer = editState().CUR_LAYER;
    opening.min = MinX;
    opening.max = MaxX;
    if (control) {
        const PickerTargetDetails details = control->pickerDetails();
        // A target that names no channel or layer gets the current ones, set just above.
        opening.channel = details.channel.value_or(opening.channel);
        opening.layer = details.layer.value_or(opening.layer);
        // The range, value and text are also kept in the combo's own fields, beyond this opening
        // record.
        opening.min = MinX = control->pickerMin();
        opening.max = MaxX = control->pickerMax();
        opening.value = OldValue = control->pickerValue();
        opening.valueText = Caption = control->pickerValueText();
        opening.domain = details.domain;
        opening.mixP = details.mixP;
        opening.dbOn = details.dbOn;
        opening.param = details.param;
        opening.dBt = details.dBt;
    }
    return builder(opening, rows);
}

bool CntComboCore::put(std::int64_t value) {
    PickerTarget* control = target();
    if (!control) return false;
    control->PutValue(value);
    return true;
}

// ---- by descriptor

bool Cnt_ComboCore::open(DescriptorRef descriptor, int channel, int layer, std::int64_t value) {
    // Held while the fields and rows are being replaced, and released below whether or not a list
    // was built.
    BlockMe = true;
    STSC = std::move(descriptor);
    xChan = channel;
    xLay = layer;
    OldValue = value;
    startOpening();
    const StSVirPRGCont* control = STSC ? STSC() : nullptr;
    bool built = false;
    if (control) {
        MinX = control->Min;
        MaxX = control->Max;
        xIndex = control->xIndex;
        Caption = control->ValueLabel;
        // A domain without a builder leaves the rows empty and the answer false.
        if (const DomainListBuilder builder = PickerLists::builderForDomain(control->DomainType)) {
            built = builder(*control, channel, layer, rows);
        }
    }
    BlockMe = false;
    return built;
}

bool Cnt_ComboCore::put(std::int64_t value) {
    StSVirPRGCont* control = STSC ? STSC() : nullptr;
    if (!control) return false;
    // A value such as 3000000000 does not fit an int and is dropped here, since the cast would
    // change it into another number. The answer is still true, because it only tells that the
    // descriptor exists.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        control->PutValue(xChan, xLay, static_cast<int>(value));  // the descriptor checks its own range
    }
    return true;
}
