// The layer summary tile's values and input without a screen: key-map captions and the default
// name from the store (ids it does not hold included), the name plate following the first key map,
// the envelope points, the LED frames, and what each press and release raises.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/data/byte_buffer.h"
#include "widgets/edit/layer_summary_tile_model.h"
#include "support/write_seam.h"

namespace {

using LayerTiles::ButtonLayerModel;
using LayerTiles::Element;
using Events = std::vector<std::string>;

class Tile : public ButtonLayerModel {
public:
    Events events;
    std::vector<Element> redrawn;

protected:
    void elementChanged(Element e) override { redrawn.push_back(e); }
    void raiseClick() override { events.push_back("Click"); }
    void raisePop(int x, int y) override { events.push_back("Pop" + std::to_string(x) + "," + std::to_string(y)); }
    void raisePopMute(int v) override { events.push_back("Mute" + std::to_string(v)); }
    void raisePopSolo(int v) override { events.push_back("Solo" + std::to_string(v)); }
};

class LayerTileTest : public ::testing::Test {
protected:
    LayerTileTest() {
        nameKeyMap(3, "Grand Left");
        nameKeyMap(4, "Grand Right");
        store->KeyMap.write(test_seam::key, 9).CopyFrom(platform::ByteBuffer(4));  // an entry too short to hold a name
        editState().ZR5OBJ = store.get();
    }
    ~LayerTileTest() override { editState().ZR5OBJ = nullptr; }

    void nameKeyMap(int id, const std::string& name) {
        platform::ByteBuffer data(40);
        for (std::size_t i = 0; i < name.size(); ++i) data.setU8(i, static_cast<std::uint8_t>(name[i]));
        store->KeyMap.write(test_seam::key, id).CopyFrom(data);
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

TEST_F(LayerTileTest, KeyMapCaptionsAndDefaultName) {
    struct Case {
        int which;
        std::int64_t id;
        std::string caption;
        std::string defaultName;
    };
    const Case cases[] = {
        {0, 3, "3 Grand Left", "Grand Left"},
        {1, 4, "4 Grand Right", "Grand Left"},  // key map 2 leaves the default name alone
        {1, 0, "", "Grand Left"},
        {0, 9, "9 ", ""},                       // an entry without data: the id and a blank
        {0, 5121, "5121 ", ""},                 // beyond the store: the id with an empty name
        {0, 1LL << 40, std::to_string(1LL << 40) + " ", ""},
        {0, -7, "", ""},
    };
    Tile tile;
    for (const Case& c : cases) {
        tile.Set_KeyMap(c.which, c.id);
        EXPECT_EQ(tile.CapKeyMap[c.which], c.caption) << c.which << " " << c.id;
        EXPECT_EQ(tile.mCapName, c.defaultName) << c.which << " " << c.id;
    }
}

TEST_F(LayerTileTest, BlankNameShowsTheFirstKeyMapAndFollowsIt) {
    Tile tile;
    tile.Set_KeyMap(0, 3);
    tile.Set_NameCap("   ");
    EXPECT_EQ(tile.CapName, "Grand Left");
    tile.redrawn.clear();
    tile.Set_KeyMap(0, 4);  // the plate shows the new default at once
    EXPECT_EQ(tile.CapName, "Grand Right");
    EXPECT_EQ(tile.redrawn, (std::vector<Element>{Element::KeyMap1, Element::NamePlate}));

    tile.Set_NameCap("Bright Piano");  // a name of its own stays when the key map changes
    tile.Set_KeyMap(0, 3);
    EXPECT_EQ(tile.CapName, "Bright Piano");
    for (const std::string name : {"", "  ", "A"}) {
        tile.Set_NameCap(name);
        EXPECT_EQ(tile.CapName, name);
    }
}

TEST(LayerTileEnvelope, PointsFromTheTimes) {
    using P = LayerTiles::EnvelopePoints;
    // All times 0: the band from x 1 to 68 with a vertical line at x 1 up to the peak.
    EXPECT_EQ(ButtonLayerModel::envelopePoints(0, 0, 0, 1), (P{0, 1, 16, 1, 12, 1, 12, 1, 1, 1, 12, 68, 12, 68, 16}));
    // 100 x 0.09485095 = 9.49 -> 1 + 9 = 10; 200 -> 10 + 18.97 = 28; 369 -> 28 + 35.0000006 = 63.
    EXPECT_EQ(ButtonLayerModel::envelopePoints(100, 200, 369, 0),
              (P{0, 1, 16, 1, 12, 10, 12, 28, 0, 63, 12, 68, 12, 68, 16}));
    Tile tile;
    tile.Set_ASR(0, 0, 0, 100, 200, 369);
    EXPECT_EQ(tile.AX1[8], 1);
    EXPECT_EQ(tile.AX2[7], 28);
    EXPECT_EQ(tile.AX2[8], 0);
}

TEST(LayerTilePress, WhatEachPlaceDoes) {
    struct Case {
        int x, y;
        bool contextual;
        bool dialogOpen;
        int muteBefore;
        bool taken;
        Events events;
        int muteAfter;
    };
    const Case cases[] = {
        {25, 25, false, false, 0, true, {"Mute1"}, 1},
        {25, 25, false, false, 1, true, {"Mute0"}, 0},
        {25, 25, false, false, 2, true, {"Mute0"}, 0},
        {50, 22, false, false, 0, true, {"Solo1"}, 0},
        {25, 25, true, false, 0, true, {"Pop25,25"}, 0},   // a contextual click on an LED is Pop
        {69, 5, false, false, 0, false, {}, 0},            // left of the press area
        {70, 5, false, false, 0, true, {}, 0},             // pressed state
        {400, 5, false, true, 0, false, {}, 0},            // the copy-layer dialog is open
        {400, 5, true, true, 0, false, {}, 0},
    };
    for (const Case& c : cases) {
        Tile tile;
        tile.Mute = c.muteBefore;
        EXPECT_EQ(tile.press(c.x, c.y, c.contextual, c.dialogOpen), c.taken) << c.x << "," << c.y;
        EXPECT_EQ(tile.events, c.events) << c.x << "," << c.y;
        EXPECT_EQ(tile.Mute, c.muteAfter) << c.x << "," << c.y;
        EXPECT_EQ(tile.pressedShown(), c.x == 70) << c.x << "," << c.y;
    }
}

TEST(LayerTilePress, ReleaseClicksOnlyInsideTheReleaseArea) {
    struct Case {
        int x, y;
        bool click;
    };
    const Case cases[] = {
        {21, 5, true},   {20, 5, false},   {833, 5, true}, {834, 5, false}, {69, 20, true},
        {69, 21, false}, {70, 30, true},   {400, 34, true}, {400, 35, false}, {400, -1, false},
    };
    for (const Case& c : cases) {
        Tile tile;
        ASSERT_TRUE(tile.press(400, 10, false, false));
        tile.release(c.x, c.y, 854, 34);
        EXPECT_EQ(tile.events, c.click ? Events{"Click"} : Events{}) << c.x << "," << c.y;
        EXPECT_FALSE(tile.pressedShown());
    }
    Tile led;
    ASSERT_TRUE(led.press(25, 25, false, false));
    led.release(400, 10, 854, 34);  // no Click follows a press on an LED
    EXPECT_EQ(led.events, Events{"Mute1"});
}

TEST(LayerTileLook, TitleTooltipsLedsAndKeys) {
    Tile tile;
    EXPECT_EQ(tile.title(), std::nullopt);  // placed singly
    tile.Index = 0;
    EXPECT_EQ(tile.title(), "LAYER 1");
    tile.Index = 31;
    EXPECT_EQ(tile.title(), "LAYER 32");
    EXPECT_EQ(ButtonLayerModel::tooltip(20, 21), "Mute");
    EXPECT_EQ(ButtonLayerModel::tooltip(56, 29), "Solo");
    EXPECT_EQ(ButtonLayerModel::tooltip(40, 25), "");
    for (const int state : {-1, 3, 255}) EXPECT_EQ(ButtonLayerModel::ledFrame(state), std::nullopt) << state;
    EXPECT_EQ(ButtonLayerModel::ledFrame(2), 2);
    tile.Set_KeyZone(-1, 300);
    EXPECT_EQ(tile.KeyL, 0);
    EXPECT_EQ(tile.KeyR, 127);
}

}  // namespace
