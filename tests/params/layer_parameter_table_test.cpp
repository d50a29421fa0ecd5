// The layer parameter table: which elements exist and which are defined, the panel codes of the
// sections, the rows of the layer common, key map and zone panels, the block numbers and slot
// codes given after the rows, the layer bounds the builder starts from, and the per-channel layout
// flags.

#include <map>
#include <string>

#include "model/core/change_hub.h"
#include "params/parameter_state.h"
#include "program_tables_fixture.h"
#include "support/installed.h"
#include "support/write_seam.h"

namespace program_tables_test {
namespace {

using New_ProgramModule::layerControl;
using ProgramTables::DescriptorRow;

class LayerParameterTableTest : public ProgramTablesTest {
protected:
    LayerParameterTableTest() { New_ProgramModule::Initialize_STSLAY(); }
};

const std::set<int>& createdElements() {
    static const std::set<int> created = elementsOf({{0, 340}, {400, 413}, {500, 513}, {600, 613}, {700, 713}});
    return created;
}

// The elements that are created but never get a row.
const std::set<int>& undefinedElements() {
    static const std::set<int> undefined =
        elementsOf({{77, 78},   {81, 82},   {108, 111}, {145, 209}, {229, 274}, {276, 276}, {284, 289},
                    {294, 299}, {303, 319}, {321, 322}, {324, 324}, {327, 340}, {411, 412}, {511, 512},
                    {611, 612}, {711, 712}});
    return undefined;
}

// Panel code of every element that carries one after the build.
const std::map<int, int>& panelCodes() {
    static const std::map<int, int> codes = codesByElement({
        {301, {{300, 301}}},
        {303, {{185, 185}}},
        {305, {{201, 201}}},
        {307, {{233, 233}}},
        {309, {{249, 249}}},
        {317, {{86, 87}, {91, 92}}},
        {319, {{88, 90}}},
        {321, {{93, 95}}},
        {323, {{12, 27}}},
        {325, {{42, 43}}},
        {327, {{28, 34}}},
        {329, {{35, 40}}},
        {331, {{144, 144}}},
        {333, {{41, 41}}},
        {335, {{58, 59}}},
        {337, {{44, 50}}},
        {339, {{51, 57}}},
        {341, {{74, 75}}},
        {343, {{60, 66}}},
        {345, {{67, 73}}},
        {347, {{124, 143}}},
        {351, {{112, 123}}},
        {353, {{280, 280}}},
        {355, {{0, 5}, {7, 9}}},
        {359, {{96, 100}}},
        {362, {{101, 105}}},
        {363, {{275, 275}, {277, 279}, {281, 283}, {290, 293}, {323, 323}, {325, 326}}},
        {365, {{76, 76}, {210, 228}}},
        {367, {{79, 80}, {83, 85}, {302, 302}, {320, 320}}},
        {369, {{6, 6}}},
        {375, {{106, 107}}},
        {377, {{10, 11}}},
        {379, {{400, 410}, {413, 413}, {500, 510}, {513, 513}, {600, 610}, {613, 613}, {700, 710}, {713, 713}}},
    });
    return codes;
}

TEST_F(LayerParameterTableTest, CreatesTheListedElementsAndNoOthers) {
    int created = 0;
    for (int e = 0; e < New_ProgramModule::kLayerControlSlots; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(layerControl(e) != nullptr, createdElements().count(e) == 1);
        if (layerControl(e)) ++created;
    }
    EXPECT_EQ(created, 397);
    EXPECT_EQ(layerControl(-1), nullptr);
    EXPECT_EQ(layerControl(1001), nullptr);
    EXPECT_NE(layerControl(340), layerControl(339));  // a fresh descriptor for every element

    const StSVirPRGCont& last = *layerControl(340);
    EXPECT_EQ(last.Group, 0);
    EXPECT_EQ(last.DomainType, 0);
    EXPECT_FALSE(last.Visible);
    EXPECT_EQ(last.nValue, 0);
}

// The sections list exactly the 223 defined elements, once each, and every element of a section
// carries a panel code of that section.
TEST_F(LayerParameterTableTest, SectionsCoverTheDefinedElementsWithTheirPanelCodes) {
    const std::vector<std::set<int>> sectionCodes = {
        {323}, {367}, {367}, {355, 369}, {317, 319, 321}, {301}, {325, 327, 329, 333}, {331},
        {335, 337, 339}, {341, 343, 345}, {359}, {362}, {377, 375}, {351}, {347}, {353, 363},
        {365}, {365}, {379}, {379}, {379}, {379}};
    const auto sections = New_ProgramModule::layerSections();
    ASSERT_EQ(sections.size(), sectionCodes.size());

    std::multiset<int> listed;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        for (const int e : sectionElements(sections[s])) {
            SCOPED_TRACE("section " + std::to_string(s + 1) + " element " + std::to_string(e));
            listed.insert(e);
            ASSERT_EQ(panelCodes().count(e), 1U);
            EXPECT_EQ(sectionCodes[s].count(panelCodes().at(e)), 1U);
        }
    }
    std::multiset<int> defined;
    for (const int e : createdElements()) {
        if (undefinedElements().count(e) == 0) defined.insert(e);
    }
    EXPECT_EQ(defined.size(), 223U);
    EXPECT_EQ(listed, defined);
}

// Whatever sections have rows so far, each row is complete and consistent with its section.
TEST_F(LayerParameterTableTest, EveryRowFollowsTheCommonColumnsAndItsPanelCode) {
    std::set<int> seen;
    for (const DescriptorRow& row : New_ProgramModule::layerParameterRows()) {
        SCOPED_TRACE(row.element);
        EXPECT_TRUE(seen.insert(row.element).second) << "two rows for one element";
        EXPECT_EQ(undefinedElements().count(row.element), 0U);
        ASSERT_EQ(panelCodes().count(row.element), 1U);
        EXPECT_EQ(row.group, panelCodes().at(row.element));
        EXPECT_EQ(row.xIndex, row.element == 302 ? 76 : row.element);
        EXPECT_EQ(row.domain, row.element >= 400 ? 5 : 0);
        EXPECT_EQ(row.backStyle, 0);
        const std::map<int, int> params = {{112, 36}, {116, 37}, {120, 39}};
        EXPECT_EQ(row.param, params.count(row.element) ? params.at(row.element) : 0);

        const StSVirPRGCont& c = *layerControl(row.element);
        EXPECT_EQ(c.DomainType, ParameterDomains::kLayer);
        EXPECT_EQ(c.Group, row.group);
        EXPECT_EQ(c.nValue, StSVirPRGCont::kNoValueShown);
        EXPECT_EQ(c.QPN, 1111);
        EXPECT_EQ(c.ParamType, 0);
    }
}

// The rows of the layer common, key map and zone panels are all there.
TEST_F(LayerParameterTableTest, LayerCommonKeyMapAndZoneRowsAreDefined) {
    for (const int e : elementsOf({{0, 27}, {106, 107}})) {
        SCOPED_TRACE(e);
        EXPECT_EQ(layerControl(e)->DomainType, ParameterDomains::kLayer);
        EXPECT_EQ(layerControl(e)->xIndex, e);
        EXPECT_EQ(layerControl(e)->Visible, e < 106);
    }
}

// What a row gives a control's look, read off the row.
ControlLooks looksOf(const DescriptorRow& row) {
    return {row.caption, row.min,   row.max,           row.cntType,  row.left,      row.top, row.width,
            row.height,  row.valueLabWidth, row.align, row.hasBevel, row.hasCaption, row.sliderSize};
}

// Every row reaches its descriptor column by column, with a picture of its size. (The rows' ranges
// are checked against the layer block layout in params/consistency.)
TEST_F(LayerParameterTableTest, RowsReachTheDescriptorColumnByColumn) {
    for (const DescriptorRow& row : New_ProgramModule::layerParameterRows()) {
        SCOPED_TRACE(row.element);
        const StSVirPRGCont& c = *layerControl(row.element);
        expectLooks(c, looksOf(row));
        EXPECT_EQ(c.Group, row.group);
        EXPECT_EQ(c.Visible, row.visible);
        EXPECT_EQ(c.Domain, row.domain);
        EXPECT_EQ(c.BackStyle, row.backStyle);
        EXPECT_EQ(c.Param, row.param);
        const std::map<int, int> knobTypes = {{79, 2}, {80, 2},  {278, 1}, {279, 1}, {323, 1},
                                              {326, 2}, {96, 1}, {97, 1},  {101, 1}, {102, 1}};
        EXPECT_EQ(c.KnobType, knobTypes.count(row.element) ? knobTypes.at(row.element) : 0);
        const StSVirPRGCont::Picture* picture = layerControl(row.element)->ImageX(0, 0);  // made when first drawn
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), row.width);
        EXPECT_EQ(picture->height(), row.height);
    }
}

TEST_F(LayerParameterTableTest, FunctionSlotsAndDspBlocksGetTheirCodesAndNumbers) {
    const std::pair<int, int> slots[] = {{185, 303}, {201, 305}, {233, 307}, {249, 309}};
    for (const auto& [element, code] : slots) {
        SCOPED_TRACE(element);
        const StSVirPRGCont& c = *layerControl(element);
        EXPECT_EQ(c.Group, code);
        EXPECT_EQ(c.DomainType, 0);
        EXPECT_TRUE(c.caption.empty());
        EXPECT_FALSE(c.Visible);
        EXPECT_EQ(c.nValue, 0);
    }
    for (int block = 0; block < 4; ++block) {
        for (int row = 0; row <= 13; ++row) {
            const int element = 400 + 100 * block + row;
            SCOPED_TRACE(element);
            const bool defined = row != 11 && row != 12;
            EXPECT_EQ(layerControl(element)->MixP, defined ? block : 0);
        }
    }
}

// Every cell, layer 32 and the "XPose" bounds included, starts from the ranges of the rows (the
// coarse pitch from the range a timbre shift of 0 gives it), so that no control is drawn against a
// range that nothing has set.
TEST_F(LayerParameterTableTest, LayerBoundsStartFromTheRowRanges) {
    using namespace New_ProgramModule;
    const auto rowMax = [](int element) {
        for (const ProgramTables::DescriptorRow& row : layerParameterRows())
            if (row.element == element) return row.max;
        return -1;
    };
    for (int channel = 0; channel < 16; ++channel) {
        for (int layer = 0; layer <= 32; ++layer) {
            SCOPED_TRACE(std::to_string(channel) + "/" + std::to_string(layer));
            EXPECT_EQ(parameterState().PRG_LAY_MIN_2[channel][layer], -128);
            EXPECT_EQ(parameterState().PRG_LAY_MAX_2[channel][layer], 127);
            EXPECT_EQ(parameterState().PRG_LAY_MIN_218[channel][layer], -128);
            EXPECT_EQ(parameterState().PRG_LAY_MAX_218[channel][layer], 127);
            EXPECT_EQ(parameterState().PRG_LAY_MAX_278[channel][layer], rowMax(278));
            EXPECT_EQ(parameterState().PRG_LAY_MAX_279[channel][layer], rowMax(279));
        }
    }
}

// Before any timbre shift has been stored for a layer, "XPose" still shows and accepts a negative
// transposition.
TEST_F(LayerParameterTableTest, XPoseKeepsItsRangeBeforeAnyTimbreShiftIsStored) {
    EditLog page;
    test_support::AttachedPage open(page, ParameterDomains::kLayer);
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, 3, 32, 2, -100);

    StSVirPRGCont& xpose = *layerControl(2);
    xpose.ImageX(3, 32);
    EXPECT_EQ(xpose.Min, -128);
    EXPECT_EQ(xpose.Max, 127);
    EXPECT_EQ(xpose.nValue, -100);

    xpose.PutValue(3, 32, -101);
    ASSERT_EQ(page.edits.size(), 1U);
    EXPECT_EQ(page.edits[0].index, 2);
    EXPECT_EQ(page.edits[0].value, -101);
}

TEST_F(LayerParameterTableTest, TheBuildLeavesTheStandardLayoutInForce) {
    EXPECT_TRUE(parameterState().Initialize_STSLAY_STD_OK);
    EXPECT_FALSE(parameterState().Initialize_STSLAY_QH7_OK);
}

}  // namespace
}  // namespace program_tables_test
