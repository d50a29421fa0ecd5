/*
 * Empties and refills list rows, dropping the selection with them, and stores a prepared search
 * over any earlier one.
 */
#include "access/roz_lists.h"

void VIMSListClass::DeleteAllRows() {
    rows.clear();
    ListIndex = -1;
}

void VIMSListClass::AddRow(const std::string& text) { rows.push_back(text); }

void VIMSListClass::ResetMe() {
    Visible = false;
    Mode.clear();
    DeleteAllRows();
}

void ROZSearchCombo::PREPARESEARCH(int a, const std::string& kind) { prepared = Request{a, kind}; }
