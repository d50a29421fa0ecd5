#pragma once
// The setup editor's "Common" page: the setup-wide controls (tempo group, common group, ribbon
// sections) drawn on the setup page frame over the setup controls of zone row 0, behind framed
// groups, headings and the ribbon picture; the background is rebuilt when the page's size changes
// and every paint draws the visible controls anew over it. A press, drag, release, move and wheel turn go to the
// control under the pointer (the wheel at the last move's position); edits go through the setup
// page handler, and the page redraws a control when the setup in edit announces its new value,
// showing and hiding the ribbon sections, "Arp Sync" and the tempo by the page's rules.

#include <QImage>
#include <vector>

#include "editors/setup/frame/setup_page_frame.h"
#include "editors/setup/pages/setup_common_page_model.h"
#include "model/core/change_hub.h"

namespace SetupEditor {

class SetupCommonCon final : public SetupPages::SetupPageFrame {
    Q_OBJECT

public:
    explicit SetupCommonCon(QWidget* parent = nullptr);
    ~SetupCommonCon() override;

    int XUR_Zone() const { return 0; }  // the common values live in zone row 0
    int Zone() const override { return XUR_Zone(); }

    // Refreshes the common and ribbon groups (values, then the sections' and Arp Sync's visibility).
    void UpdateCM();
    // Refreshes the tempo group: the clock source, the tempo's visibility, the tempo values.
    void DisplayTEMPO();
    // Shows or hides a listed control (its descriptor's Visible), drawing it or blanking its place.
    void Par_SetVisibleS(int n, bool visible);
    // The redraw after an edit of control n: its value and the visibility rules of that control.
    void STP_Update(int n);

    void Update(int argument) override;  // UpdateCM, then DisplayTEMPO

protected:
    void PaintBack(QPainter& bgh) override;

private:
    void applyShown(const std::vector<SetupCommonPage::Shown>& rules);

    Subscription baseEdits_;
};

// The ribbon picture of the page: three sections over a strip, drawn unscaled at its place.
QImage RibbonPic(qreal devicePixelRatio);

}  // namespace SetupEditor
