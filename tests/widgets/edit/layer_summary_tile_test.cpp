// The layer summary tile on screen: it shows its layer's values at the places of its layout, a
// press on the tile or an LED reaches the window as a signal, the copy-layer dialog blocks presses,
// and a mute state outside the LED frames paints no LED.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/data/byte_buffer.h"
#include "widgets/edit/copy_layer_dialog_view.h"
#include "widgets/edit/layer_summary_tile.h"
#include "widgets/edit/layer_summary_tile_pictures.h"
#include "widgets/keyboard/key_range_strip.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/skin/widget_state.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace {

using namespace widget_events;

// QImage comparison takes the pixel format into account, so both sides of a comparison must be
// brought to the same one, or equal pictures could count as different.
QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The part of `image` at r, as its own picture.
QImage part(const QImage& image, const QRect& r) {
    return argb(image).copy(r);
}

// The tile looks up key-map names through editState().ZR5OBJ, so the store must be in place before
// a test calls Set_KeyMap. The destructor clears the shared pointer first; the members then go in
// reverse order, the tile before the store.
class LayerTileCanvasTest : public ::testing::Test {
protected:
    LayerTileCanvasTest() {
        // The tests compare the tile with the LED frames in widgetState(), so these are loaded
        // before anything is painted.
        Visual_Par_Module::LoadLEDs();
        platform::ByteBuffer data(40);
        const std::string name = "Strings Map";
        for (std::size_t i = 0; i < name.size(); ++i) data.setU8(i, static_cast<std::uint8_t>(name[i]));
        store->KeyMap.write(test_seam::key, 12).CopyFrom(data);
        editState().ZR5OBJ = store.get();
        // Index counts from 0 and comes back in the signals as the sender's Index, which is why a
        // click is later heard as Click2.
        tile.Index = 2;
        tile.resize(854, 34);
    }
    ~LayerTileCanvasTest() override { editState().ZR5OBJ = nullptr; }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    ButtonLayerClass tile;
};

TEST_F(LayerTileCanvasTest, ShowsItsLayersValues) {
    tile.Set_KeyMap(0, 12);
    // A name of blanks makes the plate fall back to the first key map's name, without the id that
    // the key-map caption puts before it.
    tile.Set_NameCap("   ");
    tile.Set_Gain("-6 dB");
    tile.Set_KeyZone(36, 84);
    tile.Set_ASR(50, 100, 200, 0, 300, 100);
    tile.Set_Mute(1);
    tile.Set_Solo(0);
    const QImage shot = argb(tile.grab().toImage());
    shot.save("/tmp/layer_summary_tile.png");
    ASSERT_EQ(shot.size(), QSize(854, 34));
    EXPECT_EQ(tile.CapName, "Strings Map");
    // Each element sits where the layout puts it.
    EXPECT_EQ(part(shot, {465, 8, 269, 18}), argb(KeyRangeStrip::picture(36, 84)));
    // AX1 and AX2 are read back from the tile, so this check does not cover how the times become
    // points.
    EXPECT_EQ(part(shot, {755, 5, 76, 23}), argb(LayerTiles::SetASR(tile.AX1, tile.AX2)));
    EXPECT_EQ(part(shot, {75, 9, 150, 18}), argb(LayerTiles::SetNameCap("Strings Map")));
    // The mute LED starts at 20, 20 and is 14 x 10, so 7, 5 is its middle. Mute 1 selects frame 1,
    // and Solo 0 below selects frame 0 of the LED at x 45.
    EXPECT_EQ(shot.pixel(20 + 7, 20 + 5), argb(widgetState().LedRdm[1]).pixel(7, 5));
    EXPECT_EQ(shot.pixel(45 + 7, 20 + 5), argb(widgetState().LedYem[0]).pixel(7, 5));
    // The mask drops the alpha byte, leaving only the colour to compare.
    EXPECT_EQ(shot.pixel(3, 3) & 0xFFFFFF, 0x141618u);
    EXPECT_EQ(shot.pixel(850, 30) & 0xFFFFFF, 0x141618u);
    EXPECT_GT(colourCount(shot), 30u);
}

TEST_F(LayerTileCanvasTest, MuteStateOutsideTheFramesPaintsNoLed) {
    tile.Set_Mute(0);
    const QImage off = part(tile.grab().toImage(), {20, 20, 14, 10});
    // There is no frame for 7, so the tile must leave the LED out rather than read past the end of
    // the frames.
    tile.Set_Mute(7);
    const QImage odd = part(tile.grab().toImage(), {20, 20, 14, 10});
    EXPECT_NE(odd, off);
    // The cut is 14 x 10 like the LED's place; pictures of different sizes would differ whatever
    // they showed, and the check would mean nothing.
    for (const QImage& led : widgetState().LedRdm) EXPECT_NE(odd, argb(led));
}

TEST_F(LayerTileCanvasTest, PressesReachTheWindowUnlessTheCopyDialogIsOpen) {
    std::vector<std::string> heard;
    QObject::connect(&tile, &ButtonLayerClass::Click, [&](ButtonLayerClass* t) {
        heard.push_back("Click" + std::to_string(t->Index));
    });
    QObject::connect(&tile, &ButtonLayerClass::PopSolo, [&](ButtonLayerClass*, int v) {
        heard.push_back("Solo" + std::to_string(v));
    });
    QObject::connect(&tile, &ButtonLayerClass::Pop, [&](ButtonLayerClass*, int x, int y) {
        heard.push_back("Pop" + std::to_string(x) + "," + std::to_string(y));
    });
    press(tile, {300, 10});
    EXPECT_TRUE(tile.pressedShown());
    release(tile, {310, 12});
    // This point is on the solo LED, which switches from 0 to 1 at the press. The release that
    // follows adds no Click.
    press(tile, {50, 25});
    release(tile, {50, 25});
    // A right press raises Pop with its position at once, without waiting for a release.
    press(tile, {300, 10}, Qt::RightButton);

    LayerTiles::CopyLayerDialog dialog;
    // The dialog counts as open while this object lives. The left press is then refused, so its
    // release gives no Click either, and the right press gives no Pop; the list keeps just the
    // three earlier events.
    ScopedView<LayerTiles::CopyLayerDialog> open(dialog);
    press(tile, {300, 10});
    release(tile, {300, 10});
    press(tile, {300, 10}, Qt::RightButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"Click2", "Solo1", "Pop300,10"}));
}

TEST_F(LayerTileCanvasTest, PressedFaceMovesTheContentOnePixel) {
    // The base is set so that the light edge can be worked out: 10 + 96 = 106 and 28 + 96 = 124,
    // which is 0x6A6A7C.
    tile.RC = 10;
    tile.GC = 10;
    tile.BC = 28;
    tile.Set_KeyZone(0, 127);
    // The raised picture is kept before the press as the reference for the shifted strip, the
    // fixed LEDs and the return to the raised face.
    const QImage up = argb(tile.Picture());
    press(tile, {300, 10});
    const QImage down = argb(tile.Picture());
    EXPECT_EQ(down.copy(466, 9, 269, 18), up.copy(465, 8, 269, 18));  // the strip, one pixel right and down
    EXPECT_EQ(down.pixel(300, 33) & 0xFFFFFF, 0x6A6A7Cu);               // the light edge along the foot
    EXPECT_EQ(down.pixel(10, 0) & 0xFFFFFF, 0x141618u);                 // a cut corner shows the margin
    EXPECT_EQ(down.pixel(27, 25), up.pixel(27, 25));                    // the LEDs stay in place
    release(tile, {300, 10});
    // Comparing the whole picture shows that the release leaves no trace of the pressed state.
    EXPECT_EQ(argb(tile.Picture()), up);
}

TEST_F(LayerTileCanvasTest, ShowAndHideParkTheTile) {
    tile.ShowMe();
    EXPECT_EQ(tile.x(), 30);
    EXPECT_EQ(tile.width(), 854);
    // Hiding also moves the tile to x -100 and narrows it to 5, so ShowMe has to set place and
    // width again, not just visibility.
    tile.HideMe();
    EXPECT_EQ(tile.x(), -100);
    EXPECT_EQ(tile.width(), 5);
    EXPECT_FALSE(tile.isVisible());
}

}  // namespace
