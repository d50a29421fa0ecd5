#pragma once
// The rows of a window's grid as it last painted them, read as the grid's canvas paints them: a paint
// (followed as in paint_follower.h) whose region covers a row's whole slot painted the texts the
// grid's host gives then. What the window shows is this, not what its host or the store would give
// now, so a text the window keeps (a caption cached, a row not painted again after its value
// changed) shows as stale.

#include <QRect>
#include <QRegion>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model_check/paint_follower.h"
#include "widgets/grid/sts_grid_control.h"

namespace model_check {

// A grid's row as it was painted: the value it stood for and its texts, by column.
struct PaintedRow {
    int value = -1;
    std::vector<std::string> texts;
};

class PaintedGrid final : public PaintFollower<Widgets::StsGridControl> {
public:
    explicit PaintedGrid(int columns) : columns_(columns) {}
    int columns() const { return columns_; }

    std::map<int, PaintedRow> rows;

    // The row indices the grid shows now: the slots from its top row down to its height.
    std::vector<int> visibleRows() const {
        const Widgets::GridModel& m = widget->model();
        std::vector<int> out;
        for (int slot = 0; slot <= m.lastSlot(m.Height - 1) && m.indexTop() + slot < m.getRows() &&
                           m.HeadHeight + slot * m.RowHeight < m.Height;
             ++slot)
            out.push_back(m.indexTop() + slot);
        return out;
    }

protected:
    void painted(const QRegion& region) override {
        const Widgets::GridModel& m = widget->model();
        for (int row : visibleRows()) {
            const int slot = row - m.indexTop();
            const QRect place(0, m.HeadHeight + slot * m.RowHeight, std::max(m.Width - Widgets::GridModel::kStripRight, 1),
                              m.RowHeight);
            const QRect shownPart = place.intersected(widget->rect());  // the last slot may be cut
            if (!covers(region, shownPart)) continue;
            const int value = m.rowValue(row);
            PaintedRow read{value, {}};
            for (int column = 0; column < columns_; ++column)
                read.texts.push_back(widget->host()->GetCaption(value, column).toStdString());
            rows[row] = read;
        }
    }
    void forgetPainted() override { rows.clear(); }

private:
    int columns_;
};

// The first row the grid shows now that was not painted again since it came to stand for another
// value, or whose painted texts differ from what the grid's host gives now, in words that name the
// grid and what the host reads (`holder`); nothing when the screen shows what the host gives.
inline std::optional<std::string> firstPaintedOtherwise(const PaintedGrid& painted, const std::string& grid,
                                                        const std::string& holder) {
    for (int row : painted.visibleRows()) {
        const auto at = painted.rows.find(row);
        const int value = painted.widget->model().rowValue(row);
        if (at == painted.rows.end() || at->second.value != value)
            return grid + " row " + std::to_string(row) + " stands for " + std::to_string(value) + " but was not painted again";
        for (int column = 0; column < painted.columns(); ++column) {
            const std::string held = painted.widget->host()->GetCaption(value, column).toStdString();
            const std::string& shown = at->second.texts[static_cast<std::size_t>(column)];
            if (shown != held)
                return grid + " row " + std::to_string(row) + " (" + std::to_string(value) + ") column " +
                       std::to_string(column) + " shows \"" + shown + "\" against \"" + held + "\" in " + holder;
        }
    }
    return std::nullopt;
}

}  // namespace model_check
