#pragma once
// The controls the write dialogs build alike, and how they take the model's state without
// raising their change signals.

#include <QRect>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace WriteDialogWidgets {

QLabel* label(QWidget* parent, const char* text, QRect at);
// A text field; a length above 0 limits it to that many characters.
QLineEdit* lineEdit(QWidget* parent, QRect at, int length);
QPushButton* button(QWidget* parent, const char* text, QRect at);
// The 4-column list with column widths 60, 160, 100 and the rest, no heading, single selection,
// rows 16 pixels high.
QTreeWidget* bankList(QWidget* parent, QRect at);

// The combo box holds the entries (refilled only when they differ) with `index` selected (-1: none).
void fillCombo(QComboBox* combo, const std::vector<std::string>& entries, int index);
// The list's current row becomes `row` (-1: none), scrolled into view.
void selectRow(QTreeWidget* list, int row);
// The field shows the text, its cursor kept where the user left it when the text is the same.
void setText(QLineEdit* field, const std::string& text);

}  // namespace WriteDialogWidgets
