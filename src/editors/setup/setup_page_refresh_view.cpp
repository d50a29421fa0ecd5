#include "editors/setup/setup_page_refresh_view.h"

#include <optional>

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
    return window == SetupPageRefresh::Window::SetupEditor;
}

bool PageRefreshView::Exists(Panel panel) const { return frame(panel) != nullptr; }

bool PageRefreshView::Shown(Panel panel) const {
    if (panel == Panel::Zone) return true;
    const std::optional<int> page = pageOf(panel);
    return page && window_.model().pages().shown(*page);
}

void PageRefreshView::Par_SetValueS(Panel panel, int parameter) {
    if (SetupPageFrame* page = frame(panel)) page->Par_SetValueS(parameter);
}

void PageRefreshView::Par_SetVisibleS(Panel panel, int parameter, bool visible) {
    if (SetupPageFrame* page = frame(panel)) page->Par_SetVisibleS(parameter, visible);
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
