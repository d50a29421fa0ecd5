#include "editors/setup/setup_page_refresh_view.h"

#include <optional>

#include "editors/setup/effects/setup_aux_window.h"
#include "editors/setup/effects/setup_effect_allocation_panel.h"
#include "editors/setup/effects/setup_eq_panels.h"
#include "editors/setup/effects/setup_eq_window.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/setup_page_frame.h"
#include "editors/setup/setup_riff_page.h"
#include "model/change_hub.h"

namespace SetupPages {

namespace {

using SetupPageRefresh::Panel;

struct PanelPage {
    Panel panel;
    int page;  // the page host's page number
};
constexpr PanelPage kPanelPages[] = {
    {Panel::Common, 0},  {Panel::Controls, 1},    {Panel::Sliders, 2}, {Panel::PrgSwitches, 3},
    {Panel::Switches, 4}, {Panel::Arp, 6},        {Panel::Riff, 7},    {Panel::DrumPads, 20},
    {Panel::Knobs, 22},
};

bool eqPanel(Panel panel) { return panel == Panel::Eq || panel == Panel::Compressor || panel == Panel::EqBar; }

// A panel of the aux effects or EQ and compressor window, only while that window is open.
SetupEffectPanels::SetupPanelCanvas* effectPanel(Panel panel) {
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

}  // namespace

PageRefreshView::PageRefreshView(SetupEditorWin& window) : QObject(&window), window_(window) {
    changeHub().attach<SetupPageRefresh::Pages>(this);
}

PageRefreshView::~PageRefreshView() { changeHub().detach<SetupPageRefresh::Pages>(this); }

bool PageRefreshView::IsOpen(SetupPageRefresh::Window window) const {
    switch (window) {
        case SetupPageRefresh::Window::SetupEditor: return true;
        case SetupPageRefresh::Window::AuxEffects: return Setup_AFX_win();
        case SetupPageRefresh::Window::EqComp: return SetupEQCOMP_Win();
    }
    return false;
}

bool PageRefreshView::Exists(Panel panel) const {
    if (panel == Panel::AuxEffects) return Setup_AFX_win();
    return effectPanel(panel) != nullptr || frame(panel) != nullptr;
}

bool PageRefreshView::Shown(Panel panel) const {
    if (panel == Panel::Zone) return true;
    const std::optional<int> page = pageOf(panel);
    return page && window_.model().pages().shown(*page);
}

void PageRefreshView::Par_SetValueS(Panel panel, int parameter) {
    if (panel == Panel::AuxEffects) {
        if (Setup_AFX_win()) Setup_AFX().Par_SetValueS(parameter);
        return;
    }
    if (SetupEffectPanels::SetupPanelCanvas* effects = effectPanel(panel)) return effects->Par_SetValueS(parameter);
    if (SetupPageFrame* page = frame(panel)) page->Par_SetValueS(parameter);
}

void PageRefreshView::Par_SetVisibleS(Panel panel, int parameter, bool visible) {
    if (panel == Panel::AuxEffects) {
        if (Setup_AFX_win()) Setup_AFX().Par_SetVisibleS(parameter, visible);
        return;
    }
    if (panel == Panel::EqBar) {
        if (SetupEQCOMP_Win()) SetupEQCOMP().CMN_STPeqBar()->Par_SetVisibleS(parameter, visible);
        return;
    }
    if (SetupPageFrame* page = frame(panel)) page->Par_SetVisibleS(parameter, visible);
}

void PageRefreshView::SetLeft(Panel panel, int left) {
    if (panel != Panel::Eq && panel != Panel::Compressor) return;
    if (SetupEffectPanels::SetupPanelCanvas* effects = effectPanel(panel)) effects->move(left, effects->y());
}

void PageRefreshView::HidePage(Panel panel) {
    if (const std::optional<int> page = pageOf(panel)) window_.model().pages().HidePage(*page);
}

void PageRefreshView::HideCnt(bool show) {
    if (auto* riff = dynamic_cast<SetupEditor::SetupRiffCon*>(frame(Panel::Riff))) riff->HideCnt(show);
}

SetupPageFrame* PageRefreshView::frame(Panel panel) const {
    if (panel == Panel::Zone) return dynamic_cast<SetupPageFrame*>(window_.ZonePanel());
    const std::optional<int> page = pageOf(panel);
    if (!page) return nullptr;
    return dynamic_cast<SetupPageFrame*>(window_.model().pages().slot(*page));
}

}  // namespace SetupPages
