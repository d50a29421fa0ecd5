// The on-screen keyboard's hit test, presses, drags and releases: which keys play, which end, and
// that keys lit by received notes are never ended on the instrument by a mouse release.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/keyboard/grand_piano_model.h"

namespace grand_piano_model_test {

using Widgets::GrandPianoModel;

TEST(GrandPianoZone, PointsGiveTheKeysOfTheOctaveLayout) {
    struct Case {
        int x, y, key;
    };
    const Case cases[] = {
        {12, 30, 1},    {10, 30, 1},   {9, 30, 0},    {21, 30, 1},   {22, 30, 2},    // C sharp takes column 10
        {17, 62, 1},    {17, 63, 0},   {10, 63, 0},                                   // black keys end at row 62
        {42, 10, 3},    {43, 10, 4},   {53, 10, 4},   {54, 10, 5},   {64, 10, 5},    // D sharp, E, F
        {110, 30, 10},  {110, 70, 11}, {125, 95, 11}, {126, 30, 12}, {126, 70, 12},  // A sharp over B; next C
        {252 + 65, 0, 30}, {1260 + 108, 70, 131},                                      // third and eleventh octave
    };
    for (const Case& c : cases) EXPECT_EQ(GrandPianoModel::PianoZone(c.x, c.y), c.key) << c.x << "," << c.y;
}

TEST(GrandPianoZone, KeysHaveTheirLeftEdgesAndSemitones) {
    EXPECT_EQ(GrandPianoModel::kLeft(0), 0);
    EXPECT_EQ(GrandPianoModel::kLeft(1), 11);
    EXPECT_EQ(GrandPianoModel::kLeft(11), 108);
    EXPECT_EQ(GrandPianoModel::kLeft(60), 5 * 126);
    EXPECT_EQ(GrandPianoModel::kLeft(127), 10 * 126 + 72);
    EXPECT_EQ(GrandPianoModel::kIndex(127), 7);
    EXPECT_EQ(GrandPianoModel::kLeft(-1), -1);
}

class GrandPianoModelTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 639;
    void SetUp() override {
        piano.DragMe = true;
        piano.events.Key_ON = [this](int key) { log.push_back("on " + std::to_string(key) + down(key)); };
        piano.events.Key_OFF = [this](int key) { log.push_back("off " + std::to_string(key) + down(key)); };
    }
    // Whether the key is drawn down when its event is raised.
    std::string down(int key) const { return piano.KON(key) ? " down" : " up"; }
    GrandPianoModel piano;
    std::vector<std::string> log;
};

TEST_F(GrandPianoModelTest, PressesOutsideTheKeysOrContextualPlayNothing) {
    EXPECT_FALSE(piano.MouseDown(5, 96, kWidth, false));     // the status strip
    EXPECT_FALSE(piano.MouseDown(5, 30, kWidth, true));      // contextual click
    EXPECT_FALSE(piano.MouseDown(kWidth, 30, kWidth, false));  // right of the keyboard
    EXPECT_FALSE(piano.MouseDown(-1, 30, kWidth, false));
    EXPECT_FALSE(piano.MouseDown(1368, 70, 1400, false));     // key 131: no such note
    piano.MouseUp();
    EXPECT_TRUE(log.empty());
}

TEST_F(GrandPianoModelTest, ADragPlaysEachNewKeyAndTheReleaseEndsThemInOrder) {
    ASSERT_TRUE(piano.MouseDown(5, 70, kWidth, false));
    for (int x = 6; x <= 40; ++x) piano.MouseDrag(x, 70, kWidth);
    piano.MouseDrag(40, 10, kWidth);  // same column: nothing, although it crosses onto D sharp
    piano.MouseDrag(41, 200, kWidth);  // outside the key area: nothing
    EXPECT_EQ(log, (std::vector<std::string>{"on 0 up", "on 2 up", "on 4 up"}));
    EXPECT_TRUE(piano.KON(0) && piano.KON(2) && piano.KON(4));
    log.clear();
    piano.MouseUp();
    EXPECT_EQ(log, (std::vector<std::string>{"off 0 down", "off 2 down", "off 4 down"}));
    EXPECT_FALSE(piano.KON(0) || piano.KON(2) || piano.KON(4));
    EXPECT_EQ(piano.xqx(), -1);
    EXPECT_EQ(piano.LastN(), -1);
}

TEST_F(GrandPianoModelTest, DraggingBackOntoAnEarlierKeyPlaysItAgain) {
    piano.MouseDown(5, 70, kWidth, false);
    piano.MouseDrag(20, 70, kWidth);
    piano.MouseDrag(10, 70, kWidth);
    piano.MouseUp();
    EXPECT_EQ(log, (std::vector<std::string>{"on 0 up", "on 2 up", "on 0 down", "off 0 down", "off 2 down"}));
}

TEST_F(GrandPianoModelTest, WithoutDragMeADragPlaysNothing) {
    piano.DragMe = false;
    piano.MouseDown(5, 70, kWidth, false);
    piano.MouseDrag(40, 70, kWidth);
    EXPECT_EQ(log, (std::vector<std::string>{"on 0 up"}));
}

// A key lit by a received note is drawn up by the next release, but only the keys the mouse
// played are ended.
TEST_F(GrandPianoModelTest, KeysLitFromOutsideAreDrawnUpButNotEnded) {
    piano.Paint_KeyDN(7);
    EXPECT_TRUE(piano.KON(7));
    EXPECT_TRUE(log.empty());
    piano.MouseDown(75, 70, kWidth, false);  // key 7 is LastN: no new note
    piano.MouseUp();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(piano.KON(7));

    piano.Paint_KeyDN(7);
    piano.MouseDown(5, 70, kWidth, false);
    piano.MouseUp();
    EXPECT_EQ(log, (std::vector<std::string>{"on 0 up", "off 0 down"}));
    EXPECT_FALSE(piano.KON(7));
}

// A received note-off for a key the mouse holds draws it up; the release still ends the note.
TEST_F(GrandPianoModelTest, AMouseKeyDrawnUpFromOutsideIsStillEndedOnRelease) {
    piano.MouseDown(40, 70, kWidth, false);
    piano.Paint_KeyUP(4);
    piano.MouseUp();
    EXPECT_EQ(log, (std::vector<std::string>{"on 4 up", "off 4 up"}));
}

TEST_F(GrandPianoModelTest, LosingTheMouseEndsItsKeysAndLeavesLitKeys) {
    piano.Paint_KeyDN(30);
    piano.MouseDown(5, 70, kWidth, false);
    piano.ReleaseMouseKeys();
    EXPECT_EQ(log, (std::vector<std::string>{"on 0 up", "off 0 down"}));
    EXPECT_TRUE(piano.KON(30));
    piano.MouseUp();  // the release that may still come ends nothing more
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(piano.KON(30));
}

TEST_F(GrandPianoModelTest, KeysOutsideTheNoteRangeAreIgnored) {
    piano.Paint_KeyDN(128);
    piano.Paint_KeyDN(-1);
    EXPECT_FALSE(piano.KON(128));
    EXPECT_EQ(piano.LastN(), -1);
}

}  // namespace grand_piano_model_test
