#pragma once
// The setup editor's side of the setup value handler's refresh: while the setup editor is open it
// attaches this view of SetupPageRefresh::Pages, which redraws controls on the pages its page host
// has made (and on the zone page, always made and shown), and on the aux effects window and the EQ
// and compressor window while those are open. A window or page that is not there is never made.

#include <QObject>

#include "editing/setup/setup_page_refresh.h"

class SetupEditorWin;

namespace SetupPages {

class SetupPageFrame;

class PageRefreshView final : public QObject, public SetupPageRefresh::Pages {
    Q_OBJECT

public:
    // A child of `window`; attached to the change hub until destroyed.
    explicit PageRefreshView(SetupEditorWin& window);
    ~PageRefreshView() override;

    bool IsOpen(SetupPageRefresh::Window window) const override;
    bool Exists(SetupPageRefresh::Panel panel) const override;
    bool Shown(SetupPageRefresh::Panel panel) const override;
    void Par_SetValueS(SetupPageRefresh::Panel panel, int parameter) override;
    void Par_SetVisibleS(SetupPageRefresh::Panel panel, int parameter, bool visible) override;
    void SetLeft(SetupPageRefresh::Panel panel, int left) override;
    void Set_Zone(SetupPageRefresh::Bar, int, int) override {}
    void SetArpButtonVisible(bool) override {}
    void HidePage(SetupPageRefresh::Panel panel) override;
    void HideCnt(bool show) override;
    void SetRiffTempoField(int, int) override {}
    void SetRiffTempoFieldVisible(int, bool) override {}
    void Change_Virtual_Controller(int) override {}
    void Change_DrumPad_Type(int) override {}

private:
    SetupPageFrame* frame(SetupPageRefresh::Panel panel) const;

    SetupEditorWin& window_;
};

}  // namespace SetupPages
