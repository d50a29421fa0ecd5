#pragma once
// ProgSelect, the program chooser window "Program Select" (718 x 430): the program grid, the view
// frame ("All Programs", "A...Z", "Found", "Search", "LIBRARIAN"), the search box, the status line,
// "OK" and the bank and category panels. It paints and forwards its events; what the grid lists and
// what a choice does is decided by ProgramChooser::ProgSelectModel.
//
// One instance: the first use makes and shows it; closing destroys it, and the next use makes a
// fresh one.

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/panels/program_chooser_model.h"
#include "widgets/grid/grid_host.h"
#include "widgets/grid/object_grid_adapter.h"

class Button_Class;
class Choosers;
class QComboBox;
class QLabel;

namespace Widgets {
class StsGridControl;
}

namespace app {

class BankControl;
class CategoryControl;

class ProgSelect : public QWidget, private Widgets::GridHost {
public:
    static constexpr int kWidth = 718;
    static constexpr int kHeight = 430;

    // The window, made on first use; `existing` answers it only while it is open.
    static ProgSelect& instance();
    static ProgSelect* existing();
    // Takes the window over for a caller and brings it to the front.
    static void ShowMe(const std::string& kind, int channel, int programId);

    ProgramChooser::ProgSelectModel& model() { return model_; }
    Widgets::StsGridControl& PRGSGrid() { return *grid_; }
    QComboBox& SearC() { return *search_; }
    QLabel& Stat() { return *stat_; }
    QWidget& FrameView() { return *frameView_; }
    BankControl& FrameBanks() { return *frameBanks_; }
    CategoryControl& FrameCats() { return *frameCats_; }
    Button_Class& BLib() { return *lib_; }
    Button_Class& BBank3() { return *all_; }
    Button_Class& BOrg(int index) { return *org_[static_cast<std::size_t>(index - 1)]; }
    Button_Class& ButOK() { return *ok_; }

    // Fits the grid's height to whole rows of the window's height.
    void ResizeMe();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProgSelect();
    QString GetCaption(int value, int column) override;
    Button_Class* addButton(QWidget* parent, const QRect& at, const QString& caption, int fontSize, QRgb text,
                            std::function<void()> click);
    void PRGSGrid_Open();
    void PRGSGrid_ValueChanged(int value, int column);
    void PRGSGrid_Double_Click();
    void ButOK_Click();
    void BLib_Click();
    void SearC_KeyDown(int key);
    void buildView();
    void buildPanels();
    void refreshGrid();
    void syncSearchBox();

    Widgets::StsGridControl* grid_;
    Widgets::ObjectGridAdapter adapter_;
    ProgramChooser::ProgSelectModel model_;
    QWidget* frameView_ = nullptr;
    Button_Class* lib_ = nullptr;
    Button_Class* all_ = nullptr;
    std::array<Button_Class*, 3> org_{};
    Button_Class* ok_ = nullptr;
    QComboBox* search_ = nullptr;
    QLabel* stat_ = nullptr;
    BankControl* frameBanks_ = nullptr;
    CategoryControl* frameCats_ = nullptr;
};

}  // namespace app

namespace app {

// Lets the value menus open the chooser (the zone-program control's menu) and the effect chain
// chooser (FXSelect: the chain controls' menus, the Setup FX window's send captions); the
// composition root attaches it for the run.
Choosers& programChooserOpener();

}  // namespace app
