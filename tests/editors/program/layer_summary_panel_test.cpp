// The layer summary panel: the layout of its tiles for a layer count and a scroll position, when the
// scroll bar shows, and what the tiles' clicks do on the current channel; and a screenshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <string>
#include <tuple>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_dispatch.h"
#include "editors/program/common/layer_summary_layout.h"
#include "editors/program/common/layer_summary_panel.h"
#include "editors/program/common/program_common_page_targets.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/parameters/layer_parameter_description.h"
#include "widgets/controls/skinned_scroll_bar.h"
#include "widgets/edit/layer_summary_tile.h"
#include "widgets/panels/note_indicator.h"
#include "widgets/widget_events.h"

namespace {

using LayerSummaryLayout::Layout;

// Checks the tile layout first as plain arithmetic, with no widget, then the real panel through
// its clicks, its scroll bar and parameter edits. The layout tests set a layer count or scroll
// position and read back tile tops through a helper that takes an inclusive index range. The panel
// tests share a fixture that registers a command recorder, makes the panel listen and shows it.
// Results are read from the tiles, from the recorder and from the program-wide edit state, so
// every panel test starts on channel 5, set by the fixture.
std::vector<int> tops(const Layout& l, int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(l.tops[static_cast<std::size_t>(i)]);
    return out;
}

TEST(LayerSummaryLayout, ShowsTheLayersAndTheBarWhenTheLastTileDoesNotFit) {
    struct Case {
        int last;
        int height;
        bool barShown;
        int max;
    };
    // Tile i starts at 40 * i and is 34 high, so tile 8 ends at 320 + 34 = 354. That is why a
    // height of 354 needs no bar and 353 does.
    const Case cases[] = {
        {0, 324, false, 0},   // one layer
        {7, 324, false, 0},   // the 8th tile ends at 314
        {8, 324, true, 2},    // the 9th tile lies at 320..354: it must be reachable
        {8, 354, false, 0},   // the last tile ends exactly at the bottom
        {8, 353, true, 2},
        {31, 324, true, 25},  // 32 layers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last << " at " << c.height);
        Layout l;
        l.Resize(c.height);
        l.Set_BLayers(c.last);
        EXPECT_EQ(l.L_Count, c.last);
        EXPECT_EQ(l.scrollVisible, c.barShown);
        // The 0 in the rows without a bar is a filler and is not compared.
        if (c.barShown) {
            EXPECT_EQ(l.scrollMax, c.max);
        }
        // The shown flag depends on the layer count alone: a tile below the bottom edge still
        // counts as shown, which is what lets scrolling bring it in.
        for (int i = 0; i < LayerSummaryLayout::kTiles; ++i) EXPECT_EQ(l.shown[static_cast<std::size_t>(i)], i <= c.last);
    }
}

TEST(LayerSummaryLayout, ScrollingPutsTheChosenTileAtTheTopAndTheOnesAboveOut) {
    Layout l;
    // Until a layer count is set the tiles stand 50 apart; Set_BLayers closes them up to 40.
    EXPECT_EQ(tops(l, 0, 3), (std::vector<int>{0, 50, 100, 150})) << "as the panel opens";
    l.Set_BLayers(31);
    EXPECT_EQ(tops(l, 0, 2), (std::vector<int>{0, 40, 80}));
    EXPECT_EQ(l.tops[31], 1240);

    // With the maximum of 25, tile 25 is at 0 and tile 31 at (31 - 25) * 40 = 240, ending at 274.
    l.ScrollMe_Changed(l.scrollMax);
    EXPECT_EQ(tops(l, 23, 26), (std::vector<int>{-1000, -1000, 0, 40}));
    EXPECT_EQ(l.tops[31], 240) << "the last tile lies wholly inside 324";

    // Hidden tiles above the last layer are placed too.
    l.Set_BLayers(2);
    // The position is taken as given, even beyond the last layer: tile 5 goes to the top although
    // the last shown tile is 2.
    l.ScrollMe_Changed(5);
    EXPECT_EQ(tops(l, 3, 6), (std::vector<int>{-1000, -1000, 0, 40}));
}

TEST(LayerSummaryLayout, ANewLayerCountLaysOutFromTileZeroWithTheBarAtZero) {
    Layout l;
    l.Set_BLayers(31);
    l.ScrollMe_Changed(10);
    // Without the return to zero, the new program would open with tile 10 at the top and its first
    // ten layers out of view.
    l.Set_BLayers(20);
    EXPECT_EQ(l.scrollValue, 0);
    EXPECT_EQ(tops(l, 0, 1), (std::vector<int>{0, 40}));
}

// Stands in for the page that carries out the panel's commands. Only the layer pop-up is recorded,
// as layer, x, y; the other commands do nothing and leave no trace.
struct RecordingCommands : ProgramCommonPage::ProgramCommonCommands {
    void PopProgComFile(int, int, int) override {}
    void PopProgComEdit(int, int, int) override {}
    void ShowControls() override {}
    void ShowKeyZones() override {}
    void ShowLayerMixer(int) override {}
    void ShowLayerMonitor() override {}
    void CloseLayerTools() override {}
    void ShowModEdit(int, int) override {}
    void HandlerPopUpOne(int, int, int) override {}
    void PopOneLayer(int layer, int x, int y) override { pops.emplace_back(layer, x, y); }
    std::vector<std::tuple<int, int, int>> pops;
};

class LayerSummaryPanel : public ::testing::Test {
protected:
    // Channel 5 rather than 0, so that code acting on a fixed first channel would show up in the
    // tests.
    LayerSummaryPanel() {
        editState().CUR_CHANNEL = 5;
        editState().offline = false;  // off line: recorded, not sent
        changeHub().attach<ProgramCommonPage::ProgramCommonCommands>(&commands);
        panel.Listen(true);
        panel.show();
    }
    // The hub was given the address of a member, so it must be detached here, before the members
    // are destroyed.
    ~LayerSummaryPanel() override {
        panel.Listen(false);
        changeHub().detach<ProgramCommonPage::ProgramCommonCommands>(&commands);
    }

    // The point is in the widget's own coordinates and matters: it decides which part of a tile is
    // hit.
    static void click(QWidget& w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        widget_events::press(w, at, button);
        widget_events::release(w, at, button);
    }

    RecordingCommands commands;
    LayerSumCon panel;
};

TEST_F(LayerSummaryPanel, PlacesTilesStripAndBarAndScrollsTheTiles) {
    EXPECT_EQ(panel.size(), QSize(955, 324));
    EXPECT_EQ(panel.NoteInd()->geometry(), QRect(494, 36, 378, 5));
    EXPECT_EQ(panel.ScrollMe()->geometry(), QRect(939, 0, 16, 324));
    // No layer count has been given yet, so no tile may show.
    for (int i = 0; i < LayerSumCon::kRows; ++i) EXPECT_FALSE(panel.LYR(i)->isVisible());

    panel.Set_BLayers(31);
    EXPECT_EQ(panel.LYR(1)->geometry(), QRect(30, 40, 854, 34));
    EXPECT_TRUE(panel.ScrollMe()->isVisible());
    panel.ScrollMe()->SetPosition(24, true);
    EXPECT_EQ(panel.LYR(23)->y(), -1000);
    EXPECT_EQ(panel.LYR(24)->y(), 0);

    // A program with fewer layers: the bar goes back to 0 with the tiles.
    panel.Set_BLayers(9);
    EXPECT_EQ(panel.ScrollMe()->Value, 0);
    EXPECT_EQ(panel.LYR(0)->y(), 0);
    EXPECT_FALSE(panel.LYR(10)->isVisible());

    // The bar keeps its width of 16 at the right edge, 1200 - 16 = 1184. The tenth tile ends at 9
    // * 40 + 34 = 394.
    panel.ResizeMe(1200, 500);
    EXPECT_EQ(panel.ScrollMe()->geometry(), QRect(1184, 0, 16, 500));
    EXPECT_FALSE(panel.ScrollMe()->isVisible()) << "ten tiles fit in 500";
}

TEST_F(LayerSummaryPanel, TileClicksActOnTheirLayerOfTheCurrentChannel) {
    panel.Set_BLayers(7);
    // A reference into the live state, so each check below sees the latest click.
    auto& mute = editingState().MuteL_ON[5];
    click(*panel.LYR(3), QPoint(25, 25));
    EXPECT_EQ(mute[3], 1);
    click(*panel.LYR(3), QPoint(25, 25));
    EXPECT_EQ(mute[3], 0);
    EXPECT_EQ(editingState().MuteL_ON[0][3], 0);

    // On a tile, x 25 hits mute and x 50 solo; x 200, used further down, is outside both and
    // selects the layer.
    click(*panel.LYR(1), QPoint(50, 25));
    click(*panel.LYR(2), QPoint(50, 25));
    EXPECT_EQ(editingState().SoloL_ON[5][2], 1);
    EXPECT_EQ(editingState().SoloL_ON[5][1], 0);
    EXPECT_EQ(panel.LYR(1)->Solo, 0) << "solo is exclusive on the tiles too";

    // The pop-up gets screen coordinates, hence the mapping of the same point below.
    click(*panel.LYR(5), QPoint(12, 9), Qt::RightButton);
    const QPoint screen = panel.LYR(5)->mapToGlobal(QPoint(12, 9));
    EXPECT_EQ(commands.pops, (std::vector<std::tuple<int, int, int>>{{5, screen.x(), screen.y()}}));

    click(*panel.LYR(4), QPoint(200, 15));
    EXPECT_EQ(editState().CUR_LAYER, 4);
}

// An edit of a value a tile shows is drawn on the tile of the edited layer from the store, while the
// panel listens, on the current channel of a standard program only; a received summary still fills
// the tiles from its record.
TEST_F(LayerSummaryPanel, AnEditOfAValueTheTileShowsIsDrawnFromTheStore) {
    using namespace layer_parameters;
    // The edits below need programs to be stored in, and the fixture makes none. The mode flags
    // are cleared because they outlive a single test.
    Program_Banks_Module::MakeEditPrograms();
    editState().QH7_MODE.fill(false);
    const ButtonLayerClass& tile = *panel.LYR(2);
    auto edit = [](int channel, int parameter, int value) { Layer_Module::LAY_Parameter(channel, 2, parameter, value); };

    edit(5, kLevel, -12);
    EXPECT_EQ(tile.CapGain, "-12 dB");
    edit(5, kKeyZoneLow, 30);
    edit(5, kKeyZoneHigh, 90);
    EXPECT_EQ(tile.KeyL, 30);
    EXPECT_EQ(tile.KeyR, 90);
    edit(5, kKeyMap1, 3);
    // Only the number and the space after it are compared, not the name that follows.
    EXPECT_EQ(tile.CapKeyMap[0].substr(0, 2), "3 ");
    edit(5, kStereo, 0);
    // The second key map is stored while the layer is mono and its caption stays empty. Switching
    // to stereo then shows 4 with no further key map edit, so the tile must read it from the
    // store.
    edit(5, kKeyMap2, 4);
    EXPECT_EQ(tile.CapKeyMap[1], "") << "a mono layer shows no second key map";
    edit(5, kStereo, 1);
    EXPECT_EQ(tile.CapKeyMap[1].substr(0, 2), "4 ");
    edit(5, kAsrThumbnail[0], 10);
    edit(5, kAsrThumbnail[1], 100);
    edit(5, kAsrThumbnail[2], 20);
    EXPECT_EQ(tile.AX1, ButtonLayerClass::envelopePoints(10, 100, 20, 1));

    // Another channel, an organ-mode program or a closed page: the tile keeps what it shows.
    edit(6, kLevel, 3);
    editState().QH7_MODE[5] = true;
    edit(5, kLevel, 4);
    editState().QH7_MODE[5] = false;
    panel.Listen(false);
    edit(5, kLevel, 5);
    EXPECT_EQ(tile.CapGain, "-12 dB");
    panel.Listen(true);

    // The last edit gave 5, so a caption of -1 can only come from the record.
    LayerSummary::Set_Gain(5, 2, -1);  // as a received summary records it
    EXPECT_EQ(tile.CapGain, "-1 dB");
}

TEST_F(LayerSummaryPanel, Screenshot) {
    for (int i = 0; i < 9; ++i) {
        panel.Set_NameCap(i, "Layer " + std::to_string(i + 1));
        panel.Set_KeyZone(i, 24 + i * 4, 96 - i * 3);
        panel.Set_Gain(i, "-3.0 dB");
        panel.Set_ASR(i, {0, 20 + i * 5, 60, 10, 40, 90});
    }
    // The argument is the last layer's index, so 8 shows all nine tiles filled above, and the bar
    // with them.
    panel.Set_BLayers(8);
    const QImage shot = panel.grab().toImage();
    shot.save("/tmp/layer_summary_panel.png");
    EXPECT_EQ(shot.size(), QSize(955, 324));
    // Guards against a blank or nearly blank picture, which would still have the right size.
    EXPECT_GT(widget_events::colourCount(shot), 10U);
}

}  // namespace
