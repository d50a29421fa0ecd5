#pragma once
// The setup bank panel as the core sees it: its LCD display shows the setup in edit's base each time
// one is shown and its grid repaints when the setup grid is told to (loads and deletes). Subscribed
// while the panel exists. Its sixteen zone strips are reached through SetupBankZoneStrips.

#include "app/banks/browser_lcd.h"
#include "codec/object_kinds.h"
#include "editing/setup/base/setup_display.h"
#include "model/core/change_hub.h"
#include "model/objects/store/stored_object_follower.h"

namespace Widgets {
class StsGridControl;
}

class SetupBankCon;

namespace app {

class SetupBrowserViews final {
public:
    explicit SetupBrowserViews(::SetupBankCon& panel);

private:
    void ShowBase();
    void PaintMe();
    // The visible rows of the setups announced.
    void PaintRows(const std::vector<StoredObjectId>& changed);

    ::SetupBankCon& panel_;
    BrowserLcd lcd_;
    Subscription base_ = changeHub().subscribe({Subject::SetupInEditBase}, [this](const Change&) { ShowBase(); });
    StoredObjectFollower gridShown_{{ObjectKinds::kKindSetup}, [this](const std::vector<StoredObjectId>& changed) { PaintRows(changed); }};
};

}  // namespace app
