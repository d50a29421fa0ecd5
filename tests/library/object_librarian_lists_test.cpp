// The object librarian's lists and container logic without a screen: which ids each display mode
// lists, the headings and captions per kind, the mode button's cycle, the set-up that happens once,
// the write-to button's hover texts and the grids' height.

#include "library/object_librarian_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/data/byte_buffer.h"
#include "support/recording_object_grid.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

// Object bytes: the name in a 20-byte field filled with zero bytes, then `body` bytes.
ByteBuffer namedBytes(const std::string& name, std::size_t body = 10) {
    // The resize also cuts a name longer than 20 bytes, so the body starts at offset 20 whatever
    // the name.
    std::string data = name;
    data.resize(20, '\0');
    return ByteBuffer::fromString(data + std::string(body, 'x'));
}

// Runs a container against recording grids, so a test can read the ids, rows and heading the
// container handed over. The store is reached through the global edit state, which holds a plain
// pointer: it is set before each test and cleared before the store is destroyed.
class ObjectLibrarianLists : public ::testing::Test {
protected:
    void SetUp() override { editState().ZR5OBJ = store.get(); }
    void TearDown() override { editState().ZR5OBJ = nullptr; }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    test_support::RecordingObjectGrid bankGrid;
    test_support::RecordingObjectGrid bufferGrid;
    // The container is given both grids, so they are declared before it and outlive it. The first
    // is the bank side (BN), the second the buffer side (LB).
    ObjectLibrarian::Container pane{bankGrid, bufferGrid};
};

TEST_F(ObjectLibrarianLists, EachPressShowsTheNextModeAndTheButtonNamesTheOneAfter) {
    store->KeyMap.write(test_seam::key, 3).CopyFrom(namedBytes("Zeta"));
    store->KeyMap.write(test_seam::key, 7).CopyFrom(namedBytes("alpha"));
    store->KeyMap.write(test_seam::key, 9).CopyFrom(namedBytes("Mid"));
    store->KeyMap.write(test_seam::key, 12).CopyFrom(namedBytes("Alpha"));  // the same name as 7 but for its case
    store->KeyMap.write(test_seam::key, 2560).CopyFrom(namedBytes("Last"));
    store->KeyMap.write(test_seam::key, 2561).CopyFrom(namedBytes("Beyond"));  // above the lists' ids
    store->KeyMap.write(test_seam::key, 0).CopyFrom(namedBytes("Zero"));
    // Kind 133 makes the pane read the KeyMap array filled above.
    pane.InitializeLib(133);

    struct Step {
        int mode;
        std::vector<int> ids;
        int rows;
        std::string heading;
        std::string button;
        int next;
    };
    // The steps run in order, since each press uses the mode the one before it left: 0, 1, 2 and
    // back to 0. The 0 at the front of a list is a filler and not the object "Zero", so six
    // entries make 5 rows. Sorting ignores case and puts equal names in id order, 7 before 12. In
    // the All mode the list stays empty and the grid simply counts 2560 rows.
    const Step steps[] = {
        {1, {0, 3, 7, 9, 12, 2560}, 5, "Key Maps - Found:", "A...Z", 1},
        {1, {0, 7, 12, 2560, 9, 3}, 5, "Key Maps - Sorted A...Z:", "All", 2},
        {0, {}, 2560, "Key Maps - All:", "Found", 0},
        {1, {0, 3, 7, 9, 12, 2560}, 5, "Key Maps - Found:", "A...Z", 1},
    };
    for (const Step& step : steps) {
        // Set again in each round, so that the reset to 0 is seen for every mode.
        pane.Cur_obj_Bn = 9;
        pane.GridShowType_BN(pane.bank.GridMode);
        EXPECT_EQ(bankGrid.mode, step.mode) << step.heading;
        EXPECT_EQ(bankGrid.ids, step.ids) << step.heading;
        EXPECT_EQ(bankGrid.rows, step.rows) << step.heading;
        EXPECT_EQ(bankGrid.heading, step.heading);
        EXPECT_EQ(pane.bank.modeCaption, step.button) << step.heading;
        EXPECT_EQ(pane.bank.GridMode, step.next) << step.heading;
        EXPECT_EQ(pane.Cur_obj_Bn, 0) << "a redisplay of the bank clears its chosen id";
    }

    // 99 shows A...Z too; a type outside the table changes nothing but the bank's chosen id.
    pane.GridShowType_BN(99);
    EXPECT_EQ(bankGrid.heading, "Key Maps - Sorted A...Z:");
    // A marker text, because a rewrite of the same heading would otherwise go unnoticed.
    bankGrid.heading = "untouched";
    pane.Cur_obj_Bn = 9;
    pane.GridShowType_BN(5);
    EXPECT_EQ(bankGrid.heading, "untouched");
    // Still the caption left by the call with 99, as type 5 does not touch it.
    EXPECT_EQ(pane.bank.modeCaption, "All");
    EXPECT_EQ(pane.Cur_obj_Bn, 0);

    // The buffer side reads its own store (empty here) and keeps its chosen id.
    pane.Cur_obj_Lb = 4;
    pane.GridShowType_LB(0);
    // Even an empty store gives the leading 0, which counts as no row.
    EXPECT_EQ(bufferGrid.ids, std::vector<int>{0});
    EXPECT_EQ(bufferGrid.rows, 0);
    EXPECT_EQ(bufferGrid.heading, "Key Maps - Found:");
    EXPECT_EQ(pane.Cur_obj_Lb, 4);
}

TEST_F(ObjectLibrarianLists, HeadingsAndCellsPerKind) {
    struct Case {
        int kind;
        const char* foundHeading;  // "" for a kind the pane has no caption word for
        bool captions;
        bool listed;
    };
    // Captions and listing are independent: 138 and 155 list their object but show blank cells,
    // 149 lists nothing, and 151 has no heading word and still lists one row.
    const Case cases[] = {
        {103, "Intonation Table  - Found:", true, true},  // two blanks: the word ends with one
        {112, " Songs and Riffs - Found:", true, true},
        {133, "Key Maps - Found:", true, true},
        {156, "FX Chains - Found:", true, true},
        {158, "Samples - Found:", true, true},
        {163, "Shifts Patterns - Found:", true, true},
        {164, "Velocity Patterns - Found:", true, true},
        {138, "Programs - Found:", false, true},
        {155, "Setups - Found:", false, true},
        {149, "Algs - Found:", false, false},
        {151, " - Found:", false, true},
    };
    for (const Case& c : cases) {
        ZR5Class objects;
        const ByteBuffer bytes = namedBytes("Name " + std::to_string(c.kind), 400);
        // The arrays differ in cell type from kind to kind, so a generic lambda writes the same
        // bytes to id 5 of whichever one the code selects. The code must be a known kind, since
        // the lookup result is dereferenced unchecked.
        visitArray(objects, *ObjectKinds::kindOfObjectCode(c.kind),
                   [&](auto& cells) { (void)cells.write(test_seam::key, 5).CopyFrom(bytes); });
        test_support::RecordingObjectGrid bank, buffer;
        // A new container for each kind, because InitializeLib takes effect only once per
        // container.
        ObjectLibrarian::Container kindPane(bank, buffer);
        editState().ZR5OBJ = &objects;
        kindPane.InitializeLib(c.kind);
        kindPane.GridShowType_BN(0);
        EXPECT_EQ(bank.heading, c.foundHeading) << c.kind;
        EXPECT_EQ(bank.rows, c.listed ? 1 : 0) << c.kind;
        EXPECT_EQ(kindPane.GetCaption_BN(5, 0), c.captions ? "5" : "") << c.kind;
        EXPECT_EQ(kindPane.GetCaption_BN(5, 1), c.captions ? "Name " + std::to_string(c.kind) : "") << c.kind;
        EXPECT_EQ(kindPane.GetCaption_BN(5, 2), "") << c.kind;
        // Id 6 was never written: column 1 is blank for it, while column 0 still shows the number,
        // as that comes from the id alone.
        EXPECT_EQ(kindPane.GetCaption_BN(6, 1), "") << c.kind << ": an absent object has no name";
        EXPECT_EQ(kindPane.GetCaption_BN(6, 0), c.captions ? "6" : "") << c.kind;
    }
    // The store of each round ends with the round, so the global pointer goes back to the
    // fixture's own.
    editState().ZR5OBJ = store.get();
}

TEST_F(ObjectLibrarianLists, ASongCountsAsSoonAsItHoldsData) {
    // A single byte, far short of the 20-byte name field, is enough for a song to be listed.
    store->Song.write(test_seam::key, 4).CopyFrom(ByteBuffer::fromString("x"));
    pane.InitializeLib(112);
    pane.GridShowType_BN(0);
    EXPECT_EQ(bankGrid.ids, (std::vector<int>{0, 4}));
}

TEST_F(ObjectLibrarianLists, OnlyTheFirstSetUpCounts) {
    pane.InitializeLib(164);
    // This second call is ignored: type, file type and label all stay those of kind 164.
    pane.InitializeLib(133);
    EXPECT_EQ(pane.TypeObj, 164);
    EXPECT_EQ(pane.TypeOfFile, 20);
    EXPECT_EQ(pane.bLab, "ZR5N Velocity Patterns Bank");

    test_support::RecordingObjectGrid a, b;
    ObjectLibrarian::Container songs(a, b);
    songs.InitializeLib(112);
    EXPECT_EQ(songs.bLab, "ZR5N  Songs and Riffs Bank");
    ObjectLibrarian::Container unknown(a, b);
    // An unknown kind is accepted with file type 0 and an empty word, which leaves two blanks in
    // the label. The songs label has two blanks because its word begins with one.
    unknown.InitializeLib(77);
    EXPECT_EQ(unknown.TypeOfFile, 0);
    EXPECT_EQ(unknown.bLab, "ZR5N  Bank");
}

TEST_F(ObjectLibrarianLists, TheWriteToButtonsHoverTextSaysWhatIsMissingOrWhatWillBeWritten) {
    store->KeyMap.write(test_seam::key, 1500).CopyFrom(namedBytes("  Target  "));
    pane.InitializeLib(133);
    struct Case {
        int source;
        int destination;
        std::string text;
    };
    // The buffer is empty, so a chosen buffer id names an empty source.
    const Case cases[] = {
        {0, 1500, "Select source from the Buffer Bank"},
        {3, 0, "Select destination from the ZR5N Key Maps Bank"},
        {3, 1500, "Selected source is empty"},
    };
    for (const Case& c : cases) {
        // Id 0 means nothing is chosen. A missing source is reported first, then a missing
        // destination, and only then is the source looked up and found empty.
        pane.Cur_obj_Lb = c.source;
        pane.Cur_obj_Bn = c.destination;
        EXPECT_EQ(pane.HoverText(), c.text);
    }
}

TEST(ObjectLibrarianGridHeight, WholeRowsOfTwentyAndFourMore) {
    struct Case {
        int paneHeight;
        int grid;
    };
    // All five heights fit one rule: take off 94, keep whole twenties, add 4. So 465 leaves 371,
    // which is 18 rows or 360, and gives 364. The first row appears between 113 and 114, and a
    // pane too low for any row still gets 4.
    for (const Case& c : {Case{465, 364}, Case{120, 24}, Case{80, 4}, Case{113, 4}, Case{114, 24}}) {
        EXPECT_EQ(ObjectLibrarian::gridHeightFor(c.paneHeight), c.grid) << c.paneHeight;
    }
}

}  // namespace
