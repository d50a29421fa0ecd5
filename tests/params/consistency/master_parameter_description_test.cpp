// Every master parameter through every table built from its description: the master page rows
// show the row's caption, range, value text, page and look, and the address table sends it under
// the row's address; the tables' sources hold no copy of a fact.

#include "model/setup_fields/master_parameter_description.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "midi/transfer/addresses/master_addresses.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "params/consistency/source_file.h"
#include "params/tables/descriptions/described_effect_rows.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

namespace {

namespace mp = master_parameters;

TEST(MasterParameterDescription, ThePageRowsShowEachRow) {
    New_MasterModule::Initialize_MSTPAR();
    for (const mp::MasterParameter& p : mp::kMasterParameters) {
        SCOPED_TRACE(p.number);
        const StSVirPRGCont* c = New_MasterModule::masterControl(p.number);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->xIndex, p.number);
        EXPECT_EQ(c->caption, p.name);
        EXPECT_EQ(std::make_tuple(c->Min, c->Max, c->Param), std::make_tuple(p.range.min, p.range.max, p.text));
        const bool onTable = p.page == mp::Page::Table;
        EXPECT_EQ(c->Group, onTable ? New_MasterModule::kMasterTableGroup : New_MasterModule::kMidiGroup);
        EXPECT_EQ(c->CntType, ProgramTables::controlKind(p.look));
    }
}

// Each row goes out under its own address; a number without a row under none.
TEST(MasterParameterDescription, TheAddressTableSendsEachRowUnderItsAddress) {
    test_support::SentMidi sent;
    editState().offline = true;  // on line: edits are sent
    for (int number = 0; number <= 300; ++number) {
        SCOPED_TRACE(number);
        const mp::MasterParameter* p = mp::find(number);
        EXPECT_EQ(NRPN_Module::IsMstParameter(number), p != nullptr);
        resetTransport();
        const bool common = NRPN_Module::Send_NRPN_MstComm(number, 1);
        const bool midi = NRPN_Module::Send_NRPN_MstMIDI(number, 1);
        const std::vector<test_support::SentNrpn> messages = test_support::takeNrpn(sent.messages);
        if (p == nullptr) {
            EXPECT_FALSE(common || midi);
            EXPECT_TRUE(messages.empty());
            continue;
        }
        EXPECT_EQ(common, p->address.s == mp::kCommonSection);
        EXPECT_EQ(midi, p->address.s == mp::kMidiSection);
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_EQ(std::make_tuple(messages[0].object, messages[0].first, messages[0].second, messages[0].third),
                  std::make_tuple(NRPN_Module::kMasterObject, p->address.s, p->address.i, p->address.p));
    }
}

using consistency::source;

// The page rows and the address table write no caption of a master parameter, and the address table
// no number of one.
TEST(MasterParameterDescriptionSources, HoldNoSecondCopyOfAFact) {
    static const std::regex quoted(R"("([^"]*)\")");
    for (const std::string path : {"params/tables/pages/master_page_rows.cpp", "midi/transfer/addresses/master_addresses.cpp"}) {
        const std::string text = source(path);
        ASSERT_FALSE(text.empty()) << path;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it) {
            for (const mp::MasterParameter& p : mp::kMasterParameters) {
                EXPECT_NE((*it)[1].str(), p.name) << path << ": a name written " << (*it)[0];
            }
        }
    }
    const std::string addresses = source("midi/transfer/addresses/master_addresses.cpp");
    static const std::regex pair(R"(\{(\d+), \d+\})");
    for (auto it = std::sregex_iterator(addresses.begin(), addresses.end(), pair); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(mp::find(std::stoi((*it)[1])), nullptr) << "address table: " << (*it)[0];
    }
    // The page rows name their parameters and places, and take range, value text and look from the rows.
    const std::string pages = source("params/tables/pages/master_page_rows.cpp");
    static const std::regex placeRow(R"(\{(\d+), [01], \d+, \d+, \d+, (?:true|false),)");
    int places = 0;
    for (auto it = std::sregex_iterator(pages.begin(), pages.end(), placeRow); it != std::sregex_iterator(); ++it) {
        EXPECT_NE(mp::find(std::stoi((*it)[1])), nullptr) << (*it)[0];
        ++places;
    }
    EXPECT_EQ(places, static_cast<int>(mp::kMasterParameters.size()));
}

}  // namespace
