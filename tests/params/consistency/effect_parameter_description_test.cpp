// Every effect chain parameter through every table built from its description: the panel and
// modulation controls, the address table and the two encoders of a chain block (the chain in edit
// and the stored chain) show each row's facts, and the tables' sources hold no copy of a fact.

#include "model/parameters/effect_parameter_description.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "model/core/object_name_field.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/store/stored_effect_chain.h"
#include "model/parameters/effect_chain_addresses.h"
#include "params/consistency/source_file.h"
#include "params/control/control_looks.h"
#include "params/effects/effect_model_tables.h"
#include "support/write_seam.h"

namespace {

namespace ep = effect_parameters;
using ControlLooks::controlKind;

std::string range(int min, int max) { return std::to_string(min) + ".." + std::to_string(max); }
std::string range(ep::Range r) { return range(r.min, r.max); }

std::optional<EffectChainAddresses::Address> address(const ep::Address& a) {
    return EffectChainAddresses::Address{a.s, a.i, a.p};
}

TEST(EffectParameterDescription, ThePanelControlsShowEachRow) {
    New_FXModule::buildFunctionLfoAsrControls();
    for (const ep::ChainParameter& p : ep::kChainParameters) {
        SCOPED_TRACE(p.number);
        const StSVirPRGCont* c = New_FXModule::panelControl(p.cell());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->caption, p.caption);
        EXPECT_EQ(range(c->Min, c->Max), range(ep::range(p)));
        EXPECT_EQ(c->Param, p.param());
        EXPECT_EQ(c->CntType, controlKind(ep::look(p)));
        EXPECT_EQ(c->Group, p.panel == ep::Panel::Function ? New_FXModule::kFunctionGroup : New_FXModule::kLfoAsrGroup);
    }
    // No panel hosts a control the description does not give.
    for (int cell = 0; cell < New_FXModule::kPanelCells; ++cell) {
        const StSVirPRGCont* c = New_FXModule::panelControl(cell);
        const bool hosted = c != nullptr && c->DomainType != 0;
        EXPECT_EQ(hosted, ep::findByCell(cell) != nullptr) << cell;
    }
}

TEST(EffectParameterDescription, TheModulationGridShowsEachField) {
    New_FXModule::buildModulationControls();
    for (int row = 0; row < ep::kModulationRows; ++row) {
        for (int column = 0; column < ep::kModulationColumns; ++column) {
            SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(column));
            const ep::ModulationField& field = ep::kModulationFields[column];
            const StSVirPRGCont& c = *New_FXModule::modulationControl(New_FXModule::modulationCell(row, column));
            EXPECT_EQ(c.Param, field.code);
            EXPECT_EQ(range(c.Min, c.Max), range(field.start));
            EXPECT_EQ(c.CntType, controlKind(field.look));
        }
    }
}

// Every byte of the chain block up to the preset ids has the address its row or its modulation field
// gives, and no other.
TEST(EffectParameterDescription, TheAddressTableGivesEachRowsAddress) {
    for (int position = -1; position <= ep::kPresetIdsByte + 2 * ObjectKinds::kEffectBoxes; ++position) {
        SCOPED_TRACE(position);
        std::optional<EffectChainAddresses::Address> expected;
        if (const ep::ChainParameter* p = ep::find(position)) expected = address(p->address);
        const int inRows = position - ep::kModulationStart;
        if (inRows >= 0 && inRows < ep::kModulationLength && inRows % ep::kModulationRowLength < ep::kModulationBytesAddressed) {
            const int row = inRows / ep::kModulationRowLength;
            for (int column = 0; column < ep::kModulationColumns; ++column) {
                const int first = ep::modulationByte(row, column);
                if (position == first || position == first + 1) expected = address(ep::modulationAddress(row, column));
            }
        }
        EXPECT_EQ(EffectChainAddresses::ChainAddress(position), expected);
    }
}

// The chain in edit and a stored chain write each modulation field in the same bytes, and the chain
// in edit reads back what it wrote: empty rows, rows in use with a 16-bit parameter, negative and
// positive pairs.
TEST(EffectParameterDescription, BothChainsEncodeEachModulationFieldAlike) {
    FXChainClass edited;
    ObjFXChainClass stored;
    stored.DATA = platform::ByteBuffer(ObjFXChainClass::kLeastLength);
    stored.DATA.setU8(ObjectKinds::kNameLength + ObjFXChainClass::kStartByte, 20);  // the block start mark
    for (int row = 0; row < ep::kModulationRows; ++row) {
        const bool empty = row % 3 == 0;
        const int values[] = {empty ? -1 : row, empty ? -1 : 300 + row, -1 - row, 10 * row, row % 2 ? -100 : 100};
        for (int column = 0; column < ep::kModulationColumns; ++column) {
            SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(column));
            ASSERT_TRUE(edited.StoreChainValue(test_seam::key, ep::modulationByte(row, column), values[column]));
            ASSERT_TRUE(stored.PAR_SET_Chain(ep::modulationByte(row, column), values[column]));
        }
    }
    EXPECT_EQ(stored.GET_MODS(), edited.GET_MODS());

    platform::ByteBuffer block = edited.DAT_C;
    block.setU8(static_cast<std::size_t>(ep::kBoxCountByte), 0);
    platform::ByteBuffer segment(20);
    segment.append(MIDI_codec_Module::Data_Pack(block));
    FXChainClass read;
    ASSERT_TRUE(read.SetChain(test_seam::key, segment, 0));
    EXPECT_EQ(read.ModExists, edited.ModExists);
    EXPECT_EQ(read.ModNo, edited.ModNo);
    EXPECT_EQ(read.ModAdj, edited.ModAdj);
    EXPECT_EQ(read.ModSrc, edited.ModSrc);
    EXPECT_EQ(read.ModDph, edited.ModDph);
}

// The sources of the tables built from the description, read as text.
using consistency::source;

// Each literal of a pattern in a source, but those in comments and include lines.
std::vector<std::string> literals(const std::string& path, const std::regex& pattern) {
    const std::string text = std::regex_replace(source(path), std::regex(R"((//|#include)[^\n]*)"), "");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        found.push_back((*it)[0]);
    }
    return found;
}

// A number the description gives: the chain block's layout, a column code, a box parameter fact, or
// (where `bytes`) a chain parameter's byte.
bool describedNumber(int n, bool bytes) {
    static const std::set<int> facts = {
        ep::kModulationStart,    ep::kModulationLength,  ep::kModulationRowLength, ep::kBoxCountByte, ep::kPresetIdsByte,
        ep::kBoxParametersStart, ep::kNegativeWordLimit, ep::kBoxParameters,
    };
    for (const ep::ModulationField& f : ep::kModulationFields) {
        if (f.code == n) return true;
    }
    return facts.count(n) > 0 || (bytes && ep::find(n) != nullptr);
}

TEST(EffectParameterDescriptionSources, HoldNoSecondCopyOfAFact) {
    // The panels write no caption and no look of a chain parameter; the grid no column code, range
    // or look of a field.
    EXPECT_EQ(literals("params/effects/effect_panel_controls.cpp", std::regex(R"("[^"]*"|K::k\w+)")),
              std::vector<std::string>{});
    EXPECT_EQ(literals("params/effects/effect_modulation_controls.cpp", std::regex(R"(\b50[1-5]\b|K::k\w+)")),
              std::vector<std::string>{});
    // The address table, the base application and the chain readers name no fact of the chain
    // block's layout or of the box parameters by number; the first three no byte of a chain
    // parameter either (the others hold the name's length and widths of record fields).
    const std::vector<std::pair<std::string, bool>> readers = {
        {"model/parameters/effect_chain_addresses.cpp", true},       {"params/effects/effect_base_application.cpp", true},
        {"model/effects/stored_effect_chain_values.cpp", true},   {"model/effects/stored_effect_chain_boxes.cpp", false},
        {"model/objects/chains_in_edit/effect_chain_model.cpp", false},          {"params/effects/stored_chain_modulation.cpp", false},
        {"params/effects/fx_modulation_labels.h", false},
    };
    for (const auto& [path, bytes] : readers) {
        for (const std::string& number : literals(path, std::regex(R"(\b\d+\b)"))) {
            EXPECT_FALSE(describedNumber(std::stoi(number), bytes)) << path << ": " << number;
        }
    }
}

}  // namespace
