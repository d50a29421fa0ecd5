#include "access/roz_value_choosers.h"

#include "access/labels/roz_text.h"
#include "model/speech/speech_module.h"
#include "params/control/parameter_control.h"

// ---- shared

std::string ROZValueChooser::SelectedText() const {
    if (ListIndex < 0 || ListIndex >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(ListIndex)];
}

std::optional<int> ROZValueChooser::rowOfLabel(const std::string& text) const {
    if (text.empty()) return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (RozText::LabelEquals(rows[i], text)) return static_cast<int>(i);
    }
    return std::nullopt;
}

bool ROZValueChooser::fill(StSVirPRGCont& descriptor, int channel, int layerOrZone, int currentValue) {
    rows.clear();
    ListIndex = -1;
    StSVirPRGCont* shown = &descriptor;
    DescriptorRef ref = Source && Source() == shown ? Source : DescriptorRef([shown] { return shown; });
    if (!Combo.open(std::move(ref), channel, layerOrZone, currentValue)) return false;
    rows = Combo.rows.Capt;
    // Every row of the current value selects it in turn, so the last of them stays selected.
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (Combo.rows.ValInx[j] == currentValue) ListIndex = static_cast<int>(j);
    }
    return true;
}

// Applies the first row with the label, so that of two rows with one label the first wins and a
// label is never taken for a longer one that begins with it ("-1" is not "-12").
bool ROZValueChooser::applyLabel(const std::string& text) {
    const std::optional<int> row = rowOfLabel(text);
    if (!row) return false;
    return Combo.pickRow(*row).has_value();
}

void ROZValueChooser::redraw() const {
    if (Redraw) Redraw();
}

// ---- value list

void ROZValueList::Show_Me(StSVirPRGCont& descriptor, int channel, int layerOrZone, int currentValue) {
    DontTalk = true;
    const bool built = fill(descriptor, channel, layerOrZone, currentValue);
    DontTalk = false;
    if (built) Visible = true;
    redraw();
}

void ROZValueList::Event_Change(int row) {
    ListIndex = row >= 0 && row < static_cast<int>(rows.size()) ? row : -1;
    if (ListIndex < 0) return;
    const std::string text = SelectedText();
    applyLabel(text);
    if (!DontTalk) Speech_Module::Talk(text);
}

void ROZValueList::Event_GotFocus() const { Speech_Module::Talk(SelectedText()); }

// ---- value combo

void ROZValueCombo::Show_Me(StSVirPRGCont& descriptor, int channel, int layerOrZone, int currentValue) {
    const bool built = fill(descriptor, channel, layerOrZone, currentValue);
    Text = SelectedText();
    if (built) Visible = true;
    redraw();
}

void ROZValueCombo::Event_TextChanged(const std::string& text) {
    if (text == Text) return;  // a pick reports its text as well: it is applied once
    Text = text;
    const std::optional<int> row = FindSelected(text);
    if (!row) return;
    ListIndex = *row;
    Changed(*row);
    if (!DontTalk) Speech_Module::Talk(Text);
}

void ROZValueCombo::Event_Change(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    const std::string& label = rows[static_cast<std::size_t>(row)];
    if (row == ListIndex && Text == label) return;  // already applied when its text came in
    ListIndex = row;
    Text = label;
    Changed(row);
}

std::optional<int> ROZValueCombo::FindSelected(const std::string& text) {
    ListUBound = static_cast<int>(rows.size()) - 1;
    return rowOfLabel(text);
}

void ROZValueCombo::Changed(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    applyLabel(Text);
}
