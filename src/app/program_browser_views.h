#pragma once
// The bank panels as the core sees them: each panel's LCD display is its browser's display and its
// grid the bank grid that loads and deletes repaint; the program a selection chose is shown on the
// program panel (the display's captions and the grid's selected row). Attached while the panels exist.

#include <QWidget>

#include "app/browser_lcd.h"
#include "editing/program_display.h"
#include "editing/setup_display.h"
#include "files/record_readers.h"
#include "midi/transfer/transfer_windows.h"
#include "model/change_hub.h"

namespace Widgets {
class StsGridControl;
}

class SetupBankCon;

namespace app {

class ProgramBankPanel;

// A bank grid that repaints when a walk asks.
template <class Kind>
class BankGridRepaint final : public Kind {
public:
    explicit BankGridRepaint(QWidget& grid) : grid_(grid) {}
    void PaintMe() override { grid_.update(); }

private:
    QWidget& grid_;
};

class ProgramBrowserViews final : public TransferWindows::View {
public:
    explicit ProgramBrowserViews(ProgramBankPanel& panel);

    void Select_Prg_Program(int channel, int id) override;

private:
    ProgramBankPanel& panel_;
    BrowserLcd<ProgramDisplay::ProgramBrowserLcd> lcd_;
    BankGridRepaint<Load_Obj_from_File_Module::ProgramGridView> grid_;
    ScopedView<ProgramDisplay::ProgramBrowserLcd> lcdView_{lcd_};
    ScopedView<Load_Obj_from_File_Module::ProgramGridView> gridView_{grid_};
    ScopedView<TransferWindows::View> selection_{this};
};

class SetupBrowserViews final {
public:
    explicit SetupBrowserViews(::SetupBankCon& panel);

private:
    BrowserLcd<SetupDisplay::SetupBrowserLcd> lcd_;
    BankGridRepaint<Load_Obj_from_File_Module::SetupGridView> grid_;
    ScopedView<SetupDisplay::SetupBrowserLcd> lcdView_{lcd_};
    ScopedView<Load_Obj_from_File_Module::SetupGridView> gridView_{grid_};
};

}  // namespace app
