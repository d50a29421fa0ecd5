#pragma once
// The main window's program bank panel (BANKSPRG), 1009 x 577: the top bar with the program LCD and
// the function bar, the program grid, the view, bank and category frames and the hidden search box.
// It paints and forwards its events; what the grid lists and what a click does is decided by
// ProgramBankPanelModel.

#include <QWidget>

#include <functional>

#include "app/banks/main_window_layout.h"
#include "app/banks/program_bank_display.h"
#include "app/banks/program_bank_panel_model.h"
#include "widgets/grid/grid_host.h"

class LCDClass;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Widgets {
class StsGridControl;
}

namespace app {

class BankControl;
class CategoryControl;
class FrameViewPrgControl;
class FunctionPrgBarControl;

class ProgBankCon : public QWidget, private Widgets::GridHost {
    Q_OBJECT

public:
    static constexpr int kWidth = MainLayout::kWidth;  // as wide as the main window
    static constexpr int kHeight = 577;

    explicit ProgBankCon(QWidget* parent = nullptr);
    ~ProgBankCon() override;

    ProgramBankPanelModel& model() { return model_; }
    Widgets::StsGridControl& PRGGrid() { return *grid_; }
    LCDClass& LCD() { return *lcd_; }
    QComboBox& SearchBox() { return *search_; }
    QWidget& BarCan5() { return *bar_; }
    QLabel& StatA() { return *statA_; }
    FrameViewPrgControl& FrameView() { return *frameView_; }
    BankControl& FrameBanks() { return *frameBanks_; }
    CategoryControl& FrameCats() { return *frameCats_; }
    FunctionPrgBarControl& FunctionBar() { return *functionBar_; }

    void ResizeGrids();
    // Opens the rename field over the LCD with the current program's name.
    void RenameProgramHere();
    // Opens it with stored program `id` and its name (the bank menus' Rename).
    void RenameProgram(int id);
    // The rename field while it is open, else nullptr.
    QLineEdit* renameField() { return rename_; }

    // Paints what lies behind the panel's controls (the main window's logo); nothing when empty.
    std::function<void(QPainter&)> paintBackground;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString GetCaption(int value, int column) override;
    // The LCD's four caption boxes.
    void LCD_Open();
    // The grid's contextual click at x, y in the grid, handed on at its screen position.
    void PRGGrid_Pop(int value, int column, int x, int y);
    // The mouse entered the grid: the search box hides.
    void PRGGrid_MouseEnter();
    void buildFrames();
    void buildFunctionBar();
    void syncSearchBox();
    void openRename(const RenameOffer& offer);

    Widgets::StsGridControl* grid_;
    QWidget* bar_ = nullptr;
    QLabel* statA_ = nullptr;
    LCDClass* lcd_ = nullptr;
    FunctionPrgBarControl* functionBar_ = nullptr;
    QComboBox* search_ = nullptr;
    CategoryControl* frameCats_ = nullptr;
    BankControl* frameBanks_ = nullptr;
    FrameViewPrgControl* frameView_ = nullptr;
    QLineEdit* rename_ = nullptr;
    ProgramBankPanelModel model_;
    ProgramBankDisplay display_{*this};  // last: attached once the controls exist
};

}  // namespace app
