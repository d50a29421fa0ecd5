#pragma once
// What the master and effect byte viewers (DebMst, DebFX) do, without Qt: each dump handed to a
// viewer fills the next of its two slots in turn (left, right, left, ...) as rows "00012 =  247",
// and from the second dump on the two slots are compared offset by offset. ShowMB lists every
// differing offset in the `stat` line; ShowBT puts the first in the title and asks to be shown.
// The comparison walks the newest dump's offsets and ends where the shorter dump ends.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/byte_buffer.h"

namespace Devtools {

// One row of a viewer list: the offset in at least five digits, " =  " and the byte in decimal.
std::string byteViewerRow(std::size_t offset, std::uint8_t byte);

// One list of a viewer: its rows, the row selected, if any, and how many dumps it has been given.
struct ByteViewerList {
    std::vector<std::string> rows;
    std::optional<int> selected;
    unsigned filled = 0;
};

class ByteViewerModel {
public:
    explicit ByteViewerModel(std::string title) : title(std::move(title)) {}

    std::string title;
    std::string stat = "Untitled";
    int trig = 0;                                        // the slot the next dump fills
    std::array<std::optional<platform::ByteBuffer>, 2> D;  // the dumps of the left and right list
    std::array<ByteViewerList, 2> ListB;
    int scrollMaximum = 100;
    bool showWanted = false;  // set by ShowBT: the window shows itself and comes to the front

    void ShowMB(const platform::ByteBuffer& block);
    // Each value keeps its low eight bits (256 is 0, 300 is 44, -1 is 255).
    void ShowBT(const std::vector<std::int64_t>& values);
    // Before the scroll bar tracks a press its range becomes the rows of the left list.
    void ScrollBar1_MouseDown();
    // Selects the row of that index in both lists; a list without that row has none selected.
    void ScrollBar1_ValueChanged(int value);

private:
    void fill(const platform::ByteBuffer& block);
    // The offsets below the newest dump's size where the two slots differ, in order (none until
    // both slots hold a dump; none past the shorter one).
    std::vector<std::size_t> differences(std::size_t newestSize) const;
    void selectBoth(std::optional<int> row);
};

}  // namespace Devtools
