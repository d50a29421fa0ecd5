#pragma once
// SetupBankCon: the main window's panel of the setups. A top bar with the LCD of the current setup
// and the function bar, the setup grid, sixteen zone summary strips (hidden until a summary routine
// shows them), the view frame of organise buttons and a hidden search box. What a click does is
// decided by SetupBank::SetupBankPanelModel; this window places the controls, paints the top bar and
// forwards the events.

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/banks/function_bars.h"
#include "app/banks/setup_bank_panel_model.h"
#include "app/banks/view_panels.h"
#include "codec/object_kinds.h"
#include "editing/banks/search_combo_model.h"
#include "model/core/change_hub.h"
#include "widgets/grid/grid_host.h"

class LCDClass;
class ZoneSummaryClass;
class Button_Class;
class QComboBox;

namespace Widgets {
class StsGridControl;
}
namespace app {
class SetupBankZoneStrips;
}

class SetupBankCon : public QWidget, private Widgets::GridHost {
public:
    explicit SetupBankCon(QWidget* parent = nullptr);
    ~SetupBankCon() override;

    // Accessors of the controls.
    QWidget* BarCan5() const { return barCan5_; }
    LCDClass* LCD() const { return lcd_; }
    app::FunctionStpBarControl* FunctionBar() const { return functionBar_; }
    Widgets::StsGridControl* SpGrid() const { return spGrid_; }
    ZoneSummaryClass* ZoneSum(int i) const;
    QComboBox* SearchBox() const { return searchBox_; }
    app::FrameViewStpControl* FrameView() const { return frameView_; }
    Button_Class* BOrg(int n) const;
    Button_Class* ButVesk() const;

    SetupBank::SetupBankPanelModel& model() { return *model_; }

    void ResizeGrids();
    void RenameSetupHere();
    // The rename field for stored setup `id` (the bank menus' Rename).
    void RenameSetup(int id);
    void BOrgClick(int n);
    void ButVeskDis();
    void ButOpalDis();
    void Show_Search_Box(bool show);

    // The actions the panel's clicks take; tests replace them. The default reaches the navigation
    // commands and the panel's own search box and rename field.
    void setActions(SetupBank::Actions* actions);

    // Paints what lies behind the panel's controls (the main window's logo); nothing when empty.
    std::function<void(QPainter&)> paintBackground;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class DefaultActions;
    class GridOfPanel;
    class ForwardingActions;

    QString GetCaption(int value, int column) override;
    void BarCan5_Paint(QPainter& g) const;
    // The LCD's three caption boxes.
    void LCD_Open();
    // The grid's columns and colours.
    void SpGrid_Open();
    void buildFrameView();
    void buildFunctionBar();
    void syncFromModel();
    void PREPARESEARCH(const std::string& mode);
    void showRename(int id, const std::string& name, int x, int y, int width, int height);
    QPoint screenOrigin() const;

    QWidget* barCan5_ = nullptr;
    LCDClass* lcd_ = nullptr;
    app::FunctionStpBarControl* functionBar_ = nullptr;
    Widgets::StsGridControl* spGrid_ = nullptr;
    std::array<ZoneSummaryClass*, ObjectKinds::kZones> zoneSum_{};
    QComboBox* searchBox_ = nullptr;
    BankSearch::SearchComboModel search_;
    app::FrameViewStpControl* frameView_ = nullptr;

    std::unique_ptr<GridOfPanel> grid_;
    std::unique_ptr<DefaultActions> defaultActions_;
    std::unique_ptr<ForwardingActions> actions_;
    std::unique_ptr<SetupBank::SetupBankPanelModel> model_;
    std::unique_ptr<app::SetupBankZoneStrips> zoneStrips_;  // the strips as the summaries and note timers reach them
    Subscription userLists_;  // lists the user setups again after an arrangement in setup mode
};
