// A row of effect parameter controls without a screen: the strip under the pointer, the set-up the
// hosts use, the value texts, stepping, and the pointer, key and wheel editing of each control.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/control/control_keys.h"
#include "widgets/paramcontrols/shared/par_control_row_model.h"
#include "support/write_seam.h"

namespace par_control_row_model_test {
namespace {

using namespace ParamControls;
using Events = std::vector<std::string>;

// Turns the model's hooks into text, so a test can compare a whole sequence of calls, with order
// and repeats, in one EXPECT_EQ. Nothing here answers a hook: a value that changes in mValue after
// an event was stored by the model itself, not by a host.
class RecordingRow : public ParControlRowModel {
public:
    // Has to be set before Initialize, which works out the track of a vertical slider from it. It
    // also comes back as the height of a strip's redraw rectangle.
    int h = 114;
    Events events;  // "changed 3 50", "menu", "eraser 50x14", "fx 3", "pop 3"
    std::vector<std::string> redraws;  // "all", "x,y,w,h"
    int repaints = 0;

    int controlHeight() const override { return h; }
    // The LED test rests on this size: a picture whose left edge is at x 69 and top at y 20 takes
    // releases up to x 83 and y 30.
    Size ledSize() const override { return {14, 10}; }
    void reDraw(bool /*erase*/) override { redraws.emplace_back("all"); }
    void reDrawRect(int x, int y, int w, int hh, bool /*erase*/) override {
        redraws.push_back(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," +
                          std::to_string(hh));
    }
    void repaintNow() override { ++repaints; }
    // Clears the logs but none of the model's state: mValue, nValue, CUR and the set-up fields
    // carry over to the next step of a test.
    void forget() {
        events.clear();
        redraws.clear();
        repaints = 0;
    }

protected:
    // Records the report and does not call SetValue, so nValue stays as it was and a drag may
    // report the same value twice.
    void raiseValueChanged(int i, int v) override {
        events.push_back("changed " + std::to_string(i) + " " + std::to_string(v));
    }
    void raiseShowMenu() override { events.emplace_back("menu"); }
    void raiseMakeEraser(int w, int hh) override {
        events.push_back("eraser " + std::to_string(w) + "x" + std::to_string(hh));
    }
    void raiseClickFX(int i) override { events.push_back("fx " + std::to_string(i)); }
    void raisePopCnt(int i) override { events.push_back("pop " + std::to_string(i)); }
};

// A row as the setup and master effect pages place it: 16 send knobs at a pitch of 59.
RecordingRow sendRow() {
    // Initialize asks for the eraser, so a row fresh from here already holds one event. Tests that
    // compare the whole event list call forget() first or allow for that entry.
    RecordingRow row;
    row.CntType = kKnob;
    // The highest index, not a count: 15 gives controls 0 to 15.
    row.NumbOfControls = 15;
    row.CWidth = 52;
    row.Cwspace = 59;
    row.ValueLabWidth = 50;
    // One step below zero, which format 3 shows as "PRG". It makes the range 121 wide, so
    // positions are shifted by one against the values.
    row.Min = -1;
    row.Max = 120;
    row.Caption = "Send";
    row.ParamType = 3;
    // With 13 the caption band of a strip answers clicks with an effect event; with 12 the same
    // press and release raise nothing.
    row.ifAux = 13;
    row.HasBottom = true;
    row.HadTop = true;
    row.Initialize(false);
    return row;
}

// The edit state is shared by the whole process and holds the control preferences, so it is reset
// on both sides of a test to keep one test's knob mode or wheel direction out of the next.
class RowTest : public ::testing::Test {
protected:
    void SetUp() override { resetEditState(); }
    void TearDown() override { resetEditState(); }
    // Mode 0 turns a knob by the distance dragged, mode 1 by the pointer's angle round the knob's
    // centre. SetUp resets the preference, so a test that depends on a mode sets it itself.
    static void knobMode(int mode) { editState().Pref_Control[2] = mode; }
};

TEST_F(RowTest, FindIndexLeavesTheFirstEightPixelsOfAStripAndEverythingPastTheLastControl) {
    RecordingRow row = sendRow();
    struct Case {
        int x;
        int index;
    };
    // With a pitch of 59, x 58 is the last pixel of strip 0. Strip 1 starts at 59, but its first
    // eight pixels, 59 to 66, belong to no control, so index 1 begins at 67.
    for (const Case c : {Case{0, -1}, {7, -1}, {8, 0}, {58, 0}, {59, -1}, {66, -1}, {67, 1}, {15 * 59 + 8, 15},
                         {16 * 59 + 8, -1}, {-5, -1}}) {
        EXPECT_EQ(row.FindIndex(c.x), c.index) << c.x;
    }
    row.Cwspace = 0;  // a row without a pitch finds no control
    EXPECT_EQ(row.FindIndex(10), -1);
    row.Cwspace = 59;
    row.NumbOfControls = 40;  // more controls than cells: the cells end at 16
    EXPECT_EQ(row.FindIndex(16 * 59 + 8), 16);
    EXPECT_EQ(row.FindIndex(17 * 59 + 8), -1);
}

TEST_F(RowTest, TheHostsSendKnobsAreLaidOutInTheirStrips) {
    RecordingRow row = sendRow();
    EXPECT_EQ(row.events, (Events{"eraser 50x14"}));
    EXPECT_EQ(row.KnLeft, 1);
    EXPECT_EQ(row.CapLeft, 16);
    // Offset brings Min to zero: -1 + 1 = 0. Range is then 120 - (-1) = 121.
    EXPECT_EQ(row.Offset, 1);
    EXPECT_FLOAT_EQ(row.Range, 121.0F);
    EXPECT_EQ(row.LayParCntFontSize, 11);
    // -999 lies outside the row's range and stands for "nothing shown yet", so the first SetValue
    // within the range counts as new and is drawn.
    for (int i = 0; i <= 15; ++i) EXPECT_EQ(row.nValue[static_cast<std::size_t>(i)], -999);
    const int i = 3;
    // Positions are in row coordinates: strip 3 starts at 177, so its caption is at x 193 and its
    // knob and value box at x 178.
    EXPECT_EQ(row.captionAt(i)->x, 59 * i + 16);
    EXPECT_EQ(row.captionAt(i)->y, 11);
    EXPECT_EQ(row.knobAt(i).x, 59 * i + 1);
    EXPECT_EQ(row.knobAt(i).y, 27);
    EXPECT_EQ(row.valueBoxAt(i)->x, 59 * i + 1);
    EXPECT_EQ(row.valueBoxAt(i)->y, 73);
    EXPECT_EQ(row.valueTextAt(i, 5)->x, 59 * i + 1 + 10);
    EXPECT_EQ(row.valueTextAt(i, 5)->y, 85);

    RecordingRow bevelled = sendRow();
    bevelled.HasBevel = true;
    bevelled.forget();
    // Initialize may run again on a row that is already set up. With HasBevel the label background
    // is the bevel picture, no eraser is requested, and the font size drops from 11 to 10.
    bevelled.Initialize(true);
    EXPECT_TRUE(bevelled.events.empty());
    EXPECT_EQ(bevelled.LabP.kind, RowLabPicture::Bevel);
    EXPECT_EQ(bevelled.LayParCntFontSize, 10);
}

TEST_F(RowTest, APercentControlTurnsItsKnobOverZeroToHundred) {
    RecordingRow row = sendRow();  // range -1..120
    // dBt is a flag for one control, so percent controls and plain ones can share a row and its
    // Min and Max.
    row.dBt[1] = 1;
    struct Case {
        int control;
        int value;
        int frame;
    };
    // Frames run from 0 to 64. Control 0 at 60 gives (60 + 1) / 121 * 64 = 32.3, so frame 32;
    // control 1 at 50 gives 50 / 100 * 64 = 32 and leaves Min and Max out of it.
    for (const Case c : {Case{0, -1, 0}, {0, 120, 64}, {0, 60, 32}, {1, 0, 0}, {1, 50, 32}, {1, 100, 64}}) {
        row.mValue[static_cast<std::size_t>(c.control)] = c.value;
        EXPECT_EQ(row.knobFrame(c.control), c.frame) << c.control << " " << c.value;
    }
    // Straight up from the centre is the middle of the sweep: 145 of 290 degrees.
    EXPECT_EQ(row.GetValueK(0, 26, 0), 60);
    // Half of the 121 steps less the offset is 59.5, which comes out as 60 for the plain control;
    // half of a hundred is 50 for the percent one.
    EXPECT_EQ(row.GetValueK(1, 26, 0), 50);
}

TEST_F(RowTest, SetValueMakesTheTextByTheFormatAndRedrawsOnlyItsStrip) {
    struct Case {
        int paramType;
        int dBt;
        int value;
        const char* text;
    };
    // Formats 3 and 2 place 0 dB at 96, so 120 reads 120 - 96 = 24 dB and 1 reads -95 dB. Their
    // lowest values are words, "PRG" for -1 and "OFF" for 0. Format 1 adds the unit without a
    // shift, and format 0 is the bare number.
    for (const Case c : {Case{3, 0, -1, "PRG"}, {3, 0, 96, "0 dB"}, {3, 0, 120, "24 dB"}, {3, 0, 0, "-96 dB"},
                         {2, 0, 0, "OFF"}, {2, 0, 1, "-95 dB"}, {2, 1, 50, "50 %"}, {1, 0, 7, "7 dB"},
                         {0, 0, 7, "7"}}) {
        // A new row for each case, because a value that is already shown would not be drawn again.
        RecordingRow row = sendRow();
        row.ParamType = c.paramType;
        row.dBt[2] = c.dBt;
        row.SetValue(2, c.value);
        EXPECT_EQ(row.ValueLabel[2], c.text) << c.paramType << " " << c.value;
    }

    RecordingRow row = sendRow();
    row.SetValue(2, 50);
    // Strip 2 starts at 2 * 59 = 118. The rectangle covers the full pitch of 59, gap included, and
    // the full height of 114.
    EXPECT_EQ(row.redraws, (std::vector<std::string>{"118,0,59,114"}));
    row.SetValue(2, 50);  // already shown
    EXPECT_EQ(row.redraws.size(), 1U);
    row.SetValue(2, -5);  // below Min: kept, not shown
    EXPECT_EQ(row.mValue[2], -5);
    // Still the text of 50, since 50 - 96 = -46: the stored value and the shown text may differ
    // after a value out of range.
    EXPECT_EQ(row.ValueLabel[2], "-46 dB");
    EXPECT_EQ(row.redraws.size(), 1U);
    row.ParamType = 9;  // a format that makes no text keeps the old one
    row.SetValue(2, 60);
    EXPECT_EQ(row.ValueLabel[2], "-46 dB");
    EXPECT_TRUE(row.events.size() == 1);  // only the eraser request of Initialize
}

TEST_F(RowTest, IndexesOutsideTheRowAreIgnored) {
    RecordingRow row = sendRow();
    row.forget();
    // 16 is the first index past the last control although the row has a cell for it; 17 and 1000
    // lie beyond the cells as well.
    for (const int i : {-1, 16, 17, 1000}) {
        row.SetValue(i, 5);
        row.PutValue(i, 5);
        row.Increment(i, 1);
    }
    EXPECT_TRUE(row.events.empty());
    EXPECT_TRUE(row.redraws.empty());
    // A press past the last control of a wide canvas picks nothing.
    EXPECT_FALSE(row.MouseDown(16 * 59 + 30, 40, false));
    EXPECT_EQ(row.CUR, -1);
    // Drag, release, hover and wheel after a refused press must cope with CUR at -1 and not use it
    // as an index.
    row.MouseDrag(16 * 59 + 30, 10);
    row.MouseUp(16 * 59 + 30, 10);
    row.MouseMove(16 * 59 + 30, 10);
    EXPECT_FALSE(row.MouseWheel(16 * 59 + 30, 120));
    EXPECT_TRUE(row.events.empty());
}

TEST_F(RowTest, PutValueReportsValuesWithinTheRangeAndStoresNothing) {
    RecordingRow row = sendRow();
    row.forget();
    row.PutValue(4, 121);
    row.PutValue(4, -2);
    EXPECT_TRUE(row.events.empty());
    row.PutValue(4, -1);
    row.PutValue(4, 120);
    // Both ends of the range are accepted. The value reaches mValue when the host answers with
    // SetValue, so here it is still 0 afterwards, although strip 4 at x 236 has been redrawn.
    EXPECT_EQ(row.events, (Events{"changed 4 -1", "changed 4 120"}));
    EXPECT_EQ(row.mValue[4], 0);
    EXPECT_EQ(row.redraws.back(), "236,0,59,114");
}

TEST_F(RowTest, StepsStayWithinTheRangeOrZeroToHundredOnAPercentScale) {
    RecordingRow row = sendRow();
    row.forget();
    row.mValue[1] = 120;
    row.Increment(1, 1);
    row.Increment(1, 0);
    EXPECT_TRUE(row.events.empty());
    // Unlike PutValue, a step redraws the whole row and not one strip. Steps that would leave the
    // range, and a step of 0, redraw nothing.
    row.Increment(1, -1);
    EXPECT_EQ(row.events, (Events{"changed 1 119"}));
    EXPECT_EQ(row.redraws, (std::vector<std::string>{"all"}));

    row.forget();
    row.dBt[1] = 1;
    row.mValue[1] = 100;
    row.Increment(1, 1);
    row.mValue[1] = 0;
    row.Increment(1, -1);  // -1 is within the row's range but not a percentage
    EXPECT_TRUE(row.events.empty());
}

TEST_F(RowTest, ArrowKeysStepTheControlLastPressed) {
    RecordingRow row = sendRow();
    knobMode(0);
    row.mValue[2] = 50;
    ASSERT_TRUE(row.MouseDown(2 * 59 + 20, 40, false));
    // The release leaves CUR at 2; this is what lets the keys find their control once the button
    // is up.
    row.MouseUp(2 * 59 + 20, 40);
    row.forget();
    using namespace ControlKeys;
    // Up and left lower the value, down and right raise it: 50, 49, 48, 49, 50, 51. Each step
    // starts from the last one with no host answering, so the row stores the value itself. KeyDown
    // returns false even for a key it acted on.
    for (const int key : {kUp, kLeft, kDown, kRight, kRight, int{'a'}}) EXPECT_FALSE(row.KeyDown(key));
    EXPECT_EQ(row.events, (Events{"changed 2 49", "changed 2 48", "changed 2 49", "changed 2 50", "changed 2 51"}));

    row.forget();
    row.MouseDown(2 * 59 + 3, 40, false);  // a gap: no control is current
    row.KeyDown(kUp);
    row.CntType = kDragField;  // drag fields ignore the keys
    // Set by hand so that the control kind is the one thing left that can stop the key.
    row.CUR = 2;
    row.KeyDown(kUp);
    EXPECT_TRUE(row.events.empty());
}

TEST_F(RowTest, TheWheelStepsTheControlUnderThePointerByThePreference) {
    RecordingRow row = sendRow();
    row.mValue[5] = 10;
    row.forget();
    EXPECT_FALSE(row.MouseWheel(5 * 59 + 20, 120));
    // -1 in this preference reverses the step: the same delta that took 10 to 11 now takes it to
    // 10 and then 9.
    editState().Pref_Control[0] = -1;
    row.MouseWheel(5 * 59 + 20, 120);
    row.MouseWheel(5 * 59 + 20, 120);
    row.MouseWheel(5 * 59 + 2, 120);  // over a gap
    EXPECT_EQ(row.events, (Events{"changed 5 11", "changed 5 10", "changed 5 9"}));
    // A turn over a gap leaves no control current, so the wheel moves CUR along with the pointer.
    EXPECT_EQ(row.CUR, -1);
}

TEST_F(RowTest, VerticalKnobDragStepsByTheRangesPixelsPerStep) {
    knobMode(0);
    struct Case {
        int max;
        int dy;
        int dx;
        int value;
    };
    // 15 pixels a step below Max 15, 2 below 60, 1 from 60; up and right raise the value.
    for (const Case c : {Case{14, -15, 0, 1}, {14, -14, 0, -999}, {59, -2, 0, 1}, {59, 0, 4, 2}, {60, -1, 0, 1},
                         {60, 3, 0, -3}}) {
        RecordingRow row = sendRow();
        // The low Min leaves room for the downward case: from 0, three pixels down at one pixel a
        // step give -3. Four pixels to the right at two pixels a step give 2.
        row.SetMinMax(-10, c.max, false);
        row.forget();
        ASSERT_TRUE(row.MouseDown(59 + 20, 40, false));
        row.MouseDrag(59 + 20 + c.dx, 40 + c.dy);
        // In the table -999 marks a drag that must report nothing: 14 pixels are less than one
        // step of 15.
        if (c.value == -999) {
            EXPECT_TRUE(row.events.empty()) << c.max;
        } else {
            EXPECT_EQ(row.events, (Events{"changed 1 " + std::to_string(c.value)})) << c.max << " " << c.dy;
        }
    }
}

TEST_F(RowTest, APercentKnobDraggedVerticallyKeepsToZeroToHundred) {
    knobMode(0);
    for (const auto& [start, dy, expected] : {std::tuple{95, -10, 100}, {5, 10, 0}, {100, -40, 100}, {0, 30, 0}}) {
        RecordingRow row = sendRow();  // range -1..120
        row.dBt[0] = 1;
        row.mValue[0] = start;
        // Marks the start value as shown, so a drag that is clamped back to it is not taken for a
        // change.
        row.nValue[0] = start;
        ASSERT_TRUE(row.MouseDown(20, 40, false));
        row.MouseDrag(20, 40 + dy);
        // The eraser request is still the first event, so a change was reported only if there are
        // two or more. "changed 0 " is ten characters long, and the number follows it.
        const int reported = row.events.size() > 1 ? std::stoi(row.events.back().substr(10)) : row.mValue[0];
        EXPECT_EQ(reported, expected) << start << " " << dy;
        // Max 120 means one pixel a step: 95 + 10 = 105 is held at 100 and 5 - 10 at 0. The drag
        // writes mValue itself.
        EXPECT_EQ(row.mValue[0], expected);
    }
}

TEST_F(RowTest, CircularKnobIgnoresJumpsAcrossTheDeadZone) {
    knobMode(1);
    RecordingRow row = sendRow();
    // Control 0's centre is (26, 26) of its own coordinates, i.e. y 39 on the canvas.
    row.nValue[0] = 120;
    row.forget();
    ASSERT_TRUE(row.MouseDown(26, 60, false));
    // The sweep of 290 degrees leaves 70 open at the bottom, 35 on each side. This point is 6 left
    // of and 21 below the centre, about 16 degrees off straight down, so it is inside the gap and
    // takes the nearer end.
    row.MouseDrag(20, 60);  // just left of straight down: the lowest value
    EXPECT_TRUE(row.events.empty());
    // The jump is judged against nValue, the value shown: from 120 to -1 it is dropped, from 50 to
    // -1 it is let through.
    row.nValue[0] = 50;
    row.MouseDrag(20, 60);
    EXPECT_EQ(row.events, (Events{"changed 0 -1"}));
    row.forget();
    row.nValue[0] = -1;
    row.MouseDrag(32, 60);  // just right of straight down: the highest value
    EXPECT_TRUE(row.events.empty());
    row.nValue[0] = 50;
    row.MouseDrag(32, 60);
    EXPECT_EQ(row.events, (Events{"changed 0 120"}));
}

TEST_F(RowTest, AnEffectCaptionClickNeedsPressAndReleaseInTheBand) {
    knobMode(0);
    RecordingRow row = sendRow();
    row.mValue[3] = 40;
    row.forget();
    // The press sets ClickFX and the release clears it; while it is set, a drag leaves the value
    // alone.
    ASSERT_TRUE(row.MouseDown(3 * 59 + 20, 14, false));
    row.MouseDrag(3 * 59 + 20, 0);  // never turns the knob
    // This x lies in strip 6, yet the event names control 3, the one that was pressed.
    row.MouseUp(3 * 59 + 200, 22);  // the release's x is not tested
    EXPECT_EQ(row.events, (Events{"fx 3"}));
    EXPECT_FALSE(row.ClickFX);

    row.forget();
    // 22 is the last row of the band, so the press counts, and the release one pixel lower cancels
    // the click.
    row.MouseDown(3 * 59 + 20, 22, false);
    row.MouseUp(3 * 59 + 20, 23);
    row.MouseDown(3 * 59 + 20, 30, false);  // below the band: a knob drag
    row.MouseUp(3 * 59 + 20, 20);
    EXPECT_TRUE(row.events.empty());

    row.ifAux = 12;  // the band is clickable only with ifAux 13
    row.MouseDown(3 * 59 + 20, 15, false);
    row.MouseUp(3 * 59 + 20, 15);
    EXPECT_TRUE(row.events.empty());
}

TEST_F(RowTest, HoverRaisesPopCntOnEveryMoveOverAControl) {
    RecordingRow row = sendRow();
    row.forget();
    row.MouseMove(59 + 10, 5);
    row.MouseMove(59 + 11, 5);
    row.MouseMove(2 * 59 + 1, 5);  // a gap
    row.MouseMove(2 * 59 + 8, 5);
    // Repeated moves over one control are not merged, so a host hears index 1 twice.
    EXPECT_EQ(row.events, (Events{"pop 1", "pop 1", "pop 2"}));
    EXPECT_EQ(row.IndexShown, 2);
}

TEST_F(RowTest, VerticalSliderTrackPressesDragsAndContextualSteps) {
    RecordingRow row;
    row.CntType = kSliderV;
    row.NumbOfControls = 3;
    row.CWidth = 40;
    row.Cwspace = 45;
    row.ValueLabWidth = 36;
    row.Min = 0;
    row.Max = 127;
    row.HasBevel = true;
    // From this height Initialize takes a track of 168 pixels starting at 16, which leaves 16
    // below it.
    row.h = 200;
    row.Initialize(false);
    EXPECT_EQ(row.KnTop, 16);
    EXPECT_EQ(row.SliderZone, 168);
    EXPECT_EQ(row.KnLeft, 10);
    row.mValue[1] = 64;
    row.forget();

    EXPECT_FALSE(row.MouseDown(45 + 20, 15, false));  // above the track
    EXPECT_FALSE(row.MouseDown(45 + 20, 16 + 169, false));  // below it
    // The handle of 64 sits (127 - 64) / Range + 1 pixels down the track, plus 20.5.
    const double handle = 16 + static_cast<int>((127 - 64) / row.Range + 1) + 20.5;
    EXPECT_FALSE(row.MouseDown(45 + 20, static_cast<int>(handle) + 1, true));
    // The first press stepped 64 down to 63 and moved the handle slightly down, so a point just
    // above the old handle is still above the new one and steps up. A contextual press starts no
    // drag and returns false.
    EXPECT_FALSE(row.MouseDown(45 + 20, static_cast<int>(handle) - 2, true));
    EXPECT_EQ(row.events, (Events{"changed 1 63", "changed 1 64"}));

    row.forget();
    // A plain press on the track only starts the drag; the value stays until the pointer moves.
    ASSERT_TRUE(row.MouseDown(45 + 20, 100, false));
    EXPECT_EQ(row.DownB, 1);
    EXPECT_EQ(row.repaints, 1);
    row.MouseDrag(45 + 20, 16 + 21);  // the top of the travel: Max
    row.MouseDrag(45 + 20, 16 + 21);  // the host has not shown it yet: reported again
    // Brings nValue to 127, after which the same drag position is no longer reported.
    row.SetValue(1, 127);
    row.MouseDrag(45 + 20, 16 + 21);
    row.MouseUp(45 + 20, 16 + 21);
    EXPECT_EQ(row.events, (Events{"changed 1 127", "changed 1 127"}));
    EXPECT_EQ(row.DownB, 0);
}

TEST_F(RowTest, LedsToggleOnAReleaseOverTheirPicture) {
    RecordingRow row;
    row.CntType = kLed;
    row.NumbOfControls = 2;
    row.CWidth = 50;
    row.Cwspace = 50;
    row.KnTop = 20;
    row.Initialize(false);
    // Min and Max were not set here: Initialize gives LEDs a top value of 1.
    EXPECT_EQ(row.Max, 1);
    row.forget();
    EXPECT_FALSE(row.MouseDown(50 + 18, 25, false));
    ASSERT_TRUE(row.MouseDown(50 + 19, 20, false));
    row.MouseUp(50 + 19 + 14, 30);  // edges included
    ASSERT_TRUE(row.MouseDown(50 + 25, 25, false));
    row.MouseUp(50 + 25, 25);
    ASSERT_TRUE(row.MouseDown(50 + 25, 25, false));
    // x 90 is past the right edge at 83.
    row.MouseUp(50 + 40, 25);  // off the LED: repainted, unchanged
    EXPECT_EQ(row.events, (Events{"changed 1 1", "changed 1 0"}));
    EXPECT_EQ(row.repaints, 1);
    row.mValue[1] = 7;  // the LED set has no picture for 7
    EXPECT_FALSE(row.ledCell(1).has_value());
}

TEST_F(RowTest, ValueFieldsAndDragFields) {
    RecordingRow field;
    field.CntType = kValueField;
    field.NumbOfControls = 1;
    field.CWidth = 60;
    field.Cwspace = 64;
    field.ValueLabWidth = 50;
    field.Initialize(false);
    EXPECT_EQ(field.LabP.kind, RowLabPicture::BevelWithArrow);
    field.forget();
    EXPECT_FALSE(field.MouseDown(64 + 20, 13, false));
    // The menu opens on the press itself, one pixel below KnTop, and false tells the caller that
    // no drag follows.
    EXPECT_FALSE(field.MouseDown(64 + 20, 14, false));
    EXPECT_EQ(field.events, (Events{"menu"}));

    RecordingRow drag;
    drag.CntType = kDragField;
    drag.NumbOfControls = 1;
    drag.CWidth = 60;
    drag.Cwspace = 64;
    drag.ValueLabWidth = 50;
    drag.Min = 0;
    drag.Max = 20;
    drag.HasBevel = true;
    drag.Initialize(false);
    drag.mValue[1] = 10;
    drag.nValue[1] = 10;
    drag.forget();
    EXPECT_FALSE(drag.MouseDown(64 + 20, 13, false));  // not below KnTop 13
    ASSERT_TRUE(drag.MouseDown(64 + 20, 20, false));
    drag.MouseDrag(64 + 20, 40);  // no horizontal movement: the start value, already shown
    drag.MouseDrag(64 + 25, 20);
    // Distance is taken from the press, not from the last move: 5 pixels give 10 + 5 = 15, and 40
    // pixels give 50, held at Max 20.
    drag.MouseDrag(64 + 60, 20);
    EXPECT_EQ(drag.events, (Events{"changed 1 15", "changed 1 20"}));
}

TEST_F(RowTest, EffectCaptionsNameTheChainAndAnIdOutsideTheStoreNamesNothing) {
    ZR5Class store;
    editState().ZR5OBJ = &store;
    // The explicit length of 24 keeps the zero bytes: 10 letters, 10 zeros and 4 of body. The name
    // must end at the first zero and not run on into the body.
    store.FXXChain.write(test_seam::key, 7).DATA = platform::ByteBuffer::fromString(std::string("Hall Plate\0\0\0\0\0\0\0\0\0\0body", 24));
    EXPECT_EQ(ParControlRowModel::effectChainName(7), "Hall Plate");
    EXPECT_EQ(ParControlRowModel::effectChainName(8), "");
    EXPECT_EQ(ParControlRowModel::effectChainName(-1), "");
    EXPECT_EQ(ParControlRowModel::effectChainName(store.FXXChain.lastId() + 1), "");
    // The store is a local of this test and is gone before TearDown runs, so the shared pointer to
    // it is dropped here.
    editState().ZR5OBJ = nullptr;
}

}  // namespace
}  // namespace par_control_row_model_test
