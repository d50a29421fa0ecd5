// Every organ parameter through every table built from its description: each table shows the
// description row's facts, and the tables' sources hold no copy of a fact.

#include "model/parameters/organ_parameter_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "midi/transfer/spool/organ_addresses.h"
#include "midi/transport.h"
#include "model/objects/programs_in_edit/program_common_block.h"
#include "params/consistency/source_file.h"
#include "params/parameter_state.h"
#include "params/program_tables_fixture.h"
#include "params/tables/descriptions/described_organ_rows.h"
#include "params/tables/descriptions/organ_virtual_entries.h"
#include "params/tables/pages/received_program_sections.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

namespace {

namespace op = organ_parameters;
using New_ProgramModule::organControl;

class OrganParameterDescription : public program_tables_test::ProgramTablesTest {};

// Each shown parameter has its control with the row's caption, range, kind, panel and value text;
// every other slot stays undefined.
TEST_F(OrganParameterDescription, TheControlsShowEachRow) {
    New_ProgramModule::Initialize_STSQH7();
    for (int n = 0; n < New_ProgramModule::kOrganControls; ++n) {
        SCOPED_TRACE(n);
        const StSVirPRGCont* c = organControl(n);
        ASSERT_NE(c, nullptr);
        const op::OrganParameter* p = op::find(n);
        ASSERT_EQ(c->DomainType == ParameterDomains::kOrganMode, p != nullptr && p->shown());
        if (p == nullptr || !p->shown()) continue;
        EXPECT_EQ(c->caption, p->name);
        EXPECT_EQ(std::make_pair(c->Min, c->Max), std::make_pair(p->range.min, p->range.max));
        EXPECT_EQ(c->CntType, ProgramTables::controlKind(p->look));
        EXPECT_EQ(c->Group, op::code(p->panel));
        EXPECT_EQ(c->Param, op::code(p->text));
        EXPECT_EQ(c->xIndex, n);
    }
}

// The address table, the entry map and the organ block's coding of an edit follow each row; a
// number without a row has no address and no entry.
TEST_F(OrganParameterDescription, TheAddressesEntriesAndBlockCodingFollowEachRow) {
    NRPN_Module::Set_QH7_NRPN();
    for (int n = 0; n <= NRPN_Module::kOrganLastParameter; ++n) {
        SCOPED_TRACE(n);
        const op::OrganParameter* p = op::find(n);
        const auto i = static_cast<std::size_t>(n);
        const op::Address address = p != nullptr ? p->address : parameter_facts::kNoAddress;
        EXPECT_EQ((op::Address{transport().NR_QH7_S[i], transport().NR_QH7_I[i], transport().NR_QH7_P[i]}), address);
        const bool played = p != nullptr && p->entry.exists();
        EXPECT_EQ(QH7_Module::VP_QH7_Map(n), played ? p->entry.slot : QH7_Module::kNoEntry);

        // A switch stores 255 for on (for off where it is inverted); any other parameter its value.
        const op::Encoding e = p != nullptr ? p->encoding : op::Encoding::None;
        const bool switchByte = e == op::Encoding::Switch || e == op::Encoding::KeyClickSwitch;
        const int on = ProgramCommonBlock::OrganCoding(n, 1).stored;
        const int off = ProgramCommonBlock::OrganCoding(n, 0).stored;
        if (switchByte) {
            EXPECT_EQ(std::make_pair(on, off), std::make_pair(255, 0));
        } else if (e == op::Encoding::InvertedSwitch) {
            EXPECT_EQ(std::make_pair(on, off), std::make_pair(0, 255));
        } else {
            EXPECT_EQ(std::make_pair(on, off), std::make_pair(1, 0));
            EXPECT_EQ(ProgramCommonBlock::OrganCoding(n, -3).stored, 253);
        }
    }
}

// A received section sets exactly the parameters the description gives a byte coding, whichever
// source the controlled ones come from; the rest keep their values.
TEST_F(OrganParameterDescription, AReceivedSectionSetsEachCodedParameter) {
    constexpr int kUntouched = -999;
    for (const auto apply : {&New_ProgramModule::APL_QH7Layer, &New_ProgramModule::APL_QH7Layer_VP}) {
        const auto& organ = parameterState().PRG_QH7[2];
        New_ProgramModule::ProgramValueWrites::fillOrgan(test_seam::key, 2, kUntouched);
        VP_Module::VPTClass& table = program_tables_test::entryTableOf(2);
        for (int m = 0; m < 30; ++m) table.vp_Value[static_cast<std::size_t>(m)] = 100;
        const platform::ByteBuffer section = test_support::repeated(New_ProgramModule::kOrganSectionBytesRead, 255);
        ASSERT_TRUE(apply(2, section).ok());
        for (int n = 0; n < New_ProgramModule::kOrganControls; ++n) {
            const op::OrganParameter* p = op::find(n);
            const bool coded = p != nullptr && p->encoding != op::Encoding::None;
            EXPECT_EQ(organ[static_cast<std::size_t>(n)] != kUntouched, coded) << "parameter " << n;
        }
    }
}

// The sources of the tables built from the description, read as text.
using consistency::source;

// What `pattern` finds in a source, each match as written.
std::vector<std::string> found(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    std::vector<std::string> matches;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        matches.push_back((*it)[0]);
    return matches;
}

// The places hold only geometry: no caption, kind, panel code or value-text code beside it.
TEST(OrganParameterDescriptionSources, HoldNoSecondCopyOfAFact) {
    const std::string places = source("params/tables/pages/organ_mode_rows.cpp");
    const std::vector<std::string> rows = found(places, R"(\{\d+(, [^,{}]+)*\},)");
    EXPECT_FALSE(rows.empty());
    for (const std::string& row : rows) {
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), 10) << "a place with more than its geometry: " << row;
        EXPECT_EQ(row.find('"'), std::string::npos) << row;
        EXPECT_EQ(row.find("k"), std::string::npos) << row;
    }

    // The organ layout captions the upper manual's key map and transposition by the named captions.
    const std::string layout = source("params/tables/pages/organ_layout_rows.cpp");
    for (const char* caption : {op::kUpperKeymapCaption, op::kUpperXPoseCaption})
        EXPECT_EQ(layout.find('"' + std::string(caption) + '"'), std::string::npos) << caption;

    // No table names an organ parameter, a value-text code or a panel code by its number.
    struct Scan {
        const char* path;
        const char* pattern;
    };
    const Scan scans[] = {
        {"midi/transfer/spool/organ_addresses.cpp", R"(\{\d+, \d+, \d+, \d+\})"},
        {"params/tables/descriptions/organ_virtual_entries.cpp", R"(\{\d+, \d+\})"},
        {"params/tables/pages/received_program_sections.cpp", R"(\{(?:Rule::\w+, )?\{\d+, \d+\}\})"},
        {"params/labels/organ_mode_labels.cpp", R"(\b(?:18|25)\b)"},
        {"params/labels/descriptor_picker_lists.cpp", R"(\b(?:k\w+|Param) ?=?= (?:18|25)\b)"},
        {"params/control/parameter_control_values.cpp", R"(Param == \d+)"},
        {"params/control/parameter_control_drawing.cpp", R"(case 7\d:|case 80:|xIndex >= 72)"},
        {"model/objects/programs_in_edit/program_common_block.cpp", R"(\bn == \d+)"},
        {"params/tables/value_tables/program/program_value_arrays.cpp", R"(DrawbarTop = \d+)"},
    };
    for (const Scan& scan : scans) {
        for (const std::string& match : found(source(scan.path), scan.pattern))
            ADD_FAILURE() << scan.path << ": " << match;
    }
}

}  // namespace
