// Every setup parameter through the tables that describe it: the zone rows, the zone controls of
// the setup control table, the zone page's list and places, and the zone sender; the base and
// effect fields against the base and effect blocks as the stored setup and the setup in edit lay
// them out; and the zone layout constants that the stored setup, the setup in edit and the zone
// layout each state.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "editing/setup/base/stored_setup_sending.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/addresses/setup_addresses.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_parameter_fields.h"
#include "model/setup/setup_zone_layout.h"
#include "model/setup/stored_setup.h"
#include "model/stored_setup_fixture.h"
#include "params/effects/effect_model_tables.h"
#include "params/parameter_state.h"
#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_controls/setup_zone_table.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

namespace {

using namespace New_SetupModule;
namespace fields = setup_parameter_fields;
namespace layout = setup_zone_layout;

class SetupParameterConsistency : public setup_table_test::SetupTableTest {
protected:
    SetupParameterConsistency() {
        Initialize_STSSTP();
        Initialize_STSSTP_IF();
        editState().offline = true;  // on line: edits are sent
    }

    test_support::SentMidi sent;
};

// The zone controls of the setup control table are exactly the zone rows, the zone page's list and
// its places; each control carries its row's range, caption and address and its place, and the
// zone sender sends each under that address.
TEST_F(SetupParameterConsistency, ZoneParametersAgreeAcrossRowsControlsPlacesAndSender) {
    std::set<int> zoneControls;
    for (int index = 0; index <= kLastSetupParameter; ++index) {
        const StSVirPRGCont* c = describedSetupControl(index);
        if (c && c->Group == SetupGroup::kZone) zoneControls.insert(index);
    }
    std::set<int> rows;
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        if (row.group == SetupGroup::kZone) rows.insert(row.number);
    }
    std::set<int> places;
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        if (row.place.exists()) places.insert(row.number);
    }
    const std::set<int> page(kZonePageControls.begin(), kZonePageControls.end());
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kZoneParameters));
    EXPECT_EQ(zoneControls, rows);
    EXPECT_EQ(places, rows);
    EXPECT_EQ(page, rows);

    for (const int index : rows) {
        const setup_parameters::SetupParameter& row = setup_parameters::at(index);
        SCOPED_TRACE(index);
        // That each control carries its row is checked with the zone table; here the row's address
        // meets the sender.
        sent.messages.clear();
        resetTransport();
        ASSERT_TRUE(NRPN_Module::Send_NRPN_Setup_Zone(0, 6, index, row.range.max));
        const std::vector<test_support::SentNrpn> messages = test_support::readNrpn(sent.messages);
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_EQ(messages[0].object, NRPN_Module::kSetupZoneObject);
        EXPECT_EQ(messages[0].sub, 6);
        EXPECT_EQ(std::make_tuple(messages[0].first, messages[0].second, messages[0].third),
                  std::make_tuple(row.address.s, 0, row.address.p));
    }
    for (const int index : rows) {
        SCOPED_TRACE(index);
        const setup_parameters::SetupParameter& row = setup_parameters::at(index);
        const setup_parameters::PagePlace& place = row.place;
        const StSVirPRGCont& c = at(index);
        EXPECT_EQ(std::make_tuple(c.Left, c.Top, c.width, c.Height, c.Visible),
                  std::make_tuple(place.left, place.top, place.width, place.height, place.visible));
        EXPECT_EQ(c.CntType, static_cast<int>(row.look));
    }
}

// The stored setup (name, stamps, base, effects, zones in one buffer), the setup in edit (one block
// each) and the zone layout state the same block lengths and places.
TEST(SetupBlockConsistency, StoredSetupSetupInEditAndZoneLayoutShareTheBlockLayout) {
    using Stored = ObjSetupClass;
    using Edit = ZR5SetupClass;
    EXPECT_EQ(Stored::kBaseLength, static_cast<std::size_t>(Edit::kBaseLength));
    EXPECT_EQ(Stored::kCategoryByte, Stored::kBaseAt + Edit::kCategoryByte);
    EXPECT_EQ(Stored::kZoneCountByte, Stored::kBaseAt + Edit::kZoneCountByte);
    EXPECT_EQ(Stored::kFXAt, Stored::kBaseAt + Stored::kBaseLength);
    EXPECT_EQ(Stored::kFXLength, static_cast<std::size_t>(Edit::kEffectsLength));
    EXPECT_EQ(Stored::kFirstZoneAt, Stored::kFXAt + Stored::kFXLength);
    EXPECT_EQ(Stored::kMaxZones, Edit::kMaxZones);
    EXPECT_EQ(Stored::kZonePadsAt + Stored::kPadTypeByte, static_cast<std::size_t>(layout::kPadStart));
    EXPECT_EQ(Stored::kZoneFixedLength, static_cast<std::size_t>(layout::kFixedLength));
    EXPECT_EQ(Stored::kZoneProgramAt, static_cast<std::size_t>(layout::kFixedLength - layout::kProgramFromEnd));
    EXPECT_EQ(layout::kFixedProgramPosition,
              static_cast<int>(Stored::kZoneProgramAt) + layout::kPadEntries * layout::kPadEntryLength[0]);
}

// Each base parameter has its own byte of the base block, neither the category nor the zone count,
// and its own address; the stored setup writes an edit to that byte and reads every readable base
// byte back; the bytes it reads are bytes that a parameter writes.
TEST(SetupBlockConsistency, BaseParametersHaveOneByteAndOneAddress) {
    test_support::SentMidi sent;
    ObjSetupClass setup = stored_setup_fixture::setupOf(stored_setup_fixture::makeSetup("Base", {}));
    std::set<std::size_t> bytes;
    std::set<std::tuple<int, int, int>> addresses;
    for (int p = 0; p < ZR5SetupClass::kBaseLength; ++p) {
        const std::optional<fields::BaseField> field = fields::baseField(p);
        if (!field) continue;
        SCOPED_TRACE(p);
        EXPECT_LT(field->baseByte, static_cast<std::size_t>(ZR5SetupClass::kBaseLength));
        EXPECT_NE(field->baseByte, static_cast<std::size_t>(ZR5SetupClass::kCategoryByte));
        EXPECT_NE(field->baseByte, static_cast<std::size_t>(ZR5SetupClass::kZoneCountByte));
        EXPECT_TRUE(bytes.insert(field->baseByte).second) << "two parameters in one byte";
        EXPECT_TRUE(addresses.insert({field->address.first, field->address.second, field->address.third}).second)
            << "two parameters under one address";
        const int value = 40 + p;
        ASSERT_TRUE(ObjSetupEditing::PAR_SET_BASE(setup, p, value));
        EXPECT_EQ(setup.DATA.u8(ObjSetupClass::kBaseAt + field->baseByte), value);
        if (fields::isReadableBaseByte(static_cast<int>(field->baseByte))) {
            EXPECT_EQ(setup.PAR_GET_BASE(static_cast<int>(field->baseByte)), value);
        }
    }
    for (int b = 0; b < ZR5SetupClass::kBaseLength; ++b) {
        if (fields::isReadableBaseByte(b)) {
            EXPECT_EQ(bytes.count(static_cast<std::size_t>(b)), 1U) << b;
        }
    }
}

// The effect fields lie inside the effect block, never share a byte, hold what their form holds,
// and those that send have addresses of their own.
TEST(SetupBlockConsistency, EffectFieldsTileTheEffectBlockWithoutOverlap) {
    std::map<std::size_t, int> owner;
    std::set<std::tuple<int, int, int>> addresses;
    int fieldsFound = 0;
    for (int p = 0; p < ZR5SetupClass::kEffectsLength; ++p) {
        const std::optional<fields::EffectField> field = fields::effectField(p);
        if (!field) continue;
        SCOPED_TRACE(p);
        ++fieldsFound;
        const std::size_t first = fields::firstEffectByte(p, field->form);
        const std::size_t count = fields::effectByteCount(field->form);
        EXPECT_LE(first + count, static_cast<std::size_t>(ZR5SetupClass::kEffectsLength));
        for (std::size_t b = first; b < first + count; ++b) {
            const auto [it, fresh] = owner.emplace(b, p);
            EXPECT_TRUE(fresh) << "byte " << b << " also of " << it->second;
        }
        EXPECT_LT(field->lowest, field->highest);
        EXPECT_LE(field->highest, count == 1 ? 255 : 8191);
        if (field->address) {
            EXPECT_TRUE(addresses.insert({field->address->first, field->address->second, field->address->third}).second)
                << "two fields under one address";
        }
    }
    EXPECT_GT(fieldsFound, 0);
}

}  // namespace
