// The setup windows' view of the setup value handler's refresh, attached from start-up: while the
// setup editor is shown a setup edit's refresh redraws the control on the page that is made and
// makes no page that is absent; each hook reaches its widget (the zone, arpeggiator and riff bars,
// "Arp Settings", the riff's tempo fields and controls, a drum pad's row by its type, a switch pad's
// ON and OFF controls by its destination type); a closed or hidden editor is not open and nothing
// makes it; and with the editor closed the aux effects and EQ and compressor windows are still
// reached while open.

#include "editors/setup/setup_page_refresh_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "editing/setup/base/setup_page_refresh.h"
#include "editors/setup/common_knob_pad_fixture.h"
#include "editors/setup/effects/setup_aux_window.h"
#include "editors/setup/effects/setup_effect_panels_fixture.h"
#include "editors/setup/effects/setup_eq_panels.h"
#include "editors/setup/effects/setup_eq_show.h"
#include "editors/setup/effects/setup_eq_window.h"
#include "editors/setup/pages/drum_pad_layouts.h"
#include "editors/setup/pages/setup_common_page.h"
#include "editors/setup/pages/setup_drum_pad_page.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/zone/setup_arp_page.h"
#include "editors/setup/zone/setup_riff_page.h"
#include "editors/setup/zone/setup_zone_page.h"
#include "model/core/change_hub.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/keyboard/key_range_bar.h"
#include "widgets/keyboard/velocity_range_bar.h"
#include "widgets/paramcontrols/parameter_stp_control.h"
#include "support/setup_value_seed.h"

namespace setup_page_refresh_view_test {

namespace ms = Setup_MS_Module;
using SetupPageRefresh::Panel;
using Ends = std::pair<std::int64_t, std::int64_t>;  // a bar's low and high ends

constexpr int kCommonPage = 0, kArpPage = 6, kRiffPage = 7, kDrumPadPage = 20;
constexpr int kCommonControl = 1025;  // a control of the common page

class SetupPageRefreshViewTest : public common_knob_pad_fixture::SetupPagesTest {
protected:
    SetupPageRefreshViewTest() { SetupPages::attachPageRefreshView(); }
    ~SetupPageRefreshViewTest() override { releaseSetupWin(); }

    static SetupPageRefresh::Pages* view() { return &SetupPages::pageRefreshView(); }
    // Stores a value other than the current one for the common control, without any notice.
    void storeAnotherValue() {
        const StSVirPRGCont& d = control(kCommonControl);
        auto value = stored(0, kCommonControl);
        value = value == d.Min ? d.Max : d.Min;
    }
    template <class Page>
    static Page* made(SetupEditorWin& w, int page) {
        return dynamic_cast<Page*>(w.model().pages().slot(page));
    }
};

TEST_F(SetupPageRefreshViewTest, RedrawsTheShownPagesControlWhileTheEditorIsOpen) {
    SetupEditorWin& w = SetupWin();
    w.show();
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->IsOpen(SetupPageRefresh::Window::SetupEditor));
    EXPECT_FALSE(view()->IsOpen(SetupPageRefresh::Window::AuxEffects));
    EXPECT_TRUE(view()->Exists(Panel::Zone));

    // The common page is not made yet: the refresh makes nothing.
    storeAnotherValue();
    SetupPageRefresh::STP_Update(*view(), control(kCommonControl), 0, kCommonControl);
    EXPECT_EQ(w.model().pages().slot(kCommonPage), nullptr);
    EXPECT_FALSE(view()->Exists(Panel::Common));

    w.DisplayCon(kCommonPage);
    auto* page = made<SetupEditor::SetupCommonCon>(w, kCommonPage);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(view()->Exists(Panel::Common));
    EXPECT_TRUE(view()->Shown(Panel::Common));
    EXPECT_FALSE(view()->Shown(Panel::Controls));
    (void)page->grab();
    const QImage before = page->buffer().copy();
    storeAnotherValue();
    SetupPageRefresh::STP_Update(*view(), control(kCommonControl), 0, kCommonControl);
    EXPECT_NE(page->buffer(), before);
}

// The view stays attached; an editor that is hidden, closed or was never made is not open, its
// pages are not there, and no refresh makes it.
TEST_F(SetupPageRefreshViewTest, AHiddenOrClosedEditorIsNotOpenAndNoRefreshMakesIt) {
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(view()->IsOpen(SetupPageRefresh::Window::SetupEditor));
    SetupPageRefresh::STP_UpdateZones(*view(), control(17), 0, 17);
    EXPECT_FALSE(SetupWinExists());

    SetupEditorWin& hidden = SetupWin();  // made hidden
    EXPECT_FALSE(view()->IsOpen(SetupPageRefresh::Window::SetupEditor));
    EXPECT_FALSE(view()->Exists(Panel::Zone));
    EXPECT_FALSE(view()->Shown(Panel::Zone));
    stored(0, 17) = 30;
    SetupPageRefresh::STP_UpdateZones(*view(), control(17), 0, 17);
    EXPECT_EQ(dynamic_cast<SetupEditor::SetupZoneCon*>(hidden.ZonePanel())->ZoneKey()->KeyL, 0);
    hidden.show();
    EXPECT_TRUE(view()->IsOpen(SetupPageRefresh::Window::SetupEditor));

    hidden.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(view(), nullptr) << "the view outlives the editor";
    EXPECT_FALSE(view()->IsOpen(SetupPageRefresh::Window::SetupEditor));
    storeAnotherValue();
    SetupPageRefresh::STP_Update(*view(), control(kCommonControl), 0, kCommonControl);
    SetupPageRefresh::STP_UpdateZones(*view(), control(17), 0, 17);
    view()->Set_Zone(SetupPageRefresh::Bar::ZoneKey, 1, 2);
    view()->SetArpButtonVisible(false);
    view()->HidePage(Panel::Arp);
    view()->Change_DrumPad_Type(ms::PadParameter(0, 0));
    EXPECT_FALSE(SetupWinExists());
}

TEST_F(SetupPageRefreshViewTest, ReachesTheAuxEffectsWindowOnlyWhileItIsOpen) {
    SetupEditorWin& w = SetupWin();
    w.show();
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(view()->IsOpen(SetupPageRefresh::Window::AuxEffects));
    EXPECT_FALSE(view()->Exists(Panel::Allocation));
    view()->Par_SetValueS(Panel::AuxEffects, 3162);  // a closed window is not made
    EXPECT_FALSE(Setup_AFX_win());
    Setup_AFX().show();
    EXPECT_TRUE(view()->IsOpen(SetupPageRefresh::Window::AuxEffects));
    EXPECT_TRUE(view()->Exists(Panel::Allocation));
    EXPECT_FALSE(view()->IsOpen(SetupPageRefresh::Window::EqComp));
    releaseSetupAuxWindow();
}

// Each hook of a zone refresh reaches its widget: the values are stored without any notice, so
// only the refresh can have moved, shown or re-laid what the case checks.
TEST_F(SetupPageRefreshViewTest, EachZoneRefreshHookReachesItsWidget) {
    constexpr int kSwitchPad = 2, kTypedPad = 4;
    stored(0, ms::PadParameter(kSwitchPad, 0)) = static_cast<int>(ms::PadType::Switch);
    stored(0, 257) = 1;  // the riff active
    SetupEditorWin& w = SetupWin();
    w.show();
    for (const int page : {kArpPage, kRiffPage, kDrumPadPage}) w.DisplayCon(page);
    auto* zone = dynamic_cast<SetupEditor::SetupZoneCon*>(w.ZonePanel());
    auto* arp = made<SetupEditor::SetupArpCon>(w, kArpPage);
    auto* riff = made<SetupEditor::SetupRiffCon>(w, kRiffPage);
    auto* pads = made<SetupEditor::SetupDrumPadCon>(w, kDrumPadPage);
    ASSERT_TRUE(zone && arp && riff && pads);
    // The riff bars show other ends than the stored ones, so a bar set from its own ends shows.
    for (ZoneKeyClass* bar : {riff->ParZT(), riff->ParZR(), riff->ParRN()}) bar->Set_Zone(1, 2);

    const auto keys = [](const ZoneKeyClass* bar) { return Ends(bar->KeyL, bar->KeyR); };
    const auto slot = [](int pad, int k) -> StSVirPRGCont& { return control(ms::PadParameter(pad, k)); };
    struct Case {
        const char* name;
        int parameter;
        std::vector<std::pair<int, int>> values;  // parameter and value, stored for the shown zone
        std::function<void()> check;
    };
    const Case cases[] = {
        {"zone key range", 17, {{17, 30}, {18, 90}},
         [&] { EXPECT_EQ(keys(zone->ZoneKey()), Ends(30, 90)); }},
        {"zone velocity range", 35, {{34, 10}, {35, 100}},
         [&] { EXPECT_EQ(Ends(zone->VelZone()->VelB, zone->VelZone()->VelT), Ends(10, 100)); }},
        {"arp off hides Arp Settings", 22, {{22, 0}}, [&] { EXPECT_TRUE(zone->ButA()->isHidden()); }},
        {"arp on shows Arp Settings", 22, {{22, 1}}, [&] { EXPECT_FALSE(zone->ButA()->isHidden()); }},
        {"arpeggiator key range", 1032, {{1032, 36}, {1033, 84}},
         [&] { EXPECT_EQ(keys(arp->ParKZ()), Ends(36, 84)); }},
        {"riff trigger low takes both stored ends", 266, {{266, 40}, {267, 70}},
         [&] { EXPECT_EQ(keys(riff->ParZT()), Ends(40, 70)); }},
        {"riff release high takes both stored ends", 269, {{268, 20}, {269, 50}},
         [&] { EXPECT_EQ(keys(riff->ParZR()), Ends(20, 50)); }},
        {"riff root note", 265, {{265, 60}}, [&] { EXPECT_EQ(keys(riff->ParRN()), Ends(60, 60)); }},
        {"riff inactive hides its bars", 257, {{257, 0}}, [&] { EXPECT_TRUE(riff->ParZT()->isHidden()); }},
        {"riff active shows its bars but a source tempo's fields", 257, {{276, -1}, {257, 1}},
         [&] {
             EXPECT_FALSE(riff->ParZT()->isHidden());
             EXPECT_TRUE(riff->ParW(1)->isHidden());
             EXPECT_TRUE(riff->ParW(2)->isHidden());
         }},
        {"riff tempo from a source hides the tempo fields", 276, {{276, -1}},
         [&] {
             EXPECT_TRUE(riff->ParW(1)->isHidden());
             EXPECT_TRUE(riff->ParW(2)->isHidden());
         }},
        {"riff tempo BPM shows 120 and 0", 276, {{276, 1}, {292, 150}, {277, 30}},
         [&] {
             EXPECT_FALSE(riff->ParW(1)->isHidden());
             EXPECT_FALSE(riff->ParW(2)->isHidden());
             EXPECT_EQ(riff->ParW(1)->mValue, 120);
             EXPECT_EQ(riff->ParW(2)->mValue, 0);
         }},
        {"riff tempo BPM shows the stored beats", 292, {{292, 150}},
         [&] { EXPECT_EQ(riff->ParW(1)->mValue, 150); }},
        {"pad type chord lays out its keys", ms::PadParameter(kTypedPad, 0),
         {{ms::PadParameter(kTypedPad, 0), static_cast<int>(ms::PadType::Chord)}},
         [&] {
             EXPECT_TRUE(slot(kTypedPad, 10).Visible);
             EXPECT_EQ(slot(kTypedPad, 1).NRPN_p, 5);
         }},
        {"pad type note drops the chord keys", ms::PadParameter(kTypedPad, 0),
         {{ms::PadParameter(kTypedPad, 0), static_cast<int>(ms::PadType::Note)}},
         [&] {
             EXPECT_FALSE(slot(kTypedPad, 4).Visible);
             EXPECT_EQ(slot(kTypedPad, 1).NRPN_p, 1);
         }},
        {"switch pad destination type controller", ms::PadParameter(kSwitchPad, ms::kSwitchDestinationType),
         {{ms::PadParameter(kSwitchPad, ms::kSwitchDestinationType), 1}},
         [&] {
             EXPECT_EQ(slot(kSwitchPad, ms::kSwitchOnControl).Max, 177);
             EXPECT_EQ(slot(kSwitchPad, ms::kSwitchOffControl).Param, 18);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [n, v] : c.values) stored(0, n) = v;
        SetupPageRefresh::STP_UpdateZones(*view(), control(c.parameter), 0, c.parameter);
        c.check();
    }
}

// An edit of a switch pad's "Destin. Type" gives its ON and OFF controls the new type's range and
// names at once, and a stored control the new range does not hold is held to it, stored and sent.
TEST_F(SetupPageRefreshViewTest, ADestinationTypeEditHoldsTheSwitchPadsControlsToTheirNewRange) {
    constexpr int kPad = 5;
    const int type = ms::PadParameter(kPad, ms::kSwitchDestinationType);
    const int on = ms::PadParameter(kPad, ms::kSwitchOnControl);
    const int off = ms::PadParameter(kPad, ms::kSwitchOffControl);
    stored(0, ms::PadParameter(kPad, 0)) = static_cast<int>(ms::PadType::Switch);
    stored(0, type) = 1;  // controller destinations, -1..177
    stored(0, on) = 170;
    stored(0, off) = 100;
    SetupEditorWin& w = SetupWin();
    w.show();
    w.DisplayCon(kDrumPadPage);
    ASSERT_EQ(control(on).Max, 177);

    editState().offline = true;  // on line
    test_support::SentMidi sent;
    control(type).PutValue(0, 0, 0);  // drum pad parameters, -1..166
    EXPECT_EQ(control(on).Max, 166);
    EXPECT_EQ(control(on).Param, 68);
    EXPECT_EQ(stored(0, on), 166);
    EXPECT_EQ(stored(0, off), 100) << "a value inside the new range is kept";
    const std::vector<test_support::SentNrpn> changes = test_support::takeNrpn(sent.messages);
    EXPECT_TRUE(std::any_of(changes.begin(), changes.end(),
                            [](const test_support::SentNrpn& m) { return m.value() == 166; }));

    control(type).PutValue(0, 0, 1);
    EXPECT_EQ(control(off).Max, 177);
    EXPECT_EQ(stored(0, on), 166);
}

// The EQ and compressor window, opened by itself, is refreshed while the setup editor is closed,
// and nothing makes the editor.
class SetupEqRefreshTest : public setup_effect_panels_fixture::SetupEffectPanelsTest {
protected:
    SetupEqRefreshTest() { SetupPages::attachPageRefreshView(); }
    static test_support::SeededSetupValue stored(int n) { return test_support::setupSeed(0, n); }
};

TEST_F(SetupEqRefreshTest, AnEqEditRedrawsTheOpenEqWindowWithTheSetupEditorClosed) {
    constexpr int kMode = 2284, kEqControl = 2189;
    ShowSetupEqComp();
    SetupEqCompWindow& w = SetupEQCOMP();
    (void)w.grab();
    ASSERT_EQ(w.CMN_STPeq()->x(), -906);

    stored(kMode) = 1;  // SETUP, without any notice
    SetupPageRefresh::STP_Update(SetupPages::pageRefreshView(), control(kMode), 0, kMode);
    EXPECT_EQ(w.CMN_STPeq()->x(), 6);
    EXPECT_EQ(w.CMN_STPcomp()->x(), 6);
    EXPECT_TRUE(control(2282).Visible);

    const QImage before = w.CMN_STPeq()->buffer().copy();
    const StSVirPRGCont& eq = control(kEqControl);
    stored(kEqControl) = stored(kEqControl) == eq.Max ? eq.Min : eq.Max;
    SetupPageRefresh::STP_Update(SetupPages::pageRefreshView(), eq, 0, kEqControl);
    EXPECT_NE(w.CMN_STPeq()->buffer(), before);
    EXPECT_FALSE(SetupWinExists());
}

}  // namespace setup_page_refresh_view_test
