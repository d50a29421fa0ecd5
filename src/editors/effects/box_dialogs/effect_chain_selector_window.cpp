/*
 * Lets the user choose an effect chain from a grid, with category, usage and library panels and a
 * row of box displays around it. Events from the widgets go to FXSelectModel, and refresh then
 * copies the model's title, name line, boxes and grid flag back to the screen. Changes in the
 * object store take the same way through a follower. ShowMe prepares the model for one opening and
 * returns while the window stays up. The usage and category panels share one area, and the library
 * pane covers the entire window.
 */
#include "editors/effects/box_dialogs/effect_chain_selector_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <vector>

#include "codec/object_kinds.h"
#include "editors/effects/box_dialogs/effect_window_look.h"
#include "editors/effects/choosers/chooser_buttons.h"
#include "editors/effects/choosers/effect_category_selector.h"
#include "editors/effects/choosers/effect_chain_usage_view.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/effect_box_button.h"
#include "widgets/controls/parameter_host_canvas.h"
#include "widgets/grid/list_window_parts.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_scrolling.h"

namespace {

using EffectChooserParts::ButtonFace;
using SingleFXSelectWindow = Widgets::SingleWindow<FXSelectWindow>;

// The alpha byte of these four colours is zero. They are used through QColor::fromRgb, which
// ignores alpha and paints them opaque; fromRgba would make them invisible.
constexpr QRgb kSelectorBackground = 0x232323;
constexpr QRgb kSelectorSendBoxFill = 0x141618;
constexpr QRgb kSelectorSendBoxEdge = 0xC0C0C0;
constexpr QRgb kSelectorChainLabel = 0xC0C0C0;

constexpr ButtonFace kSelectorLibraryFace{0, 96, 96, 96, 0xEEC68A, 10, true};
constexpr ButtonFace kSelectorUsageFace{0, 60, 50, 70, 0xFFFFFF, 10, true};
constexpr ButtonFace kSelectorEditFace{0, 55, 86, 80, 0xFFFFFF, 10, true};

constexpr QRect kSelectorGridPlace{2, FXSelectModel::kGridTop, 209, 404};
constexpr QRect kSelectorSendLevelPlace{336, 13, 60, 80};
constexpr int kSelectorBoxLeft = 223;
using EffectWindowLook::kBoxWidth;
using EffectWindowLook::kBoxHeight;

}  // namespace

// The adapter is built on the grid's model and model_ on the adapter, so the class must declare
// grid_, adapter_ and model_ in that order, because members are initialised in declaration order.
FXSelectWindow::FXSelectWindow()
    : QWidget(nullptr, Qt::Window), grid_(new Widgets::StsGridControl(this)), adapter_(grid_->model()),
      model_(adapter_) {
    // Closing destroys the window, so a pointer or reference to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);  // movable and modal; ShowMe still returns at once
    setWindowTitle(QString::fromStdString(model_.title));
    setMinimumSize(FXSelectModel::kMinWidth, FXSelectModel::kMinHeight);
    Widgets::reflowsToItsSize(*this);
    setMaximumWidth(FXSelectModel::kMaxWidth);
    resize(FXSelectModel::kWidth, FXSelectModel::kHeight);

    Widgets::placeListGrid(*grid_, this, kSelectorGridPlace);
    grid_->Initialize(40, 144, 0, 2);
    grid_->SetCustomColors(7, false);
    grid_->model().iTalk = "Select Effect";
    connect(grid_, &Widgets::StsGridControl::ValueChanged, this, [this](int value, int) { FXGrid_ValueChanged(value); });
    connect(grid_, &Widgets::StsGridControl::Pop, this, [this](int, int, int x, int y) { FXGrid_Pop(x, y); });
    connect(grid_, &Widgets::StsGridControl::Double_Click, this, [this] { close(); });

    lcd_ = new LCDClass(this);
    lcd_->setGeometry(2, 24, 209, 20);
    lcd_->Add_Label(0, 0, 280, 20, false, 14, true, QColor(0, 0, 0));

    sendLevel_ = new StsVirCan(this);
    sendLevel_->setGeometry(kSelectorSendLevelPlace);
    sendLevel_->hide();

    for (int box = 0; box < ObjectKinds::kEffectBoxes; ++box) {
        auto* button = new FxbButtonClass(this);
        button->setGeometry(kSelectorBoxLeft, FXSelectModel::boxButtonTop(box), kBoxWidth, kBoxHeight);
        // Disabled buttons take no mouse or key input; showBoxes decides which of them appear.
        button->setEnabled(false);  // it only shows the box
        button->hide();
        boxes_[static_cast<std::size_t>(box)] = button;
    }
    makePanels();
    libraryPane_ = new QWidget(this);
    libraryPane_->setAutoFillBackground(true);
    libraryPane_->setPalette(QPalette(QColor::fromRgb(kSelectorBackground)));
    libraryPane_->hide();
    makeButtons();
    library_->raise();  // stays on top of the library pane

    // Set before Event_Open below, so the model has the callback from its first event on, and
    // after makePanels, which creates the usage panel.
    model_.showUsage = [this](int chain) { usagePanel_->DisplayUsage(chain); };
    // The grid repaints the rows of the chains announced; the name line and the box buttons follow
    // when the chain they show is among them.
    storeShown_ = StoredObjectFollower({FXSelectModel::kChainKind}, [this](const std::vector<StoredObjectId>& changed) {
        std::vector<int> ids;
        // The kind can be dropped because the follower is registered for kChainKind alone.
        for (const StoredObjectId& object : changed) ids.push_back(object.id);
        grid_->model().PaintRowsOf(changed);
        // Only the grid rows are repainted unless the model reports that the chain on display is
        // affected.
        if (model_.StoredChainsChanged(ids)) refresh();
    });
    WindowViews<FXSelectWindow>::opened(*this);

    model_.Event_Open();
    // Fills the name line, boxes and title from the model once all the widgets exist.
    refresh();
}

FXSelectWindow::~FXSelectWindow() { WindowViews<FXSelectWindow>::closed(*this); }

void FXSelectWindow::makeButtons() {
    library_ = EffectChooserParts::makeFacedButton(this, QRect(10, 2, 70, 18), QStringLiteral("MANAGER"), kSelectorLibraryFace,
                                                   [this] {
        const int width = model_.ButLib_Click(this->width());
        // Width and pane change only when the model's library state differs from what is on
        // screen. The resize comes first because ShowLib takes the pane's size from the window.
        if (model_.library.libVisible != libraryPane_->isVisible()) {
            resize(width, height());
            ShowLib(model_.library.libVisible);
        }
    });
    usage_ = EffectChooserParts::makeFacedButton(this, QRect(92, 2, 70, 18), QStringLiteral("Usage"), kSelectorUsageFace,
                                                 [this] { SetUsage(!model_.Usage); });
    edit_ = EffectChooserParts::makeFacedButton(this, QRect(223, 24, 95, 18), QStringLiteral("EDIT"), kSelectorEditFace,
                                                [this] { model_.ButEDIT_Click(); });
    ok_ = makeCloseButton(this, QRect(638, 432, 52, 18), QStringLiteral("OK"), [this] { close(); });
}

void FXSelectWindow::makePanels() {
    categories_ = new FX_Xat_selector(this);
    categories_->setGeometry(423, 119, 294, 252);
    // The three category events differ in how much they redraw: this one only the grid,
    // ActionFound everything through refresh, and ActionSelnone the boxes, closing the window if
    // platform::show answers true.
    categories_->events.Action = [this](int index, const std::string& caption) {
        model_.Action(index, caption);
        grid_->reDraw(false);
    };
    categories_->events.ActionFound = [this] {
        model_.ActionFound();
        refresh();
    };
    categories_->events.ActionSelnone = [this] {
        const platform::Outcome applied = model_.ActionSelnone();
        showBoxes();
        if (platform::show(applied)) close();
    };

    usagePanel_ = new FX_UsageCont(this);
    usagePanel_->setGeometry(427, 0, 260, 470);
    usagePanel_->hide();
    usagePanel_->events.HideMe = [this] { SetUsage(!model_.Usage); };
    usagePanel_->events.UsageOn = [this] { return model_.Usage; };
    // Reads the edit state at each call, so the panel gets the chain current at that moment.
    usagePanel_->events.CurrentChain = [] { return editState().Cur_FXChain; };
}

void FXSelectWindow::ShowMe(int kind, int channel, int layer, int chain) {
    model_.ShowMe(kind, channel, layer, chain);
    // A kind without a send level parameter leaves the control as an earlier opening set it up, so
    // refresh must also ask sendLevelShown before showing it.
    if (const std::optional<int> send = FXSelectModel::SendLevelParameter(kind)) {
        // The send level of the channel the chooser serves (the mixer strips pass their own).
        sendLevel_->Initialize(parameterState().STSCOM[static_cast<std::size_t>(*send)], channel, 0);
    }
    refresh();
    ShowModal();
}

void FXSelectWindow::ShowModal() {
    Widgets::bringToFront(*this);
    grid_->setFocus();
}

void FXSelectWindow::SelectObject(int id) {
    // Read before the call, since a selection may change Cur_Obj and a refusal needs the earlier
    // row.
    const int before = model_.Cur_Obj;
    const platform::Outcome applied = model_.SelectObject(id);
    if (!applied) grid_->SetValue(before, false);  // the refused row is not shown as chosen
    refresh();
    platform::show(applied);
}

void FXSelectWindow::GridShowType(int mode) {
    model_.GridShowType(mode);
    refresh();
}

void FXSelectWindow::FXGrid_ValueChanged(int value) { SelectObject(value); }

// The pop-up opens at the click, in screen coordinates.
void FXSelectWindow::FXGrid_Pop(int x, int y) {
    const QPoint at = grid_->mapToGlobal(QPoint(x, y));
    const platform::Outcome done = model_.FXGrid_Pop(at.x(), at.y());
    refresh();
    platform::show(done);
}

// The usage panel reaches x = 427 + 260 = 687, so a narrow window is widened before it is shown.
// Visibility follows model_.Usage after the call, which keeps exactly one of the two panels
// switched on.
void FXSelectWindow::SetUsage(bool show) {
    if (show && width() < FXSelectModel::kWidth) resize(FXSelectModel::kWidth, height());
    model_.SetUsage(show);
    usagePanel_->setVisible(model_.Usage);
    categories_->setVisible(!model_.Usage);
}

void FXSelectWindow::ShowLib(bool show) {
    library_->Caption = QString::fromStdString(model_.library.libCaption);
    library_->reDraw(false);
    // ResizeMe skips a hidden pane, so its size may be out of date and is set again on showing.
    if (show) libraryPane_->setGeometry(0, 0, width(), height());
    libraryPane_->setVisible(show);
    if (show) libraryPane_->raise();  // over the chooser's own controls
    // Must come last: the pane has just been raised over everything, and this button is the one
    // that hides it again.
    library_->raise();
}

// Follows the window's height only: the grid and usage panel keep their widths and the OK button
// its x. The constructor resizes the window before these children exist, but Qt holds back a
// hidden widget's resize event until it is shown.
void FXSelectWindow::ResizeMe() {
    if (libraryPane_->isVisible()) libraryPane_->setGeometry(0, 0, width(), height());
    const FXSelectModel::Layout layout = FXSelectModel::layoutFor(height());
    grid_->resize(grid_->width(), layout.gridHeight);
    grid_->reDraw(false);
    ok_->move(ok_->x(), layout.okTop);
    usagePanel_->resize(usagePanel_->width(), layout.usageHeight);
}

QString FXSelectWindow::GetCaption(int value, int column) {
    return QString::fromStdString(model_.GetCaption(value, column));
}

void FXSelectWindow::refresh() {
    Widgets::showTitleAndMode(*this, categories_->BFX(), model_.title, model_.modeCaption);
    lcd_->SetCaption(-1, QString::fromStdString(model_.lcd.name));
    lcd_->SetCaption(0, QString::fromStdString(model_.lcd.label));
    // STSC is null until Initialize has given the control a parameter, and without one the control
    // stays hidden even if the model asks for it.
    sendLevel_->setVisible(model_.sendLevelShown && sendLevel_->STSC != nullptr);
    showBoxes();
    if (model_.gridChanged) {
        // The flag is cleared as it is consumed, so one change causes one grid redraw and later
        // refreshes leave the grid alone.
        model_.gridChanged = false;
        grid_->reDraw(false);
    }
    // The window itself paints the frame around the send level, so it must repaint when that
    // control appears or goes.
    update();
}

void FXSelectWindow::showBoxes() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const FXSelectModel::BoxButton& shown = model_.boxes[i];
        FxbButtonClass& button = *boxes_[i];
        button.setCaption(QString::fromStdString(shown.caption));
        button.setTypeCaption(QString::fromStdString(shown.type));
        button.reDraw(false);
        // Made visible last, so a box that appears already carries its new captions.
        button.setVisible(shown.visible);
    }
}

bool FXSelectWindow::event(QEvent* event) {
    Widgets::onListWindowEvent(*this, *event, true);
    return QWidget::event(event);
}

void FXSelectWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(kSelectorBackground));
    g.translate(-Widgets::scrolledBy(*this));  // the frame moves with the control it holds
    if (sendLevel_->isVisible()) {
        // Ten pixels are added on each side: the control at (336, 13) sized 60 x 80 gets a frame
        // at (326, 3) sized 80 x 100, which ends left of the category panel at x = 423.
        const QRect frame = sendLevel_->geometry().adjusted(-10, -10, 10, 10);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QColor::fromRgb(kSelectorSendBoxEdge));
        g.setBrush(QColor::fromRgb(kSelectorSendBoxFill));
        g.drawRoundedRect(frame, 5, 5);
        g.setRenderHint(QPainter::Antialiasing, false);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    g.setFont(font);
    // Set outside the branch above, because without the frame the painter still has its default
    // pen.
    g.setPen(QColor::fromRgb(kSelectorChainLabel));
    g.drawText(226, 103, QStringLiteral("Chain:"));
}

void FXSelectWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeMe();
}

// Escape and the close shortcut close; other keys go to the active control or play notes.
void FXSelectWindow::keyPressEvent(QKeyEvent* event) { (void)WindowKeyEvents::keyDown(*this, 0, 0, *event); }

// Passes a factory for making the window, while existingFXSelect passes none and answers a pointer
// that callers must test for null.
FXSelectWindow& FXSelect() {
    return SingleFXSelectWindow::get([] { return new FXSelectWindow; });
}

FXSelectWindow* existingFXSelect() { return SingleFXSelectWindow::existing(); }

void releaseFXSelect() { SingleFXSelectWindow::release(); }
