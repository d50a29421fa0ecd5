// The zone parameters of a setup: their descriptors and addresses, the address plan of the zone
// sections, the values the controls admit, and their places on the zone page.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/setup/setup_parameter_description.h"
#include "params/control/parameter_domains.h"
#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_controls/setup_zone_table.h"

namespace {

using namespace New_SetupModule;
using parameter_control_test::RecordingPage;
using ParameterDomains::ParameterEvent;
using setup_table_test::SetupTableTest;

class SetupZoneTable : public SetupTableTest {
protected:
    SetupZoneTable() { Initialize_STSSTP(); }
};

namespace sp = setup_parameters;

// The setup parameter rows of the zone group.
std::vector<sp::SetupParameter> zoneRows() {
    std::vector<sp::SetupParameter> out;
    for (const sp::SetupParameter& row : sp::kSetupParameters) {
        if (row.group == SetupGroup::kZone) out.push_back(row);
    }
    return out;
}

std::set<int> zoneIndices() {
    std::set<int> out;
    for (const sp::SetupParameter& row : zoneRows()) out.insert(row.number);
    return out;
}

// Every zone row of the setup parameters reaches its control: index, caption, range, address and value-label code, with
// the setup domain and the zone group. The rows themselves are checked against the zone page and
// the zone sender in params/consistency; here the rows' own regularities: one row per index, a
// caption of its own and a range that is not empty.
TEST_F(SetupZoneTable, EveryZoneControlCarriesItsRow) {
    std::set<std::string> captions;
    for (const sp::SetupParameter& row : zoneRows()) {
        SCOPED_TRACE(row.number);
        EXPECT_TRUE(captions.insert(row.name).second) << "caption used twice";
        EXPECT_LE(row.range.min, row.range.max);
        const StSVirPRGCont& c = at(row.number);
        EXPECT_EQ(c.xIndex, row.number);
        EXPECT_EQ(c.caption, row.name);
        EXPECT_EQ(c.Min, row.range.min);
        EXPECT_EQ(c.Max, row.range.max);
        EXPECT_EQ(c.NRPN_s, row.address.s);
        EXPECT_EQ(c.NRPN_i, 0);
        EXPECT_EQ(c.NRPN_p, row.address.p);
        EXPECT_EQ(c.Param, row.text);
        EXPECT_EQ(c.DomainType, kSetupDomain);
        EXPECT_EQ(c.Group, SetupGroup::kZone);
        EXPECT_EQ(c.QPN, 0);
        EXPECT_EQ(c.nValue, StSVirPRGCont::kNoValueShown);
    }
    EXPECT_EQ(zoneIndices().size(), zoneRows().size());
}

// Below 100 only the zone rows and the controller table's bend rows carry a descriptor.
TEST_F(SetupZoneTable, NoOtherLowIndexIsAZoneRow) {
    const std::set<int> zone = zoneIndices();
    const std::set<int> bend = {5, 6, 7, 8, 9, 95, 96};
    for (int index = 0; index < 100; ++index) {
        const StSVirPRGCont& c = at(index);
        if (zone.count(index)) continue;
        EXPECT_NE(c.Group, SetupGroup::kZone) << index;
        if (!bend.count(index)) {
            EXPECT_NE(c.nValue, StSVirPRGCont::kNoValueShown) << index;
        }
    }
}

// The zone's common section numbers 0..36: the zone rows, the bend rows of the controller table and
// the numbers no row uses share them out, each exactly once; the velocity section has 0..4.
TEST_F(SetupZoneTable, ZoneAddressesShareOutTheirSectionsWithoutCollision) {
    std::map<int, int> common;
    std::map<int, int> velocity;
    for (const int index : zoneIndices()) {
        const StSVirPRGCont& c = at(index);
        ++(c.NRPN_s == 0 ? common : velocity)[c.NRPN_p];
    }
    for (const int bendOrUnused : {3, 4, 5, 6, 7, 34, 35, 12, 13, 20, 21, 22, 27, 28, 29, 30, 31, 32, 33}) {
        ++common[bendOrUnused];
    }
    for (int p = 0; p <= 36; ++p) EXPECT_EQ(common[p], 1) << "section 0 parameter " << p;
    EXPECT_EQ(common.size(), 37U);
    for (int p = 0; p <= 4; ++p) EXPECT_EQ(velocity[p], 1) << "section 1 parameter " << p;
    EXPECT_EQ(velocity.size(), 5U);
}

// A value within a row's range reaches the setup page as an edit of the zone; one outside it does
// not. "NONE" (-1) of the volume and pan rows lies inside their range; the MIDI Bank takes every bank
// of a program id (0..40).
TEST_F(SetupZoneTable, ControlsAdmitTheirRangeOnly) {
    RecordingPage& setupPage = pageFor(ParameterDomains::kSetup);
    struct Case {
        int index, value;
        bool admitted;
    };
    const Case cases[] = {
        {11, 0, true},    {11, 40, true},    {11, 41, false},   {26, -1, true},   {29, -1, true},  {26, -2, false},
        {3, 0, false},    {3, 16, true},     {3, 17, false},   {93, 5120, true}, {93, 5121, false},
        {93, 0, false},   {21, -128, true},  {31, -301, false}, {40, 34, true},  {36, 0, false},
    };
    for (const Case& c : cases) {
        setupPage.calls.clear();
        at(c.index).PutValue(0, 7, c.value);
        if (c.admitted) {
            ParameterEvent edit;
            edit.control = &at(c.index);
            edit.layer = 7;  // the zone
            edit.index = c.index;
            edit.value = c.value;
            EXPECT_EQ(setupPage.calls, std::vector<std::string>{RecordingPage::describe("ValueChanged", edit)})
                << c.index << " " << c.value;
        } else {
            EXPECT_TRUE(setupPage.calls.empty()) << c.index << " " << c.value;
        }
    }
}

// The page list holds each zone control once, and the input channel is the last control it shows
// (the last a Tab reaches).
TEST_F(SetupZoneTable, PageListHoldsEachZoneControlOnce) {
    const std::set<int> listed(kZonePageControls.begin(), kZonePageControls.end());
    EXPECT_EQ(listed, zoneIndices());
    EXPECT_EQ(listed.size(), kZonePageControls.size());
    const auto lastShown = std::find_if(kZonePageControls.rbegin(), kZonePageControls.rend(),
                                        [](int n) { return sp::at(n).place.visible; });
    ASSERT_NE(lastShown, kZonePageControls.rend());
    EXPECT_EQ(*lastShown, sp::kInputChannel);
}

class SetupZoneLayout : public SetupZoneTable {
protected:
    SetupZoneLayout() {
        pictures.clear();
        Initialize_STSSTP_IF_zone();
    }
};

TEST_F(SetupZoneLayout, EveryZoneControlGetsAPictureOfItsSizeWithItsCaption) {
    for (const int index : zoneIndices()) {
        StSVirPRGCont& c = at(index);
        c.ImageX(0, 1);  // the picture is made when first drawn
        ASSERT_NE(c.ImageQ, nullptr) << index;
        EXPECT_EQ(c.ImageQ->width(), c.width) << index;
        EXPECT_EQ(c.ImageQ->height(), c.Height) << index;
        EXPECT_GT(c.width, 0) << index;
        EXPECT_GT(c.Height, 0) << index;
        EXPECT_EQ(c.BackStyle, 0) << index;
        EXPECT_TRUE(c.HasCaption) << index;
        const std::vector<std::string> texts = pictures.opsOf(c.ImageQ.get(), "text \"" + c.caption + "\"");
        EXPECT_FALSE(texts.empty()) << index;
    }
}

// The key range, velocity range and program are edited by the page's own widgets; their controls
// stay off the page, three of them above its top edge.
TEST_F(SetupZoneLayout, OnlyTheWidgetBackedControlsAreHidden) {
    const std::set<int> hidden = {17, 18, 34, 35, 93};
    for (const int index : zoneIndices()) {
        const StSVirPRGCont& c = at(index);
        EXPECT_EQ(c.Visible, !hidden.count(index)) << index;
        if (c.Visible) {
            EXPECT_GE(c.Left, 0) << index;
            EXPECT_GE(c.Top, 0) << index;
        }
    }
    for (const int above : {17, 18, 93}) EXPECT_LT(at(above).Top, 0) << above;
}

// Every zone row's place reaches its control, column by column.
TEST_F(SetupZoneLayout, ControlsTakeTheirKindAndPlace) {
    for (const sp::SetupParameter& row : zoneRows()) {
        SCOPED_TRACE(row.number);
        const sp::PagePlace& p = row.place;
        const StSVirPRGCont& c = at(row.number);
        EXPECT_EQ(c.CntType, static_cast<int>(row.look));
        EXPECT_EQ(c.Left, p.left);
        EXPECT_EQ(c.Top, p.top);
        EXPECT_EQ(c.width, p.width);
        EXPECT_EQ(c.Height, p.height);
        EXPECT_EQ(c.Visible, p.visible);
        EXPECT_EQ(c.ValueLabWidth, p.valueWidth);
        EXPECT_EQ(c.Align, p.align);
        EXPECT_EQ(c.HasBevel, p.bevel);
        EXPECT_EQ(c.SliderSize, p.sliderSize);
    }
}

// A layout adds bounds and appearance only: the descriptors stay as the table wrote them.
TEST_F(SetupZoneLayout, LayoutLeavesTheDescriptorsAlone) {
    for (const sp::SetupParameter& row : zoneRows()) {
        const StSVirPRGCont& c = at(row.number);
        EXPECT_EQ(c.caption, row.name) << row.number;
        EXPECT_EQ(c.Min, row.range.min) << row.number;
        EXPECT_EQ(c.Max, row.range.max) << row.number;
        EXPECT_EQ(c.Group, SetupGroup::kZone) << row.number;
        EXPECT_EQ(c.NRPN_s, row.address.s) << row.number;
        EXPECT_EQ(c.NRPN_p, row.address.p) << row.number;
        EXPECT_EQ(c.Param, row.text) << row.number;
    }
}

}  // namespace
