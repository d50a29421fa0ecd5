/*
 * Creates the label and combo box widgets of the builder windows as children of the given window,
 * so the window owns and deletes them. Rows go in through fill and come back through selectedRow
 * as plain indices, so a list's order decides which number a choice stands for.
 */
#include "devtools/sysex/sysex_builder_window_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace Devtools::SysexBuilderParts {

namespace {

struct HiddenLabel {
    const char* name;
    const char* text;
};

constexpr HiddenLabel kHiddenLabels[] = {
    {"StaticText9", "Message Sent:"},
    {"StaticText10", "-"},
    {"StaticText11", "Message Received:"},
    {"StaticText12", "-"},
};

}  // namespace

QComboBox* addField(QWidget& window, const FieldColumn& column, int row, const FieldRow& field, bool wide) {
    const int top = column.rowTop(row);
    // Starts from the window's own font, so only the weight differs.
    QFont bold = window.font();
    bold.setBold(true);
    auto* label = new QLabel(field.text, &window);
    label->setObjectName(field.label);
    label->setFont(bold);
    label->setGeometry(column.labelLeft, top, column.labelWidth, column.rowHeight);
    auto* box = new QComboBox(&window);
    box->setObjectName(field.field);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setGeometry(column.fieldLeft, top, wide ? column.wide() : column.narrow, column.rowHeight);
    return box;
}

void addHiddenLabels(QWidget& window, QRect first, int step) {
    for (const HiddenLabel& hidden : kHiddenLabels) {
        auto* label = new QLabel(hidden.text, &window);
        label->setObjectName(hidden.name);
        label->setGeometry(first);
        // Hidden explicitly, since Qt would otherwise show the child together with its window.
        label->hide();
        first.translate(step, 0);
    }
}

QStringList texts(const std::vector<std::string>& rows) {
    QStringList list;
    for (const std::string& row : rows) list.push_back(QString::fromStdString(row));
    return list;
}

void fill(QComboBox& box, const std::vector<std::string>& rows) {
    box.addItems(texts(rows));
    // Qt selects the first item added to an empty combo box; without this reset an untouched field
    // would read as row 0.
    box.setCurrentIndex(-1);
}

std::optional<int> selectedRow(const QComboBox* box) {
    const int row = box->currentIndex();
    // Row 0 is a real choice, so only a negative index counts as none.
    return row < 0 ? std::nullopt : std::optional<int>(row);
}

}  // namespace Devtools::SysexBuilderParts
