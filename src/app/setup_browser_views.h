#pragma once
// The setup bank panel as the core sees it: its LCD display is the setup browser's display and its
// grid the setup grid that loads and deletes repaint. Attached while the panel exists.

#include "app/browser_lcd.h"
#include "editing/setup/setup_display.h"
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
    ::SetupBankCon& panel_;
    BrowserLcd<SetupDisplay::SetupBrowserLcd> lcd_;
    ScopedView<SetupDisplay::SetupBrowserLcd> lcdView_{lcd_};
    ScopedView<Load_Obj_from_File_Module::SetupGridView> gridView_{this};
};

}  // namespace app
