// The envelope editors' model: positions from times and levels, the outline, the hit test of a press,
// drag arithmetic and its events, and the readout.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "widgets/envelope/envelope_editor_model.h"

namespace envelope_editor_model_test {
namespace {

using Envelope::EditorModel;
using Envelope::Kind;

// Drives the envelope model without a window, checking the arithmetic that turns times and levels
// into points and pointer movement back into times and levels. A test builds an Editor of the
// wanted kind, fills it through the setters, then reads positions, outline or readout, or plays
// press, drag and release at a point's place. The callbacks append axis, index and new value to
// one list, so a single comparison shows which values changed, to what and in which order. Scales
// and layout are set before the values, because the positions are computed from them.
struct Change {
    char axis;
    int index;
    std::int64_t value;
    bool operator==(const Change&) const = default;
};

// An editor opened as its host places it, with the events it raises recorded.
struct Editor {
    EditorModel m;
    std::vector<Change> changes;
    int paints = 0;

    explicit Editor(Kind kind) : m(kind) {
        const bool asr = kind == Kind::Asr;
        // Scale and picture size belong together: 255 time units with 437 pixels for seven
        // segments, 249 with 196 pixels for three. A segment of full length then takes 61 or 63
        // pixels, and the expected positions below rest on that.
        m.MaxX = asr ? 249 : 255;
        m.MaxY = kind == Kind::General ? 200 : 100;
        m.Initialize(5, 5, asr ? 196 : 437, asr ? 39 : 91);
        // The callbacks capture this, so an Editor must not be copied or moved: the copy's model
        // would go on recording into the first object.
        m.ValueChangedX = [this](int i, std::int64_t v) { changes.push_back({'x', i, v}); };
        m.ValueChangedY = [this](int i, std::int64_t v) { changes.push_back({'y', i, v}); };
        m.PaintRequest = [this] { ++paints; };
    }
    void times(std::int64_t t) {
        for (int i = 1; i <= m.segments(); ++i) m.SetValueX(i, t);
    }
    // The point's place in control coordinates.
    std::pair<std::int64_t, std::int64_t> at(int i) const { return {m.XX[i] + m.Eleft, m.YY[i] + m.ETop}; }
};

TEST(EnvelopeModel, TimesAndLevelsGiveTheWorkedPositions) {
    Editor seven(Kind::Amplitude);
    seven.times(255);
    // A point's x adds up the segments before it, so seven full segments of 61 pixels end at 427,
    // inside the 437 pixel picture.
    EXPECT_EQ((std::vector<std::int64_t>(seven.m.XX.begin() + 1, seven.m.XX.begin() + 8)),
              (std::vector<std::int64_t>{61, 122, 183, 244, 305, 366, 427}));
    seven.m.SetValueY(1, 100);
    EXPECT_EQ(seven.m.YY[1], 2);  // the full level, a hair above the scale's 85 pixels
    EXPECT_EQ(seven.m.YY[2], 88);  // level 0

    Editor asr(Kind::Asr);
    asr.times(249);
    EXPECT_EQ((std::vector<std::int64_t>{asr.m.XX[1], asr.m.XX[2], asr.m.XX[3]}), (std::vector<std::int64_t>{63, 126, 189}));
    EXPECT_EQ(asr.m.YY[1], 36);
    EXPECT_EQ(asr.m.YY[2], 2);
}

TEST(EnvelopeModel, OutlineHoldsTheLastLevelOnlyAfterALevelIsSet) {
    Editor e(Kind::General);
    e.times(10);
    auto outline = e.m.outline();
    ASSERT_EQ(outline.size(), 11U);
    // Corner 0 is the lower left and corners 1 to 8 are points 0 to 7, which makes corner 9 the
    // first one past the last point. The outer corners lie just beyond the picture, at x -1 and
    // 439.
    EXPECT_EQ(outline[0], (std::pair<std::int64_t, std::int64_t>{-1, 93}));
    EXPECT_EQ(outline[1], (std::pair<std::int64_t, std::int64_t>{-1, e.m.YY[0]}));
    EXPECT_EQ(outline[9], (std::pair<std::int64_t, std::int64_t>{439, 93}));
    e.m.SetValueY(7, 150);
    outline = e.m.outline();
    EXPECT_EQ(outline[8], (std::pair<std::int64_t, std::int64_t>{e.m.XX[7], e.m.YY[7]}));
    EXPECT_EQ(outline[9], (std::pair<std::int64_t, std::int64_t>{439, e.m.YY[7]}));

    Editor asr(Kind::Asr);
    asr.times(100);
    EXPECT_EQ(asr.m.outline(), (std::vector<std::pair<std::int64_t, std::int64_t>>{
                                   {0, 42}, {0, 29}, {asr.m.XX[1], 29}, {asr.m.XX[2], 2}, {asr.m.XX[3], 29}, {196, 29}, {196, 42}}));
}

TEST(EnvelopeModel, OutOfRangeValuesAndIndexesChangeNothing) {
    Editor e(Kind::General);
    e.times(40);
    e.m.SetValueY(3, 120);
    // The snapshot's callbacks still record into e, so it serves for reading values and is not
    // driven itself.
    const EditorModel before = e.m;
    const std::pair<std::int64_t, std::int64_t> calls[] = {{3, -1}, {3, 201}, {13, 50}, {-1, 50}, {1000, 50}};
    for (const auto& [index, value] : calls) {
        e.m.SetValueY(index, value);
        // 201 is too high for a level but is a valid time with MaxX at 255, so that call can be
        // refused for its index 0 alone.
        e.m.SetValueX(index == 3 ? 0 : index, value);  // index 0 is ignored for times
    }
    EXPECT_EQ(e.m.ValueX, before.ValueX);
    EXPECT_EQ(e.m.ValueY, before.ValueY);
    EXPECT_EQ(e.m.XY, before.XY);
}

TEST(EnvelopeModel, ImpossibleScalesAndHugeTimesStayDefined) {
    EditorModel m(Kind::General);  // MaxX and MaxY left at 0
    m.Initialize(5, 5, 437, 91);
    m.SetValueX(1, 50);
    // With MaxX at 0 there is no scale to divide by, and the point has to stay at the left edge.
    EXPECT_EQ(m.XX[1], 0);
    Editor e(Kind::General);
    // Two such times still add up within 64 bits, but multiplying them by a pixel width would
    // overflow. A result above 0 also shows that the setter takes times beyond MaxX; the limit is
    // applied when dragging.
    e.m.SetValueX(1, INT64_MAX / 2);
    e.m.SetValueX(2, INT64_MAX / 2);
    EXPECT_GT(e.m.XX[2], 0);
}

TEST(EnvelopeModel, PressTakesAPointStrictlyWithinSixPixels) {
    Editor e(Kind::General);
    e.times(100);
    e.m.SetValueY(3, 100);
    const auto [x, y] = e.at(3);
    struct Case {
        std::int64_t dx, dy;
        bool hit;
    };
    // The presses follow one another with no release between them, so a miss must also clear the
    // DragOn left by the hit before it. Neighbouring points are more than 20 pixels away and
    // cannot catch the presses that are 6 off.
    for (const Case c : {Case{5, 0, true}, Case{-5, 5, true}, Case{6, 0, false}, Case{-6, 0, false}, Case{0, 6, false},
                         Case{0, -6, false}}) {
        EXPECT_EQ(e.m.MouseDown(x + c.dx, y + c.dy), c.hit) << c.dx << "," << c.dy;
        EXPECT_EQ(e.m.DragOn, c.hit);
        if (c.hit) {
            EXPECT_EQ(e.m.DownIndex, 3);
        }
    }
    // Point 0 is never taken; a pile of zero-length segments gives its lowest index.
    Editor pile(Kind::Amplitude);
    // All times are 0, so points 0 to 7 share one x and the press at point 0 goes to point 1.
    EXPECT_TRUE(pile.m.MouseDown(pile.at(0).first, pile.at(0).second));
    EXPECT_EQ(pile.m.DownIndex, 1);
    // The ASR editor tests x alone.
    Editor asr(Kind::Asr);
    asr.times(100);
    EXPECT_TRUE(asr.m.MouseDown(asr.at(2).first + 5, 0));
    EXPECT_EQ(asr.m.DownIndex, 2);
    EXPECT_FALSE(asr.m.MouseDown(asr.at(2).first + 6, 0));
}

TEST(EnvelopeModel, DragMeasuresFromThePressAndKeepsValuesWithinBounds) {
    struct Case {
        std::int64_t dx, dy;
        std::int64_t time, level;
    };
    // One pixel is one unit of time or level, whatever the drawn scale. Moving by 30, -20 takes
    // time 100 to 130 and level 50 to 70. The halfway drag must not count twice: adding 15 and
    // then 30 would give 145.
    for (const Case c : {Case{30, -20, 130, 70}, Case{-500, 0, 0, 50}, Case{500, -500, 255, 100}, Case{0, 500, 100, 0}}) {
        Editor e(Kind::Amplitude);
        e.times(100);
        e.m.SetValueY(2, 50);
        const auto [x, y] = e.at(2);
        ASSERT_TRUE(e.m.MouseDown(x, y));
        e.m.MouseDrag(x + c.dx / 2, y + c.dy / 2);
        e.m.MouseDrag(x + c.dx, y + c.dy);
        EXPECT_EQ(e.m.ValueX[2], c.time) << c.dx;
        EXPECT_EQ(e.m.ValueY[2], c.level) << c.dy;
    }
}

TEST(EnvelopeModel, EveryDragEventAppliesBothAxes) {
    Editor e(Kind::General);
    e.times(255);
    e.m.SetValueY(7, 100);
    const auto [x, y] = e.at(7);
    ASSERT_TRUE(e.m.MouseDown(x, y));
    // The time is pinned at MaxX; the level still follows the pointer.
    e.m.MouseDrag(x + 3, y - 4);
    // The single entry also shows that the setters used for the setup raise no events.
    EXPECT_EQ(e.changes, (std::vector<Change>{{'y', 7, 104}}));
    EXPECT_EQ(e.paints, 1);
    e.m.MouseDrag(x + 3, y - 4);  // nothing changes: no event, no repaint
    EXPECT_EQ(e.changes.size(), 1U);
    EXPECT_EQ(e.paints, 1);
    // The release applies its own point before it ends the drag.
    e.changes.clear();
    e.m.MouseUp(x - 2, y - 9);
    // Both distances count from the press: 255 - 2 gives 253 and 100 + 9 gives 109, with the time
    // reported before the level.
    EXPECT_EQ(e.changes, (std::vector<Change>{{'x', 7, 253}, {'y', 7, 109}}));
    EXPECT_FALSE(e.m.Down);
    EXPECT_FALSE(e.m.DragOn);
    // A new press whose drag returns to the last drag's x still moves the time.
    e.m.SetValueX(5, 40);
    const auto [x5, y5] = e.at(5);
    ASSERT_TRUE(e.m.MouseDown(x5, y5));
    e.changes.clear();
    // This x equals the one the release ended on, so a remembered pointer x that outlived the
    // press would make the drag look like no movement.
    e.m.MouseDrag(x - 2, y5);
    EXPECT_EQ(e.changes, (std::vector<Change>{{'x', 5, 40 + (x - 2 - x5)}}));
}

TEST(EnvelopeModel, AsrDragChangesTimeOnly) {
    Editor e(Kind::Asr);
    e.times(100);
    const auto [x, y] = e.at(1);
    ASSERT_TRUE(e.m.MouseDown(x, y));
    e.m.MouseDrag(x, y - 30);
    EXPECT_TRUE(e.changes.empty());
    e.m.MouseDrag(x + 7, y + 30);
    // The release repeats the last x, so it adds no second event.
    e.m.MouseUp(x + 7, y);
    EXPECT_EQ(e.changes, (std::vector<Change>{{'x', 1, 107}}));
    EXPECT_EQ(e.m.ValueY[1], 0);
}

TEST(EnvelopeModel, ReadoutTextAndPlace) {
    Editor general(Kind::General);
    general.m.SetValueX(2, 28);
    general.m.SetValueY(2, 80);
    ASSERT_TRUE(general.m.MouseDown(general.at(2).first, general.at(2).second));
    // The general editor shows a level less 100, so 80 reads as -20 %.
    EXPECT_EQ(general.m.readout(), "0.50s , -20 %");
    EXPECT_EQ(general.m.readoutPlace(), (std::pair<std::int64_t, std::int64_t>{general.m.XX[2] + 5, general.m.YY[2]}));

    Editor amp(Kind::Amplitude);
    amp.m.SetValueX(1, 0);
    amp.m.SetValueY(1, 100);  // drawn at y = 2: the baseline stays at 15
    ASSERT_TRUE(amp.m.MouseDown(amp.at(1).first, amp.at(1).second));
    EXPECT_EQ(amp.m.readout(), "0 s , 100 %");
    // The text normally sits at the point's own y; 15 is the least it may have, which keeps it
    // from running off the top.
    EXPECT_EQ(amp.m.readoutPlace().second, 15);

    Editor asr(Kind::Asr);
    asr.m.SetValueX(1, 1);
    // A time of 1 is less than a pixel wide, so all points lie at x 0 and the lowest index, 1, is
    // taken. Y can be 0 because this kind ignores it.
    ASSERT_TRUE(asr.m.MouseDown(asr.at(1).first, 0));
    EXPECT_EQ(asr.m.readout(), "0.002 s");
}

}  // namespace
}  // namespace envelope_editor_model_test
