/*
 * Translates the panel and bar names of a refresh into live widgets and passes the change on.
 * Panels of the aux effects and EQ windows are found through effectPanel, pages of the setup
 * editor through editorPage. The widgets are looked up again at each call and no pointer is kept,
 * since windows can close and pages can be made between two refreshes. A lookup that finds nothing
 * gives nullptr, and the change is then dropped.
 */
#include "editors/setup/setup_page_refresh_view.h"

#include <optional>

#include "editors/setup/effects/setup_aux_window.h"
#include "editors/setup/effects/setup_effect_allocation_panel.h"
#include "editors/setup/effects/setup_eq_panels.h"
#include "editors/setup/effects/setup_eq_window.h"
#include "editors/setup/frame/setup_page_frame.h"
#include "editors/setup/pages/setup_drum_pad_page.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/zone/setup_arp_page.h"
#include "editors/setup/zone/setup_riff_page.h"
#include "editors/setup/zone/setup_zone_page.h"
#include "widgets/keyboard/key_range_bar.h"
#include "widgets/paramcontrols/parameter_stp_control.h"

namespace SetupPages {

namespace {

using SetupPageRefresh::Bar;
using SetupPageRefresh::Panel;

struct PanelPage {
    Panel panel;
    int page;  // the page host's page number
};
// The numbers have gaps, so a panel's enum value cannot stand in for its page. Zone and the effect
// panels have no row: the zone page is not one of the host's numbered pages, and the effect panels
// live in other windows.
constexpr PanelPage kPanelPages[] = {
    {Panel::Common, 0},  {Panel::Controls, 1},    {Panel::Sliders, 2}, {Panel::PrgSwitches, 3},
    {Panel::Switches, 4}, {Panel::Arp, 6},        {Panel::Riff, 7},    {Panel::DrumPads, 20},
    {Panel::Knobs, 22},
};

bool eqPanel(Panel panel) { return panel == Panel::Eq || panel == Panel::Compressor || panel == Panel::EqBar; }

// A panel of the aux effects or EQ and compressor window, only while that window is open.
SetupEffectPanels::SetupPanelCanvas* effectPanel(Panel panel) {
    // With the aux window closed, Allocation falls to the next line and ends as nullptr, since it
    // is no EQ panel. AuxEffects gives nullptr here too, so callers that support it handle it
    // before calling.
    if (panel == Panel::Allocation && Setup_AFX_win()) return Setup_AFX().CMN_STPfxalloc();
    if (!eqPanel(panel) || !SetupEQCOMP_Win()) return nullptr;
    SetupEqCompWindow& w = SetupEQCOMP();
    if (panel == Panel::Eq) return w.CMN_STPeq();
    if (panel == Panel::Compressor) return w.CMN_STPcomp();
    return w.CMN_STPeqBar();
}

std::optional<int> pageOf(Panel panel) {
    for (const PanelPage& row : kPanelPages) {
        if (row.panel == panel) return row.page;
    }
    return std::nullopt;
}

// The setup editor while it exists and is shown. The accessor is asked only once the window
// exists, so a refresh never makes one.
SetupEditorWin* shownEditor() {
    if (!SetupWinExists()) return nullptr;
    SetupEditorWin& w = SetupWin();
    // A hidden editor is treated like a missing one. Qt counts a minimised window as visible, so
    // that one is still refreshed.
    return w.isVisible() ? &w : nullptr;
}

// The setup editor's page of a panel: the zone page, or a page its host has made.
SetupPageFrame* editorPage(Panel panel) {
    SetupEditorWin* w = shownEditor();
    if (w == nullptr) return nullptr;
    // Zone is handled before the table lookup because it has no row there and would otherwise be
    // reported as missing.
    if (panel == Panel::Zone) return dynamic_cast<SetupPageFrame*>(w->ZonePanel());
    const std::optional<int> page = pageOf(panel);
    if (!page) return nullptr;
    // The cast gives nullptr both for an empty slot and for a page that is not a SetupPageFrame.
    return dynamic_cast<SetupPageFrame*>(w->model().pages().slot(*page));
}

// Also gives nullptr when the slot holds another page class, so callers need one null test for all
// cases.
template <class Page>
Page* editorPageAs(Panel panel) {
    return dynamic_cast<Page*>(editorPage(panel));
}

// The riff page's range bar of a riff bar.
ZoneKeyClass* riffBar(const SetupEditor::SetupRiffCon& riff, Bar bar) {
    // The last return stands for RiffRelease; Set_Zone passes in just the three riff bars.
    if (bar == Bar::RiffRoot) return riff.ParRN();
    if (bar == Bar::RiffTrigger) return riff.ParZT();
    return riff.ParZR();
}

}  // namespace

bool PageRefreshView::IsOpen(SetupPageRefresh::Window window) const {
    switch (window) {
        case SetupPageRefresh::Window::SetupEditor: return shownEditor() != nullptr;
        case SetupPageRefresh::Window::AuxEffects: return Setup_AFX_win();
        case SetupPageRefresh::Window::EqComp: return SetupEQCOMP_Win();
    }
    return false;
}

// AuxEffects names the window itself and not a canvas inside it, so it is answered before the
// lookups.
bool PageRefreshView::Exists(Panel panel) const {
    if (panel == Panel::AuxEffects) return Setup_AFX_win();
    return effectPanel(panel) != nullptr || editorPage(panel) != nullptr;
}

// Asks whether the editor shows the panel, which is narrower than Exists. An EQ panel gives false
// even while its window is open, because it has no page number. The zone page counts as shown
// whenever the editor is.
bool PageRefreshView::Shown(Panel panel) const {
    SetupEditorWin* w = shownEditor();
    if (w == nullptr) return false;
    if (panel == Panel::Zone) return true;
    const std::optional<int> page = pageOf(panel);
    // Tests that a number was found, not its value, so page 0 (Common) passes.
    return page && w->model().pages().shown(*page);
}

void PageRefreshView::Par_SetValueS(Panel panel, int parameter) {
    if (panel == Panel::AuxEffects) {
        if (Setup_AFX_win()) Setup_AFX().Par_SetValueS(parameter);
        return;
    }
    // The effect windows are tried first; they can be open without the setup editor.
    if (SetupEffectPanels::SetupPanelCanvas* effects = effectPanel(panel)) return effects->Par_SetValueS(parameter);
    if (SetupPageFrame* page = editorPage(panel)) page->Par_SetValueS(parameter);
}

// Among the effect canvases this reaches just EqBar. Eq, Compressor and Allocation fall through to
// editorPage, which has no page for them, so a call for those changes nothing.
void PageRefreshView::Par_SetVisibleS(Panel panel, int parameter, bool visible) {
    if (panel == Panel::AuxEffects) {
        if (Setup_AFX_win()) Setup_AFX().Par_SetVisibleS(parameter, visible);
        return;
    }
    if (panel == Panel::EqBar) {
        if (SetupEQCOMP_Win()) SetupEQCOMP().CMN_STPeqBar()->Par_SetVisibleS(parameter, visible);
        return;
    }
    if (SetupPageFrame* page = editorPage(panel)) page->Par_SetVisibleS(parameter, visible);
}

void PageRefreshView::SetLeft(Panel panel, int left) {
    if (panel != Panel::Eq && panel != Panel::Compressor) return;
    // The height in the window is kept: a panel at (10, 40) given left 200 moves to (200, 40).
    if (SetupEffectPanels::SetupPanelCanvas* effects = effectPanel(panel)) effects->move(left, effects->y());
}

void PageRefreshView::Set_Zone(Bar bar, int low, int high) {
    switch (bar) {
        case Bar::ZoneKey:
        // Both bars sit on the zone page, so they share one lookup and part afterwards.
        case Bar::ZoneVelocity: {
            auto* zone = editorPageAs<SetupEditor::SetupZoneCon>(Panel::Zone);
            if (zone == nullptr) return;
            if (bar == Bar::ZoneKey) return zone->ShowKeyZone(low, high);
            return zone->ShowVelocityZone(low, high);
        }
        case Bar::ArpKey:
            if (auto* arp = editorPageAs<SetupEditor::SetupArpCon>(Panel::Arp)) arp->Set_Zone(low, high);
            return;
        case Bar::RiffRoot:
        case Bar::RiffTrigger:
        case Bar::RiffRelease:
            if (auto* riff = editorPageAs<SetupEditor::SetupRiffCon>(Panel::Riff)) {
                riffBar(*riff, bar)->Set_Zone(low, high);
            }
            return;
    }
}

void PageRefreshView::SetArpButtonVisible(bool visible) {
    if (auto* zone = editorPageAs<SetupEditor::SetupZoneCon>(Panel::Zone)) zone->ShowArpButton(visible);
}

void PageRefreshView::HidePage(Panel panel) {
    SetupEditorWin* w = shownEditor();
    const std::optional<int> page = pageOf(panel);
    // The host hides by number, so the page widget is not looked up. A panel without a row, such
    // as Zone, is ignored.
    if (w != nullptr && page) w->model().pages().HidePage(*page);
}

// HideCnt shows the beats field with the riff's controls; whether the tempo fields show is the
// stored tempo's to say, so a riff switched on with a tempo source shows neither.
void PageRefreshView::HideCnt(bool show) {
    auto* riff = editorPageAs<SetupEditor::SetupRiffCon>(Panel::Riff);
    if (riff == nullptr) return;
    riff->HideCnt(show);
    riff->showTempo();
}

void PageRefreshView::SetRiffTempoField(int field, int value) {
    if (auto* riff = editorPageAs<SetupEditor::SetupRiffCon>(Panel::Riff)) riff->ShowTempoField(field, value);
}

void PageRefreshView::SetRiffTempoFieldVisible(int field, bool visible) {
    auto* riff = editorPageAs<SetupEditor::SetupRiffCon>(Panel::Riff);
    if (riff == nullptr) return;
    // A field number for which the page returns no control is ignored.
    if (Widgets::ParameterSTP* w = riff->ParW(field)) w->setVisible(visible);
}

void PageRefreshView::Change_Virtual_Controller(int parameter) {
    auto* pads = editorPageAs<SetupEditor::SetupDrumPadCon>(Panel::DrumPads);
    if (pads != nullptr) pads->Change_Virtual_Controller(parameter);
}

void PageRefreshView::Change_DrumPad_Type(int parameter) {
    if (auto* pads = editorPageAs<SetupEditor::SetupDrumPadCon>(Panel::DrumPads)) pads->Change_DrumPad_Type(parameter);
}

PageRefreshView& pageRefreshView() {
    // Made at the first call and kept until the program ends. The view has no data members, so
    // sharing one instance carries nothing over between refreshes.
    static PageRefreshView view;
    return view;
}

void attachPageRefreshView() {
    static auto* following = new SetupPageRefresh::Following;  // kept for the run: the hub may go first
    *following = SetupPageRefresh::Follow(pageRefreshView());
}

}  // namespace SetupPages
