/*
 * Keeps the two latest dumps in alternating slots, renders each as text rows and compares them
 * byte by byte. Both entry points first go through fill, which replaces one slot and turns trig to
 * the other, and then through differences, whose offsets drive the row selection and the stat or
 * title text.
 */
#include "devtools/byte_viewer_model.h"

#include <algorithm>
#include <cstdio>

namespace Devtools {

std::string byteViewerRow(std::size_t offset, std::uint8_t byte) {
    char row[40];
    std::snprintf(row, sizeof row, "%05zu =  %u", offset, static_cast<unsigned>(byte));
    return row;
}

void ByteViewerModel::fill(const platform::ByteBuffer& block) {
    const auto slot = static_cast<std::size_t>(trig);
    D[slot] = block;
    ByteViewerList& list = ListB[slot];
    list.rows.clear();
    list.selected.reset();
    // The count goes up even when the new dump equals the old one; a window compares it with the
    // count it last showed to decide whether to rebuild its list.
    ++list.filled;
    for (std::size_t i = 0; i < block.size(); ++i) list.rows.push_back(byteViewerRow(i, block.u8(i)));
    trig = trig == 0 ? 1 : 0;
}

std::vector<std::size_t> ByteViewerModel::differences(std::size_t newestSize) const {
    std::vector<std::size_t> offsets;
    if (!D[0] || !D[1]) return offsets;
    const std::size_t end = std::min({newestSize, D[0]->size(), D[1]->size()});
    for (std::size_t i = 0; i < end; ++i) {
        if (D[0]->u8(i) != D[1]->u8(i)) offsets.push_back(i);
    }
    return offsets;
}

void ByteViewerModel::selectBoth(std::optional<int> row) {
    for (ByteViewerList& list : ListB) {
        // A row past the end of one list clears the selection there while the longer list still
        // selects it.
        const bool inList = row && *row >= 0 && *row < static_cast<int>(list.rows.size());
        list.selected = inList ? row : std::nullopt;
    }
}

void ByteViewerModel::ShowMB(const platform::ByteBuffer& block) {
    fill(block);
    stat.clear();
    for (const std::size_t i : differences(block.size())) {
        // Each pass replaces the previous selection, so the last difference stays selected:
        // offsets 3 and 7 give the stat " 3 7" with row 7 selected.
        selectBoth(static_cast<int>(i));
        stat += " " + std::to_string(i);
    }
}

void ByteViewerModel::ShowBT(const std::vector<std::int64_t>& values) {
    platform::ByteBuffer block(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) block.setU8(i, static_cast<std::uint8_t>(values[i] & 0xFF));
    fill(block);
    showWanted = true;
    title.clear();
    const std::vector<std::size_t> offsets = differences(block.size());
    // Equal dumps, or a first dump with nothing to compare, leave the title empty.
    if (offsets.empty()) return;
    selectBoth(static_cast<int>(offsets.front()));
    title = std::to_string(offsets.front());
}

void ByteViewerModel::ScrollBar1_MouseDown() {
    // With an empty left list the size less one would be -1, so the maximum is held at 0.
    scrollMaximum = std::max(0, static_cast<int>(ListB[0].rows.size()) - 1);
}

void ByteViewerModel::ScrollBar1_ValueChanged(int value) { selectBoth(value); }

}  // namespace Devtools
