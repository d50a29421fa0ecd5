// The zone parameters of a setup: their descriptors and addresses, the address plan of the zone
// sections, the values the controls admit, and their places on the zone page.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "params/tables/parameter_domains.h"
#include "params/setup_table_fixture.h"
#include "params/tables/setup_zone_table.h"

namespace {

using namespace New_SetupModule;
using parameter_control_test::RecordingPage;
using ParameterDomains::ParameterEvent;
using setup_table_test::SetupTableTest;

class SetupZoneTable : public SetupTableTest {
protected:
    SetupZoneTable() { Initialize_STSSTP(); }
};

struct ZoneRow {
    int index;
    std::string caption;
    int min, max, section, parameter, param;
};

// index, caption, range, address section and parameter, value-label code
const std::vector<ZoneRow> kZoneRows = {
    {2, "Status", 1, 6, 0, 0, 5},
    {3, "Channel", 1, 16, 0, 1, 2},
    {4, "Destination", 1, 7, 0, 2, 6},
    {11, "MIDI Bank", 0, 0, 0, 8, 0},
    {12, "MIDI Program", 0, 127, 0, 9, 4},
    {13, "Entry Prog Chg", 0, 1, 0, 10, 9},
    {14, "Bank Mode", 0, 4, 0, 11, 7},
    {17, "Key Zone Low", 0, 127, 0, 15, 1000},
    {18, "Key Zone High", 0, 127, 0, 16, 1000},
    {19, "Note Map", 0, 12, 0, 17, 11},
    {21, "Transpose", -128, 127, 0, 18, 10},
    {22, "Arp Off/On", 0, 1, 0, 19, 9},
    {26, "Entry Vol", -1, 127, 0, 23, 16},
    {27, "Exit Vol", -1, 127, 0, 24, 16},
    {28, "Entry Pan", -1, 127, 0, 25, 16},
    {29, "Exit Pan", -1, 127, 0, 26, 16},
    {31, "Vel Scale", -300, 300, 1, 0, 12},
    {33, "Offset", -128, 127, 1, 1, 0},
    {34, "Velocity Low", 0, 127, 1, 2, 0},
    {35, "Velocity High", 0, 127, 1, 3, 0},
    {36, "Vel Curve", 1, 9, 1, 4, 14},
    {40, "Input Channel.", 0, 34, 0, 36, 167},
    {93, "Program Assign", 1, 5120, 0, 14, 1},
};

std::set<int> zoneIndices() {
    std::set<int> out;
    for (const ZoneRow& row : kZoneRows) out.insert(row.index);
    return out;
}

TEST_F(SetupZoneTable, EveryZoneControlCarriesItsRow) {
    for (const ZoneRow& row : kZoneRows) {
        const StSVirPRGCont& c = at(row.index);
        EXPECT_EQ(c.xIndex, row.index);
        EXPECT_EQ(c.caption, row.caption) << row.index;
        EXPECT_EQ(c.Min, row.min) << row.index;
        EXPECT_EQ(c.Max, row.max) << row.index;
        EXPECT_EQ(c.NRPN_s, row.section) << row.index;
        EXPECT_EQ(c.NRPN_i, 0) << row.index;
        EXPECT_EQ(c.NRPN_p, row.parameter) << row.index;
        EXPECT_EQ(c.Param, row.param) << row.index;
        EXPECT_EQ(c.DomainType, kSetupDomain) << row.index;
        EXPECT_EQ(c.Group, SetupGroup::kZone) << row.index;
        EXPECT_EQ(c.QPN, 0) << row.index;
        EXPECT_EQ(c.nValue, StSVirPRGCont::kNoValueShown) << row.index;
    }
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
// not. "NONE" (-1) of the volume and pan rows lies inside their range.
TEST_F(SetupZoneTable, ControlsAdmitTheirRangeOnly) {
    RecordingPage& setupPage = pageFor(ParameterDomains::kSetup);
    struct Case {
        int index, value;
        bool admitted;
    };
    const Case cases[] = {
        {11, 0, true},    {11, 1, false},    {26, -1, true},   {29, -1, true},  {26, -2, false},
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

TEST_F(SetupZoneTable, PageListHoldsEachZoneControlOnce) {
    const std::set<int> listed(kZonePageControls.begin(), kZonePageControls.end());
    EXPECT_EQ(listed, zoneIndices());
    EXPECT_EQ(kZonePageControls.back(), 40);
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
        const StSVirPRGCont& c = at(index);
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

TEST_F(SetupZoneLayout, ControlsTakeTheirKindAndPlace) {
    const std::map<int, int> kinds = {
        {2, StSVirPRGCont::kValueBox},  {3, StSVirPRGCont::kValueBox},  {4, StSVirPRGCont::kValueBox},
        {14, StSVirPRGCont::kValueBox}, {19, StSVirPRGCont::kValueBox}, {36, StSVirPRGCont::kValueBox},
        {40, StSVirPRGCont::kValueBox}, {93, StSVirPRGCont::kValueBox}, {11, StSVirPRGCont::kDragField},
        {12, StSVirPRGCont::kDragField}, {17, StSVirPRGCont::kDragField}, {18, StSVirPRGCont::kDragField},
        {21, StSVirPRGCont::kDragField}, {31, StSVirPRGCont::kDragField}, {33, StSVirPRGCont::kDragField},
        {34, StSVirPRGCont::kDragField}, {35, StSVirPRGCont::kDragField}, {13, StSVirPRGCont::kLed},
        {22, StSVirPRGCont::kLed},      {26, StSVirPRGCont::kSliderV},  {27, StSVirPRGCont::kSliderV},
        {28, StSVirPRGCont::kKnob},     {29, StSVirPRGCont::kKnob},
    };
    for (const auto& [index, kind] : kinds) EXPECT_EQ(at(index).CntType, kind) << index;

    struct Place {
        int index, left, top, width, height, valueLabWidth, align;
        bool bevel;
        int sliderSize;
    };
    const Place places[] = {
        {3, 15, 54, 105, 24, 40, 1, false, 0},    {12, 15, 150, 103, 24, 30, 1, true, 140},
        {26, 283, 9, 55, 180, 40, 0, true, 120},  {27, 343, 9, 55, 180, 40, 0, true, 120},
        {29, 469, 112, 60, 78, 40, 1, true, 140}, {36, 573, 62, 187, 22, 110, 1, false, 0},
        {40, 15, 102, 187, 22, 112, 1, false, 0}, {93, 128, -36, 189, 24, 220, 1, true, 140},
    };
    for (const Place& p : places) {
        const StSVirPRGCont& c = at(p.index);
        EXPECT_EQ(c.Left, p.left) << p.index;
        EXPECT_EQ(c.Top, p.top) << p.index;
        EXPECT_EQ(c.width, p.width) << p.index;
        EXPECT_EQ(c.Height, p.height) << p.index;
        EXPECT_EQ(c.ValueLabWidth, p.valueLabWidth) << p.index;
        EXPECT_EQ(c.Align, p.align) << p.index;
        EXPECT_EQ(c.HasBevel, p.bevel) << p.index;
        EXPECT_EQ(c.SliderSize, p.sliderSize) << p.index;
    }
}

// A layout adds bounds and appearance only: the descriptors stay as the table wrote them.
TEST_F(SetupZoneLayout, LayoutLeavesTheDescriptorsAlone) {
    for (const ZoneRow& row : kZoneRows) {
        const StSVirPRGCont& c = at(row.index);
        EXPECT_EQ(c.caption, row.caption) << row.index;
        EXPECT_EQ(c.Min, row.min) << row.index;
        EXPECT_EQ(c.Max, row.max) << row.index;
        EXPECT_EQ(c.Group, SetupGroup::kZone) << row.index;
        EXPECT_EQ(c.NRPN_s, row.section) << row.index;
        EXPECT_EQ(c.NRPN_p, row.parameter) << row.index;
        EXPECT_EQ(c.Param, row.param) << row.index;
    }
}

}  // namespace
