// What a setup edit redraws, as the calls the windows' pages receive: nothing for a window that is
// not open, a page not made yet or a zone not shown; otherwise the control of the edited parameter
// on its page, then the rules that tie other controls to its value.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editing/setup/base/setup_page_refresh.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "model/parameters/parameter_store.h"
#include "params/tables/value_tables/setup_values/setup_base_store.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/setup_values/setup_zone_store.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/setup_value_seed.h"

namespace setup_page_refresh_test {

using namespace SetupPageRefresh;
using Calls = std::vector<std::string>;

// The name is picked by the enumerator's number, so this list must stand in the order of Panel,
// counted from 0. An enumerator added in the middle shifts the names after it, and one added past
// the fifteenth reads outside the array.
std::string name(Panel p) {
    static const char* const kNames[] = {"AuxEffects", "Allocation", "Eq", "Compressor", "EqBar",
                                         "Common", "Zone", "Controls", "Sliders", "Knobs", "Switches",
                                         "PrgSwitches", "Arp", "Riff", "DrumPads"};
    return kNames[static_cast<int>(p)];
}

// Bar is looked up by number in the same way, so these six names must keep the enum's order.
std::string name(Bar b) {
    static const char* const kNames[] = {"ZoneKey", "ZoneVelocity", "ArpKey", "RiffRoot", "RiffTrigger", "RiffRelease"};
    return kNames[static_cast<int>(b)];
}

// Stands in for the windows' pages. The three queries answer from the fields below and leave no
// trace, while each command appends one line of text to calls. Tests compare the whole list, so an
// extra call, a lost one or a changed order fails them.
struct RecordingPages final : Pages {
    // The three windows start open, and a test closes one by erasing it.
    std::set<Window> open{Window::SetupEditor, Window::AuxEffects, Window::EqComp};
    // A page counts as made unless it is listed here.
    std::set<Panel> missing;
    // Just one page is in front at a time. Starting on Controls keeps "hide page Arp" out of the
    // results until a test brings Arp to the front.
    Panel shown = Panel::Controls;
    Calls calls;

    bool IsOpen(Window w) const override { return open.contains(w); }
    bool Exists(Panel p) const override { return !missing.contains(p); }
    bool Shown(Panel p) const override { return p == shown; }
    void Par_SetValueS(Panel p, int n) override { calls.push_back("value " + name(p) + " " + std::to_string(n)); }
    void Par_SetVisibleS(Panel p, int n, bool v) override {
        calls.push_back((v ? "show " : "hide ") + name(p) + " " + std::to_string(n));
    }
    void SetLeft(Panel p, int left) override { calls.push_back("left " + name(p) + " " + std::to_string(left)); }
    void Set_Zone(Bar b, int low, int high) override {
        calls.push_back("bar " + name(b) + " " + std::to_string(low) + " " + std::to_string(high));
    }
    void SetArpButtonVisible(bool v) override { calls.push_back(v ? "arp button shown" : "arp button hidden"); }
    void HidePage(Panel p) override { calls.push_back("hide page " + name(p)); }
    // True means the controls are shown, despite the method's name: parameter 257 at 0 arrives
    // here as false and is recorded as hidden.
    void HideCnt(bool show) override { calls.push_back(show ? "riff controls shown" : "riff controls hidden"); }
    void SetRiffTempoField(int f, int v) override { calls.push_back("tempo field " + std::to_string(f) + " = " + std::to_string(v)); }
    void SetRiffTempoFieldVisible(int f, bool v) override {
        calls.push_back((v ? "show tempo field " : "hide tempo field ") + std::to_string(f));
    }
    void Change_Virtual_Controller(int n) override { calls.push_back("destination type " + std::to_string(n)); }
    void Change_DrumPad_Type(int n) override { calls.push_back("pad type " + std::to_string(n)); }
};

// Puts the value straight into the row of the zone, with row 0 also serving the values that belong
// to no zone. Tests use it to prepare the other end of a range before they edit one end.
void setValue(int zone, int n, int v) {
    test_support::setupSeed(zone, n) = v;
}

// Builds a control with just the two fields these tests vary. The group decides which page is
// redrawn, and the formatter decides whether a layout hook runs first. The default 0 runs none.
StSVirPRGCont control(int group, int formatter = 0) {
    StSVirPRGCont c;
    c.Group = group;
    c.Param = formatter;
    return c;
}

// The fixture holds only the recorder, which is new for each test. The current zone and the stored
// values live outside it, so a test that edits zones sets CUR_Zone first and seeds the values its
// expected calls depend on.
class SetupPageRefreshTest : public ::testing::Test {
protected:
    // The value is stored before the update because STP_UpdateZones receives only the zone and
    // parameter number, not the value. Clearing the list in between limits the result to the calls
    // of this one edit.
    Calls zoneEdit(int group, int zone, int n, int v, int formatter = 0) {
        setValue(zone, n, v);
        pages.calls.clear();
        STP_UpdateZones(pages, control(group, formatter), zone, n);
        return pages.calls;
    }
    // The counterpart for values outside the zones: it stores in row 0 and goes through
    // STP_Update, which takes a different set of groups.
    Calls wideEdit(int group, int n, int v) {
        setValue(0, n, v);
        pages.calls.clear();
        STP_Update(pages, control(group), 0, n);
        return pages.calls;
    }
    RecordingPages pages;
};

// The zone guard: a zone the editor does not show, a closed editor, a page not made yet.
TEST_F(SetupPageRefreshTest, OnlyTheShownZoneOfAnOpenEditorWithItsPageMadeRedraws) {
    editState().CUR_Zone = 5;
    EXPECT_EQ(zoneEdit(43, 3, 17, 10), Calls{});
    EXPECT_EQ(zoneEdit(43, 5, 2, 1), Calls{"value Zone 2"});
    // Group 37 draws on Sliders, so marking that page as not made silences the edit although zone
    // 5 is shown and the editor is open.
    pages.missing = {Panel::Sliders};
    EXPECT_EQ(zoneEdit(37, 5, 440, 1), Calls{});
    pages.open.erase(Window::SetupEditor);
    EXPECT_EQ(zoneEdit(43, 5, 2, 1), Calls{});
    EXPECT_EQ(zoneEdit(99, 5, 2, 1), Calls{});
}

TEST_F(SetupPageRefreshTest, TheZonePageKeepsItsBarsAndArpButtonInStep) {
    editState().CUR_Zone = 0;
    // The upper end has to be stored first, since the bar is drawn from both 17 and 18: editing 17
    // to 10 then gives 10 to 90.
    setValue(0, 18, 90);
    EXPECT_EQ(zoneEdit(43, 0, 17, 10), (Calls{"value Zone 17", "bar ZoneKey 10 90"}));
    setValue(0, 34, 5);
    EXPECT_EQ(zoneEdit(43, 0, 35, 100), (Calls{"value Zone 35", "bar ZoneVelocity 5 100"}));
    pages.shown = Panel::Arp;
    EXPECT_EQ(zoneEdit(43, 0, 22, 0), (Calls{"value Zone 22", "arp button hidden", "hide page Arp"}));
    // With Riff in front the same edit still hides the button but leaves the page alone. Only an
    // Arp page in front is hidden.
    pages.shown = Panel::Riff;
    EXPECT_EQ(zoneEdit(43, 0, 22, 0), (Calls{"value Zone 22", "arp button hidden"}));
    EXPECT_EQ(zoneEdit(43, 0, 22, 1), (Calls{"value Zone 22", "arp button shown"}));
}

TEST_F(SetupPageRefreshTest, TheArpeggiatorShowsTheFieldsItsVelocityAndShiftPatternUse) {
    // Velocity value 5 shows 1047 and 6 shows 1039. The other values tried, 0 and 7, hide both, so
    // the two fields never appear together.
    editState().CUR_Zone = 2;
    const struct {
        int velocity;
        Calls calls;
    } kVelocities[] = {
        {5, {"value Arp 1046", "show Arp 1047", "hide Arp 1039"}},
        {6, {"value Arp 1046", "hide Arp 1047", "show Arp 1039"}},
        {0, {"value Arp 1046", "hide Arp 1047", "hide Arp 1039"}},
        {7, {"value Arp 1046", "hide Arp 1047", "hide Arp 1039"}},
    };
    for (const auto& c : kVelocities) EXPECT_EQ(zoneEdit(1, 2, 1046, c.velocity), c.calls) << c.velocity;
    // Shift pattern 3 hides 1049 and 1036, and 0 brings both back.
    EXPECT_EQ(zoneEdit(1, 2, 1054, 3), (Calls{"value Arp 1054", "hide Arp 1049", "hide Arp 1036"}));
    EXPECT_EQ(zoneEdit(1, 2, 1054, 0), (Calls{"value Arp 1054", "show Arp 1049", "show Arp 1036"}));
    setValue(2, 1033, 80);
    EXPECT_EQ(zoneEdit(1, 2, 1032, 20), (Calls{"value Arp 1032", "bar ArpKey 20 80"}));
    EXPECT_EQ(zoneEdit(1, 2, 1040, 1, 67), Calls{"value Arp 1040"});  // no layout hook on this page
}

// The riff's range bars take both ends from the stored values, whatever the bar showed before.
TEST_F(SetupPageRefreshTest, TheRiffRangesTempoFieldsAndControlsFollowTheirValues) {
    editState().CUR_Zone = 1;
    setValue(1, 266, 30);
    EXPECT_EQ(zoneEdit(35, 1, 267, 70), (Calls{"value Riff 267", "bar RiffTrigger 30 70"}));
    setValue(1, 269, 99);
    EXPECT_EQ(zoneEdit(35, 1, 268, 12), (Calls{"value Riff 268", "bar RiffRelease 12 99"}));
    // The root is a single key, so its one value 60 serves as both ends of the bar.
    EXPECT_EQ(zoneEdit(35, 1, 265, 60), (Calls{"value Riff 265", "bar RiffRoot 60 60"}));
    EXPECT_EQ(zoneEdit(35, 1, 276, 1), (Calls{"value Riff 276", "tempo field 1 = 120", "tempo field 2 = 0",
                                              "show tempo field 1", "show tempo field 2"}));
    EXPECT_EQ(zoneEdit(35, 1, 292, 140), (Calls{"value Riff 292", "tempo field 1 = 140"}));
    // At -1 the two tempo fields are only hidden. Their contents are not written again, unlike the
    // change to 1 above, which fills them before showing them.
    EXPECT_EQ(zoneEdit(35, 1, 276, -1), (Calls{"value Riff 276", "hide tempo field 1", "hide tempo field 2"}));
    EXPECT_EQ(zoneEdit(35, 1, 257, 0), (Calls{"value Riff 257", "riff controls hidden"}));
    EXPECT_EQ(zoneEdit(35, 1, 257, 1), (Calls{"value Riff 257", "riff controls shown"}));
}

// The hook comes first in each expected list, so the value is drawn on the page's new layout.
// Formatter 67 triggers it for groups 7 and 41, and 121 for the drum pads. Formatter 0 does not,
// nor does 67 on the sliders.
TEST_F(SetupPageRefreshTest, ATypeChangeReLaysItsPageBeforeTheControlIsRedrawn) {
    editState().CUR_Zone = 0;
    EXPECT_EQ(zoneEdit(7, 0, 401, 1, 67), (Calls{"destination type 401", "value Controls 401"}));
    EXPECT_EQ(zoneEdit(41, 0, 747, 1, 67), (Calls{"destination type 747", "value Switches 747"}));
    EXPECT_EQ(zoneEdit(45, 0, 4000, 2, 121), (Calls{"pad type 4000", "value DrumPads 4000"}));
    EXPECT_EQ(zoneEdit(45, 0, 4001, 2, 0), Calls{"value DrumPads 4001"});
    EXPECT_EQ(zoneEdit(37, 0, 441, 1, 67), Calls{"value Sliders 441"});
}

// Any non-zero override tried here shows the chain field tied to it: 3167 governs 3162, and 3169
// governs 3164. Editing 3162 itself redraws nothing else.
TEST_F(SetupPageRefreshTest, TheAuxOverridesShowTheirChainOnlyWhileOn) {
    EXPECT_EQ(wideEdit(27, 3167, 2), (Calls{"value AuxEffects 3167", "show AuxEffects 3162"}));
    EXPECT_EQ(wideEdit(27, 3167, 0), (Calls{"value AuxEffects 3167", "hide AuxEffects 3162"}));
    EXPECT_EQ(wideEdit(31, 3169, 1), (Calls{"value AuxEffects 3169", "show AuxEffects 3164"}));
    EXPECT_EQ(wideEdit(27, 3162, 40), Calls{"value AuxEffects 3162"});
    EXPECT_EQ(wideEdit(27, 3174, 4), Calls{"value AuxEffects 3174"});
    EXPECT_EQ(wideEdit(13, 3000, 1), Calls{"value Allocation 3000"});
    // Group 43 draws the zone page when it comes through STP_UpdateZones, but through STP_Update
    // it records nothing, like the other three groups here.
    for (const int group : {15, 21, 46, 43}) EXPECT_EQ(wideEdit(group, 3500, 1), Calls{}) << group;
}

TEST_F(SetupPageRefreshTest, TheEqModeShowsTheBarFieldsAndPlacesThePanels) {
    // Mode 0 hides both bar fields and sets the two panels' left edge to -906. Mode 1 shows the
    // fields and sets it to 6, so both panels move together by 912.
    EXPECT_EQ(wideEdit(11, 2284, 0), (Calls{"value EqBar 2284", "hide EqBar 2282", "hide EqBar 2283",
                                            "left Eq -906", "left Compressor -906"}));
    EXPECT_EQ(wideEdit(11, 2284, 1), (Calls{"value EqBar 2284", "show EqBar 2282", "show EqBar 2283",
                                            "left Eq 6", "left Compressor 6"}));
    EXPECT_EQ(wideEdit(9, 2191, 3), Calls{"value Eq 2191"});
    // The EQ groups depend on their own window: the setup editor is still open here, yet nothing
    // is redrawn.
    pages.open.erase(Window::EqComp);
    EXPECT_EQ(wideEdit(11, 2284, 0), Calls{});
}

TEST_F(SetupPageRefreshTest, TheCommonPageShowsTheFieldsItsModesUse) {
    EXPECT_EQ(wideEdit(3, 1015, 0), (Calls{"value Common 1015", "hide Common 1007", "hide Common 1008",
                                           "hide Common 1009", "hide Common 1011", "hide Common 1012",
                                           "hide Common 1013"}));
    // Only the count is checked for this mode: seven calls, as many as mode 0 makes with its value
    // and six fields.
    EXPECT_EQ(wideEdit(3, 1015, 1).size(), 7U);
    EXPECT_EQ(wideEdit(3, 1020, 3), (Calls{"value Common 1020", "hide Common 1021"}));
    EXPECT_EQ(wideEdit(3, 1020, 0), (Calls{"value Common 1020", "show Common 1021"}));
    // The sense is reversed compared with 1015: here 1 hides the tied fields and 0 shows them.
    EXPECT_EQ(wideEdit(4, 1026, 1), (Calls{"value Common 1026", "hide Common 1025", "hide Common 1027"}));
    EXPECT_EQ(wideEdit(4, 1026, 0), (Calls{"value Common 1026", "show Common 1025", "show Common 1027"}));
    pages.missing = {Panel::Common};
    EXPECT_EQ(wideEdit(3, 1005, 1), Calls{});
    // The page is made again so that the closed window alone accounts for the empty results that
    // follow.
    pages.missing.clear();
    pages.open.erase(Window::SetupEditor);
    EXPECT_EQ(wideEdit(3, 1005, 1), Calls{});
    EXPECT_EQ(wideEdit(4, 1026, 1), Calls{});
}

// Pages that follow the hub hear each zone value and the clock source the store announces, however
// it changed (an edit, a paste, a learn, a block received). The pages that follow the value itself
// redraw it with what is tied to it, so of a zone value only its layout hooks and the rule across
// pages apply, and a base value is left to the common page; the clock source is redrawn with its
// rule.
TEST_F(SetupPageRefreshTest, AnAnnouncedValueDoesOnlyWhatNoPageFollowingTheValueDoes) {
    New_SetupModule::Initialize_STSSTP();
    // Keeping the result in a named variable makes it last until the test ends. An unnamed one
    // would be destroyed before the first announcement. It is also destroyed before the fixture's
    // pages.
    const Following following = Follow(pages);
    editState().CUR_Zone = 0;
    // Arp must be in front for parameter 22 at 0 to hide it. It also gives the zone 2 case its
    // meaning, because the page would be hidden if the zone were ignored.
    pages.shown = Panel::Arp;
    using parameter_store::Key;
    // An announcement carries a key and no control. Compared with direct edits, 17 at 10 loses
    // both its value and bar calls, 22 at 0 keeps only the page hiding, and 1026 keeps its full
    // list.
    const struct {
        Key key;
        int v;
        Calls calls;
    } kCases[] = {
        {setup_zone_store::keyOf(0, 17), 10, {}},
        {setup_zone_store::keyOf(0, 22), 0, {"hide page Arp"}},
        {setup_zone_store::keyOf(0, 1046), 5, {}},
        {setup_zone_store::keyOf(2, 22), 0, {}},  // a zone the editor does not show
        {setup_zone_store::keyOf(0, 401), 1, {"destination type 401"}},
        {setup_zone_store::keyOf(2, 401), 1, {}},
        {setup_base_store::keyOf(1020), 3, {}},
        {setup_base_store::keyOf(1026), 1, {"value Common 1026", "hide Common 1025", "hide Common 1027"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key.parameter);
        setValue(c.key.unit, c.key.parameter, c.v);
        // Cleared after the value is stored, so only calls made by the announcement are compared.
        pages.calls.clear();
        parameter_store::parameterStore().announce(c.key);  // as a block received announces its values
        EXPECT_EQ(pages.calls, c.calls);
    }
}

}  // namespace setup_page_refresh_test
