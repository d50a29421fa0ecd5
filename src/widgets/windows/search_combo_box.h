#pragma once
// Ties a bank panel's editable combo box to its search model: the box's picks and edited text go to
// the model, and the model's rows, visibility and empty text come back to the box.

class QComboBox;

namespace BankSearch {

class SearchComboModel;

// Connects the box's events to `model` (both outlive the connection's owner, the box).
void bindSearchCombo(QComboBox& box, SearchComboModel& model);
// Refills the box from the model without raising its events: rows, no selection, empty text, shown
// or hidden as the model says.
void syncSearchCombo(QComboBox& box, const SearchComboModel& model);

}  // namespace BankSearch
