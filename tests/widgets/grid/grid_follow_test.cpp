// A grid that lists stored objects follows the store's announcement row by row: a change that keeps
// the order repaints only the visible rows of the objects announced, and one that moves a row hands
// the grid its new rows with the selected object still selected and the list in its place, and
// repaints the visible rows that now show another object (all of it when the row count changed).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/files/object_lists.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/events/event_loop.h"
#include "support/write_seam.h"
#include "widgets/grid/object_grid_adapter.h"

namespace {

class GridFollowTest : public ::testing::Test {
protected:
    static constexpr int kShownRows = 10;

    GridFollowTest() {
        platform::setEventLoop(&loop);
        editState().ZR5OBJ = &store;
        for (int id = 1; id <= 30; ++id) rename(id, "P" + std::string(id < 10 ? "0" : "") + std::to_string(id));
        loop.runPending();
        grid.HeadHeight = 24;
        grid.RowHeight = 20;
        grid.Width = 300;
        grid.Height = grid.HeadHeight + kShownRows * grid.RowHeight;
        grid.Initialize(40, 160, 100, 3);
        grid.PaintRequest = [this] { ++wholePaints; };
        grid.RowPaintRequest = [this](int slot) { repainted.push_back(slot); };
    }
    ~GridFollowTest() override {
        editState().ZR5OBJ = nullptr;
        platform::setEventLoop(nullptr);
    }
    void rename(int id, const std::string& name) {
        std::string bytes = name;
        bytes.resize(64, '\0');
        store.Program.write(test_seam::key, id).CopyFrom(platform::ByteBuffer::fromString(bytes));
    }
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (int row = 0; row < grid.getRows(); ++row) ids.push_back(grid.rowValue(row));
        return ids;
    }

    platform::ManualEventLoop loop;
    ZR5Class store;
    Widgets::GridModel grid;
    int wholePaints = 0;
    std::vector<int> repainted;
};

TEST_F(GridFollowTest, ARoundRepaintsOnlyTheRowsItChangedOrMovesThemWhereTheyBelong) {
    struct Case {
        const char* what;
        bool sorted;
        std::vector<std::pair<int, std::string>> renamed;  // an empty name empties the program
        std::set<int> repainted;  // the slots repainted alone, while the row count stays
        bool whole;               // the row count changed: the whole control, its scroll strip with it
    };
    // The grid shows rows 3 to 12 (ids 4 to 13 in either order), id 6 selected in slot 2.
    const std::vector<Case> cases = {
        {"a shown row renamed in place, by name", true, {{6, "P06 Soft"}}, {2}, false},
        {"two shown rows, by id", false, {{5, "Zz"}, {13, "Aa"}}, {1, 9}, false},
        {"a row not shown", true, {{20, "P20b"}}, {}, false},
        {"a shown row moved two places, by name", true, {{8, "P10b"}}, {4, 5, 6}, false},
        {"a row renamed to the front, by name", true, {{20, "A Piano"}}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
        {"the selected row renamed past the end, by name", true, {{6, "Zz"}}, {2, 3, 4, 5, 6, 7, 8, 9}, false},
        {"a row moved among rows not shown, by name", true, {{25, "P26b"}}, {}, false},
        {"a shown row emptied, by id", false, {{9, ""}}, {}, true},
        {"a row not shown emptied, by name", true, {{25, ""}}, {}, true},
    };
    for (const Case& c : cases) {
        Widgets::ObjectGridAdapter adapter(grid);
        CommandModule::WorkList scratch;
        CommandModule::FillList_Object(ObjectKinds::kKindProgram, adapter, scratch, "", c.sorted);
        grid.setTopIndex_n(3, false);
        grid.SetValue(6, false);
        wholePaints = 0;
        repainted.clear();
        for (const auto& [id, name] : c.renamed) {
            if (name.empty()) {
                store.Program.clear(test_seam::key, id);
            } else {
                rename(id, name);
            }
        }
        loop.runPending();
        const std::vector<int> fresh = [&] {
            std::vector<int> ids;
            for (const CommandModule::WorkRow& row : CommandModule::objectRows(ObjectKinds::kKindProgram, store, c.sorted)) {
                ids.push_back(row.id);
            }
            return ids;
        }();
        EXPECT_EQ(shownIds(), fresh) << c.what;
        EXPECT_EQ(grid.GetValue(), 6) << c.what << ": the selected program stays selected";
        EXPECT_EQ(grid.indexTop(), 3) << c.what << ": the list keeps its place";
        EXPECT_EQ(wholePaints, c.whole ? 1 : 0) << c.what;
        if (!c.whole) {
            EXPECT_EQ(std::set<int>(repainted.begin(), repainted.end()), c.repainted) << c.what;
        }
        for (const auto& [id, name] : c.renamed) {
            rename(id, "P" + std::string(id < 10 ? "0" : "") + std::to_string(id));
        }
        loop.runPending();
    }
}

}  // namespace
