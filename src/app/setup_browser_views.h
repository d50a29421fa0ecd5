#pragma once
// The setup bank panel as the core sees it: its LCD display shows the setup in edit's base each time
// one is shown, and its grid is the setup grid that loads and deletes repaint. Subscribed and
// attached while the panel exists.

#include "app/browser_lcd.h"
#include "editing/setup_display.h"
#include "files/record_readers.h"
#include "model/change_hub.h"

namespace Widgets {
class StsGridControl;
}

class SetupBankCon;

namespace app {

class SetupBrowserViews final : public Load_Obj_from_File_Module::SetupGridView {
public:
    explicit SetupBrowserViews(::SetupBankCon& panel);
    void PaintMe() override;

private:
    void ShowBase();

    ::SetupBankCon& panel_;
    BrowserLcd<SetupDisplay::Lcd> lcd_;
    Subscription base_ = changeHub().subscribe({Subject::SetupInEditBase}, [this](const Change&) { ShowBase(); });
    ScopedView<Load_Obj_from_File_Module::SetupGridView> gridView_{this};
};

}  // namespace app
