/*
 * Keeps rows and selection together: a newly selected row is stored, spoken, then reported through
 * Changed, whose handler already sees the new index.
 */
#include "access/labels/roz_lists.h"

#include "model/speech/speech_module.h"

void VIMSListClass::DeleteAllRows() {
    rows.clear();
    // Reset directly, so selecting row 0 after a refill counts as new and is spoken.
    ListIndex = -1;
}

void VIMSListClass::AddRow(const std::string& text) { rows.push_back(text); }

void VIMSListClass::ResetMe() {
    Visible = false;
    Mode.clear();
    DeleteAllRows();
}

void VIMSListClass::SelectRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) row = -1;
    if (row == ListIndex) return;
    // Stored even while Blocked, so selecting the same row after unblocking stays silent.
    ListIndex = row;
    if (row < 0 || Blocked) return;
    Speech_Module::Talk(rows[static_cast<std::size_t>(row)]);
    if (Changed) Changed(*this);
}

void VIMSListClass::GotFocus() {
    if (ListIndex < 0 && !rows.empty()) SelectRow(0);
    // An empty text (no row) is never spoken.
    Speech_Module::Talk(SelectedText());
}

std::string VIMSListClass::SelectedText() const {
    if (ListIndex < 0 || ListIndex >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(ListIndex)];
}

int VIMSListClass::shownRows() const {
    // Rows {"A", "", "B", ""} give 3: inner empty rows still count.
    int shown = static_cast<int>(rows.size());
    while (shown > 0 && rows[static_cast<std::size_t>(shown - 1)].empty()) --shown;
    return shown;
}

void ROZSearchCombo::PREPARESEARCH(int a, const std::string& kind) { prepared = Request{a, kind}; }
