// The note indicator: where a note's bar stands, bars adding up until a reset, and notes outside
// the MIDI range.

#include <gtest/gtest.h>

#include <QWidget>

#include <set>

#include "widgets/panels/note_indicator.h"

namespace note_indicator_test {
namespace {

// QImage::pixel returns alpha too, so both colours carry 0xFF on top to compare equal with an
// opaque pixel.
constexpr QRgb kDark = 0xFF1A1A1A;
constexpr QRgb kBar = 0xFF00FFFF;

// The columns of the strip that hold a bar (checked over the whole height).
std::set<int> barColumns(const NoteIndClass& strip) {
    // A null BUFF has width 0 and also gives an empty set, so an empty result alone does not prove
    // that a strip was drawn.
    std::set<int> columns;
    for (int x = 0; x < strip.BUFF.width(); ++x) {
        int lit = 0;
        for (int y = 0; y < strip.BUFF.height(); ++y) {
            const QRgb pixel = strip.BUFF.pixel(x, y);
            EXPECT_TRUE(pixel == kBar || pixel == kDark) << x << ", " << y;
            lit += pixel == kBar;
        }
        // A column must be lit from top to bottom or not at all; a partly lit one fails here but
        // is still counted as a bar.
        EXPECT_TRUE(lit == 0 || lit == strip.BUFF.height()) << x;
        if (lit) columns.insert(x);
    }
    return columns;
}

// Each octave is 25 pixels wide, so note 127 (ten octaves and 7) stands at 250 + 15 = 265. Notes
// 11 and 12 share 25, as 71 and 72 share 150.
TEST(NoteIndicator, NotePositions) {
    const struct {
        int note;
        int x;
    } cases[] = {{0, 0}, {1, 3}, {8, 19}, {11, 25}, {12, 25}, {60, 125}, {71, 150}, {72, 150}, {127, 265}};
    for (const auto& c : cases) EXPECT_EQ(NoteIndClass::barLeft(c.note), c.x) << c.note;
    for (const int note : {-1, -12, 128, 1000}) EXPECT_EQ(NoteIndClass::barLeft(note), std::nullopt) << note;
}

TEST(NoteIndicator, BarsAddUpUntilResetAndTheLastNoteIsKept) {
    QWidget panel;
    auto* strip = new NoteIndClass(&panel);
    strip->setGeometry(449, 32, 307, 5);
    // Showing the parent shows the strip as well; the size is set first, so the strip opens at
    // height 5.
    panel.show();
    EXPECT_EQ(strip->mHeight, 5);
    EXPECT_TRUE(barColumns(*strip).empty());

    strip->set_Left(60);
    strip->set_Left(60);
    // A bar is two columns wide, and repeating a note lights no further columns.
    EXPECT_EQ(barColumns(*strip), (std::set<int>{125, 126}));
    strip->set_Left(0);
    EXPECT_EQ(barColumns(*strip), (std::set<int>{0, 1, 125, 126}));
    strip->grab().save("/tmp/note_indicator.png");

    strip->Reset();
    EXPECT_TRUE(barColumns(*strip).empty());
    // Zero is also a valid note, so Key_Left alone cannot tell a reset strip from one that last
    // got note 0.
    EXPECT_EQ(strip->Key_Left, 0);
}

TEST(NoteIndicator, EveryNoteFitsTheNarrowStripAndStrayNotesDrawNothing) {
    QWidget panel;
    auto* strip = new NoteIndClass(&panel);
    strip->setGeometry(0, 0, 307, 5);
    panel.show();
    for (int note = 0; note <= 127; ++note) strip->set_Left(note);
    const std::set<int> all = barColumns(*strip);
    // The top note's bar starts at 265 and ends at 266, inside the 307 columns.
    EXPECT_EQ(*all.rbegin(), 266);
    // Clears the earlier bars so that the final emptiness check speaks for the stray notes alone.
    strip->Reset();
    for (const int note : {-1, 128, -200}) {
        strip->set_Left(note);
        EXPECT_EQ(strip->Key_Left, note);
    }
    EXPECT_TRUE(barColumns(*strip).empty());

    NoteIndClass unopened;  // a note before the strip opens is kept, nothing is drawn
    unopened.set_Left(64);
    EXPECT_EQ(unopened.Key_Left, 64);
    EXPECT_TRUE(unopened.BUFF.isNull());
}

}  // namespace
}  // namespace note_indicator_test
