/*
 * Builds the setup panel from Qt child widgets and passes their events to the panel model, which
 * decides what happens. The model answers through two adapters: one drives the grid, the other
 * forwards actions to the default commands or to a replacement. Visibility of the search box and
 * of one view button is held in the model, and syncFromModel copies it to the widgets after the
 * calls that may change it. The model keeps references to both adapters, so they are created
 * before it. The widgets belong to their Qt parents, the adapters and the model to the panel.
 */
#include "app/banks/setup_bank_panel.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "app/banks/bank_menu_windows.h"
#include "app/banks/bank_top_bar.h"
#include "app/banks/function_bars.h"
#include "app/banks/setup_bank_zone_strips.h"
#include "app/banks/view_panels.h"
#include "app/shell/status_line.h"
#include "codec/object_kinds.h"
#include "editing/banks/setup_bank_menus.h"
#include "editing/program/commands/navigation_commands.h"
#include "editors/setup/dialogs/rename_popup_window.h"
#include "editors/setup/zone/zone_summary_strip.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/speech/speech_module.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/envelope/glass.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/skin/skin.h"
#include "widgets/windows/search_combo_box.h"

namespace {

using SetupBank::Rect;

void place(QWidget* w, const Rect& r) { w->setGeometry(r.left, r.top, r.width, r.height); }

// A canvas whose paint the panel does.
class PaintedCanvas : public QWidget {
public:
    // The callback is called without a test at each paint, so it must not be empty.
    PaintedCanvas(QWidget* parent, std::function<void(QPainter&)> paint) : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter g(this);
        paint_(g);
    }

private:
    std::function<void(QPainter&)> paint_;
};

// The LCD's caption boxes: left, top, width, height, font size, bold, colour.
struct CaptionBox {
    Rect box;
    int fontSize;
    bool bold;
    // Red, green and blue only: QColor ignores the alpha of a QRgb and makes the colour opaque.
    QRgb colour;
};
// LCD_Open adds the boxes in this order. The lower two span 3 to 90 and 93 to 200 across, which
// leaves a gap of 3 pixels.
constexpr std::array<CaptionBox, 3> kCaptionBoxes{{
    {{0, 0, 280, 20}, 14, true, 0x000000},
    {{3, 21, 87, 15}, 11, false, 0x4A4A4A},
    {{93, 21, 107, 15}, 11, false, 0x404040},
}};


}  // namespace

// The grid model as the panel's object grid.
class SetupBankCon::GridOfPanel : public SetupBank::SetupGrid {
public:
    explicit GridOfPanel(Widgets::StsGridControl& grid) : grid_(grid) {}
    void ChangeMode(int mode, const std::vector<int>& ids, int n, const std::string& heading) override {
        grid_.ChangeMode(mode, ids, n, heading);
    }
    // A followed list's changed rows come through the panel's grid as the first list did.
    void Follows(int kind, Follow follow) override {
        // An empty follow is passed on as null. Wrapped in the lambda below it would look like a
        // real callback and throw when called.
        if (!follow) return grid_.model().ListsStoredObjects(kind, nullptr);
        // The callback gets this adapter instead of the grid model, so the follower keeps working
        // through the SetupGrid interface. It holds a pointer to the adapter and must not run
        // after the adapter is gone.
        grid_.model().ListsStoredObjects(kind, [this, follow = std::move(follow)](Widgets::GridModel&, const std::vector<int>& changed) {
            follow(*this, changed);
        });
    }
    // Only the rows change; the heading is not used.
    void ChangeRows(const std::vector<int>& ids, int n, const std::string& /*heading*/) override {
        grid_.model().ChangeRows(ids, n);
    }
    int ModeX() const override { return grid_.model().ModeX; }

private:
    Widgets::StsGridControl& grid_;
};

// The navigation commands, the per-setup menu, the panel's search box and its rename field.
class SetupBankCon::DefaultActions : public SetupBank::Actions {
public:
    explicit DefaultActions(SetupBankCon& panel) : panel_(panel) {}
    void Select_Setup(int id) override { platform::show(CommandModule::Select_Setup(id)); }
    void Edit_Setup(bool open) override { CommandModule::Edit_Setup(open); }
    void Make_Zone_Current(int zone) override { CommandModule::Make_Zone_Current(zone); }
    void PopUpSetupInBank(int id, int x, int y) override {
        platform::show(Menu_Module::PopUpSetupInBank(id, x, y));
    }
    void PREPARESEARCH(const std::string& mode) override { panel_.PREPARESEARCH(mode); }
    void ShowRename(int id, const std::string& name, int x, int y, int width, int height) override {
        panel_.showRename(id, name, x, y, width, height);
    }

private:
    SetupBankCon& panel_;
};

// Forwards to the actions in force (the default ones or a test's).
class SetupBankCon::ForwardingActions : public SetupBank::Actions {
public:
    // Must be set before the first call, as the methods don't test it. The model refers to this
    // forwarder for its whole life, so changing the target swaps the actions without building the
    // model again.
    SetupBank::Actions* target = nullptr;
    void Select_Setup(int id) override { target->Select_Setup(id); }
    void Edit_Setup(bool open) override { target->Edit_Setup(open); }
    void Make_Zone_Current(int zone) override { target->Make_Zone_Current(zone); }
    void PopUpSetupInBank(int id, int x, int y) override { target->PopUpSetupInBank(id, x, y); }
    void PREPARESEARCH(const std::string& mode) override { target->PREPARESEARCH(mode); }
    void ShowRename(int id, const std::string& name, int x, int y, int width, int height) override {
        target->ShowRename(id, name, x, y, width, height);
    }
};

SetupBankCon::SetupBankCon(QWidget* parent) : QWidget(parent) {
    setObjectName("SetupBank");
    // The children don't exist yet, but Qt holds back the resize event of a widget that isn't
    // visible, so resizeEvent doesn't reach ResizeGrids with null pointers.
    resize(SetupBank::kPanel.width, SetupBank::kPanel.height);

    barCan5_ = new PaintedCanvas(this, [this](QPainter& g) { BarCan5_Paint(g); });
    place(barCan5_, SetupBank::kTopBar);
    // The LCD is a child of the top bar, not of the panel, so its position counts from the bar's
    // corner.
    lcd_ = new LCDClass(barCan5_);
    place(lcd_, SetupBank::kLcd);
    LCD_Open();
    buildFunctionBar();

    spGrid_ = new Widgets::StsGridControl(this);
    place(spGrid_, SetupBank::kGrid);
    Widgets::GridModel& m = spGrid_->model();
    m.RowHeight = 20;
    m.HeadHeight = 24;
    m.TextSize = 12;
    m.DisplayType = 2;
    m.MultiSelect = false;
    SpGrid_Open();
    spGrid_->ChangeMode(0, {0}, ObjectKinds::kListedLastId, "");
    // The grid may ask for captions from here on, before model_ exists, because GetCaption uses a
    // static function of the model.
    spGrid_->setHost(this);
    // The filter uses model_ on Enter and on FocusOut, so no events may be processed until the
    // model is built further down.
    spGrid_->installEventFilter(this);

    for (int i = 0; i < ObjectKinds::kZones; ++i) {
        zoneSum_[i] = new ZoneSummaryClass(this, i);
        Rect r = SetupBank::kZoneStrip;
        // Each strip sits 20 pixels below the one before: strip 3 starts 60 pixels under the
        // first.
        r.top += 20 * i;
        place(zoneSum_[i], r);
        zoneSum_[i]->hide();
        // The index is captured by value, so each strip reports its own zone; model_ is looked up
        // when the click comes.
        zoneSum_[i]->handlers.Click = [this, i](ZoneSummaryClass&) { model_->ZoneSum_Click(i); };
    }
    // Made after the loop, when the array holds all the strips.
    zoneStrips_ = std::make_unique<app::SetupBankZoneStrips>(zoneSum_);

    searchBox_ = new QComboBox(this);
    place(searchBox_, SetupBank::kSearchBox);
    searchBox_->hide();
    searchBox_->installEventFilter(this);
    // Choosing or typing an entry is the box's own search; the panel adds nothing to it.
    search_.hooks.selectSetup = [this](int id) { actions_->Select_Setup(id); };
    search_.hooks.selectInGrid = [this](int id, bool scroll) { spGrid_->SetValue(id, scroll); };
    BankSearch::bindSearchCombo(*searchBox_, search_);

    buildFrameView();

    grid_ = std::make_unique<GridOfPanel>(*spGrid_);
    spGrid_->model().ListsStoredObjects(ObjectKinds::kKindSetup, nullptr);
    defaultActions_ = std::make_unique<DefaultActions>(*this);
    actions_ = std::make_unique<ForwardingActions>();
    // The target is set before the model receives the forwarder, so its first action already has
    // somewhere to go.
    actions_->target = defaultActions_.get();
    model_ = std::make_unique<SetupBank::SetupBankPanelModel>(*grid_, *actions_);

    connect(spGrid_, &Widgets::StsGridControl::ValueChanged, this,
            [this](int value, int column) { model_->SpGrid_ValueChanged(value, column); });
    connect(spGrid_, &Widgets::StsGridControl::Pop, this, [this](int value, int column, int x, int y) {
        // The grid is a direct child of the panel, so the panel's screen origin plus the grid's
        // position is the grid's corner on the screen. The click's x and y go along unchanged,
        // separate from that origin.
        const QPoint origin = screenOrigin() + spGrid_->pos();
        model_->SpGrid_Pop(value, column, x, y, origin.x(), origin.y());
    });
    connect(spGrid_, &Widgets::StsGridControl::Double_Click, this, [this] { model_->SpGrid_Double_Click(); });
    lcd_->handlers.Click = [this](LCDClass&, int box) {
        // The LCD lies inside the top bar, so its screen corner is mapped from the widget itself;
        // adding its position to the panel's origin would leave out the bar's offset.
        const QPoint origin = lcd_->mapToGlobal(QPoint(0, 0));
        model_->LCD_Click(box, lcd_->nameCap.toStdString(), origin.x(), origin.y());
    };
    ResizeGrids();
    // The callback uses model_. userLists_ is the last member declared and therefore the first
    // destroyed, before the model goes.
    userLists_ = changeHub().subscribe({Subject::UserBankLists, kAny, kAny, UserBankListing::kSetupPanelMode},
                                       [this](const Change&) { UserBankListing::Org_User_Mlt(*model_); });
    app::bankMenuWindows().renameSetup = [this](int id) { RenameSetup(id); };
}

SetupBankCon::~SetupBankCon() {
    // The hook is shared and captures this panel, so it has to be emptied before the panel is
    // gone. There is one slot: a second panel would take it over, and whichever panel is destroyed
    // first clears it.
    app::bankMenuWindows().renameSetup = nullptr;
}

void SetupBankCon::LCD_Open() {
    for (const CaptionBox& c : kCaptionBoxes) {
        lcd_->Add_Label(c.box.left, c.box.top, c.box.width, c.box.height, false, c.fontSize, c.bold, QColor(c.colour));
    }
}

void SetupBankCon::SpGrid_Open() {
    spGrid_->Initialize(40, 170, 100, 2);
    spGrid_->SetCustomColors(1, false);
}

void SetupBankCon::buildFrameView() {
    app::FrameViewStpControl::Host view;
    view.organise = [this](int n) { BOrgClick(n); };
    view.vesk = [this] { ButVeskDis(); };
    view.grand = [this] { ButOpalDis(); };
    frameView_ = new app::FrameViewStpControl(this, std::move(view));
    place(frameView_, SetupBank::kFrameView);
    frameView_->Event_Open();
}

void SetupBankCon::buildFunctionBar() {
    app::FunctionBars::SetupBarHost bar;
    // Goes through the panel's own method, so the model's flag and the widget change together.
    bar.hideSearchBox = [this] { Show_Search_Box(false); };
    bar.PopUpSetupFile = [](int x, int y) { platform::show(Menu_Module::PopUpSetupFile(x, y)); };
    bar.PopUpSetupMIDI = [](int x, int y) { platform::show(Menu_Module::PopUpSetupMIDI(x, y)); };
    functionBar_ = new app::FunctionStpBarControl(barCan5_, std::move(bar));
    place(functionBar_, SetupBank::kFunctionBar);
}

ZoneSummaryClass* SetupBankCon::ZoneSum(int i) const {
    // An index outside 0 to kZones - 1 gives null, which callers have to test.
    return i >= 0 && i < ObjectKinds::kZones ? zoneSum_[i] : nullptr;
}

Button_Class* SetupBankCon::BOrg(int n) const { return frameView_->BOrg(n); }

Button_Class* SetupBankCon::ButVesk() const { return frameView_->ButVesk(); }

void SetupBankCon::setActions(SetupBank::Actions* actions) {
    // Null brings the default actions back. Replacement actions aren't owned and must live for as
    // long as they are in force.
    actions_->target = actions != nullptr ? actions : defaultActions_.get();
}

QString SetupBankCon::GetCaption(int value, int column) {
    return QString::fromStdString(SetupBank::SetupBankPanelModel::SpGrid_GetCaption(value, column));
}

void SetupBankCon::ResizeGrids() {
    // The top bar follows the panel's width and keeps its height.
    barCan5_->resize(width(), barCan5_->height());
    // The grid does the reverse: it keeps its width and is offered a height the model derives from
    // the panel's. The height is the first argument.
    spGrid_->ResizeMe(SetupBank::SetupBankPanelModel::gridHeightOffer(height()), spGrid_->width());
}

void SetupBankCon::RenameSetupHere() {
    const QPoint origin = lcd_->mapToGlobal(QPoint(0, 0));
    model_->RenameSetupHere(lcd_->nameCap.toStdString(), origin.x(), origin.y());
}

void SetupBankCon::RenameSetup(int id) {
    const QPoint origin = lcd_->mapToGlobal(QPoint(0, 0));
    // The setup may be any stored one, yet the origin passed is still the LCD's, as for the
    // current setup.
    model_->RenameSetup(id, origin.x(), origin.y());
}

void SetupBankCon::BOrgClick(int n) {
    model_->BOrgClick(n);
    syncFromModel();
    // The box is made visible before it takes the focus. It needs the focus, because losing it is
    // what reports SearchBox_LostFocus to the model.
    if (model_->SearchBoxVisible()) searchBox_->setFocus();
}

void SetupBankCon::ButVeskDis() {
    model_->ButVeskDis();
    syncFromModel();
}

void SetupBankCon::ButOpalDis() {
    model_->ButOpalDis();
    syncFromModel();
}

void SetupBankCon::Show_Search_Box(bool show) {
    model_->Show_Search_Box(show);
    syncFromModel();
}

// Call this after a model call that may show or hide either control. Hiding a focused search box
// can make Qt send FocusOut, which leads back here through eventFilter; by then the model's flag
// is already set.
void SetupBankCon::syncFromModel() {
    searchBox_->setVisible(model_->SearchBoxVisible());
    frameView_->ButVesk()->setVisible(model_->ButVeskVisible());
}

QPoint SetupBankCon::screenOrigin() const { return mapToGlobal(QPoint(0, 0)); }

void SetupBankCon::paintEvent(QPaintEvent* /*event*/) {
    if (!paintBackground) return;
    QPainter g(this);
    paintBackground(g);
}

void SetupBankCon::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeGrids();
}

void SetupBankCon::mousePressEvent(QMouseEvent* event) {
    model_->MouseDownPanel();
    syncFromModel();
    // An ignored press travels on to the parent widget.
    event->ignore();  // the click is not consumed
}

bool SetupBankCon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == spGrid_ && event->type() == QEvent::Enter) {
        model_->SpGrid_MouseEnter();
        syncFromModel();
    } else if (watched == searchBox_ && event->type() == QEvent::FocusOut) {
        model_->SearchBox_LostFocus();
        syncFromModel();
    }
    // The filter only watches: both events still reach the grid or the search box, since the base
    // class answers false.
    return QWidget::eventFilter(watched, event);
}

void SetupBankCon::BarCan5_Paint(QPainter& g) const {
    // The LCD's geometry and the bar's rect share the bar's coordinates, so they can be passed
    // together without mapping.
    BankTopBar::BarCan5_Paint(g, barCan5_->rect(), lcd_->geometry(), devicePixelRatioF());
}

void SetupBankCon::PREPARESEARCH(const std::string& mode) {
    search_.PREPARESEARCH(-1, mode);
    // The search rows are prepared first; the combo box is then brought in line with them, or it
    // would go on showing the earlier ones.
    BankSearch::syncSearchCombo(*searchBox_, search_);
}

// The rename popup over the display, in the display's colours; it renames stored setup `id`.
void SetupBankCon::showRename(int id, const std::string& name, int x, int y, int width, int height) {
    SetupEditor::RenWin::ShowMe("SetupRom", id, name, 13, QColor(0x94, 0xB4, 0xCD), QColor(0, 0, 0), x, y, width, height);
}
