#pragma once
// The arrangement panels of the program and Multi loaders as data: the panel's size, where its
// dependency list and LCD display stand, the display's labels, the list's columns, and how the list
// follows the panel's height. Both panels share everything but the rows of the difference table.
// Positions are pixels from the panel's top-left corner.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "loaders/arrangement/loader_container_model.h"
#include "platform/data/rect.h"

namespace ArrangementPanel {

enum class Kind { Program, Multi };

using Rect = platform::Rect;

inline constexpr int kPanelWidth = 900;
inline constexpr int kPanelHeight = 340;

// One label of the LCD display, as the display adds it.
struct LcdLabel {
    int left = 0;
    int top = 0;
    int width = 0;  // kDisplaySize: the display's own width
    int height = 0;  // kDisplaySize: the display's own height
    bool centered = false;
    int fontSize = 0;
    bool bold = false;
    std::uint32_t colour = 0;  // 0xRRGGBB
};
inline constexpr int kDisplaySize = -1;

// What differs between the two panels.
struct Differences {
    std::string_view controlName;  // the panel's name in its window
    std::string_view hostWindow;
    Rect depList;
    Rect lcd;
    std::vector<LcdLabel> labels;
    int fileKind = 0;  // the file dialogs' kind of its arrangement files
    std::string_view noRecordText;  // told when a file holds no object of the panel's kind
};
const Differences& DifferencesOf(Kind kind);

// The dependency list: six columns, their headings (the first ends in a blank) and widths.
inline constexpr int kColumns = 6;
inline constexpr std::array<std::string_view, kColumns> kHeadings{"Send ", "Kind", "Curr ID", "New ID", "Object",
                                                                   "Data - Reload"};
inline constexpr std::array<int, kColumns> kColumnWidths{50, 60, 50, 50, 200, 100};
inline constexpr int kRowHeight = 20;
// The columns a filled list centres; after a fill from the store column 0 is right-aligned too.
inline constexpr std::array<int, 3> kCentredColumns{2, 3, 5};

// The list's place in a panel `panelHeight` high: it ends 5 pixels above the panel's bottom edge;
// its width and everything else stay as designed.
Rect ResizeMe(Kind kind, int panelHeight);

// The background of row `row` (from 0): the stripes of the all-data loader's dependency list,
// light blue on even rows, white on odd ones.
using LoaderContainer::kEvenRow;
using LoaderContainer::kOddRow;
using LoaderContainer::RowTint;

}  // namespace ArrangementPanel
