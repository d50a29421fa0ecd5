#pragma once
// The read-only dependency tables of an all-data image: every program with the effect chains and
// user algorithms it uses, or every Multi with its zones' programs and theirs, one row per line of
// the image's dependency listing, in listing order. Column 0 counts the rows from 1; a Multi line
// fills columns 1 and 2, a program line 3 and 4, a chain line 5 and 6 (id, name), an algorithm line
// column 7 (its id). The table takes the place of the dependency list until the object list or an
// object's dependency list is shown again.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "loaders/arrangement/loader_view_state.h"
#include "platform/dialogs/problem.h"

class PBarClass;
class ZR5Class;

namespace LoaderDependencyTables {

inline constexpr std::array<std::string_view, LoaderView::DependencyTable::kColumns> kHeadings{
    "No.", "ID", "Setups", "ID", "Programs", "ID", "FX Chains", "ID", "Algs", "ID", "Keymaps", "ID", "Samples"};
// The column widths of each table; the programs table hides the two Multi columns.
inline constexpr std::string_view kProgramWidths = "35, 0,0, 35,120, 60,120, 35,40, 35,120, 35,120";
inline constexpr std::string_view kMultiWidths = "35, 35,120, 35,120, 40,120, 35,40,35,120,35,120";

// A column-widths list as pixels, one per comma-separated entry (an empty entry is 0).
std::vector<int> ColumnWidths(std::string_view list);
// The table rows of a listing.
std::vector<LoaderView::DependencyTable::Row> TableRows(const std::vector<std::string>& lines);

// The two menu actions: the dependency view's list, displays and buttons are hidden, and the table
// is filled anew from the image's listing (the bar shows the walk) and shown. Answers what the
// listing skipped (ids beyond the image), for the window to tell.
platform::Outcome _DisplayProgramsDependencies_Action(LoaderView::State& state, const ZR5Class& image,
                                                      PBarClass& bar);
platform::Outcome _DisplaySetupDependencies_Action(LoaderView::State& state, const ZR5Class& image, PBarClass& bar);

}  // namespace LoaderDependencyTables
