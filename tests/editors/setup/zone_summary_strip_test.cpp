// The zone summary strip: the key positions of its keyboard, the texts it reads from a zone's
// summary values and the store, a program id beyond the store, the zone number's place, the note
// markers and their removal, the press and the contextual click, and one screenshot.
#include <gtest/gtest.h>

#include <QDir>

#include <memory>

#include "editors/setup/zone/zone_summary_strip.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "params/labels/bank_number_text.h"
#include "platform/data/byte_buffer.h"
#include "support/write_seam.h"
#include "widgets/widget_events.h"

namespace zone_summary_strip_test {
namespace {

using namespace ZoneSummaryStrip;

TEST(ZoneSummaryStripKeys, KeyEdgesFollowTheOctaveTable) {
    struct Case {
        int note, left, right;
    };
    // An octave is 25 pixels wide: note 36 starts the fourth octave at 3 * 25 = 75, and note 61
    // lies 3 pixels into the one that starts at 5 * 25 = 125. Notes outside 0 to 127 take the
    // edges of the nearest end, so -5 reads as 0 and 300 as 127.
    const Case cases[] = {{0, 0, 1}, {36, 75, 76}, {96, 200, 201}, {60, 125, 126}, {61, 128, 130},
                          {71, 150, 152}, {127, 265, 267}, {-5, 0, 1}, {300, 265, 267}};
    for (const Case& c : cases) {
        EXPECT_EQ(KeyLeft(c.note), c.left) << c.note;
        EXPECT_EQ(KeyRight(c.note), c.right) << c.note;
    }
}

// The index counts from 0 and the number shown from 1, so the place changes between index 8 ("9.")
// and index 9 ("10."), where a second digit needs the room.
TEST(ZoneSummaryStripKeys, ZoneNumbersUpToNineSitFurtherRight) {
    EXPECT_EQ(NumberOf(0).text, "1.");
    EXPECT_EQ(NumberOf(8).text, "9.");
    EXPECT_EQ(NumberOf(8).x, 7);
    EXPECT_EQ(NumberOf(9).text, "10.");
    EXPECT_EQ(NumberOf(9).x, 1);
}

// Takes a point in the strip's own coordinates; QImage::pixel counts device pixels, so the point
// is scaled by the image's ratio first. Alpha is forced to full so that colours compare by red,
// green and blue alone.
QRgb pixelAt(const QImage& image, int x, int y) {
    const qreal r = image.devicePixelRatio();
    return image.pixel(qRound(x * r), qRound(y * r)) | 0xFF000000U;
}

class ZoneSummaryStripTest : public ::testing::Test {
protected:
    // Stores one program at id 5: its name from byte 0 on, and its category, 3, in byte 30. The
    // edit state is then pointed at this store, which is where the strip's texts are read from.
    ZoneSummaryStripTest() {
        platform::ByteBuffer data(ObjProgramClass::kLeastLength);
        const std::string name = "Warm Pad";
        for (std::size_t i = 0; i < name.size(); ++i) data.setU8(i, static_cast<std::uint8_t>(name[i]));
        data.setU8(30, 3);
        store->Program.write(test_seam::key, 5).CopyFrom(data);
        editState().ZR5OBJ = store.get();
    }
    // The edit state holds a plain pointer, cleared here because the destructor's body runs before
    // the store member is destroyed.
    ~ZoneSummaryStripTest() override { editState().ZR5OBJ = nullptr; }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

TEST_F(ZoneSummaryStripTest, TextsComeFromTheValuesAndTheStore) {
    // The values are bank, program, low key, high key and channel as shown; Chan holds the channel
    // counted from 0.
    const ZoneTexts z = ReadZone({0, 5, 36, 96, 1});
    EXPECT_TRUE(z.shown);
    EXPECT_EQ(z.id, 5);
    EXPECT_EQ(z.idText, "0005");
    EXPECT_EQ(z.mBnPr, Program_Banks_Module::BankNameSM(0) + ": 005");
    EXPECT_EQ(z.mProgName, "Warm Pad");
    EXPECT_EQ(z.mCatM, Program_Banks_Module::CategoryPrg_M(3));
    EXPECT_EQ(z.mChan, "Chn: 1");
    EXPECT_EQ(z.Chan, 0);
    EXPECT_EQ(z.lowName, "C2");
    EXPECT_EQ(z.highName, "C7");

    // Values from outside are held to their ranges.
    const ZoneTexts odd = ReadZone({0, 5, 200, -3, 40});
    // Each key is held to 0 to 127 by itself, 200 to 127 and -3 to 0, and the two are not swapped
    // when the low one ends above the high one. Channel 40 is held to 16, which is 15 counted from
    // 0.
    EXPECT_EQ(std::make_pair(odd.KeyL, odd.KeyR), std::make_pair(127, 0));
    EXPECT_EQ(odd.Chan, 15);
}

TEST_F(ZoneSummaryStripTest, AProgramBeyondTheStoreLeavesOnlyTheBackground) {
    ZoneSummaryClass strip;
    strip.SetZone({0, 5, 36, 96, 1});
    EXPECT_EQ(strip.mProgName, "Warm Pad");
    // Shows that something was drawn at this point before, so that finding the background there
    // later means it was wiped.
    EXPECT_NE(pixelAt(strip.IMG, 400, 5), 0xFF131316U);
    // The id is bank * 256 + program, here 20 * 256 + 1.
    strip.SetZone({20, 1, 10, 20, 3});  // id 5121
    EXPECT_EQ(strip.mProgName, "Warm Pad");  // the texts stay
    EXPECT_EQ(strip.KeyL, 36);
    for (int x : {5, 100, 400, 690}) EXPECT_EQ(pixelAt(strip.IMG, x, 5), 0xFF131316U) << x;
}

TEST_F(ZoneSummaryStripTest, MarkersLightPlayedNotesUntilResetKeysRestoresTheKeyboard) {
    ZoneSummaryClass strip;
    strip.SetZone({0, 5, 36, 96, 1});
    // Read before any marker is set, as the colour that ResetKeys has to bring back.
    const QRgb before40 = pixelAt(strip.IMG, kKeyboardLeft + KeyLeft(40), 14);
    strip.SetKeyNoteSm(40, true);
    // A note set with false still counts as on, which KeysOn(64) confirms below.
    strip.SetKeyNoteSm(64, false);
    // Note 127 lies above the zone's high key of 96 and is marked all the same.
    strip.SetKeyNoteSm(127, true);
    EXPECT_EQ(pixelAt(strip.IMG, kKeyboardLeft + KeyLeft(40), 14), 0xFFFFFFF0U);
    EXPECT_EQ(pixelAt(strip.IMG, 660, 14), 0xFFFFFFF0U);
    EXPECT_TRUE(strip.KeysOn(64));
    strip.ResetKeys();
    EXPECT_EQ(pixelAt(strip.IMG, kKeyboardLeft + KeyLeft(40), 14), before40);
    EXPECT_NE(pixelAt(strip.IMG, 660, 14), 0xFFFFFFF0U);
    EXPECT_FALSE(strip.KeysOn(40));
    EXPECT_FALSE(strip.KeysOn(64));
    // A second reset with no note marked must leave the picture unchanged to the pixel.
    const QImage after = strip.IMG;
    strip.ResetKeys();
    EXPECT_EQ(strip.IMG, after);
}

TEST_F(ZoneSummaryStripTest, APressFramesAndClicksAContextualClickOnlyPops) {
    ZoneSummaryClass strip;
    strip.resize(700, 18);
    strip.SetZone({0, 5, 36, 96, 1});
    int clicks = 0;
    int pops = 0;
    strip.handlers.Click = [&clicks](ZoneSummaryClass&) { ++clicks; };
    strip.handlers.Pop = [&pops](ZoneSummaryClass&) { ++pops; };
    // QImage copies on write, so this keeps the picture as it is now even when the strip paints
    // again.
    const QImage shown = strip.IMG;
    widget_events::press(strip, {50, 5}, Qt::RightButton);
    widget_events::release(strip, {50, 5}, Qt::RightButton);
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(strip.IMG, shown);
    // The left press draws a frame, seen on row 0 and row 16; the release takes it away again and
    // the click has been counted once by then.
    widget_events::press(strip, {50, 5});
    EXPECT_EQ(pixelAt(strip.IMG, 50, 0), 0xFF808080U);
    EXPECT_EQ(pixelAt(strip.IMG, 50, 16), 0xFFCCCCCCU);
    widget_events::release(strip, {50, 5});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pixelAt(strip.IMG, 50, 16), 0xFF0B131AU);
}

// The picture goes to the folder above the resources when ZR5_RESOURCES is set, otherwise to the
// current folder.
QString shotPath(const QString& name) {
    const QByteArray resources = qgetenv("ZR5_RESOURCES");
    const QString folder = resources.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(resources) + "/..";
    return QDir(folder).absoluteFilePath(name);
}

TEST_F(ZoneSummaryStripTest, Screenshot) {
    QWidget host;
    host.resize(710, 70);
    host.setStyleSheet("background: #000000");
    for (int i = 0; i < 3; ++i) {
        // The strips are children of host, which deletes them. Indices 8 to 10 take in both places
        // of the zone number.
        auto* strip = new ZoneSummaryClass(&host, i + 8);
        strip->setGeometry(5, 5 + 20 * i, 700, 20);
        strip->SetZone({0, 5, 24 + 12 * i, 60 + 20 * i, i + 1});
    }
    host.show();
    const QImage shot = host.grab().toImage();
    ASSERT_TRUE(shot.save(shotPath("zone_summary_strip.png")));
    // A blank or unpainted picture would save without error too, so the number of colours is
    // checked as well.
    EXPECT_GT(widget_events::colourCount(shot), 10U);
}

}  // namespace
}  // namespace zone_summary_strip_test
