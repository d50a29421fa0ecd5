// A grid that lists stored objects follows the store's announcement row by row: a change that keeps
// the order repaints only the visible rows of the objects announced, and one that moves a row hands
// the grid its new rows with the selected object still selected and the list in its place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/files/object_lists.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/events/event_loop.h"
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
        grid.RowAreaPaintRequest = [this] { ++rowAreaPaints; };
    }
    ~GridFollowTest() override {
        editState().ZR5OBJ = nullptr;
        platform::setEventLoop(nullptr);
    }
    void rename(int id, const std::string& name) {
        std::string bytes = name;
        bytes.resize(64, '\0');
        store.Program[id].CopyFrom(platform::ByteBuffer::fromString(bytes));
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
    int rowAreaPaints = 0;
    std::vector<int> repainted;
};

TEST_F(GridFollowTest, ARoundRepaintsOnlyTheRowsItChangedOrMovesThemWhereTheyBelong) {
    enum class Paint { Rows, RowArea, Whole };
    struct Case {
        const char* what;
        bool sorted;
        std::vector<std::pair<int, std::string>> renamed;  // an empty name empties the program
        std::vector<int> repainted;  // repainted alone, when no row moved
        Paint paint;  // rows moved: the row area alone while the count (the scroll strip) stays
    };
    // The grid shows rows 3 to 12 (ids 4 to 13 in either order), id 6 selected.
    const std::vector<Case> cases = {
        {"a shown row renamed in place, by name", true, {{6, "P06 Soft"}}, {2}, Paint::Rows},
        {"two shown rows, by id", false, {{5, "Zz"}, {13, "Aa"}}, {1, 9}, Paint::Rows},
        {"a row not shown", true, {{20, "P20b"}}, {}, Paint::Rows},
        {"a row renamed to the front, by name", true, {{20, "A Piano"}}, {}, Paint::RowArea},
        {"the selected row renamed past the end, by name", true, {{6, "Zz"}}, {}, Paint::RowArea},
        {"a shown row emptied, by id", false, {{9, ""}}, {}, Paint::Whole},
        {"a row not shown emptied, by name", true, {{25, ""}}, {}, Paint::Whole},
    };
    for (const Case& c : cases) {
        Widgets::ObjectGridAdapter adapter(grid);
        CommandModule::WorkList scratch;
        CommandModule::FillList_Object(ObjectKinds::kKindProgram, adapter, scratch, "", c.sorted);
        grid.setTopIndex_n(3, false);
        grid.SetValue(6, false);
        wholePaints = 0;
        rowAreaPaints = 0;
        repainted.clear();
        for (const auto& [id, name] : c.renamed) {
            if (name.empty()) {
                store.Program.clear(id);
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
        EXPECT_EQ(wholePaints, c.paint == Paint::Whole ? 1 : 0) << c.what;
        EXPECT_EQ(rowAreaPaints, c.paint == Paint::RowArea ? 1 : 0) << c.what;
        if (c.paint == Paint::Rows) {
            EXPECT_EQ(repainted, c.repainted) << c.what;
        }
        for (const auto& [id, name] : c.renamed) {
            rename(id, "P" + std::string(id < 10 ? "0" : "") + std::to_string(id));
        }
        loop.runPending();
    }
}

}  // namespace
