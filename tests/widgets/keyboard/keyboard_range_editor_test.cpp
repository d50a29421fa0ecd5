// The keyboard range editor's canvas: its size by rows, mouse and wheel routed to the model with the
// control as sender, the painted rows and keyboard, and octave pictures whose keys lie under the
// key markers.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "widgets/keyboard/keyboard_range_editor.h"
#include "widgets/keyboard/keyboard_range_rows.h"
#include "widgets/skin/skin.h"
#include "widgets/widget_events.h"

namespace {

using Widgets::KeyZoneClass;
using Widgets::KeyZoneModel;

using keyboard_test::kPP;
using keyboard_test::rowY;

// Sends made-up pointer and wheel events to real KeyZoneClass controls and checks the stored
// values, the callbacks and the painted pixels. A key's x is kPP plus KeyZoneModel::GetPos(key)
// and a row's y is rowY(row), both for aiming and for most pixel checks. at() masks off the alpha
// byte so that colours compare as plain 0xRRGGBB. The last test checks the octave pictures that
// the painting test takes as its reference.
QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

TEST(KeyZoneCanvasTest, RowsSetTheSizeAndValuesShowWithoutEvents) {
    QWidget window;
    KeyZoneClass zones(&window, 0);
    EXPECT_EQ(zones.size(), QSize(596, 42));
    zones.setChannelCount(4);
    zones.Initialize();
    // Each row adds 17 px to the 42 px of an editor without rows: 42 + 4 * 17 = 110.
    EXPECT_EQ(zones.size(), QSize(596, 110));
    int events = 0;
    zones.ValueChangedL = [&events](KeyZoneClass&, int) { ++events; };
    zones.ValueChangedR = [&events](KeyZoneClass&, int) { ++events; };
    // The high key comes before the low one, so row 3 becomes 48..72. The callbacks are already
    // set, so any notification from this call would be counted.
    zones.SetValueLR(3, 72, 48);
    EXPECT_EQ(zones.ValueL(3), 48);
    EXPECT_EQ(zones.ValueR(3), 72);
    EXPECT_EQ(zones.ValueR(0), 127);
    EXPECT_EQ(zones.ValueL(4), 0);  // no such row
    EXPECT_EQ(events, 0);
    window.show();  // showing the window keeps the ranges
    EXPECT_EQ(zones.ValueR(3), 72);
}

TEST(KeyZoneCanvasTest, MouseAndWheelReachTheModelWithTheControl) {
    QWidget window;
    window.resize(700, 200);
    KeyZoneClass zones(&window, 2);
    zones.move(20, 30);
    zones.SetValueLR(1, 72, 48);
    std::vector<std::string> log;
    zones.ValueChangedL = [&](KeyZoneClass& sender, int row) {
        // The value is read back through sender, so the entry is right only if the row was stored
        // before the callback ran.
        log.push_back((&sender == &zones ? "L" : "?") + std::to_string(row) + "=" + std::to_string(sender.ValueL(row)));
    };
    zones.ValueChangedR = [&](KeyZoneClass& sender, int row) {
        log.push_back((&sender == &zones ? "R" : "?") + std::to_string(row) + "=" + std::to_string(sender.ValueR(row)));
    };
    zones.ZonePointer = [&](KeyZoneClass&, bool shown, int x) {
        log.push_back(std::string(shown ? "show@" : "hide@") + std::to_string(x));
    };
    // A handle is 5 px wide from its key's position, so + 2 aims at its middle.
    const int high = kPP + KeyZoneModel::GetPos(72) + 2;
    widget_events::press(zones, {high, rowY(1)});
    widget_events::drag(zones, {kPP + KeyZoneModel::GetPos(60), rowY(1)});
    widget_events::release(zones, {kPP + KeyZoneModel::GetPos(60), rowY(1)});
    // A hover after the release drags nothing.
    widget_events::hover(zones, {kPP + KeyZoneModel::GetPos(50), rowY(1)});
    EXPECT_EQ(zones.ValueR(1), 60);
    // The marker's x is in the window, not in the control: 20 for the control's place, 35 for the
    // keyboard's edge and GetPos(60) = 248 make 303.
    EXPECT_EQ(log, (std::vector<std::string>{"R1=60", "show@" + std::to_string(20 + kPP + 248), "hide@35"}));
    EXPECT_EQ(zones.cursor().shape(), Qt::ArrowCursor);
    widget_events::hover(zones, {kPP + KeyZoneModel::GetPos(48) + 2, rowY(1)});
    EXPECT_EQ(zones.cursor().shape(), Qt::SizeHorCursor);

    // The wheel over the left half raises the low key; the wheel is never consumed.
    log.clear();
    editState().Pref_Control[0] = 1;
    EXPECT_FALSE(widget_events::wheel(zones, {100, rowY(1)}, -120));
    EXPECT_EQ(zones.ValueL(1), 49);
    // Unlike a drag, a wheel step changes the value without a callback.
    EXPECT_TRUE(log.empty());
    // A press on no handle starts no drag.
    widget_events::press(zones, {300, rowY(0)});
    widget_events::drag(zones, {400, rowY(0)});
    widget_events::release(zones, {400, rowY(0)});
    // Row 0 still has its full default range, so its handles lie at the two ends, far from x 300.
    EXPECT_EQ(zones.ValueL(0), 0);
    EXPECT_EQ(zones.ValueR(0), 127);
    EXPECT_TRUE(log.empty());
}

TEST(KeyZoneCanvasTest, PaintsTheRowsAndTheKeyboardLitBetweenTheCurrentMarkers) {
    KeyZoneClass zones(nullptr, 3);
    zones.SetValueLR(0, 72, 48);
    zones.SetValueLR(1, 127, 0);
    zones.SetValueLR(2, 60, 60);
    const QImage shot = zones.grab().toImage();
    shot.save("/tmp/keyboard_range_editor.png");
    ASSERT_EQ(QSize(shot.width(), shot.height()) / shot.devicePixelRatio(), QSize(596, 93));
    EXPECT_GT(widget_events::colourCount(shot), 6u);

    // Top of row 0. Rows are 17 px apart, so y0 + 14 is still in this one.
    const int y0 = 40;
    EXPECT_EQ(at(shot, kPP + 100, y0 + 2), 0x15557Cu);                              // the bar
    EXPECT_EQ(at(shot, kPP + KeyZoneModel::GetPos(48) + 2, y0 + 8), 0xFF7F00u);     // low handle
    EXPECT_EQ(at(shot, kPP + KeyZoneModel::GetPos(60), y0 + 8), 0x46BAFFu);         // range strip
    EXPECT_EQ(at(shot, kPP + KeyZoneModel::GetPos(72) + 2, y0 + 8), 0xFF7F00u);     // high handle
    EXPECT_EQ(at(shot, kPP + KeyZoneModel::GetPos(72) + 4, y0 + 8), 0u);            // its frame: 5 px
    EXPECT_EQ(at(shot, 1, y0 + 14), 0u);                                            // label box

    // Row 0 is current: keys between 48 and 72 are lit, the others dark (white-key pixels, low down).
    const QImage& lit = Skin::picture("OctaveSM12");
    const QImage& dark = Skin::picture("OctaveSM12D");
    const int y = 32;
    // Keys 36, 60 and 84 each start an octave and so lie at x 3 of its picture: GetPos(60) = 248 =
    // 5 * 49 + 3.
    EXPECT_EQ(at(shot, kPP + KeyZoneModel::GetPos(60), y), at(lit, 3, y));
    EXPECT_EQ(at(shot, kPP + KeyZoneModel::GetPos(36), y), at(dark, 3, y));
    EXPECT_EQ(at(shot, kPP + KeyZoneModel::GetPos(84), y), at(dark, 3, y));
}

TEST(KeyZoneCanvasTest, OctavePicturesPutTheirKeysUnderTheMarkers) {
    for (const char* name : {"OctaveSM12", "OctaveSM12D"}) {
        const QImage& octave = Skin::picture(name);
        ASSERT_EQ(Skin::naturalSize(octave), QSize(49, 36)) << name;
        const QRgb white = at(octave, 3, 30);
        const QRgb black = at(octave, 8, 5);
        EXPECT_NE(white, black) << name;
        for (int key = 0; key < 12; ++key) {
            // The remainder folds a keyboard position into one 49 px octave. Key 0 is looked up as
            // key 12, the same note an octave higher.
            const int x = KeyZoneModel::GetPos(key == 0 ? 12 : key) % 49;
            const bool sharp = key == 1 || key == 3 || key == 6 || key == 8 || key == 10;
            EXPECT_EQ(at(octave, x, sharp ? 5 : 30), sharp ? black : white) << name << " key " << key;
            // A white key's marker must also miss the black keys beside it, which is why it is
            // checked near the top as well.
            if (!sharp) {
                EXPECT_EQ(at(octave, x, 5), white) << name << " key " << key;
            }
        }
    }
    // With the same white in both pictures, the painting test could not tell lit keys from dark
    // ones.
    EXPECT_NE(at(Skin::picture("OctaveSM12"), 3, 30), at(Skin::picture("OctaveSM12D"), 3, 30));
}

}  // namespace
