// The modulation editor's lists: the fixed left list, the layer list read from the current
// channel's program and modulation-source map, the choice of a new source, and what showing and
// hiding keep.

#include "editors/program/info/modulation_editor_model.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/core/change_hub.h"
#include "overlay_models_fixture.h"

namespace modulation_editor_model_test {
namespace {

using overlay_models_fixture::kChannel;
using ProgramInfo::ModulationEditorModel;

class ModulationEditor : public overlay_models_fixture::OverlayModelsTest {
protected:
    ModulationEditor() {
        model.ChangeModValue = [this](int parameter, int channel, int layer, int dx, int dy) {
            changes.emplace_back(parameter, channel, layer, dx, dy);
        };
        model.ParGridRepaint = [this] { ++repaints; };
        model.Event_Open();
        model.ModGrid_Open();
        model.ParGrid_Open();
    }
    void choose(int row) { model.ModGrid_ValueChanged(row, 1); }

    Widgets::GridModel modGrid, parGrid;
    ModulationEditorModel model{modGrid, parGrid};
    std::vector<std::tuple<int, int, int, int, int>> changes;
    int repaints = 0;
};

// The list's own order, not the map's alphabetical one; "Envelope Cntr Attack " keeps its blank.
TEST_F(ModulationEditor, TheLeftListHasThe39SourcesInItsOwnOrder) {
    const char* const names[] = {
        "Enable", "Alt Control", "ASR 1 Trigger", "ASR 2 Trigger", "LFO 1 Rate Control", "LFO 2 Rate Control",
        "Cross Fade", "Delay Control", "Envelope Cntr Attack ", "Envelope Cntr Decay", "Envelope Cntr Release",
        "Envelope Cntr Impact", "Function 1 in A", "Function 1 in B", "Function 2 in A", "Function 2 in B",
        "Function 3 in A", "Function 3 in B", "Function 4 in A", "Function 4 in B", "Layer FX send",
        "DSP Source 1 Level", "DSP Source 1 Pitch", "DSP Source 1 Block 1", "DSP Source 1 Block 2",
        "DSP Source 1 Block 3", "DSP Source 1 Block 4", "DSP Source 2 Level", "DSP Source 2 Pitch",
        "DSP Source 2 Block 1", "DSP Source 2 Block 2", "DSP Source 2 Block 3", "DSP Source 2 Block 4",
        "DSP Depth Cntr Level", "DSP Depth Cntr Pitch", "DSP Depth Cntr Block 1", "DSP Depth Cntr Block 2",
        "DSP Depth Cntr Block 3", "DSP Depth Cntr Block 4",
    };
    model.Event_Open();  // a second open event does not add rows
    ASSERT_EQ(modGrid.Rows, 39);
    ASSERT_EQ(model.AvailMods.size(), 39u);
    for (int row = 1; row <= 39; ++row) {
        EXPECT_EQ(model.ModGrid_GetCaption(row, 0), std::to_string(row));
        EXPECT_EQ(model.ModGrid_GetCaption(row, 1), std::string("  ") + names[row - 1]) << row;
        EXPECT_EQ(model.ModGrid_GetCaption(row, 2), "");
    }
    EXPECT_EQ(model.AvailMods.front(), 17);
    EXPECT_EQ(model.AvailMods[23], 404);
    EXPECT_EQ(model.AvailMods.back(), 706);
    EXPECT_EQ(modGrid.Cols, 2);
    EXPECT_EQ(modGrid.ColWidth[0], 24);
    EXPECT_EQ(modGrid.ColWidth[1], 200);
    EXPECT_EQ(parGrid.ColWidth[0], 60);
    EXPECT_EQ(parGrid.ColWidth[1], 160);
}

TEST_F(ModulationEditor, TheLayerListHasARowPerLayerUpTo16Shown) {
    struct Case {
        int layers;
        bool visible;
        int height;
    };
    for (const Case c : {Case{1, true, 20}, Case{5, true, 100}, Case{16, true, 320}, Case{17, true, 320},
                         Case{20, true, 320}, Case{0, false, 320}}) {
        setLayers(c.layers);
        model.parGridHeight = 320;
        model.parGridVisible = false;
        choose(1);
        EXPECT_EQ(model.ModType, 17);
        EXPECT_EQ(parGrid.Rows, c.layers);
        EXPECT_EQ(model.parGridVisible, c.visible) << c.layers;
        EXPECT_EQ(model.parGridHeight, c.height) << c.layers;
    }
    setLayers(5);
    assign(0, 9, 0);
    assign(1, 9, 1);
    assign(4, 9, 2);
    choose(2);  // Alt Control
    EXPECT_EQ(model.ParGrid_GetCaption(1, 0), "Layer 1");
    EXPECT_EQ(model.ParGrid_GetCaption(5, 0), "Layer 5");
    EXPECT_EQ(model.ParGrid_GetCaption(1, 1), "  OFF");
    EXPECT_EQ(model.ParGrid_GetCaption(2, 1), "  Mod Wheel");
    EXPECT_EQ(model.ParGrid_GetCaption(3, 1), "  ") << "a layer the instrument has not sent names no source";
    EXPECT_EQ(model.ParGrid_GetCaption(5, 1), "  Breath");
    EXPECT_EQ(model.ParGrid_GetCaption(2, 2), "");
    EXPECT_EQ(model.ParGrid_GetCaption(0, 1), "");
}

TEST_F(ModulationEditor, ShowingAgainKeepsTheListsOnlyChoosingReadsTheProgramAgain) {
    model.ShowMe("VirDesc", 0, 0, 955, 600, 0);
    EXPECT_FALSE(model.parGridVisible) << "hidden until a parameter is chosen";
    model.HideMe();
    model.ShowMe("VirDesc", 0, 0, 955, 600, 0);
    EXPECT_FALSE(model.parGridVisible) << "also after hiding and showing";
    EXPECT_EQ(model.ModType, 0);

    setLayers(5);
    choose(3);
    setLayers(3);
    model.HideMe();
    model.ShowMe("VirDesc", 0, 0, 800, 500, 64);
    EXPECT_EQ(model.ModType, 86);
    EXPECT_EQ(parGrid.Rows, 5) << "the old row count until a parameter is chosen";
    EXPECT_TRUE(model.parGridVisible);
    EXPECT_EQ(model.TypeX, "VirDesc");
    EXPECT_EQ(model.AmtDim, 64);
    choose(3);
    EXPECT_EQ(parGrid.Rows, 3);
}

TEST_F(ModulationEditor, ALayerRowChoosesANewSourceThenReadsTheRowsAgain) {
    setLayers(4);
    choose(24);  // DSP Source 1 Block 1
    const int before = repaints;
    model.ParGrid_ValueChanged(3, 0);
    model.ParGrid_ValueChanged(2, 1);  // the arrow keys report a change too, with column 1
    model.ParGrid_ValueChanged(0, 1);  // no row
    model.ParGrid_ValueChanged(-1, 1);
    EXPECT_EQ(changes, (std::vector<std::tuple<int, int, int, int, int>>{{404, kChannel, 2, 0, 0},
                                                                         {404, kChannel, 1, 0, 0}}));
    EXPECT_EQ(repaints - before, 2);

    changes.clear();
    setLayers(0);
    choose(24);
    model.ParGrid_ValueChanged(1, 0);
    EXPECT_TRUE(changes.empty()) << "a program without layers has no rows to change";
}

TEST_F(ModulationEditor, AnyClosingEndsInOneHide) {
    int hides = 0;
    model.panel.OnHide = [&] { ++hides; };
    model.ShowMe("VirDesc", 0, 0, 955, 600, 0);
    EXPECT_FALSE(model.panel.KeyDown(13));
    EXPECT_EQ(hides, 1);
    model.ShowMe("VirDesc", 0, 0, 955, 600, 0);
    model.panel.KeyDown(3);
    EXPECT_EQ(hides, 2);
    model.ShowMe("VirDesc", 0, 0, 955, 600, 0);
    model.panel.KeyDown('x');
    EXPECT_TRUE(model.panel.isOpen());
    EXPECT_TRUE(model.panel.MouseDown(5, 5));
    EXPECT_EQ(hides, 3);
    model.ShowMe("VirDesc", 0, 0, 955, 600, 0);
    model.ExecuteMe();
    EXPECT_EQ(hides, 4);
    EXPECT_FALSE(model.panel.isOpen());
}

// A source changed in another window (the layer page's wheel, a layer received) while the overlay
// is open: the change of the current channel's layer paints the layer list again, which reads the
// new source; a change of another channel's program is not shown here, and a closed overlay paints
// nothing.
TEST_F(ModulationEditor, WhileOpenItPaintsTheLayerListAgainOnAChangeOfTheChannelsSources) {
    setLayers(2);
    assign(0, 86, 1);
    model.ShowMe("VirDesc", 0, 0, 955, 600, 0);
    choose(3);  // ASR 1 Trigger
    ASSERT_EQ(model.ParGrid_GetCaption(1, 1), "  Mod Wheel");
    assign(0, 86, 2);
    struct Case {
        Change change;
        int repaints;
    };
    const Case cases[] = {
        {{Subject::Layer, kChannel, 0, 86}, 1},       {{Subject::DspValue, kChannel, 1, 404}, 1},
        {{Subject::LayerShown, kChannel, 0}, 1},      {{Subject::ProgramShown, kChannel}, 1},
        {{Subject::CurrentChannel, 3, kAny, kAny, kChannel}, 1}, {{Subject::Layer, kChannel + 1, 0, 86}, 0},
        {{Subject::ProgramCommon, kChannel, kAny, 40}, 0},
    };
    for (const Case& c : cases) {
        const int before = repaints;
        changeHub().notify(c.change);
        EXPECT_EQ(repaints - before, c.repaints) << static_cast<int>(c.change.subject) << " on channel " << c.change.channel;
    }
    EXPECT_EQ(model.ParGrid_GetCaption(1, 1), "  Breath");

    model.HideMe();
    const int closed = repaints;
    changeHub().notify({Subject::Layer, kChannel, 0, 86});
    changeHub().notify({Subject::Layer, kChannel, 0, 86});
    EXPECT_EQ(repaints, closed) << "a closed overlay paints nothing";
}

// Another program shown on the current channel while the overlay is open (a program chosen in the
// main window, the instrument's common section of it) gives the layer list a row per layer of it,
// as the program common page lists them; before a parameter is chosen the list stays hidden, and
// another channel's program changes nothing.
TEST_F(ModulationEditor, WhileOpenTheLayerListFollowsTheLayerCountOfTheProgramShown) {
    int fitted = 0;
    model.ParGridFitted = [&] { ++fitted; };
    setLayers(2);
    model.ShowMe("VirDesc", 0, 0, 955, 600, 0);
    changeHub().notify({Subject::ProgramShown, kChannel});
    EXPECT_FALSE(model.parGridVisible) << "no parameter chosen yet";
    choose(1);
    ASSERT_EQ(parGrid.Rows, 2);
    struct Case {
        int layers;
        int channel;
        int rows;
        bool visible;
        int height;
    };
    for (const Case c : {Case{4, kChannel, 4, true, 80}, Case{7, kChannel + 1, 4, true, 80},
                         Case{20, kChannel, 20, true, 320}, Case{0, kChannel, 0, false, 320},
                         Case{1, kChannel, 1, true, 20}}) {
        setLayers(c.layers, c.channel);
        const int before = fitted;
        changeHub().notify({Subject::ProgramShown, c.channel});
        EXPECT_EQ(parGrid.Rows, c.rows) << c.layers << " layers on channel " << c.channel;
        EXPECT_EQ(model.parGridVisible, c.visible) << c.layers;
        EXPECT_EQ(model.parGridHeight, c.height) << c.layers;
        EXPECT_EQ(fitted - before, c.channel == kChannel ? 1 : 0) << "the host's grid takes the new rows";
    }
    EXPECT_EQ(model.ModType, 17) << "the parameter stays chosen";
}

}  // namespace
}  // namespace modulation_editor_model_test
