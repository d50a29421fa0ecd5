// The zone summary: the lit columns of a key range, the texts read from the zone's values and the
// object store, a program id the store does not hold, the pointer, and its look.

#include <gtest/gtest.h>

#include <memory>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "platform/data/byte_buffer.h"
#include "support/write_seam.h"
#include "widget_events.h"
#include "widgets/keyboard/zone_summary.h"
#include "widgets/skin/skin.h"

namespace {

using namespace widget_events;
using Columns = std::optional<std::pair<int, int>>;

// A column pair holds its first column and stops before its second: keys 0 to 127 give 0 and 267,
// so columns 0 to 266 are lit. A range whose left key lies above its right, such as 70 to 60,
// gives no pair at all.
TEST(ZoneSummary, KeyRangeLightsTheColumnsOfItsKeys) {
    struct Case {
        int keyL, keyR;
        Columns lit;
    };
    const Case cases[] = {
        {0, 127, std::pair{0, 267}},  {60, 60, std::pair{125, 126}}, {61, 61, std::pair{128, 130}},
        {36, 96, std::pair{75, 201}}, {0, 0, std::pair{0, 1}},       {70, 60, std::nullopt},
        {127, 127, std::pair{265, 267}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoneSumClass::litColumns(c.keyL, c.keyR), c.lit) << c.keyL << ".." << c.keyR;
    }
}

class ZoneSummaryTest : public ::testing::Test {
protected:
    // Stores one program at 772, its name in the bytes from 0 and its category, 3, in byte 30,
    // then points the shared edit state at this store, where the summary looks programs up.
    ZoneSummaryTest() {
        platform::ByteBuffer data(ObjProgramClass::kLeastLength);
        const std::string name = "Warm Pad";
        for (std::size_t i = 0; i < name.size(); ++i) data.setU8(i, static_cast<std::uint8_t>(name[i]));
        data.setU8(30, 3);
        store->Program.write(test_seam::key, 772).CopyFrom(data);
        editState().ZR5OBJ = store.get();
    }
    // The edit state holds a bare pointer, so it is emptied here, before the member store is
    // destroyed, and later tests find no dangling store.
    ~ZoneSummaryTest() override { editState().ZR5OBJ = nullptr; }

    // Made by its initializer before the constructor's body runs, which already writes into it.
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

TEST_F(ZoneSummaryTest, TextsComeFromTheValuesAndTheStore) {
    ZoneSumClass summary;
    // The first two values are the high and low byte of the program id, 3 * 256 + 4 = 772; then
    // come the left key, the right key and the channel.
    summary.SetZone({3, 4, 36, 96, 16, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(summary.idText, "772");
    EXPECT_EQ(summary.mProgName, "Warm Pad");
    EXPECT_EQ(summary.mCatM, QString::fromStdString(Program_Banks_Module::CategoryPrg_M(3)));
    EXPECT_EQ(summary.mChan, "Chn: 16");
    EXPECT_EQ(std::pair(summary.KeyL, summary.KeyR), std::pair(36, 96));
}

// A damaged or foreign Multi can name any 16-bit id; the summary must not index the store with it.
TEST_F(ZoneSummaryTest, ProgramIdOutsideTheStoreShowsNoProgram) {
    ZoneSumClass summary;
    // The ids are 255 * 256 + 255 = 65535 and 20 * 256 + 1 = 5121.
    for (const std::vector<int>& values : {std::vector<int>{255, 255, 0, 127, 1}, std::vector<int>{20, 1, 0, 127, 1}}) {
        summary.SetZone(values);
        EXPECT_EQ(summary.mProgName, "---");
        EXPECT_TRUE(summary.mCatM.isEmpty());
    }
    summary.SetZone({0, 5});  // too short: the missing key range and channel count as 0
    EXPECT_EQ(summary.mChan, "Chn: 0");
    // With no store at all, even id 772, which the fixture filled, shows no program.
    editState().ZR5OBJ = nullptr;
    summary.SetZone({3, 4, 0, 0, 0});
    EXPECT_EQ(summary.mProgName, "---");
}

// A single note 60 lights one column, at x = 158 of the control; a second zone leaves no trace.
TEST_F(ZoneSummaryTest, RenderedStripLightsTheZoneOnly) {
    ZoneSumClass summary;
    // The whole strip is lit first, so a column left over from this zone would show in the checks
    // below.
    summary.SetZone({3, 4, 0, 127, 1});
    summary.SetZone({3, 4, 60, 60, 1});
    const QImage image = summary.IMG.convertToFormat(QImage::Format_ARGB32);
    const QImage lit = Skin::picture("uOct127").convertToFormat(QImage::Format_ARGB32);
    const QImage unlit = Skin::picture("uOct127drk").convertToFormat(QImage::Format_ARGB32);
    // The strip starts at x = 33 and y = 19 of the control. Key 60 gives columns 125 and 126, the
    // second excluded, so only 33 + 125 = 158 is lit and 159 is already dark.
    for (const int x : {156, 157, 158, 159, 160}) {
        const QImage& keys = x == 158 ? lit : unlit;
        EXPECT_EQ(image.pixel(x, 19 + 15), keys.pixel(x - 33, 15)) << x;
    }
    EXPECT_EQ(image.pixel(32, 25), QColor(0x191A1C).rgb());
    EXPECT_EQ(image.pixel(0, 5), QColor(Qt::black).rgb());
}

TEST_F(ZoneSummaryTest, PressFrameClickAndPop) {
    ZoneSumClass summary;
    summary.SetZone({3, 4, 36, 96, 1});
    int clicks = 0, pops = 0;
    summary.handlers.Click = [&clicks](ZoneSumClass&) { ++clicks; };
    summary.handlers.Pop = [&pops](ZoneSumClass&) { ++pops; };

    // A right press and release count as one Pop, never as a Click, and leave the control not held
    // down.
    press(summary, {10, 10}, Qt::RightButton);
    release(summary, {10, 10}, Qt::RightButton);
    EXPECT_EQ(std::pair(clicks, pops), std::pair(0, 1));
    EXPECT_FALSE(summary.mDown);

    press(summary, {10, 10});
    EXPECT_TRUE(summary.mDown);
    const QImage pressed = summary.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(pressed.pixel(5, 0), QColor(0x808080).rgb());
    // The control is 336 x 38, so this point is one past its last pixel and still counts as
    // inside; 337 below does not.
    release(summary, {336, 38});  // on the edge: inside
    EXPECT_FALSE(summary.mDown);
    press(summary, {10, 10});
    // Let go outside, the press ends without a click, so the count stays at 1, yet the pressed
    // frame must still go.
    release(summary, {337, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(summary.grab().toImage().convertToFormat(QImage::Format_ARGB32).pixel(5, 0), QColor(0x808080).rgb());
}

TEST_F(ZoneSummaryTest, Screenshot) {
    QWidget window;
    // Leaves 5 pixels on each side of the 336 x 38 control.
    window.resize(346, 48);
    auto* summary = new ZoneSumClass(&window);
    summary->move(5, 5);
    summary->SetZone({3, 4, 36, 96, 16});
    window.show();
    const QImage image = summary->grab().toImage();
    // The checks below use the image in memory and do not depend on this file being written.
    image.save("/tmp/zone_summary.png");
    EXPECT_EQ(image.size(), QSize(336, 38));
    EXPECT_GT(colourCount(image), 10U);
}

}  // namespace
