#pragma once
// The setup bank panel as the core sees it: its LCD display shows the setup in edit's base each time
// one is shown, its grid repaints when the setup grid is told to (loads and deletes), and its
// sixteen zone strips show the zones of a setup summary. Subscribed and attached while the panel
// exists.

#include <array>
#include <string>

#include "app/browser_lcd.h"
#include "codec/object_kinds.h"
#include "editing/setup/setup_display.h"
#include "model/change_hub.h"
#include "model/setup_summary_values.h"

namespace Widgets {
class StsGridControl;
}

class SetupBankCon;

namespace app {

class SetupBrowserViews final : public SetupSummaryViews::ZoneStrips {
public:
    explicit SetupBrowserViews(::SetupBankCon& panel);

    // ZoneStrips: the panel's ZoneSum(strip).
    void SetZone(int strip, const std::array<int, 5>& values) override;
    std::string mProgName(int strip) const override;
    void setVisible(int strip, bool visible) override;

private:
    void ShowBase();
    void PaintMe();

    ::SetupBankCon& panel_;
    BrowserLcd lcd_;
    Subscription base_ = changeHub().subscribe({Subject::SetupInEditBase}, [this](const Change&) { ShowBase(); });
    Subscription gridShown_ = changeHub().subscribe({Subject::BankGridShown, kAny, kAny, ObjectKinds::kKindSetup},
                                                    [this](const Change&) { PaintMe(); });
    ScopedView<SetupSummaryViews::ZoneStrips> strips_{this};
};

}  // namespace app
