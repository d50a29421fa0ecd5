#pragma once
// The setup windows' side of the setup value handler's refresh: one view of SetupPageRefresh::Pages,
// following the change hub from start-up, that redraws controls and moves, shows and re-lays the widgets a refresh
// names. It reaches the aux effects window and the EQ and compressor window while each is open
// (either opens without the setup editor), and the setup editor's zone page and the pages its page
// host has made while the editor exists and is visible. A window or page that is not there is
// never made.

#include "editing/setup/base/setup_page_refresh.h"

namespace SetupPages {

class PageRefreshView final : public SetupPageRefresh::Pages {
public:
    bool IsOpen(SetupPageRefresh::Window window) const override;
    bool Exists(SetupPageRefresh::Panel panel) const override;
    bool Shown(SetupPageRefresh::Panel panel) const override;
    void Par_SetValueS(SetupPageRefresh::Panel panel, int parameter) override;
    void Par_SetVisibleS(SetupPageRefresh::Panel panel, int parameter, bool visible) override;
    void SetLeft(SetupPageRefresh::Panel panel, int left) override;
    void Set_Zone(SetupPageRefresh::Bar bar, int low, int high) override;
    void SetArpButtonVisible(bool visible) override;
    void HidePage(SetupPageRefresh::Panel panel) override;
    void HideCnt(bool show) override;
    void SetRiffTempoField(int field, int value) override;
    void SetRiffTempoFieldVisible(int field, bool visible) override;
    void Change_Virtual_Controller(int parameter) override;
    void Change_DrumPad_Type(int parameter) override;
};

// The run's one view.
PageRefreshView& pageRefreshView();

// The run's view follows the change hub from now on (SetupPageRefresh::Follow; calling it again
// changes nothing). The application calls it at start-up.
void attachPageRefreshView();

}  // namespace SetupPages
