// A followed list takes a round's announced objects row by row: a changed object's row is written
// again in place, an added one put in its place, an emptied one taken out, a renamed one moved
// where its name sorts; every other row stays, and the rows equal the list's full fill.

#include "editing/files/followed_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/files/object_lists.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "support/write_seam.h"

namespace {

using CommandModule::FollowedRows;
using CommandModule::ListRule;
using CommandModule::WorkList;
using CommandModule::WorkRow;

// The objects a list sees: id -> name; a missing id has no object.
using Objects = std::map<int, std::string>;

ListRule ruleOver(const Objects& objects, bool byName) {
    ListRule rule;
    rule.byName = byName;
    rule.rowOf = [&objects](int id) -> std::optional<WorkRow> {
        const auto found = objects.find(id);
        if (found == objects.end()) return std::nullopt;
        return WorkRow{id, found->second};
    };
    return rule;
}

// The full fill: every object by ascending id, sorted by name as the object lists sort.
WorkList fullFill(const Objects& objects, bool byName) {
    WorkList rows;
    for (const auto& [id, name] : objects) rows.push_back({id, name});
    if (byName) CommandModule::SortByName(rows);
    return rows;
}

TEST(FollowedRows, TakesOnlyTheRowsOfTheObjectsAnnounced) {
    struct Case {
        const char* what;
        bool byName;
        std::map<int, std::optional<std::string>> change;  // none: the object emptied
        std::vector<int> rewritten;                         // positions, when nothing moved
        bool reordered;
    };
    // Start: 1 "cello", 2 "Alto", 3 "bass", 5 "Drum", 8 "alto" (by name: 2, 8, 3, 1, 5).
    const std::vector<Case> cases = {
        {"changed, by id", false, {{3, "bass"}}, {2}, false},
        {"changed, by name", true, {{3, "bass"}}, {2}, false},
        {"renamed in its place, by name", true, {{3, "Bassoon"}}, {2}, false},
        {"renamed in letter case only, by name", true, {{1, "CELLO"}}, {3}, false},
        {"renamed, by id: its row stays", false, {{5, "Accordion"}}, {3}, false},
        {"renamed to the front, by name", true, {{5, "Accordion"}}, {}, true},
        {"renamed to an equal name: after the lower id", true, {{1, "alto"}}, {}, true},
        {"added, by id", false, {{4, "Zither"}}, {}, true},
        {"added, by name", true, {{9, "Banjo"}}, {}, true},
        {"emptied, by name", true, {{2, std::nullopt}}, {}, true},
        {"an id announced that no list holds", true, {{7, std::nullopt}}, {}, false},
        {"several at once, by name", true, {{1, "Zither"}, {4, "Alto"}, {8, std::nullopt}, {3, "bass"}}, {}, true},
    };
    for (const Case& c : cases) {
        Objects objects{{1, "cello"}, {2, "Alto"}, {3, "bass"}, {5, "Drum"}, {8, "alto"}};
        FollowedRows list(ruleOver(objects, c.byName), fullFill(objects, c.byName));
        std::vector<int> announced;
        for (const auto& [id, name] : c.change) {
            if (name) {
                objects[id] = *name;
            } else {
                objects.erase(id);
            }
            announced.push_back(id);
        }
        announced.push_back(announced.front());  // an id announced twice is taken once
        const CommandModule::RowChanges changes = list.follow(announced);
        EXPECT_EQ(changes.reordered, c.reordered) << c.what;
        EXPECT_EQ(changes.rewritten, c.rewritten) << c.what;
        EXPECT_EQ(list.rows(), fullFill(objects, c.byName)) << c.what;
    }
}

TEST(FollowedRows, AListOfGivenIdsKeepsTheirOrderAmongEqualNames) {
    // The ids in the order a grid listed them; equal names keep that order, not the ids'.
    const std::vector<int> given{9, 4, 6};
    Objects objects{{9, "Pad"}, {4, "Pad"}, {6, "Bell"}};
    ListRule rule = ruleOver(objects, true);
    rule.rank = [given](int id) { return static_cast<long>(std::find(given.begin(), given.end(), id) - given.begin()); };
    FollowedRows list(rule, {{6, "Bell"}, {9, "Pad"}, {4, "Pad"}});
    objects[6] = "Pad";  // moves between the two, by its place in the given ids
    EXPECT_TRUE(list.follow({6}).reordered);
    EXPECT_EQ(list.ids(), (std::vector<int>{0, 9, 4, 6}));
}

// A grid that records the list it shows and takes the follow step the fill hands it.
struct FollowingGrid : CommandModule::ObjectGrid {
    void ChangeMode(int /*mode*/, const std::vector<int>& list, int /*n*/, const std::string& /*heading*/) override {
        ids = list;
        ++lists;
    }
    void Follows(int /*kind*/, Follow given) override { follow = std::move(given); }
    void ChangeRows(const std::vector<int>& list, int /*n*/, const std::string& /*heading*/) override {
        ids = list;
        ++changedRows;
    }
    void announce(const std::vector<int>& changed) {
        if (follow) follow(*this, changed);
    }
    std::vector<int> ids;
    Follow follow;
    int lists = 0;
    int changedRows = 0;
};

class FollowedFillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        editState().ZR5OBJ = store.get();
        put(1, "cello", 3);
        put(2, "Alto", 5);
        put(130, "bass", 3);
        put(2048, "Drum", 3);
    }
    void TearDown() override { editState().ZR5OBJ = nullptr; }
    // A program with the main category in byte 30.
    void put(int id, const std::string& name, int category) {
        std::string bytes = name;
        bytes.resize(20, '\0');
        bytes.resize(64, '\0');
        platform::ByteBuffer data = platform::ByteBuffer::fromString(bytes);
        data.setU8(30, static_cast<std::uint8_t>(category));
        store->Program.write(test_seam::key, id).CopyFrom(data);
    }
    // What the same fill makes afresh from the store.
    template <class Fill>
    std::vector<int> afresh(Fill fill) {
        FollowingGrid fresh;
        fill(fresh);
        return fresh.ids;
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    CommandModule::WorkList scratch;
};

TEST_F(FollowedFillsTest, ACategoryAndASortedListFollowTheStoreAsTheirFullFillWould) {
    const auto sorted = [this](CommandModule::ObjectGrid& grid) {
        CommandModule::FillList_Object(ObjectKinds::kKindProgram, grid, scratch, "Sorted A...Z:", true);
    };
    const auto category = [](CommandModule::ObjectGrid& grid) { CommandModule::FillList_Category(3, grid); };
    struct Step {
        const char* what;
        int id;
        const char* name;  // nullptr: emptied
        int category;
        bool moves;  // in either list
    };
    const std::vector<Step> steps = {
        {"renamed in place", 130, "Bassoon", 3, false},
        {"renamed to the front", 2048, "Accordion", 3, true},
        {"its category changed", 1, "cello", 4, true},
        {"added", 129, "Banjo", 3, true},
        {"emptied", 2, nullptr, 0, true},
    };
    for (const auto& fill : {std::function<void(CommandModule::ObjectGrid&)>(sorted),
                             std::function<void(CommandModule::ObjectGrid&)>(category)}) {
        FollowingGrid grid;
        fill(grid);
        for (const Step& step : steps) {
            if (step.name != nullptr) {
                put(step.id, step.name, step.category);
            } else {
                store->Program.clear(test_seam::key, step.id);
            }
            const int before = grid.changedRows;
            grid.announce({step.id});
            EXPECT_EQ(grid.ids, afresh(fill)) << step.what;
            if (!step.moves) {
                EXPECT_EQ(grid.changedRows, before) << step.what << ": no row moved";
            }
        }
        EXPECT_EQ(grid.lists, 1) << "the list is never made again whole";
    }
}

}  // namespace
