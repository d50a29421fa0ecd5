// The keyboard range editor's model: key markers and the pointer-to-note table, handle presses,
// drags that never cross, the push-along setters, the wheel by half, and rows or keys out of range.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/objects/edit_state.h"
#include "widgets/keyboard/keyboard_range_editor_model.h"
#include "widgets/keyboard/keyboard_range_rows.h"

namespace {

using Widgets::KeyZoneModel;

using keyboard_test::kPP;
using keyboard_test::rowY;

int handleX(int key) { return kPP + KeyZoneModel::GetPos(key) + 2; }

// A model of `rows` rows, opened, that records its events as "L0", "R1", "P1@x" and "P0@x".
struct Recorded {
    KeyZoneModel m;
    std::vector<std::string> events;
    int refreshes = 0;
    int redraws = 0;

    explicit Recorded(int rows) {
        m.ChannelCount = rows;
        m.Initialize();
        m.ValueChangedL = [this](int row) { events.push_back("L" + std::to_string(row)); };
        m.ValueChangedR = [this](int row) { events.push_back("R" + std::to_string(row)); };
        m.ZonePointer = [this](bool shown, int x) {
            events.push_back(std::string(shown ? "P1@" : "P0@") + std::to_string(x));
        };
        m.refresh = [this] { ++refreshes; };
        m.repaintRequest = [this](bool) { ++redraws; };
        m.left = [] { return 100; };
    }

    void dragHandle(int row, int fromKey, const std::vector<int>& toKeys) {
        ASSERT_TRUE(m.MouseDown(handleX(fromKey), rowY(row)));
        for (const int key : toKeys) m.MouseDrag(kPP + KeyZoneModel::GetPos(key), rowY(row));
        m.MouseUp(0, 0);
    }
};

TEST(KeyZoneModelTest, MarkersAndPointerNotesAgreeAtTheOctaveEdges) {
    EXPECT_EQ(KeyZoneModel::GetPos(0), 0);
    EXPECT_EQ(KeyZoneModel::GetPos(127), 521);
    EXPECT_EQ(KeyZoneModel::GetPos(60), 248);
    EXPECT_EQ(KeyZoneModel::GetPos(11), 47);
    EXPECT_EQ(KeyZoneModel::GetPos(12), 52);

    KeyZoneModel m;
    m.Initialize();
    for (int n = 0; n <= 127; ++n) EXPECT_EQ(m.noteAt(kPP + KeyZoneModel::GetPos(n)), n) << n;

    // control x -> note, at the ends of the keyboard and on both sides of octave edges
    const std::vector<std::pair<int, int>> cases = {
        {0, 0},     {kPP - 1, 0},     {kPP + 5, 0},     {kPP + 6, 1},     {kPP + 9, 1},    {kPP + 10, 2},
        {kPP + 45, 11}, {kPP + 48, 11}, {kPP + 49, 12}, {kPP + 54, 12}, {kPP + 55, 13}, {kPP + 489, 119},
        {kPP + 490, 120}, {kPP + 520, 126}, {kPP + 521, 127}, {kPP + 525, 127}, {2000, 127},
    };
    for (const auto& [x, note] : cases) EXPECT_EQ(m.noteAt(x), note) << "x " << x;
}

TEST(KeyZoneModelTest, OpensWithFullRangesAndTheSizeOfItsRows) {
    for (const auto& [rows, height] : {std::pair{0, 42}, {1, 59}, {16, 314}, {33, 603}, {40, 603}}) {
        KeyZoneModel m;
        m.ChannelCount = rows;
        m.Initialize();
        EXPECT_EQ(m.W, 596);
        EXPECT_EQ(m.H, height) << rows;
        EXPECT_EQ(m.PP, kPP);
        if (rows > 0) {
            EXPECT_EQ(m.ValueR[0], 127);
        }
    }
    // With the full range the keyboard is dark only over its last 5 columns.
    KeyZoneModel m;
    m.ChannelCount = 1;
    m.Initialize();
    m.placeRow(0);
    EXPECT_EQ(m.lightFrom(), 0);
    EXPECT_EQ(m.lightTo(), 521);
}

TEST(KeyZoneModelTest, PressGrabsAHandleOnlyWithinItsZone) {
    Recorded r(3);
    r.m.SetValueLR(1, 72, 48);
    const int low = kPP + KeyZoneModel::GetPos(48);   // 235
    const int high = kPP + KeyZoneModel::GetPos(72);  // 332
    EXPECT_FALSE(r.m.MouseDown(low + 20, 30));        // on the keyboard
    EXPECT_FALSE(r.m.MouseDown(low, rowY(1)));        // the zone is strictly inside marker .. marker + 6
    EXPECT_TRUE(r.m.MouseDown(low + 1, rowY(1)));
    EXPECT_EQ(r.m.HL, 0);
    EXPECT_TRUE(r.m.MouseDown(high + 5, rowY(1)));
    EXPECT_EQ(r.m.HL, 1);
    EXPECT_FALSE(r.m.MouseDown(high + 6, rowY(1)));

    // Off both handles: no grab, but the row becomes current.
    EXPECT_FALSE(r.m.MouseDown(low + 40, rowY(0)));
    EXPECT_EQ(r.m.CurIndex, 0);
    // The strip below the last row (y 91, 92) leaves the current row alone; the last gap is row 2.
    EXPECT_FALSE(r.m.MouseDown(low + 40, 91));
    EXPECT_FALSE(r.m.MouseDown(low + 40, 92));
    EXPECT_EQ(r.m.CurIndex, 0);
    EXPECT_FALSE(r.m.MouseDown(low + 40, 90));
    EXPECT_EQ(r.m.CurIndex, 2);

    // Equal keys: a press anywhere in the band grabs the high handle, or the low one at 127.
    r.m.SetValueLR(2, 60, 60);
    EXPECT_TRUE(r.m.MouseDown(590, rowY(2)));
    EXPECT_EQ(r.m.HL, 1);
    r.m.SetValueLR(2, 127, 127);
    EXPECT_TRUE(r.m.MouseDown(3, rowY(2)));
    EXPECT_EQ(r.m.HL, 0);
    EXPECT_TRUE(r.events.empty());
}

TEST(KeyZoneModelTest, DraggedKeysStopAtTheOtherKey) {
    Recorded r(2);
    r.m.SetValueLR(0, 72, 48);
    r.dragHandle(0, 72, {60, 40, 48, 30});  // the high key goes down to the low key and no further
    EXPECT_EQ(r.m.ValueR[0], 48);
    EXPECT_EQ(r.m.ValueL[0], 48);
    EXPECT_EQ(r.events, (std::vector<std::string>{"R0", "P1@383", "R0", "P1@334", "P0@35"}));

    r.events.clear();
    r.m.SetValueLR(0, 72, 48);
    r.dragHandle(0, 48, {60, 80, 72});  // the low key goes up to the high key and no further
    EXPECT_EQ(r.m.ValueL[0], 72);
    EXPECT_EQ(r.m.ValueR[0], 72);
    EXPECT_EQ(r.events, (std::vector<std::string>{"L0", "P1@383", "L0", "P1@432", "P0@35"}));

    // Past the keyboard's ends: 127 to the right, 0 to the left.
    r.m.SetValueLR(0, 72, 48);
    ASSERT_TRUE(r.m.MouseDown(handleX(72), rowY(0)));
    r.m.MouseDrag(1000, 0);
    EXPECT_EQ(r.m.ValueR[0], 127);
    ASSERT_TRUE(r.m.MouseDown(handleX(48), rowY(0)));
    r.m.MouseDrag(-50, 0);
    EXPECT_EQ(r.m.ValueL[0], 0);
    EXPECT_EQ(r.m.ValueR[1], 127);  // the other row is untouched
}

TEST(KeyZoneModelTest, EachGrabReportsTheKeysItReaches) {
    // A drag leaves the high key at 60; the window then shows 48..72; a new drag back to 60 must
    // move the key and tell the window, though the last drag ended on that note.
    Recorded r(1);
    r.m.SetValueLR(0, 72, 48);
    r.dragHandle(0, 72, {60});
    r.m.SetValueLR(0, 72, 48);
    r.events.clear();
    r.dragHandle(0, 72, {60});
    EXPECT_EQ(r.m.ValueR[0], 60);
    EXPECT_EQ(r.events, (std::vector<std::string>{"R0", "P1@383", "P0@35"}));

    // A first step onto the grabbed key's own note reports nothing.
    r.events.clear();
    r.dragHandle(0, 60, {60});
    EXPECT_EQ(r.events, (std::vector<std::string>{"P1@383", "P0@35"}));
}

TEST(KeyZoneModelTest, SettersPushTheOtherKeyAndReportOnlyThePush) {
    Recorded r(1);
    r.m.SetValueLR(0, 72, 48);
    EXPECT_TRUE(r.events.empty());

    r.m.SetValueL(0, 80);
    EXPECT_EQ(r.m.ValueR[0], 80);
    EXPECT_EQ(r.events, (std::vector<std::string>{"R0"}));

    r.events.clear();
    r.m.SetValueR(0, 10);
    EXPECT_EQ(r.m.ValueL[0], 10);
    EXPECT_EQ(r.events, (std::vector<std::string>{"L0"}));

    r.events.clear();
    r.m.SetValueR(0, 20);  // no push
    EXPECT_TRUE(r.events.empty());
    const int redraws = r.redraws;
    r.m.SetValueR(0, 20);  // nothing new: no repaint
    EXPECT_EQ(r.redraws, redraws);
}

TEST(KeyZoneModelTest, SettersHoldKeysAndRowsToTheirRanges) {
    Recorded r(2);
    r.m.SetValueL(0, -5);
    EXPECT_EQ(r.m.ValueL[0], 0);
    r.m.SetValueR(0, 300);
    EXPECT_EQ(r.m.ValueR[0], 127);
    r.m.SetValueLR(1, 200, -3);
    EXPECT_EQ(r.m.ValueR[1], 127);
    EXPECT_EQ(r.m.ValueL[1], 0);
    r.m.SetValueR(1, -1000);  // pushes the low key to 0, not below
    EXPECT_EQ(r.m.ValueL[1], 0);
    EXPECT_EQ(r.m.ValueR[1], 0);

    // Rows outside 0 .. ChannelCount - 1 are left alone, even within the arrays.
    for (const int row : {-1, 2, 32, 33, 1000}) {
        r.m.SetValueL(row, 50);
        r.m.SetValueR(row, 50);
        r.m.SetValueLR(row, 50, 50);
        r.m.Increment(true, true, row, 1);
    }
    EXPECT_EQ(r.m.ValueL[2], 0);
    EXPECT_EQ(r.m.ValueR[2], 0);

    // A ChannelCount above the arrays shows 33 rows and takes no press below them.
    Recorded many(50);
    EXPECT_TRUE(many.m.MouseDown(handleX(127), rowY(32)));
    EXPECT_FALSE(many.m.MouseDown(handleX(127), rowY(33)));
    EXPECT_EQ(many.m.CurIndex, 32);
}

TEST(KeyZoneModelTest, WheelStepsTheKeyOfItsHalf) {
    struct Case {
        int low, high, x, deltaY, direction;
        int wantLow, wantHigh;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {48, 72, 100, 1, 1, 49, 72, {}},
        {48, 72, 298, -1, 1, 47, 72, {}},      // the middle belongs to the left half
        {48, 72, 299, 1, 1, 48, 73, {}},
        {48, 72, 299, 1, -1, 48, 71, {}},      // the preference turns the direction round
        {72, 72, 10, 1, 1, 73, 73, {"R0"}},    // the low key pushes the high key
        {72, 72, 500, -1, 1, 71, 71, {"L0"}},
        {48, 127, 500, 1, 1, 48, 127, {}},     // no step past 127
        {0, 72, 10, -1, 1, 0, 72, {}},         // nor below 0
        {0, 1, 500, -1, 1, 0, 0, {}},          // the high key still goes down to 0
        {0, 0, 500, -1, 1, 0, 0, {}},
        {48, 72, 597, 1, 1, 48, 72, {}},       // right of the control
        {48, 72, 100, 0, 1, 48, 72, {}},
    };
    for (const Case& c : cases) {
        Recorded r(2);
        editState().Pref_Control[0] = c.direction;
        r.m.SetValueLR(0, c.high, c.low);
        r.m.MouseMove(c.x, rowY(0));
        EXPECT_FALSE(r.m.MouseWheel(c.x, 0, 0, c.deltaY));
        EXPECT_EQ(r.m.ValueL[0], c.wantLow) << c.low << ".." << c.high << " at " << c.x;
        EXPECT_EQ(r.m.ValueR[0], c.wantHigh) << c.low << ".." << c.high << " at " << c.x;
        EXPECT_EQ(r.events, c.events) << c.low << ".." << c.high << " at " << c.x;
    }
    // The wheel's row is that of the last pointer move; above the rows or below them it does nothing.
    editState().Pref_Control[0] = 1;
    Recorded r(2);
    r.m.MouseMove(100, rowY(1));
    r.m.MouseWheel(100, 0, 0, 1);
    EXPECT_EQ(r.m.ValueL[1], 1);
    for (const int y : {20, 40 + 17 * 2}) {
        r.m.MouseMove(100, y);
        r.m.MouseWheel(100, 0, 0, 1);
    }
    EXPECT_EQ(r.m.ValueL[0], 0);
    EXPECT_EQ(r.m.ValueL[1], 1);
}

TEST(KeyZoneModelTest, PointerMovesChooseTheRowAndTheArrow) {
    Recorded r(3);
    r.m.SetValueLR(0, 72, 48);
    EXPECT_TRUE(r.m.MouseMove(handleX(48), 10));  // the arrow follows x alone
    EXPECT_FALSE(r.m.MouseMove(handleX(48) + 30, rowY(1)));
    EXPECT_EQ(r.m.CurIndex, 1);
    EXPECT_EQ(r.refreshes, 1);
    // The arrow comes from the row current before the move (row 1: 0..127, high handle 557..560).
    EXPECT_TRUE(r.m.MouseMove(558, rowY(0)));
    EXPECT_EQ(r.m.CurIndex, 0);
    r.m.MouseMove(100, 40 + 17 * 3);  // below the last row
    EXPECT_EQ(r.m.CurIndex, 0);

    r.m.SetValueLR(2, 60, 60);
    r.m.MouseMove(5, rowY(2));
    EXPECT_TRUE(r.m.MouseMove(5, 0));  // equal keys: the arrow anywhere
    EXPECT_TRUE(r.m.MouseMove(590, 90));

    Recorded single(1);
    single.m.MouseMove(100, rowY(0));
    EXPECT_EQ(single.refreshes, 0);  // one row: moves never change the current row
}

}  // namespace
