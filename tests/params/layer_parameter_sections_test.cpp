// The rows of the layer table's panels beyond the layer common and key map ones: output and effects,
// algorithm and functions, envelopes, envelope controls, ASR and LFO, DSP controls and DSP blocks.
// Each section's size, first and last row, the grids the panels lay them on, the cases where a row
// differs from its neighbours, and where an edit of a row goes.

#include <map>
#include <string>

#include "model/core/change_hub.h"
#include "params/labels/label_dispatchers.h"
#include "params/parameter_state.h"
#include "params/tables/layer/layer_visibility_rules.h"
#include "program_tables_fixture.h"
#include "support/installed.h"
#include "support/write_seam.h"

namespace program_tables_test {
namespace {

using New_ProgramModule::layerControl;
using ProgramTables::DescriptorRow;
using namespace ProgramTables;  // control kinds

// A page that keeps the edits its domain reports, layer values and DSP block values apart.
class LayerPage : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override { edits.push_back(e); }
    void ValueChangedM(const ParameterDomains::ParameterEvent& e) override { blockEdits.push_back(e); }
    std::vector<ParameterDomains::ParameterEvent> edits;
    std::vector<ParameterDomains::ParameterEvent> blockEdits;
};

class LayerSectionsTest : public ProgramTablesTest {
protected:
    LayerSectionsTest() {
        New_ProgramModule::Initialize_STSLAY();
    }

    // Whether the control takes `value` as an edit of channel 1, layer 4 once drawn there.
    bool accepts(int element, int value) {
        StSVirPRGCont& c = *layerControl(element);
        c.ImageX(1, 4);
        const std::size_t before = page.edits.size() + page.blockEdits.size();
        c.PutValue(1, 4, value);
        return page.edits.size() + page.blockEdits.size() > before;
    }

    LayerPage page;
    test_support::AttachedPage open{page, ParameterDomains::kLayer};
};

std::map<int, const DescriptorRow*> rowsByElement() {
    std::map<int, const DescriptorRow*> rows;
    for (const DescriptorRow& row : New_ProgramModule::layerParameterRows()) rows[row.element] = &row;
    return rows;
}

TEST_F(LayerSectionsTest, EveryListedElementHasOneRow) {
    const auto rows = rowsByElement();
    std::set<int> listed;
    for (const auto& section : New_ProgramModule::layerSections()) {
        for (const int e : sectionElements(section)) listed.insert(e);
    }
    std::set<int> defined;
    for (const auto& [element, row] : rows) defined.insert(element);
    EXPECT_EQ(New_ProgramModule::layerParameterRows().size(), 223U);
    EXPECT_EQ(defined, listed);
}

// Sections by their place in the build (1 to 22): how many rows, and the first and last row in
// the order they are defined.
struct SectionCase {
    int section;
    std::size_t rows;
    int first;
    ControlLooks firstLooks;
    int last;
    ControlLooks lastLooks;
};

TEST_F(LayerSectionsTest, SectionsHaveTheirSizeAndTheirFirstAndLastRows) {
    const SectionCase cases[] = {
        {2, 1, 302, {"Level", -96, 24, kSliderV, 82, 16, 60, 183, 50, 0, true, true, 120},
         302, {"Level", -96, 24, kSliderV, 82, 16, 60, 183, 50, 0, true, true, 120}},
        {3, 6, 79, {"Pan 1", -64, 64, kKnob, 144, 97, 60, 80, 40, 1, true, true, 140},
         320, {"Pan Mode", 0, 3, kField, 280, 152, 171, 24, 100, 1, false, true, 0}},
        {5, 10, 86, {"Trigger", 0, 998, kField, 70, 16, 110, 32, 110, 0, true, true, 0},
         95, {"Release", 0, 249, kDrag, 394, 54, 55, 18, 55, 1, true, false, 0}},
        {6, 2, 300, {"Alg ID", 1, 5120, kField, 123, 9, 60, 22, 60, 1, true, false, 160},
         301, {"Alt Input", 0, 127, kField, 193, 9, 127, 22, 80, 1, false, true, 0}},
        {7, 16, 28, {"Attack 1", 0, 255, kDrag, 17, 36, 55, 30, 55, 0, true, true, 0},
         43, {"", 0, 31, kField, 386, 9, 50, 22, 50, 1, true, false, 0}},
        {8, 1, 144, {"", 0, 100, kDrag, 577, -61, 55, 18, 55, 1, false, false, 0},
         144, {"", 0, 100, kDrag, 577, -61, 55, 18, 55, 1, false, false, 0}},
        {9, 16, 44, {"Attack 1", 0, 255, kDrag, 17, 36, 55, 30, 55, 0, true, true, 0},
         59, {"", 0, 31, kField, 386, 9, 50, 22, 50, 1, true, false, 0}},
        {10, 16, 60, {"Attack 1", 0, 255, kDrag, 17, 36, 55, 30, 55, 0, true, true, 0},
         75, {"", 0, 31, kField, 386, 9, 50, 22, 50, 1, true, false, 0}},
        {11, 5, 96, {"Min Rate", -4, 184, kKnob, 83, 11, 70, 77, 60, 0, true, true, 100},
         100, {"Phase", 0, 3, kSliderH, 237, 34, 202, 24, 50, 1, true, true, 100}},
        {12, 5, 101, {"Min Rate", -4, 184, kKnob, 83, 11, 70, 77, 60, 0, true, true, 100},
         105, {"Phase", 0, 3, kSliderH, 237, 34, 202, 24, 50, 1, true, true, 100}},
        {14, 12, 112, {"", 0, 998, kField, 126, 39, 130, 20, 130, 1, false, true, 0},
         123, {"", 0, 69, kField, 400, 153, 130, 20, 120, 1, false, true, 0}},
        {15, 20, 124, {"", -43, 43, kDrag, 97, 56, 80, 24, 80, 1, true, true, 0},
         143, {"", -120, 120, kDrag, 491, 137, 80, 24, 80, 1, true, true, 0}},
        {16, 15, 277, {"Insert Chain", 0, 2560, kField, 25, 72, 244, 24, 160, 1, false, true, 0},
         293, {"Aux 2 Pre/Post", 0, 1, kPicButton, 498, 163, 34, 11, 0, 0, false, false, 0}},
        {17, 1, 76, {"Output", -96, 24, kSliderV, 24, 10, 60, 183, 50, 0, true, true, 120},
         76, {"Output", -96, 24, kSliderV, 24, 10, 60, 183, 50, 0, true, true, 120}},
        {18, 19, 210, {"KeyTrack", -120, 120, kDrag, 289, 86, 90, 20, 90, 1, true, true, 140},
         228, {"Output", -100, 100, kDrag, 163, 329, 90, 20, 90, 1, true, true, 140}},
        {19, 12, 400, {"", 0, 127, kDrag, 415, 32, 90, 20, 90, 1, true, true, 140},
         413, {"Output", -100, 100, kDrag, 415, 329, 90, 20, 90, 1, true, true, 140}},
        {22, 12, 700, {"", 0, 127, kDrag, 793, 32, 90, 20, 90, 1, true, true, 140},
         713, {"Output", -100, 100, kDrag, 793, 329, 90, 20, 90, 1, true, true, 140}},
    };
    const auto sections = New_ProgramModule::layerSections();
    const auto rows = rowsByElement();
    for (const SectionCase& c : cases) {
        SCOPED_TRACE("section " + std::to_string(c.section));
        const std::vector<int> elements = sectionElements(sections[static_cast<std::size_t>(c.section - 1)]);
        ASSERT_EQ(elements.size(), c.rows);
        EXPECT_EQ(elements.front(), c.first);
        EXPECT_EQ(elements.back(), c.last);
        for (const auto& [element, looks] : {std::pair{c.first, c.firstLooks}, std::pair{c.last, c.lastLooks}}) {
            SCOPED_TRACE(element);
            ASSERT_EQ(rows.count(element), 1U);
            expectLooks(*layerControl(element), looks);
        }
    }
}

// The grids the panels lay their rows on.
TEST_F(LayerSectionsTest, GridPanelsPlaceTheirRowsByColumnAndRow) {
    // Envelopes: segment n's time and level share the column at 17 + 64 (n - 1).
    for (const auto& [times, levels, levelCount] : {std::tuple{28, 35, 6}, {44, 51, 7}, {60, 67, 7}}) {
        for (int n = 0; n < 7; ++n) {
            SCOPED_TRACE(times + n);
            EXPECT_EQ(layerControl(times + n)->Left, 17 + 64 * n);
            EXPECT_EQ(layerControl(times + n)->Top, 36);
            if (n < levelCount) {
                EXPECT_EQ(layerControl(levels + n)->Left, 17 + 64 * n);
                EXPECT_EQ(layerControl(levels + n)->Top, 65);
            }
        }
    }
    // Functions: 112 + 4 column + row, columns 137 and rows 38 apart.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 4; ++row) {
            const StSVirPRGCont& c = *layerControl(112 + 4 * column + row);
            SCOPED_TRACE(c.xIndex);
            EXPECT_EQ(c.Left, 126 + 137 * column);
            EXPECT_EQ(c.Top, 39 + 38 * row);
            EXPECT_EQ(c.Max, column == 2 ? 69 : 998);
        }
    }
    // Envelope controls: 124 + 4 column + row; the Impact row has its own ranges.
    const int controlLefts[] = {97, 183, 269, 355, 491};
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 4; ++row) {
            const StSVirPRGCont& c = *layerControl(124 + 4 * column + row);
            SCOPED_TRACE(c.xIndex);
            EXPECT_EQ(c.Left, controlLefts[column]);
            EXPECT_EQ(c.Top, 56 + 27 * row);
            const int range = column == 3 ? 998 : row < 3 ? 43 : column == 1 ? 100 : 120;
            EXPECT_EQ(c.Max, range);
            EXPECT_EQ(c.Min, column == 3 ? 0 : -range);
        }
    }
    // DSP controls and blocks: the grid row of each block parameter (Source 2 above Depth Ctl),
    // one column every 126 pixels from the pitch column; the level column has no rows 0, 1 and 10, 11.
    const std::map<int, int> gridRowOf = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},   {5, 5},
                                          {9, 6}, {6, 7}, {7, 8}, {8, 9}, {10, 10}, {13, 11}};
    const std::map<int, int> pitchOf = {{0, 218}, {1, 219}, {2, 220}, {3, 221}, {4, 222}, {5, 223},
                                        {6, 224}, {7, 225}, {8, 226}, {9, 227}, {13, 228}};
    const std::map<int, int> levelOf = {{2, 210}, {3, 211}, {4, 212}, {5, 213},
                                        {6, 214}, {7, 215}, {8, 216}, {9, 217}};
    for (const auto& [p, gridRow] : gridRowOf) {
        SCOPED_TRACE("block parameter " + std::to_string(p));
        const int top = 32 + 27 * gridRow;
        const auto placeOf = [](int e) { return std::pair(layerControl(e)->Left, layerControl(e)->Top); };
        if (pitchOf.count(p)) {
            EXPECT_EQ(placeOf(pitchOf.at(p)), std::pair(163, top));
        }
        if (levelOf.count(p)) {
            EXPECT_EQ(placeOf(levelOf.at(p)), std::pair(289, top));
        }
        for (int block = 0; block < 4; ++block) {
            const StSVirPRGCont& c = *layerControl(400 + 100 * block + p);
            EXPECT_EQ(std::pair(c.Left, c.Top), std::pair(415 + 126 * block, top)) << "block " << block;
            EXPECT_EQ(c.Domain, 5);
            EXPECT_EQ(c.Group, 379);
        }
    }
}

// What each section's rows do besides their place: invisible rows and odd captions.
TEST_F(LayerSectionsTest, RowsThatDifferFromTheirNeighbours) {
    // Hidden from the start: "From:", the Decay and Release velocity tracks, and the key zone rows.
    const std::set<int> hidden = {281, 133, 134, 106, 107};
    for (const DescriptorRow& row : New_ProgramModule::layerParameterRows()) {
        EXPECT_EQ(layerControl(row.element)->Visible, hidden.count(row.element) == 0) << row.element;
    }
    // Picture buttons draw no caption but keep it for speech.
    for (const int e : {275, 292, 293}) {
        EXPECT_FALSE(layerControl(e)->HasCaption) << e;
        EXPECT_FALSE(layerControl(e)->caption.empty()) << e;
    }
    // Level rows draw no caption; envelope 3's carry the segment names all the same.
    for (int n = 0; n < 7; ++n) {
        EXPECT_FALSE(layerControl(67 + n)->HasCaption);
        EXPECT_EQ(layerControl(67 + n)->caption, layerControl(60 + n)->caption);
        EXPECT_TRUE(layerControl(51 + n)->caption.empty());
    }
    EXPECT_EQ(layerControl(73)->caption, "Release 3");
    // The Loop fields: 100 wide on the amplitude envelope, 93 on envelopes 2 and 3.
    EXPECT_EQ(layerControl(42)->width, 100);
    EXPECT_EQ(layerControl(58)->width, 93);
    EXPECT_EQ(layerControl(74)->width, 93);
    // The ASR 2 line repeats the captions of ASR 1 without drawing them.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(layerControl(91 + i)->caption, layerControl(86 + i)->caption);
        EXPECT_FALSE(layerControl(91 + i)->HasCaption);
    }
    // The element 302 stands for parameter 76.
    EXPECT_EQ(layerControl(302)->xIndex, 76);
    EXPECT_EQ(layerControl(228)->caption, "Output");
    EXPECT_TRUE(layerControl(218)->caption.empty());
}

// Ranges at their edges, as an edit on the page meets them.
TEST_F(LayerSectionsTest, RowsAcceptValuesUpToTheEdgesOfTheirRanges) {
    const std::tuple<int, int, bool> cases[] = {
        {300, 5120, true},  {300, 0, false},                         // algorithm ids beyond the catalogue's 2560
        {35, 0, true},      {35, -1, false},  {51, -100, true},  {67, -100, true},  // amplitude vs other levels
        {144, 100, true},   {144, 101, false},
        {131, -100, true},  {131, -120, false}, {127, -120, true}, {135, 120, true},  // Impact row
        {133, -43, true},   {133, -44, false},
        {96, -4, true},     {97, -1, false},  {99, 59, true},                       // tempo-locked rate: minimum only
        {210, -120, true},  {211, 123, true}, {228, -100, true},                     // DSP controls
        {400, 127, true},   {400, -1, false}, {413, -100, true},                     // a block before any function
        {277, 2560, true},  {282, 1000, true}, {323, -96, true}, {323, 49, false},
    };
    for (const auto& [element, value, accepted] : cases) {
        EXPECT_EQ(accepts(element, value), accepted) << element << " " << value;
    }
}

// "None" (127) can be chosen as the alternative input and as the layer the effects come from.
TEST_F(LayerSectionsTest, NoneIsAChoiceForTheAlternativeInputAndTheEffectSource) {
    for (const int element : {301, 281}) {
        SCOPED_TRACE(element);
        ASSERT_TRUE(accepts(element, 127));
        EXPECT_EQ(page.edits.back().index, element);
        EXPECT_EQ(page.edits.back().value, 127);
    }
}

// Layer rows report edits under their parameter number; the DSP block rows as block and block
// parameter.
TEST_F(LayerSectionsTest, EditsReachTheLayerOrTheDspBlockHandler) {
    ASSERT_TRUE(accepts(302, -10));
    EXPECT_EQ(page.edits.back().index, 76);
    ASSERT_TRUE(accepts(228, 5));
    EXPECT_EQ(page.edits.back().index, 228);
    EXPECT_TRUE(page.blockEdits.empty());

    const std::tuple<int, int, int> blockCases[] = {{400, 0, 0}, {513, 1, 13}, {709, 3, 9}, {610, 2, 10}};
    for (const auto& [element, block, parameter] : blockCases) {
        SCOPED_TRACE(element);
        ASSERT_TRUE(accepts(element, 0));
        EXPECT_EQ(page.blockEdits.back().block, block);
        EXPECT_EQ(page.blockEdits.back().index, parameter);
        EXPECT_EQ(page.blockEdits.back().channel, 1);
        EXPECT_EQ(page.blockEdits.back().layer, 4);
    }
    EXPECT_EQ(page.edits.size(), 2U);
}

// Each row reaches the value text of its parameter.
TEST_F(LayerSectionsTest, RowsShowTheValueTextsOfTheirParameters) {
    LabelDispatchers::installLabelDispatchers();
    const std::tuple<int, int, int, std::string> cases[] = {
        {302, 76, -10, "-10 dB"},          {76, 76, -10, "-10 dB"},
        {84, 84, 9, "9 GMPan02"},          {277, 277, 0, "---------------"},
        {301, 301, 127, "None"},           {301, 301, 0, "Layer 1"},
        {120, 120, 69, "Track B While ~A"}, {42, 42, 4, "Seg 1 B"},
        {43, 43, 0, "Inf"},                {140, 140, -43, "0.018 x"},
        {228, 228, -100, "-10.00 Hz"},     {41, 41, 1, "Natural"},
    };
    for (const auto& [element, parameter, value, text] : cases) {
        SCOPED_TRACE(element);
        New_ProgramModule::PRG_LAY_SET(test_seam::key, 1, 4, parameter, value);
        layerControl(element)->ImageX(1, 4);
        EXPECT_EQ(layerControl(element)->ValueLabel, text);
    }
}

// The effect mode decides which effect rows the panel shows; a mode it does not know leaves them.
TEST_F(LayerSectionsTest, EffectModeShowsAndHidesTheEffectRows) {
    using New_ProgramModule::followLayerFxMode;
    const std::vector<int> order = {281, 277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 323, 326, 325};
    const std::tuple<int, bool, bool> cases[] = {{0, false, false}, {1, false, true}, {2, true, false}};
    for (const auto& [mode, fromShown, othersShown] : cases) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(followLayerFxMode(mode), order);
        for (const int e : order) EXPECT_EQ(layerControl(e)->Visible, e == 281 ? fromShown : othersShown) << e;
        EXPECT_TRUE(layerControl(280)->Visible);
    }
    EXPECT_TRUE(followLayerFxMode(3).empty());
    EXPECT_TRUE(layerControl(281)->Visible);  // as mode 2 left it
}

// Natural mode leaves only the Mode field on the amplitude envelope panel; the stereo switch shows
// the second key map and the second pan knob.
TEST_F(LayerSectionsTest, EnvelopeModeAndStereoShowAndHideTheirRows) {
    using namespace New_ProgramModule;
    EXPECT_EQ(followAmpEnvelopeMode(1).size(), 15U);
    for (const int e : elementsOf({{28, 40}, {42, 43}})) EXPECT_FALSE(layerControl(e)->Visible) << e;
    EXPECT_TRUE(layerControl(41)->Visible);
    EXPECT_TRUE(layerControl(144)->Visible);  // off the panel: its page request does nothing
    EXPECT_TRUE(followAmpEnvelopeMode(2).empty());
    EXPECT_FALSE(layerControl(28)->Visible);
    followAmpEnvelopeMode(0);
    for (const int e : elementsOf({{28, 43}})) EXPECT_TRUE(layerControl(e)->Visible) << e;

    EXPECT_EQ(followStereo(0), (std::vector<int>{1, 80}));
    EXPECT_FALSE(layerControl(1)->Visible);
    EXPECT_FALSE(layerControl(80)->Visible);
    followStereo(1);
    EXPECT_TRUE(layerControl(1)->Visible);
    EXPECT_TRUE(layerControl(80)->Visible);
}

}  // namespace
}  // namespace program_tables_test
