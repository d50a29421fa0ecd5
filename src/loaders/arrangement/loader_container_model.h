#pragma once
// The all-data loader's container without Qt: where its controls stand and how the lists follow a
// resize, the dependency list's columns and row tints, the kind chooser's rows, the options menu
// with its tags, and the saving of the shown Multi's arrangement text. Positions are pixels from the
// container's top-left corner.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loaders/arrangement/loader_view_state.h"
#include "loaders/arrangement/loader_window_model.h"
#include "loaders/load_all/load_choices.h"
#include "platform/data/rect.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace LoaderContainer {

using Rect = platform::Rect;

using LoaderWindow::kWidth;
inline constexpr int kHeight = 340;

inline constexpr Rect kSelectObj{8, 0, 261, 20};
inline constexpr Rect kListObj{8, 25, 261, 302};
inline constexpr Rect kLCDs{296, 0, 220, 20};
inline constexpr Rect kLCDp{296, 2, 293, 38};
inline constexpr Rect kButtonC{610, 11, 122, 18};
inline constexpr Rect kButtonO{667, 39, 65, 18};
inline constexpr Rect kSetLab{293, 42, 245, 15};
inline constexpr Rect kDependList{280, 58, 678, 266};
inline constexpr Rect kDisList{278, 7, 678, 323};

inline constexpr const char* kButtonCCaption = "Send Selected";
inline constexpr const char* kButtonOCaption = "Options";
inline constexpr const char* kSetLabText = "Object dependencies:";
inline constexpr unsigned kSetLabColour = 0xE6E6E6;
inline constexpr int kSetLabPoints = 11;
inline constexpr int kRowHeight = 20;
inline constexpr int kListObjPoints = 12;
inline constexpr int kListPoints = 11;

// The object list's three columns: 40 pixels, the rest, 60 pixels.
inline constexpr std::string_view kListObjWidths = "40,,60";
// The dependency list's six columns and their headings.
inline constexpr std::string_view kDependWidths = "40,50,50,50,190,40";
inline constexpr std::array<std::string_view, 6> kDependHeadings{"Send ", "Kind", "Curr ID", "New ID", "Object", " "};

// The pixel widths of a column list within a list `width` wide: an empty entry takes what the
// others leave (at least 0).
std::vector<int> ColumnPixels(std::string_view list, int width);

// The lists' sizes in a container of width w and height h; nothing moves, the object list keeps its
// width and the rest their sizes.
struct Lists {
    Rect ListObj;
    Rect DependList;
    Rect DisList;
};
Lists ResizeMe(int w, int h);

// The background of row `row` (from 0) of the dependency list and table: even rows tinted.
inline constexpr unsigned kEvenRow = 0xF1F6FE;
inline constexpr unsigned kOddRow = 0xFFFFFF;
inline constexpr unsigned RowTint(int row) { return row % 2 == 0 ? kEvenRow : kOddRow; }

// The options menu, and what its tags do.
using LoadChoices::OptionTag;
using LoadChoices::kClearNewIds;
using LoadChoices::kAssignEmpty;
using LoadChoices::kSelectAll;
using LoadChoices::kDeselectAll;
const std::vector<platform::MenuItem>& OptionsMenu();
// Runs the option of the tag chosen on the arrangement shown; none (the menu dismissed), another
// tag, or no arrangement changes nothing.
void RunOption(LoaderView::State& state, std::optional<int> tag);

// The Send box of a dependency-list row was toggled (column 0): the arrangement takes the new state
// for that row's tags. Another column, a row that is not there, or no arrangement changes nothing.
void DependList_CellAction(LoaderView::State& state, int row, int column, bool checked);

// Saves the arrangement text of the Multi shown (Multi mSetID): through the save dialog of the setup
// arrangement file type (".5stp") when asked to or when no path is given, else straight to the path.
// False, and nothing written, without an arrangement of a Multi or when the text cannot be rendered
// (with the renderer's problem); a cancelled dialog is false too. A file that cannot be written is
// answered as the problem.
struct SaveResult {
    bool saved = false;
    platform::Outcome outcome;
};
SaveResult Save_Setup_Arrangements(const LoaderView::State& state, bool showDialog, const std::string& path);

}  // namespace LoaderContainer
