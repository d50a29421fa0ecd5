#pragma once
// The parts the two SysEx builder windows (the request builder SOR and the command builder SORC)
// build alike: their window flags, a field row's bold label with its editable combo box, the four
// hidden labels, and a field's rows in and selected row out. Each window keeps its own table of
// rows and its own places.

#include <QRect>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace Devtools::SysexBuilderParts {

// A title bar with close and minimise buttons, no maximise button.
inline constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;

// A field row: its combo box and label names and the label's text.
struct FieldRow {
    const char* field;
    const char* label;
    const char* text;
};

// The column of field rows a window lays out: the labels from `labelLeft`, `labelWidth` wide; the
// boxes from `fieldLeft`, `narrow` wide or, for a wide field, two and a half times that; the first
// row at `top`, each next one `rowStep` lower, each `rowHeight` high.
struct FieldColumn {
    int labelLeft;
    int labelWidth;
    int fieldLeft;
    int narrow;
    int top;
    int rowStep;
    int rowHeight;

    constexpr int wide() const { return narrow * 5 / 2; }
    constexpr int rowTop(int row) const { return top + rowStep * row; }
};

// Adds `field`'s bold label and its combo box to `window` on row `row` of `column`: editable, a
// typed text adding no row, and empty. Gives the box.
QComboBox* addField(QWidget& window, const FieldColumn& column, int row, const FieldRow& field, bool wide);

// Adds the hidden labels "Message Sent:", "-", "Message Received:", "-" (StaticText9 to
// StaticText12) in a line, the first at `first` and each next one `step` pixels to the right;
// nothing shows or changes them.
void addHiddenLabels(QWidget& window, QRect first, int step);

QStringList texts(const std::vector<std::string>& rows);

// Fills a field with rows and selects none.
void fill(QComboBox& box, const std::vector<std::string>& rows);

// The field's selected row, none when it has no row selected.
std::optional<int> selectedRow(const QComboBox* box);

}  // namespace Devtools::SysexBuilderParts
