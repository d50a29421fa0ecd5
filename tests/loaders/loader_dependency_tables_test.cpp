// The loader's dependency tables: a listing turned into 13-column rows with a running number, the
// column widths of each table, and the tables of a small image through its listings.

#include "loaders/loader_dependency_tables.h"

#include <string>
#include <vector>

#include "editing/core/instrument/walk_progress.h"
#include "loaders/loader_fixture.h"
#include "support/write_seam.h"

namespace loader_dependency_tables_test {
namespace {

using loader_fixture::LayerUse;
using Row = LoaderView::DependencyTable::Row;

// A row from its running number and the cells (column, text) it fills.
Row row(int number, std::vector<std::pair<int, std::string>> cells) {
    Row out;
    out[0] = std::to_string(number);
    for (auto& [column, text] : cells) out[static_cast<std::size_t>(column)] = text;
    return out;
}

TEST(LoaderDependencyTableRows, EachLineKindFillsItsColumns) {
    const std::vector<std::string> lines{"SET 1024 Split", "PRG 1030 Lead Synth", "FXC 7000 Hall",
                                         "Alg ID# 1025",   "prg 0007 small",      "KEY 0001 other", "PRG"};
    const std::vector<Row> expected{
        row(1, {{1, "1024"}, {2, "Split"}}), row(2, {{3, "1030"}, {4, "Lead Synth"}}),
        row(3, {{5, "7000"}, {6, "Hall"}}),  row(4, {{7, "1025"}}),
        row(5, {{3, "0007"}, {4, "small"}}), row(6, {}),
        row(7, {}),  // a short line keeps only its number
    };
    EXPECT_EQ(LoaderDependencyTables::TableRows(lines), expected);
}

TEST(LoaderDependencyTableRows, TheWidthListsGiveThirteenColumns) {
    EXPECT_EQ(LoaderDependencyTables::ColumnWidths(LoaderDependencyTables::kProgramWidths),
              (std::vector<int>{35, 0, 0, 35, 120, 60, 120, 35, 40, 35, 120, 35, 120}));
    EXPECT_EQ(LoaderDependencyTables::ColumnWidths(LoaderDependencyTables::kMultiWidths),
              (std::vector<int>{35, 35, 120, 35, 120, 40, 120, 35, 40, 35, 120, 35, 120}));
    EXPECT_EQ(LoaderDependencyTables::ColumnWidths("40,,60"), (std::vector<int>{40, 0, 60}));
}

class LoaderDependencyTables_Image : public ::testing::Test, public loader_fixture::LoaderImage {
protected:
    LoaderDependencyTables_Image() {
        // The insert chain is also layer 1's; three layers share algorithm 1025; chain 2561 is
        // listed (chains run to 7000); algorithm 1024 and chain 7001 are never listed.
        putProgram(1030, {.name = "Lead", .insert = 12, .aux1 = 2561, .aux2 = 7001,
                          .layers = {{.fxMode = 1, .chain = 12, .alg = 1025},
                                     {.fxMode = 0, .chain = 0, .alg = 1025},
                                     {.fxMode = 0, .chain = 0, .alg = 1025},
                                     {.fxMode = 0, .chain = 0, .alg = 1024}}});
        putChain(12, "Hall", 'h');
        image->FXXChain.write(test_seam::key, 12).ROM = true;  // listed like any other
        putChain(2561, "Wide", 'w');
        putAlg(1025, 3);
        putAlg(1024, 4);
        putProgram(1100, {.name = "Pad"});
        putMulti(1024, "Split", {1100, 1100, 1999});
        state.SAX = std::make_unique<SetupArrangeClass>();
        state.SAX->DepList.visible = true;
        state.LCDp.visible = state.ButtonC = state.ButtonO = true;
    }
    PBarClass bar;
};

TEST_F(LoaderDependencyTables_Image, TheProgramsTableListsEachProgramWithItsChainsAndAlgorithms) {
    EXPECT_TRUE(LoaderDependencyTables::_DisplayProgramsDependencies_Action(state, *image, bar));
    const std::vector<Row> expected{
        row(1, {{3, "1030"}, {4, "Lead"}}), row(2, {{5, "0012"}, {6, "Hall"}}), row(3, {{5, "2561"}, {6, "Wide"}}),
        row(4, {{5, "0012"}, {6, "Hall"}}), row(5, {{7, "1025"}}),              row(6, {{7, "1025"}}),
        row(7, {{7, "1025"}}),              row(8, {{3, "1100"}, {4, "Pad"}}),
    };
    EXPECT_EQ(state.DisList.rows, expected);
    EXPECT_EQ(state.DisList.widths, LoaderDependencyTables::ColumnWidths(LoaderDependencyTables::kProgramWidths));
    EXPECT_TRUE(state.DisList.visible);
    EXPECT_FALSE(state.DependListShown() || state.LCDp.visible || state.ButtonC || state.ButtonO);
}

TEST_F(LoaderDependencyTables_Image, TheMultiTableRepeatsAProgramUnderEachZone) {
    EXPECT_TRUE(LoaderDependencyTables::_DisplaySetupDependencies_Action(state, *image, bar));
    const std::vector<Row> expected{
        row(1, {{1, "1024"}, {2, "Split"}}),
        row(2, {{3, "1100"}, {4, "Pad"}}),
        row(3, {{3, "1100"}, {4, "Pad"}}),  // zone 3's program 1999 is not in the image: no row
    };
    EXPECT_EQ(state.DisList.rows, expected);
    EXPECT_EQ(state.DisList.widths, LoaderDependencyTables::ColumnWidths(LoaderDependencyTables::kMultiWidths));
}

TEST_F(LoaderDependencyTables_Image, AnImageWithoutMultisGivesNoRows) {
    image->Setup.write(test_seam::key, 1024).Constructor();
    EXPECT_TRUE(LoaderDependencyTables::_DisplaySetupDependencies_Action(state, *image, bar));
    EXPECT_TRUE(state.DisList.rows.empty());
    EXPECT_TRUE(state.DisList.visible);
}

}  // namespace
}  // namespace loader_dependency_tables_test
