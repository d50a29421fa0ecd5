// The loader's object list: the present user objects of one kind of an all-data image, in id
// order, as list rows, counts and pop-up menu rows; factory objects and empty slots never appear.

#include "loaders/loader_object_list_model.h"

#include <string>
#include <vector>

#include "loaders/loader_fixture.h"
#include "support/write_seam.h"

namespace loader_object_list_test {
namespace {

using LoaderView::ObjectRow;
using loader_fixture::nameField;
using platform::ByteBuffer;

// One image serves every kind, with objects placed at the edges of what a list may show: names too
// short, exactly full or zero-padded, flagged factory objects, and low and high ids.
class LoaderObjectListTest : public ::testing::Test, public loader_fixture::LoaderImage {
protected:
    LoaderObjectListTest() {
        putProgram(1024, {.name = "Pad"});
        putProgram(1030, {.name = "Lead"});
        image->Program.write(test_seam::key, 1500).CopyFrom(ByteBuffer::fromString("short"));  // shorter than its name field
        putProgram(500, {.name = "Factory"});
        image->Program.write(test_seam::key, 500).ROM = true;  // the load flags every program below 1024
        // The name ends at its zero padding, so the row reads "Piano Split" and the bytes after
        // the 20-byte field stay out of it.
        image->Setup.write(test_seam::key, 1024).CopyFrom(ByteBuffer::fromString(nameField("Piano Split") + "zones"));
        // This name fills all 20 bytes and has no closing zero; a reader that looked for one would
        // run on into "zones".
        image->Setup.write(test_seam::key, 2048).CopyFrom(ByteBuffer::fromString("Twenty Characters!!!" + std::string("zones")));
        putChain(12, "Factory Hall", 'f');
        image->FXXChain.write(test_seam::key, 12).ROM = true;  // its bytes equal the factory chain 12
        putChain(2561, "Wide", 'w');
        putChain(7000, "Last", 'l');
        // Id 7 is listed although chain 12 is not: what hides an object is its factory flag, not a
        // low id.
        putAlg(7, 1);
        putAlg(2560, 2);
    }
};

TEST_F(LoaderObjectListTest, EachKindListsItsPresentUserObjectsInIdOrder) {
    struct Case {
        int kind;
        int code;
        std::vector<ObjectRow> rows;
        std::vector<std::string> menu;
    };
    // The chooser's row and the object code are two separate numberings for the same kind;
    // DisplayObj takes the first, the count and the pop-up menu take the second. Program 1500 is
    // present but has no readable name, so it still gets a row, and its menu text ends in the
    // blank after the id.
    const std::vector<Case> cases{
        {LoaderView::kMulti, 155, {{"1024", "Piano Split"}, {"2048", "Twenty Characters!!!"}},
         {"1024 Piano Split", "2048 Twenty Characters!!!"}},
        {LoaderView::kPrograms, 138, {{"1024", "Pad"}, {"1030", "Lead"}, {"1500", ""}},
         {"1024 Pad", "1030 Lead", "1500 "}},
        {LoaderView::kFXChains, 156, {{"2561", "Wide"}, {"7000", "Last"}}, {"2561 Wide", "7000 Last"}},
        {LoaderView::kAlgorithms, 149, {{"0007", "Alg 0007"}, {"2560", "Alg 2560"}},
         {"0007 Alg 0007", "2560 Alg 2560"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The same state is used for all four kinds, so each listing has to replace the rows of
        // the one before.
        LoaderObjectList::DisplayObj(state, *image, c.kind);
        EXPECT_EQ(state.ModeP, c.kind);
        EXPECT_EQ(state.ListObj, c.rows);
        EXPECT_EQ(LoaderObjectList::Display_NofO(*image, c.code), static_cast<int>(c.rows.size()));
        // The menu starts with an old entry, which shows that DisplayObjElse empties it before
        // filling it.
        std::vector<std::string> menu{"left from before"};
        LoaderObjectList::DisplayObjElse(*image, c.code, menu);
        EXPECT_EQ(menu, c.menu);
    }
}

TEST_F(LoaderObjectListTest, ListingHidesTheDependencyViewAndKeepsWhatWasOpened) {
    state.SAX = std::make_unique<SetupArrangeClass>();
    state.SAX->DepList.visible = true;
    state.DisList.visible = state.ButtonO = state.ButtonC = state.SetLab = true;
    state.LCDs.visible = state.LCDp.visible = true;
    state.mPrgId = 1030;
    LoaderObjectList::DisplayObj(state, *image, LoaderView::kFXChains);
    LoaderObjectList::DisplayObj(state, *image, LoaderView::kFXChains);
    EXPECT_EQ(state.ListObj.size(), 2u) << "listing twice gives the rows once";
    // The dependency list counts as hidden although its arrangement is kept, so what was opened
    // can outlast a new listing.
    EXPECT_FALSE(state.DependListShown() || state.DisList.visible || state.ButtonO || state.ButtonC ||
                 state.SetLab || state.LCDs.visible || state.LCDp.visible);
    EXPECT_TRUE(state.SAX) << "the arrangement stays";
    EXPECT_EQ(state.mPrgId, 1030);
}

TEST_F(LoaderObjectListTest, OtherKindsAndCodesGiveNothing) {
    LoaderObjectList::DisplayObj(state, *image, LoaderView::kPrograms);
    // The chooser has four rows, 0 to 3, so 4 is the first number past them.
    LoaderObjectList::DisplayObj(state, *image, 4);
    EXPECT_EQ(state.ModeP, LoaderView::kPrograms) << "an unknown chooser row changes nothing";
    EXPECT_EQ(state.ListObj.size(), 3u);
    EXPECT_EQ(LoaderObjectList::Display_NofO(*image, 133), 0);
    std::vector<std::string> menu{"old"};
    LoaderObjectList::DisplayObjElse(*image, 133, menu);
    // An unknown code still empties the menu, so no entries of an earlier kind are left to choose
    // from.
    EXPECT_TRUE(menu.empty());
}

// RowId and IdText are inverses for ids written with four digits: 7 becomes "0007" and is read
// back as 7. Text that is empty or does not start with a digit gives no id, rather than 0.
TEST(LoaderObjectRows, ARowIdIsReadBackFromItsDigits) {
    EXPECT_EQ(LoaderObjectList::RowId({"0007", ""}), 7);
    EXPECT_EQ(LoaderObjectList::RowId({"2048", ""}), 2048);
    EXPECT_EQ(LoaderObjectList::RowId({"", ""}), std::nullopt);
    EXPECT_EQ(LoaderObjectList::RowId({"x1", ""}), std::nullopt);
    EXPECT_EQ(LoaderObjectList::IdText(7), "0007");
    EXPECT_EQ(LoaderObjectList::IdText(7000), "7000");
}

}  // namespace
}  // namespace loader_object_list_test
