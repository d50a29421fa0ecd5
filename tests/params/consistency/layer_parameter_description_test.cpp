// Every layer parameter through every table built from its description: each table shows the
// description row's facts, or a named override, and the tables' sources hold no copy of a fact.

#include "model/parameters/layer_parameter_description.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "midi/transfer/spool/layer_addresses.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_map.h"
#include "model/parameters/layer_block_map.h"
#include "params/consistency/source_file.h"
#include "params/program_tables_fixture.h"
#include "params/tables/descriptions/described_layer_rows.h"
#include "params/tables/descriptions/grouped_control_looks.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "params/tables/layer/layer_parameter_chooser.h"
#include "params/tables/pages/program_layouts.h"

namespace {

namespace lp = layer_parameters;
using ProgramTables::DescriptorRow;

std::string rangeText(lp::Range r) { return std::to_string(r.min) + ".." + std::to_string(r.max); }
std::string rangeText(int min, int max) { return rangeText(lp::Range{min, max}); }

// The second ranges the tables give on purpose, by element: each names an override of the
// description or another parameter's range.
const std::map<int, lp::Range> kLayerPageRanges = {
    {0, lp::kAnyKeyMapId},           {1, lp::kAnyKeyMapId},           {300, lp::kAnyAlgorithmId},
    {301, lp::kLayerOrNone},         {281, lp::kLayerOrNone},         {218, lp::kCoarsePitchBeforeShift},
    {210, lp::at(220).range},        {211, lp::at(221).range},        {213, lp::at(223).range},
    {215, lp::at(225).range},        {216, lp::at(226).range},
};
const std::map<int, lp::Range> kOrganRanges = {{2, lp::kOrganUpperXPose}};

// The row's range, or the override the map names for its element.
void expectRangeOf(const DescriptorRow& row, const std::map<int, lp::Range>& overrides) {
    const auto own = overrides.find(row.element);
    const lp::Range expected = own != overrides.end() ? own->second : lp::at(row.xIndex).range;
    EXPECT_EQ(rangeText(row.min, row.max), rangeText(expected)) << "element " << row.element;
}

class LayerParameterDescription : public program_tables_test::ProgramTablesTest {};

TEST_F(LayerParameterDescription, TheBlockLayoutAndTheLayerMapHoldEachRowsPlace) {
    const std::array<int, Program_Banks_Module::kLayerMapSize> map = Program_Banks_Module::FilledLayerMap();
    for (const lp::LayerParameter& p : lp::kLayerParameters) {
        SCOPED_TRACE(p.number);
        const layer_block_map::LayerBlockRow* row = layer_block_map::RowOf(p.number);
        ASSERT_EQ(row != nullptr, p.block.exists());
        if (!row) continue;
        EXPECT_EQ(std::vector<int>({row->byte, row->lowByte, row->firstBit, row->lastBit}),
                  std::vector<int>({p.block.byte, p.block.lowByte, p.block.firstBit, p.block.lastBit}));
        EXPECT_EQ(row->encoding, p.block.encoding);
        EXPECT_EQ(row->place, p.block.place);
        EXPECT_STREQ(row->label, p.name);
        const bool ranged = p.catalogued() && p.hasRange();
        EXPECT_EQ(row->hasRange(), ranged);
        if (ranged) {
            EXPECT_EQ(rangeText(row->min, row->max), rangeText(p.range));
        }
        if (p.block.place != lp::Place::Map) continue;
        if (p.block.encoding == lp::Encoding::AlgId) {
            EXPECT_EQ(map[layer_block_map::kAlgIdHighNumber], p.block.byte);
            EXPECT_EQ(map[static_cast<std::size_t>(p.number)], p.block.lowByte);
        } else {
            EXPECT_EQ(map[static_cast<std::size_t>(p.number)], p.block.byte);
        }
    }
}

TEST_F(LayerParameterDescription, TheCatalogueTheAddressesAndTheChooserShowEachRow) {
    GEN_StrLayer_Module::LoadVLYRLabels();
    NRPN_Module::Set_Layer_NRPN();
    const auto menu = GEN_StrLayer_Module::layerParameterMenu(0);
    for (const lp::LayerParameter& p : lp::kLayerParameters) {
        SCOPED_TRACE(p.number);
        EXPECT_EQ(GEN_StrLayer_Module::LR_Label(p.number), p.name);
        const lp::Range shown = p.catalogued() ? lp::catalogueRange(p) : lp::Range{0, 0};
        EXPECT_EQ(rangeText(static_cast<int>(GEN_StrLayer_Module::LR_Min(p.number)),
                        static_cast<int>(GEN_StrLayer_Module::LR_Max(p.number))),
                  rangeText(shown));

        const auto n = static_cast<std::size_t>(p.number);
        ASSERT_EQ(NRPN_Module::HasLayerAddress(p.number), p.address.exists());
        if (p.address.exists()) {
            EXPECT_EQ(std::vector<int>({transport().NR_LAY_S[n], transport().NR_LAY_I[n], transport().NR_LAY_P[n]}),
                      std::vector<int>({p.address.s, p.address.i, p.address.p}));
        }

        if (p.chooser.page == lp::ChooserPage::None) continue;
        const auto& page = menu[static_cast<std::size_t>(p.chooser.page) - 1].submenu;
        ASSERT_LT(static_cast<std::size_t>(p.chooser.place), page.size());
        EXPECT_EQ(page[static_cast<std::size_t>(p.chooser.place)].tag, p.number);
    }
    // Nothing is in the chooser that the description does not put there.
    std::size_t chosen = 0;
    for (const lp::LayerParameter& p : lp::kLayerParameters) chosen += p.chooser.page != lp::ChooserPage::None;
    std::size_t entries = 0;
    for (const auto& page : menu) entries += page.submenu.size();
    EXPECT_EQ(entries, chosen);
}

// The layer page shows each parameter with its look and its range or a named override; its
// caption is the parameter's name but where the panel captions its own grid, and the level panel's
// caption is the named one. The organ editor's layer rows give their own look where they differ.
TEST_F(LayerParameterDescription, TheControlRowsShowEachRowOrANamedOverride) {
    for (const DescriptorRow& row : New_ProgramModule::layerParameterRows()) {
        if (row.element >= 400) continue;
        SCOPED_TRACE(row.element);
        ASSERT_TRUE(lp::isParameter(row.xIndex));
        const lp::LayerParameter& p = lp::at(row.xIndex);
        expectRangeOf(row, kLayerPageRanges);
        EXPECT_EQ(row.cntType, ProgramTables::controlKind(p.look));
        EXPECT_EQ(row.element == row.xIndex, row.element != lp::kOutputLevelView);
    }
    for (const DescriptorRow& row : New_ProgramModule::organLayoutLayerRows()) {
        SCOPED_TRACE(row.element);
        ASSERT_TRUE(lp::isParameter(row.xIndex));
        expectRangeOf(row, kOrganRanges);
    }
    const auto* level = [] {
        for (const DescriptorRow& row : New_ProgramModule::layerParameterRows()) {
            if (row.element == 76) return &row;
        }
        return static_cast<const DescriptorRow*>(nullptr);
    }();
    ASSERT_NE(level, nullptr);
    EXPECT_STREQ(level->caption, lp::kLevelPanelCaption);
}

// The sources of the tables built from the description, read as text.
using consistency::source;

const std::vector<std::string> kLayerRowSources = {
    "params/tables/layer/layer_common_rows.cpp",     "params/tables/layer/layer_output_rows.cpp",
    "params/tables/layer/layer_algorithm_rows.cpp",  "params/tables/layer/layer_envelope_rows.cpp",
    "params/tables/layer/envelope_control_rows.cpp", "params/tables/layer/asr_lfo_rows.cpp",
    "params/tables/layer/dsp_control_rows.cpp",
};

// The constant a control row writes for a look.
std::string lookToken(lp::Look look) {
    static const std::map<lp::Look, std::string> tokens = {
        {lp::Look::Field, "kField"}, {lp::Look::Led, "kLed"},   {lp::Look::SliderH, "kSliderH"},
        {lp::Look::Knob, "kKnob"},   {lp::Look::SliderV, "kSliderV"}, {lp::Look::Drag, "kDrag"},
        {lp::Look::PicButton, "kPicButton"}};
    const auto found = tokens.find(look);
    return found == tokens.end() ? "" : found->second;
}

bool isNumber(const std::string& token) { return std::regex_match(token, std::regex(R"(-?\d+)")); }

// Every control row of a layer parameter in a source: element, caption, min, max, kind and xIndex
// as written.
struct WrittenRow {
    int element;
    std::string caption, min, max, kind;
    int xIndex;
};

std::vector<WrittenRow> writtenRows(const std::string& text) {
    static const std::regex row(
        R"(\{(\d+), ("[^"]*"|[\w:]+), ([^,]+), ([^,]+), (\w+), [^{}]*, (\d+), (-?\d+)\})");
    std::vector<WrittenRow> rows;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        rows.push_back({std::stoi(m[1]), m[2], m[3], m[4], m[5], std::stoi(m[6])});
    }
    return rows;
}

// The caption, range and look of a parameter are written once: no control row writes its own
// parameter's name, or a range as numbers, or the look the description gives.
void expectNoCopiedRowFacts(const std::string& path, const std::string& text) {
    const std::vector<WrittenRow> rows = writtenRows(text);
    EXPECT_FALSE(rows.empty()) << path;
    for (const WrittenRow& row : rows) {
        if (row.element >= 400 || !lp::isParameter(row.xIndex)) continue;
        SCOPED_TRACE(path + " element " + std::to_string(row.element));
        const lp::LayerParameter& p = lp::at(row.xIndex);
        EXPECT_TRUE(!p.catalogued() || row.caption != "\"" + std::string(p.name) + "\"") << "a copy of the name";
        EXPECT_FALSE(isNumber(row.min) || isNumber(row.max)) << "a range written as numbers";
        EXPECT_NE(row.kind, lookToken(p.look)) << "a copy of the look";
    }
}

// The controls that step over unnamed values are the control sources, the function inputs and
// operators and the LFO shapes, and no other.
// The grouped layer control reads each row's cell look, a slider shown as a knob; a row without
// one leaves the control's look as it was.
TEST(LayerParameterDescriptionLooks, TheGroupedControlShowsEachRowsCell) {
    using GroupedControlLooks::ControlLook;
    for (const lp::LayerParameter& p : lp::kLayerParameters) {
        SCOPED_TRACE(p.number);
        const std::optional<ControlLook> look = GroupedControlLooks::LookOf(p.number);
        ASSERT_EQ(look.has_value(), p.cell.exists());
        if (!look) continue;
        const bool slider = p.cell.control == lp::CellControl::SliderH || p.cell.control == lp::CellControl::SliderV;
        EXPECT_EQ(look->CntType, slider ? GroupedControlLooks::kKnob : static_cast<int>(p.cell.control));
        EXPECT_EQ(look->HasBevel, p.cell.bevel);
        EXPECT_EQ(look->ValueLabWidth, p.cell.width);
    }
}

TEST(LayerParameterDescriptionFlags, StepOverUnnamedValuesOnTheListsWithGaps) {
    std::vector<int> stepping;
    for (const lp::LayerParameter& p : lp::kLayerParameters) {
        if (lp::stepsOverUnnamedValues(p)) stepping.push_back(p.number);
    }
    const std::vector<int> expected{9,   14,  17,  83,  86,  91,  98,  99,  103, 104, 112, 113, 114, 115, 116, 117, 118,
                                    119, 120, 121, 122, 123, 136, 137, 138, 139, 212, 214, 217, 222, 224, 227};
    EXPECT_EQ(stepping, expected);
}

TEST(LayerParameterDescriptionSources, HoldNoSecondCopyOfAFact) {
    for (const std::string& path : kLayerRowSources) expectNoCopiedRowFacts(path, source(path));
    const std::string organ = source("params/tables/pages/organ_layout_rows.cpp");
    const auto layerRows = organ.find("kLayerRows");
    ASSERT_NE(layerRows, std::string::npos);
    expectNoCopiedRowFacts("organ layout", organ.substr(layerRows, organ.find("}));", layerRows) - layerRows));

    // The block layout writes only the rows of the layer's own members (number -1).
    const std::string blockMap = source("model/parameters/layer_block_map.cpp");
    static const std::regex blockRow(R"(\{(\d+), (-?\d+), (\d), (\d), (-?\d+),)");
    int members = 0;
    for (auto it = std::sregex_iterator(blockMap.begin(), blockMap.end(), blockRow); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[5].str(), "-1") << (*it)[0];
        ++members;
    }
    EXPECT_EQ(members, 4);

    // The catalogue and the chooser write no name, and no number of a parameter.
    static const std::regex literal(R"("([^"]*)\"|\b(\d+)\b)");
    for (const std::string path : {"params/tables/layer/layer_parameter_catalogue.cpp", "params/tables/layer/layer_parameter_chooser.cpp"}) {
        const std::string text = source(path);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            if (m[2].matched) {
                EXPECT_LE(std::stoi(m[2]), 1) << path << ": a number written " << m[0];
                continue;
            }
            for (const lp::LayerParameter& p : lp::kLayerParameters) {
                EXPECT_TRUE(!p.catalogued() || m[1] != p.name) << path << ": a name written " << m[0];
            }
        }
    }

    // The views' cell looks are the rows' column and the grouped control's reading rules follow
    // from the rows: no table by runs of numbers, and the layer maker's level knob writes no range
    // of its own.
    static const std::regex lookRun(R"(\{\d+, \d+, (\{|Rule::))");
    for (const std::string path : {"params/tables/descriptions/grouped_control_looks.cpp", "editing/layer/layer_row_rules.cpp",
                                   "editors/program/layer_mixer/layer_mixer_column_looks.cpp", "params/tables/layer/grouped_mix_rules.cpp"}) {
        const std::string text = source(path);
        EXPECT_FALSE(std::regex_search(text, lookRun)) << path << ": a look table of its own";
    }
    EXPECT_EQ(source("editors/program/layer_mixer/layer_maker_model.cpp").find("-96, 24"), std::string::npos);

    // The value texts name their kinds, not the parameters that show them.
    const std::string labels = source("params/labels/layer_value_labels.cpp");
    static const std::regex byNumber(R"(\b(?:fmt|suffix|decimal)\((\d+))");
    for (auto it = std::sregex_iterator(labels.begin(), labels.end(), byNumber); it != std::sregex_iterator(); ++it) {
        EXPECT_FALSE(lp::isParameter(std::stoi((*it)[1]))) << "value texts: " << (*it)[0];
    }

    // The address table and the layer map name no layer parameter by number.
    static const std::regex numbered(R"((?:one|consecutive)\((\d+),|\{(\d+), (?:\d+, ){0,6}\d+\})");
    for (const std::string path : {"midi/transfer/spool/layer_addresses.cpp", "model/objects/programs_in_edit/layer_map.cpp"}) {
        const std::string text = source(path);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), numbered); it != std::sregex_iterator(); ++it) {
            const std::string n = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
            EXPECT_FALSE(lp::isParameter(std::stoi(n))) << path << ": " << (*it)[0];
        }
    }
}

}  // namespace
