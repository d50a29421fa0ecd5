#pragma once
// Where the program librarian window's controls stand, its drag texts and what a drop does, and the
// small rules of its category column and grids. Positions are pixels from the content's top-left
// corner. No Qt here.

#include <string>
#include <string_view>
#include <vector>

#include "model/program/program_library.h"
#include "platform/data/rect.h"

namespace ProgramLibrarianLayout {

using Rect = platform::Rect;

inline constexpr int kWidth = 901;
inline constexpr int kHeight = 566;
inline constexpr int kMinWidth = 200;
inline constexpr int kMinHeight = 100;
inline constexpr int kMaxWidth = 1000;
inline constexpr int kMaxHeight = 3200;
inline constexpr const char* kTitle = "Program Manager";

// The category column: 21 name labels and 21 count labels, 20 pixels apart.
using Lib_Prg_Module::kCategories;
inline constexpr int kRowPitch = 20;
inline constexpr int kFirstRowTop = 46;
inline constexpr Rect CatNRect(int i) { return {405, kFirstRowTop + kRowPitch * i, 100, 15}; }
inline constexpr Rect CatNuRect(int i) { return {512, kFirstRowTop + kRowPitch * i, 40, 15}; }
inline constexpr Rect kCatArr{389, 49, 12, 11};
inline constexpr unsigned kCatNColour = 0xE2E2E2;
inline constexpr unsigned kCatNHoverColour = 0xFFFFFF;
inline constexpr unsigned kCatNuColour = 0xC0C0C0;
inline constexpr unsigned kBackground = 0x131316;

// The buttons in creation order, with caption and tooltip.
struct Button {
    std::string_view name;
    int index;  // member of the Libbut set, or -1
    Rect rect;
    std::string_view caption;
    std::string_view tooltip;
};
const std::vector<Button>& Buttons();

inline constexpr Rect kPRGGrid{6, 32, 310, 519};
inline constexpr Rect kLIBGrid{601, 32, 280, 519};
inline constexpr int kGridRowHeight = 20;
inline constexpr int kGridHeadHeight = 24;

// The height the grids are offered in a window of content height h (each keeps whole rows of it).
inline constexpr int GridOffer(int h) { return h - kPRGGrid.top - 5; }

// The marker's top while category i is on show.
inline constexpr int CatArrTop(int i) { return CatNRect(i).top + 4; }

// The row of the count column whose label spans y (top < y < top + 16), or -1 between rows.
int CountRowAt(int y);

// The count label text of a category holding n programs: "(n)", or "-" when it is empty.
std::string CountText(int n);

// The drag texts of the two grids (carried under the grid's private drag data type).
inline constexpr std::string_view kBankDrag = "Bank Preset";
inline constexpr std::string_view kLibDrag = "Lib Panel";

enum class DropTarget { BankGrid, LibraryGrid, Category };
enum class DropAction { None, LibToBank, BankToLib, BankToCat, LibToCat };
// What a drop of the dragged text on the target does.
DropAction ActionOfDrop(DropTarget target, std::string_view text);

// The grids' cell texts.
std::string BankCaption(int id, int column, const std::string& name, const std::string& category);
std::string LibraryCaption(int row, int column, const std::string& name);
// The library grid's column whose cells read "  SEND": a press there sends the row's program.
inline constexpr int kLibrarySendColumn = 2;

// The left edge of the rename bar of barWidth in a window of that width: centred, never left of 320.
int RenameBarLeft(int windowWidth, int barWidth);

// The bank chooser's items: long names of banks 0 to last, stopping at the first bank without a
// name; each item's tag is bank + 1. The bank button lists up to bank 32, the grid's heading to 13.
inline constexpr int kButtonChooserLast = 32;
inline constexpr int kHeadingChooserLast = 13;
struct ChooserItem {
    std::string text;
    int tag;
};
template <class Names>
std::vector<ChooserItem> BankChooser(int last, Names bankName) {
    std::vector<ChooserItem> items;
    for (int b = 0; b <= last; ++b) {
        std::string name = bankName(b);
        if (name.empty()) break;
        items.push_back({std::move(name), b + 1});
    }
    return items;
}

}  // namespace ProgramLibrarianLayout
