// Every effect parameter through every table built from its description: the setup's and the
// master's controls show the row's caption, range, value text, look and panel, the effect block's
// field at the row's position is the one the setup value table decodes it from, and the tables'
// sources hold no copy of a fact.

#include "model/setup/setup_effect_description.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_fields.h"
#include "params/consistency/source_file.h"
#include "params/setup_table_fixture.h"
#include "params/tables/descriptions/described_effect_rows.h"
#include "params/tables/value_tables/master/master_effect_table.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/setup_controls/setup_effect_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"

namespace {

namespace fx = setup_effects;
namespace fields = setup_parameter_fields;

// The caption of a row's channel: a block's caption is followed by the channel number.
std::string captionOf(const fx::EffectParameter& p, int channel) {
    return p.channels == 1 ? std::string(p.name) : p.name + std::to_string(channel);
}

// The setup's controls take the setup's range of a row (the send levels' override), the master's the
// row's own.
void expectShows(const StSVirPRGCont* c, const fx::EffectParameter& p, int channel, int group, fx::Range range) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->caption, captionOf(p, channel));
    EXPECT_EQ(std::make_tuple(c->Min, c->Max, c->Param, c->Group), std::make_tuple(range.min, range.max, p.text, group));
    EXPECT_EQ(c->CntType, ProgramTables::controlKind(p.look));
}

class SetupEffectDescription : public setup_table_test::SetupTableTest {};

TEST_F(SetupEffectDescription, TheSetupAndMasterControlsShowEachRow) {
    New_SetupModule::Initialize_STSSTP();
    New_MasterModule::Initialize_MSTPAR();
    for (const fx::EffectParameter& p : fx::kEffectParameters) {
        for (int c = 1; c <= p.channels; ++c) {
            SCOPED_TRACE(p.number + c - 1);
            const StSVirPRGCont* setup = New_SetupModule::describedSetupControl(p.number + c - 1);
            expectShows(setup, p, c, New_SetupModule::setupGroup(p.panel), fx::setupRange(p));
            if (!fx::inMaster(p)) {
                EXPECT_EQ(New_MasterModule::masterControl(p.number + c - 1), nullptr);
                continue;
            }
            const StSVirPRGCont* master = New_MasterModule::masterControl(fx::masterNumber(p) + c - 1);
            expectShows(master, p, c, New_MasterModule::masterGroup(p.panel), p.range);
            EXPECT_EQ(master->xIndex, fx::masterNumber(p) + c - 1);
        }
    }
}

// A value written into the field at a row's position (the form the edits write) is what the setup
// value table decodes for the row's control; the fields that send have an address, the EQ,
// compressor and bar fields none (they go as the whole block). The channel outputs are only read.
TEST_F(SetupEffectDescription, EachRowIsDecodedFromTheFieldAtItsPosition) {
    for (const fx::EffectParameter& p : fx::kEffectParameters) {
        if (!p.place.exists()) continue;
        for (int c = 1; c <= p.channels; ++c) {
            const int cell = p.number + c - 1;
            SCOPED_TRACE(cell);
            const int position = fx::positionOf(p, c);
            platform::ByteBuffer block(ZR5SetupClass::kEffectsLength);
            const int value = p.range.max > 1 ? p.range.max - 1 : p.range.max;
            const std::optional<fields::EffectField> field = fields::effectField(position);
            if (p.panel == fx::Panel::ChannelOutput) {
                EXPECT_FALSE(field.has_value());
                block.setU8(static_cast<std::size_t>(position), static_cast<std::uint8_t>(value));
            } else {
                ASSERT_TRUE(field.has_value());
                EXPECT_EQ(field->address.has_value(), !fx::onEqPages(p));
                fields::writeEffect(block, 0, position, field->form, value);
            }
            New_SetupModule::APL_SetupEQCOMP(block);
            EXPECT_EQ(New_SetupModule::SetupValue(0, cell), value);
            if (p.range.min < 0 && p.place.reading != fx::Reading::Byte) {
                fields::writeEffect(block, 0, position, field->form, p.range.min);
                New_SetupModule::APL_SetupEQCOMP(block);
                EXPECT_EQ(New_SetupModule::SetupValue(0, cell), p.range.min);
            }
        }
    }
}

using consistency::source;

// The tables write no caption of an effect parameter and no range.
TEST(SetupEffectDescriptionSources, HoldNoSecondCopyOfAFact) {
    static const std::regex quoted(R"("([^"]+)\")");
    for (const std::string path : {"params/tables/value_tables/setup_controls/setup_effect_table.cpp", "params/tables/value_tables/setup_controls/setup_eq_table.cpp",
                                   "params/tables/value_tables/master/master_effect_table.cpp", "params/tables/pages/master_page_rows.cpp",
                                   "params/tables/descriptions/eq_compressor_panel.cpp"}) {
        const std::string text = source(path);
        ASSERT_FALSE(text.empty()) << path;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it) {
            for (const fx::EffectParameter& p : fx::kEffectParameters) {
                EXPECT_NE((*it)[1].str(), p.name) << path << ": a name written " << (*it)[0];
            }
        }
        for (const fx::EffectParameter& p : fx::kEffectParameters) {
            const std::string range = std::to_string(p.range.min) + ", " + std::to_string(p.range.max) + ", ";
            EXPECT_EQ(text.find(range + std::to_string(p.text)), std::string::npos)
                << path << ": a range written " << range;
        }
    }
    // The decoder, the effect block's fields and the edit paths of the setup in edit and the master
    // name no position or number: their rows do.
    static const std::regex number(R"(\b(\d+)\b)");
    const std::vector<std::tuple<std::string, std::string, std::string>> readers = {
        {"params/tables/value_tables/setup_values/setup_value_array.cpp", "void APL_SetupEQCOMP", "\n}\n"},
        {"model/setup/setup_parameter_fields.cpp", "std::optional<EffectField> effectField", "\n}\n"},
        {"editing/setup/base/setup_in_edit_dispatch.cpp", "namespace SetupInEditDispatch {", "}  // namespace SetupInEditDispatch"},
        {"editing/setup/master/master_dispatch.cpp", "namespace MasterDispatch {", "}  // namespace MasterDispatch"},
    };
    for (const auto& [path, first, last] : readers) {
        const std::string text = source(path);
        const std::size_t start = text.find(first);
        ASSERT_NE(start, std::string::npos) << path;
        const std::string body = text.substr(start, text.find(last, start) - start);
        for (auto it = std::sregex_iterator(body.begin(), body.end(), number); it != std::sregex_iterator(); ++it) {
            EXPECT_LE(std::stoi((*it)[1]), 2) << path << ": " << (*it)[0];
        }
    }
}

}  // namespace
