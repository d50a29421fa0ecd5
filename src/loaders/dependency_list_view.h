#pragma once
// The dependency list of an arrangement as the loaders show it: one row per object, a Send box in
// column 0, the kind, the current and the new id centred, the name (bold on program rows) and the
// origin, rows striped light blue and white from the first. A heading press sorts nothing. A column
// is as wide as its widest entry, at least its design width; the name column gives back what the
// others grew where it has room to spare, and a list wider than its place scrolls sideways.
//
// The list only shows and tells: a Send box ticked or cleared (by a click anywhere in column 0, by
// the space key, or in code) raises CellAction; every click raises CellClick after the list's own
// handling, so a click in column 0 still toggles the box; the row selected raises RowSelected.
// Rows shown by showList raise nothing.

#include <QTableWidget>
#include <array>
#include <string_view>

#include "platform/data/rect.h"

namespace Arrangement {
struct DependencyList;
}

class DependencyListView : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int kColumns = 6;
    static constexpr int kRowHeight = 20;

    struct Design {
        std::array<int, kColumns> widths;
        std::array<std::string_view, kColumns> headings;
        int fontPixels = 0;                  // 0: the system font at its default size
        bool verticalBarAlways = false;      // else it shows only when the rows do not fit
        bool grid = true;
    };

    DependencyListView(QWidget* parent, const platform::Rect& at, const Design& design);

    // Shows the rows of `list` (none for nullptr) with their boxes, texts and tints; visibility is
    // the caller's.
    void showList(const Arrangement::DependencyList* list);
    // The Send boxes stand at the right edge of their cells (else at the left).
    void setSendBoxRight(bool right);
    bool sendBoxRight() const { return sendRight_; }

signals:
    void CellAction(int row, int column, bool ticked);
    void CellClick(int row, int column);
    void RowSelected(int row);

private:
    void applyWidths();

    std::array<int, kColumns> widths_;
    bool filling_ = false;
    bool sendRight_ = false;
};
