// The layer and zone rows of the spoken interface's program and setup edit pages: refills from the
// summaries, single-row rewrites, the header row, and lists without the page tag left alone.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "access/roz_class.h"
#include "access/roz_summary_lists.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "support/write_seam.h"

namespace {

using LzRows = std::vector<std::string>;

// Starts each test with channel 2 holding "Grand Piano" and setup 7 named "Jazz". The refills fall
// back on these names when they are given an empty one.
class LayerZoneLists : public ::testing::Test {
protected:
    void SetUp() override {
        // The edit programs have to be made before one can be renamed. The assertion guards the
        // dereference that follows.
        Program_Banks_Module::MakeEditPrograms();
        editState().CUR_CHANNEL = 2;
        ASSERT_NE(editState().ZR5EDIT[2], nullptr);
        editState().ZR5EDIT[2]->Rename(test_seam::key, "Grand Piano");
        editState().CUR_SetNo = 7;
        editState().ZR5SET.Rename(test_seam::key, "Jazz");
    }
    // Opens a page in tree list n the way the navigator does: rows, label and tag.
    void open(int n, const RozPage& rows, const std::string& tag) {
        VIMSListClass& list = engine.LBOX[static_cast<std::size_t>(n)];
        engine.Z_FILLLIST(list, rows, tag);
        // The fill sets rows and EditType but leaves the tag to the caller. Refills and single-row
        // rewrites look for this tag, so a list opened with an empty one is passed over.
        list.Mode = tag;
    }
    VIMSListClass& list(int n) { return engine.LBOX[static_cast<std::size_t>(n)]; }
    RozClass engine;
};

TEST_F(LayerZoneLists, LayerRefillWritesRowsAfterTheCommonPages) {
    open(1, {"Program Mode"}, "");
    open(2, engine.PRG_PROGRAMCOM(), "Edit Program");
    // A selected row and a leftover text are planted here, to show that the refill clears both.
    list(2).ListIndex = 5;
    list(2).rows[10] = "stale";
    // The last argument is the index of the last layer, not a count, so 2 gives three rows. The
    // empty first argument makes row 0 show the current program's name.
    engine.ADD_LAYERS("", {"Strings", "Brass", "Pad"}, 2);
    const LzRows& rows = list(2).rows;
    ASSERT_EQ(rows.size(), 37u);
    EXPECT_EQ((LzRows{rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6]}),
              (LzRows{"Grand Piano", "Program Common", "Program FX", "Program Controls", "Layer 1 Strings",
                      "Layer 2 Brass", "Layer 3 Pad"}));
    // This range includes row 10, where the stale text was. A refill blanks the unused rows and
    // keeps the page at its 37 rows.
    for (std::size_t r = 7; r < 37; ++r) EXPECT_EQ(rows[r], "") << "row " << r;
    EXPECT_EQ(list(2).Mode, "Edit Program");
    EXPECT_EQ(list(2).EditType, "Edit Program");
    EXPECT_EQ(list(2).ListIndex, -1);
    EXPECT_EQ(list(1).rows, (LzRows{"Program Mode"}));
}

TEST_F(LayerZoneLists, RefillEdgeCases) {
    open(3, engine.PRG_PROGRAMCOM(), "Edit Program");
    // An index of -1 means there are no layers, so rows 4 onward are blank. A name that is not
    // empty is used for row 0 in place of the program's own.
    engine.ADD_LAYERS("Other", {}, -1);
    EXPECT_EQ(list(3).rows[0], "Other");
    for (std::size_t r = 4; r < 37; ++r) EXPECT_EQ(list(3).rows[r], "") << "row " << r;

    // Layer 10 and the last slot: numbers without leading zeros; a short names array gives empty names.
    std::vector<std::string> names(32, "N");
    names[9] = "Ten";
    // Layer index i goes to row i + 4, below the name and the three page labels: 9 lands in row 13
    // and 31 in row 35. Row 36 stays blank.
    engine.ADD_LAYERS("", names, 31);
    EXPECT_EQ(list(3).rows[13], "Layer 10 Ten");
    EXPECT_EQ(list(3).rows[35], "Layer 32 N");
    EXPECT_EQ(list(3).rows[36], "");
    // The index asks for two layers but one name is supplied. The second row still appears, with
    // its number and an empty name, and the short array is not read past its end.
    engine.ADD_LAYERS("", {"A"}, 1);
    EXPECT_EQ(list(3).rows[4], "Layer 1 A");
    EXPECT_EQ(list(3).rows[5], "Layer 2 ");
}

// The top rows and the layer rows show names as every name shows: without a control byte and
// without their fill (the "Ctl\x01Name\x02" showed a box for each control byte).
TEST_F(LayerZoneLists, TopRowsAndLayerRowsShowNamesWithoutControlBytesOrFill) {
    // Covers both places of a control byte: inside the name it turns into a blank, and at the end
    // it is dropped together with other fill.
    editState().ZR5EDIT[2]->Rename(test_seam::key, "Ctl\x01Name\x02");
    editState().ZR5SET.Rename(test_seam::key, "Jazz Trio   ");
    open(2, engine.PRG_PROGRAMCOM(), "Edit Program");
    open(3, engine.STP_SETUP(), "Edit Setup");
    engine.ADD_LAYERS("", {"Bell\x15\x16", "Strings" + std::string(13, ' ')}, 1);
    engine.ADD_upLAYER("Pad\x7F" "Soft", 2);
    EXPECT_EQ(list(2).rows[0], "Ctl Name");
    EXPECT_EQ(list(2).rows[4], "Layer 1 Bell");
    EXPECT_EQ(list(2).rows[5], "Layer 2 Strings");
    EXPECT_EQ(list(2).rows[6], "Layer 3 Pad Soft");
    EXPECT_EQ(list(3).rows[0], "0007  Jazz Trio");
}

// The header has the setup number padded to four digits, two blanks and the name. A name passed to
// the refill replaces that whole text, number included.
TEST_F(LayerZoneLists, ZoneRefillKeepsTheSetupHeaderOrTakesTheName) {
    open(2, engine.STP_SETUP(), "Edit Setup");
    engine.ADD_ZONES("", {"Piano", "Bass"}, 1);
    EXPECT_EQ(list(2).rows[0], "0007  Jazz");
    EXPECT_EQ(list(2).rows[4], "Zone 1 Piano");
    EXPECT_EQ(list(2).rows[5], "Zone 2 Bass");

    engine.ADD_ZONES("Jazz", {"Piano", "Bass", "Organ", "Drums"}, 3);
    const LzRows& rows = list(2).rows;
    // The page has 21 rows: the header, three page labels, 16 zones and one more row that stays
    // blank.
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ((LzRows{rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7]}),
              (LzRows{"Jazz", "Setup Common", "Setup FX", "Setup EQ and Compressor", "Zone 1 Piano", "Zone 2 Bass",
                      "Zone 3 Organ", "Zone 4 Drums"}));
    for (std::size_t r = 8; r < 21; ++r) EXPECT_EQ(rows[r], "") << "row " << r;

    editState().CUR_SetNo = 123;
    // The empty name makes the header come from the current setup again. It does not keep the
    // "Jazz" written by the refill before, as the new number 0123 shows.
    engine.ADD_ZONES("", {}, -1);
    EXPECT_EQ(list(2).rows[0], "0123  Jazz");
}

TEST_F(LayerZoneLists, RefillTouchesOnlyTheFirstTaggedListAndNothingWithoutOne) {
    open(1, {"Setup Mode", "x"}, "");
    open(4, engine.PRG_PROGRAMCOM(), "Edit Program");
    // A copy, so the comparison below is against the rows as they were and not against the same
    // list.
    const VIMSListClass before = list(1);
    // The one tagged list holds the program page, so a zone refill finds no match and must change
    // nothing.
    engine.ADD_ZONES("Jazz", {"Piano"}, 0);
    EXPECT_EQ(list(1).rows, before.rows);
    EXPECT_EQ(list(4).rows[4], "");

    open(2, engine.STP_SETUP(), "Edit Setup");
    open(6, engine.STP_SETUP(), "Edit Setup");
    // Two lists carry the setup tag. The refill stops at the lower-numbered one, which leaves list
    // 6 without zone rows.
    engine.ADD_ZONES("", {"Piano"}, 0);
    EXPECT_EQ(list(2).rows[4], "Zone 1 Piano");
    EXPECT_EQ(list(6).rows[4], "");
}

// With the flag set, a refill selects row 0 and makes the list the last control; without it, the
// selection is cleared and LastControl is left alone. The refill does not use up the flag, so it
// stays set until something else clears it.
TEST_F(LayerZoneLists, SetListIndexSelectsRowZeroOnRefill) {
    for (const bool select : {false, true}) {
        SCOPED_TRACE(select);
        engine.SetListIndex = select;
        engine.LastControl = nullptr;
        open(2, engine.PRG_PROGRAMCOM(), "Edit Program");
        engine.ADD_LAYERS("", {"Strings"}, 0);
        EXPECT_EQ(list(2).ListIndex, select ? 0 : -1);
        EXPECT_EQ(engine.LastControl, select ? &list(2) : nullptr);
        EXPECT_EQ(engine.SetListIndex, select);
    }
}

// Single-row rewrites differ from refills in two ways: they reach all lists with the matching tag,
// and they keep the selected row.
TEST_F(LayerZoneLists, SingleRowsChangeEveryTaggedListAndNothingElse) {
    open(2, engine.STP_SETUP(), "Edit Setup");
    open(5, engine.STP_SETUP(), "Edit Setup");
    open(7, engine.PRG_PROGRAMCOM(), "Edit Program");
    list(5).ListIndex = 3;
    // Zone index 2 becomes "Zone 3" and goes to row 6. Row 6 exists in the program page too, so
    // the check on list 7 shows that the tag decides and not the row number.
    engine.ADD_upZONE("Piano", 2);
    for (int n : {2, 5}) EXPECT_EQ(list(n).rows[6], "Zone 3 Piano") << "list " << n;
    EXPECT_EQ(list(5).ListIndex, 3);
    EXPECT_EQ(list(7).rows[6], "");

    engine.ADD_upLAYER("Choir", 31);
    EXPECT_EQ(list(7).rows[35], "Layer 32 Choir");
    engine.ADD_upLAYER("Out", 32);  // past the layers: no row written, no fault
    // Index 32 would point at row 36, which exists in this page. The limit is therefore the 32
    // layers and not the length of the list.
    EXPECT_EQ(list(7).rows[36], "");

    editState().ZR5EDIT[2]->Rename(test_seam::key, "Warm Pad");
    editState().CUR_SetNo = 42;
    editState().ZR5SET.Rename(test_seam::key, "Trio");
    // The two name rewrites take no arguments. They read the current program, setup number and
    // setup name, so these must be changed before the calls.
    engine.ADD_upPROGRAMname();
    engine.ADD_upSETUPname();
    EXPECT_EQ(list(7).rows[0], "Warm Pad");
    for (int n : {2, 5}) EXPECT_EQ(list(n).rows[0], "0042  Trio") << "list " << n;
    EXPECT_EQ(list(2).rows[6], "Zone 3 Piano");
    EXPECT_EQ(list(5).ListIndex, 3);

    engine.SetControlFocus();
    // None of the steps above set a last control, so asking for the focus has nothing to act on
    // and leaves it null.
    EXPECT_EQ(engine.LastControl, nullptr);
}

}  // namespace

namespace {

TEST_F(LayerZoneLists, SummaryDisplaysReachTheEngineThroughTheAttachedView) {
    open(2, engine.STP_SETUP(), "Edit Setup");
    RozSummaryLists lists(engine);
    {
        // The view is attached for as long as this object lives. The block ends the attachment
        // before the layer part begins, so the display call has to stay inside it.
        const Subscription attached = SetupSummaryViews::Listen(lists);
        // Here 2 is a number of zones, where ADD_ZONES takes the index of the last one: rows 4 and
        // 5 are written and row 6 stays blank.
        SetupSummaryViews::ShowZones("Trio", 2, [](int) { return std::array<int, 5>{}; });
    }
    EXPECT_EQ(list(2).rows[0], "Trio");
    EXPECT_EQ(list(2).rows[4], "Zone 1 ");  // no strips open: the zones have no program names
    EXPECT_EQ(list(2).rows[5], "Zone 2 ");
    EXPECT_EQ(list(2).rows[6], "");

    open(3, engine.PRG_PROGRAMCOM(), "Edit Program");
    // Layers have their own subscription, although the same object receives both kinds of display.
    // It must be held in a variable, since a temporary would end before the next line shows the
    // layers.
    const Subscription attached = LayerSummary::Listen(lists);
    LayerSummary::ShowSpokenLayers("", {"Strings"}, 0);
    EXPECT_EQ(list(3).rows[4], "Layer 1 Strings");
}

}  // namespace
