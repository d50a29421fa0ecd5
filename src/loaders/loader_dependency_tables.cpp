/*
 * Turns the text lines of an image's dependency listing into the rows and column widths of the
 * read-only table. Both menu actions have the listing made and pass it to fill(), which hides the
 * rest of the dependency view, puts in rows and widths together and hands back what was skipped.
 * Only the view state changes here, so the widgets show the table after their next refresh.
 */
#include "loaders/loader_dependency_tables.h"

#include <charconv>

#include "editing/core/instrument/walk_progress.h"
#include "editing/files/dependency_listings.h"
#include "platform/data/text_case.h"

namespace LoaderDependencyTables {

namespace {

using LoaderView::DependencyTable;

// Characters from `from` (0-based) on, `count` of them (all to the end when count is npos); empty
// when the line is shorter.
std::string part(const std::string& line, std::size_t from, std::size_t count = std::string::npos) {
    // substr() throws when the start lies beyond the end, so a line that is too short is answered
    // with an empty text instead.
    return from < line.size() ? line.substr(from, count) : std::string();
}

// The line's first three characters in small letters.
std::string kindOf(const std::string& line) { return platform::lowered(std::string_view(line).substr(0, 3)); }

platform::Outcome fill(LoaderView::State& state, const Write_Module::DependencyListing& listing,
                       std::string_view widths) {
    // There is no arrangement until a Multi or a program has been opened. Only its list is hidden;
    // the arrangement itself is kept.
    if (state.SAX) state.SAX->DepList.visible = false;
    state.LCDp.visible = false;
    state.LCDs.visible = false;
    state.ButtonC = false;
    state.ButtonO = false;
    state.DisList.rows = TableRows(listing.lines);
    state.DisList.widths = ColumnWidths(widths);
    state.DisList.visible = true;
    return listing.skipped;
}

}  // namespace

std::vector<int> ColumnWidths(std::string_view list) {
    std::vector<int> widths;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        // The last entry has no comma behind it and runs to the end of the text.
        std::string_view entry = list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
        int width = 0;  // stays 0 for an empty entry
        (void)std::from_chars(entry.data(), entry.data() + entry.size(), width);
        widths.push_back(width);
        // The test comes after the push, so the last entry counts as well: "35, 0,0" gives 35, 0
        // and 0, and an empty text gives a single 0.
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return widths;
}

std::vector<DependencyTable::Row> TableRows(const std::vector<std::string>& lines) {
    std::vector<DependencyTable::Row> rows;
    rows.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        DependencyTable::Row& row = rows.emplace_back();
        // A line of an unknown kind still gets its numbered row, with the other columns left
        // empty.
        row[0] = std::to_string(i + 1);
        const std::string kind = kindOf(line);
        // "SET 0001 name": the id is characters 5 to 8 and the name from 10 on (1-based).
        const auto idAndName = [&](std::size_t idColumn) {
            // With idColumn 3, "PRG 0012 Piano" puts "0012" in column 3 and "Piano" in column 4; a
            // line that ends after the id leaves the name empty.
            row[idColumn] = part(line, 4, 4);
            row[idColumn + 1] = part(line, 9);
        };
        // The kind was put in small letters, so "SET" and "Alg" are both recognised however the
        // listing writes them.
        if (kind == "set") idAndName(1);
        else if (kind == "prg") idAndName(3);
        else if (kind == "fxc") idAndName(5);
        else if (kind == "alg") row[7] = part(line, 8, 4);  // "Alg ID# 1030"
    }
    return rows;
}

platform::Outcome _DisplayProgramsDependencies_Action(LoaderView::State& state, const ZR5Class& image,
                                                      PBarClass& bar) {
    // The listing is an argument, so it is complete before fill() hides or replaces anything in
    // the state.
    return fill(state, Write_Module::DisplayProgram_ALL_obj(image, bar), kProgramWidths);
}

platform::Outcome _DisplaySetupDependencies_Action(LoaderView::State& state, const ZR5Class& image, PBarClass& bar) {
    return fill(state, Write_Module::DisplaylSetup_ALL_obj(image, bar), kMultiWidths);
}

}  // namespace LoaderDependencyTables
