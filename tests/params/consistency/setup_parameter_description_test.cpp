// Every setup parameter of the zone and base rows through every table built from its description:
// the setup control table, the page layouts, the base fields, the zone and base decoders and the zone
// sender each show the description row's facts, and the tables' sources hold no copy of a fact.

#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_zone_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "midi/transfer/addresses/setup_addresses.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_parameter_fields.h"
#include "params/consistency/source_file.h"
#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_value_seed.h"

namespace {

namespace sp = setup_parameters;
using namespace New_SetupModule;

// The groups whose controls these rows describe (the setup effects and EQ runs have their own).
const std::set<int> kDescribedGroups = {
    SetupGroup::kZone,   SetupGroup::kControls, SetupGroup::kSliders,     SetupGroup::kSwitches,
    SetupGroup::kProgramSwitches, SetupGroup::kArpeggiator, SetupGroup::kRiff, SetupGroup::kCommon,
    SetupGroup::kTempoClock,
};

class SetupParameterDescription : public setup_table_test::SetupTableTest {
protected:
    SetupParameterDescription() { Initialize_STSSTP(); }
};

// Each row's control carries its caption, range, group and value-label code, and a zone row's
// control its address; the base rows' controls are complete rows. No other control of these groups
// is described.
TEST_F(SetupParameterDescription, TheControlTableShowsEachRow) {
    std::set<int> rows;
    for (const sp::SetupParameter& p : sp::kSetupParameters) {
        if (!p.shown()) {
            EXPECT_EQ(describedSetupControl(p.number), nullptr) << p.number;
            continue;
        }
        SCOPED_TRACE(p.number);
        rows.insert(p.number);
        const StSVirPRGCont* c = describedSetupControl(p.number);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->xIndex, p.number);
        EXPECT_EQ(c->caption, p.name);
        EXPECT_EQ(std::make_tuple(c->Min, c->Max), std::make_tuple(p.range.min, p.range.max));
        EXPECT_EQ(c->Group, p.group);
        EXPECT_EQ(c->Param, p.text);
        EXPECT_EQ(c->DomainType, kSetupDomain);
        if (p.isBase()) {
            EXPECT_EQ(c->QPN, kCompleteRowQpn);
        } else {
            EXPECT_EQ(std::make_tuple(c->NRPN_s, c->NRPN_i, c->NRPN_p),
                      std::make_tuple(p.address.s, p.address.i, p.address.p));
        }
    }
    for (int index = 0; index <= kLastSetupParameter; ++index) {
        const StSVirPRGCont* c = describedSetupControl(index);
        if (c && kDescribedGroups.count(c->Group)) {
            EXPECT_TRUE(rows.count(index)) << "a control of no row: " << index;
        }
    }
}

// After every page's layout, each control that a page places shows its row's look.
TEST_F(SetupParameterDescription, ThePagesShowEachRowsLook) {
    Initialize_STSSTP_IF();
    int placed = 0;
    for (const sp::SetupParameter& p : sp::kSetupParameters) {
        const StSVirPRGCont* c = describedSetupControl(p.number);
        if (c == nullptr || c->width == 0) continue;
        ++placed;
        EXPECT_EQ(c->CntType, static_cast<int>(p.look)) << p.number;
    }
    EXPECT_GT(placed, 0);
}

// A base row's field is its byte and address; a base read answers every byte but the write-only
// ones; nothing else is a base field.
TEST(SetupParameterDescriptionFields, TheBaseFieldsAreTheBaseRows) {
    namespace fields = setup_parameter_fields;
    for (int p = -1; p <= 60; ++p) {
        SCOPED_TRACE(p);
        const sp::SetupParameter* row = sp::baseRow(p);
        const std::optional<fields::BaseField> field = fields::baseField(p);
        ASSERT_EQ(field.has_value(), row != nullptr && row->block.exists());
        if (!field) continue;
        EXPECT_EQ(field->baseByte, static_cast<std::size_t>(row->block.byte));
        EXPECT_EQ(field->address, (fields::Address{row->address.s, row->address.i, row->address.p}));
        EXPECT_EQ(fields::isReadableBaseByte(row->block.byte), row->block.encoding != sp::Encoding::WriteOnly);
    }
}

// The value of each row with a byte, decoded from a block that holds a mark in that byte only:
// the mark as the row's encoding reads it, in the row's cell.
TEST_F(SetupParameterDescription, TheDecodersReadEachRowsByte) {
    constexpr int kZone = 4;
    for (const sp::SetupParameter& p : sp::kSetupParameters) {
        if (!p.block.exists() || p.block.encoding == sp::Encoding::ProgramId) continue;
        SCOPED_TRACE(p.number);
        // A whole zone of zeros: eight pad entries of type 0 lie before the groups behind the pads.
        constexpr int kPads = setup_zone_layout::kPadEntries * setup_zone_layout::kPadEntryLength[0];
        platform::ByteBuffer block(p.isBase() ? 27 : setup_zone_layout::kFixedLength + kPads);
        const auto byte = static_cast<std::size_t>(p.block.byte + (p.block.afterPads ? kPads : 0));
        int expected = 0xF6 - 256;  // a signed byte
        block.setU8(byte, 0xF6);
        if (p.block.encoding == sp::Encoding::SignedWord) {
            block.setU8(byte + 1, 0x02);
            expected = 0xF602 - 65536;
        } else if (p.block.encoding == sp::Encoding::UnsignedTriple) {
            block.setU8(byte + 1, 0x02);
            block.setU8(byte + 2, 0x03);
            expected = 0xF60203;
        } else if (p.block.encoding == sp::Encoding::Unsigned32 || p.block.derived()) {
            // A riff position in ticks, and its bar, beat and tick.
            constexpr int kTicks = 0x01F602;
            block.setU8(byte, 0x00);
            block.setU8(byte + 1, 0x01);
            block.setU8(byte + 2, 0xF6);
            block.setU8(byte + 3, 0x02);
            expected = kTicks;
            if (p.block.encoding == sp::Encoding::RiffBar) expected = kTicks / sp::kTicksPerBar + 1;
            if (p.block.encoding == sp::Encoding::RiffBeat) expected = kTicks % sp::kTicksPerBar / sp::kTicksPerBeat + 1;
            if (p.block.encoding == sp::Encoding::RiffTick) expected = kTicks % sp::kTicksPerBeat;
        } else if (p.block.encoding == sp::Encoding::SignedNotNegative) {
            expected = 0;
        } else if (p.isBase() || p.block.encoding == sp::Encoding::Unsigned) {
            expected = 0xF6;
        }
        test_support::setupSeed(0, p.number) = 77;
        if (p.isBase()) {
            APL_SetupBase(block);
        } else {
            APL_Setup_Zone(kZone, block);
        }
        const int cell = SetupValue(p.isBase() ? 0 : kZone, p.number);
        if (p.isBase() && (p.number == sp::kArpSync || p.block.encoding == sp::Encoding::WriteOnly)) {
            EXPECT_EQ(SetupValue(0, p.number), 77) << "kept";
        } else {
            EXPECT_EQ(cell, expected);
        }
    }
}

// Every zone row goes out under its own address, the zone as sub-object.
TEST_F(SetupParameterDescription, TheZoneSenderUsesEachRowsAddress) {
    Initialize_STSSTP_IF();
    editState().offline = true;
    test_support::SentMidi sent;
    for (const sp::SetupParameter& p : sp::kSetupParameters) {
        if (p.isBase() || !p.shown()) continue;
        SCOPED_TRACE(p.number);
        sent.messages.clear();
        resetTransport();
        ASSERT_TRUE(NRPN_Module::Send_NRPN_Setup_Zone(0, 9, p.number, p.range.min));
        const std::vector<test_support::SentNrpn> messages = test_support::readNrpn(sent.messages);
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_EQ(messages[0].object, NRPN_Module::kSetupZoneObject);
        EXPECT_EQ(messages[0].sub, 9);
        EXPECT_EQ(std::make_tuple(messages[0].first, messages[0].second, messages[0].third),
                  std::make_tuple(p.address.s, p.address.i, p.address.p));
    }
}

// The sources of the tables built from the description, read as text without their comments.
// The text of a source without its line comments.
std::string uncommentedSource(const std::string& path) {
    return std::regex_replace(consistency::source(path), std::regex("//[^\n]*"), "");
}

const std::vector<std::string> kTableSources = {
    "params/tables/value_tables/setup_controls/setup_zone_table.cpp",
    "params/tables/value_tables/setup_controls/setup_common_table.cpp",     "params/tables/value_tables/setup_controls/setup_arpeggiator_table.cpp",
    "params/tables/value_tables/setup_controls/setup_riff_table.cpp",       "params/tables/value_tables/setup_controls/setup_controller_table.cpp",
    "params/tables/pages/setup_controller_layouts.cpp", "params/tables/value_tables/setup_controls/setup_switch_table.cpp",
    "params/tables/value_tables/setup_values/setup_value_array.cpp",      "model/setup/setup_parameter_fields.cpp",
};

// No table writes a caption of a row, a row of its own with a caption, a setup-base byte run, or a
// value cell or zone byte by a number of a row.
TEST(SetupParameterDescriptionSources, HoldNoSecondCopyOfAFact) {
    std::set<std::string> names;
    for (const sp::SetupParameter& p : sp::kSetupParameters) {
        if (p.shown() && std::string(p.name).find_first_not_of(" :") != std::string::npos) names.insert(p.name);
    }
    static const std::regex quoted(R"xx("([^"]*)")xx");
    static const std::regex captionRow(R"(\{\d+, ")");
    static const std::regex numbered(R"(store\(\w+, (1\d\d\d|\d{1,3})\b|\{(\d+), \d+, Form::|\b(1\d\d\d) \+ )");
    for (const std::string& path : kTableSources) {
        const std::string text = uncommentedSource(path);
        ASSERT_FALSE(text.empty()) << path;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it) {
            EXPECT_FALSE(names.count((*it)[1])) << path << ": a caption written " << (*it)[0];
        }
        EXPECT_FALSE(std::regex_search(text, captionRow)) << path << ": a row with a caption";
        for (auto it = std::sregex_iterator(text.begin(), text.end(), numbered); it != std::sregex_iterator(); ++it) {
            ADD_FAILURE() << path << ": a parameter's cell or byte by number " << (*it)[0];
        }
    }
    // The places take the control type from the rows.
    static const std::regex placeKind(R"(\{\d+, -?\d+, -?\d+, \d+, \d+, (?:true|false), \d+, (\w+),)");
    for (const std::string path : {"params/tables/value_tables/setup_controls/setup_common_table.cpp", "params/tables/value_tables/setup_controls/setup_arpeggiator_table.cpp",
                                   "params/tables/value_tables/setup_controls/setup_riff_table.cpp"}) {
        const std::string text = uncommentedSource(path);
        int places = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeKind); it != std::sregex_iterator(); ++it) {
            EXPECT_EQ((*it)[1].str(), "kLook") << path << ": " << (*it)[0];
            ++places;
        }
        EXPECT_GT(places, 0) << path;
    }

    // The zone blocks' readers name the bytes of the zone parameters by the rows.
    for (const std::string path : {"model/setup/stored_setup.cpp", "model/setup_fields/stored_setup_editing.cpp",
                                   "model/setup/setup_in_edit_zones.cpp"}) {
        EXPECT_FALSE(std::regex_search(uncommentedSource(path), std::regex(R"((?:OF_Zone\(zone\)|\bo) \+ \d)"))) << path;
    }
}

}  // namespace
