/*
 * Builds the page's widgets once and from then on mostly carries messages between them and the
 * page model. Clicks, activation, resizing and closing go to the model, which changes the places
 * it holds; applyPlaces then copies those places onto the widgets. In the other direction the
 * model redraws single parameters through the Fx and Com methods. Between attachViews and
 * detachViews the window also listens to the change hub, which is how a program shown elsewhere or
 * an edited common parameter reaches the page.
 */
#include "editors/program/common/program_common_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRect>

#include "editors/program/common/common_fx_panel.h"
#include "editors/program/common/common_params_panel.h"
#include "editors/program/common/layer_summary_panel.h"
#include "editors/program/info/modulation_editor_overlay.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/panels/punched_panel.h"
#include "widgets/skin/skin.h"
#include "widgets/windows/answer_status_label.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_placement.h"
#include "widgets/windows/window_scrolling.h"

using namespace ProgramCommonPage;

namespace {

constexpr int kCommonButtonStyle = 3;
// Distance of the right end piece's left edge from the band's right edge, in unscaled units.
constexpr int kCommonBandEndInset = 22;
// The page's status place, in the band: the LCD's lower line, under the program's name, where the
// musician reads what the page shows.
constexpr QRect kAnswerStatusPlace{kLcdLeft - kMoonLeft, kLcdTop - kMoonTop + 21, kLcdWidth, 16};

using SingleProgCommonWindow = Widgets::SingleWindow<ProgCommonWindow>;

// Visibility comes from the model together with the rectangle, so a panel is shown or hidden only
// by changing its Place and applying it.
void place(QWidget& widget, const Place& at) {
    widget.setGeometry(at.left, at.top, at.width, at.height);
    widget.setVisible(at.visible);
}

}  // namespace

// The model receives this window while the panel pointers are still null, so the calls on it wait
// until both panels exist. Creation order is also stacking order: among sibling widgets a later
// one lies on top.
ProgCommonWindow::ProgCommonWindow(QWidget* parent) : QWidget(parent, Qt::Window), model_(this) {
    setWindowTitle("Program Common");
    // Closing deletes the window, so it has to live on the heap. The child widgets go with it
    // through Qt's parent ownership, which is why the raw pointers are never deleted here.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWidth, ProgramCommonPage::kHeight);
    setMinimumSize(kMinWidth, kMinHeight);
    Widgets::reflowsToItsSize(*this);
    setMaximumSize(32000, 32000);
    setFocusPolicy(Qt::StrongFocus);

    // The panels first, so that the band and the summary lie over a parked panel.
    fx_ = new CMN_FXCon(this);
    com_ = new CMN_ComCon(this);
    fx_->setObjectName("CMN_FX");
    com_->setObjectName("CMN_Com");
    lsum_ = new LayerSumCon(this);
    lsum_->move(kSummaryLeft, kSummaryTop);
    lsum_->ResizeMe(width(), height());
    buildBand();
    model_.CMN_FX_Open();
    // Last, so that it lies over everything else when it shows.
    modEdit_ = new ModEditCont(this);
    // The model only changes its own state when the overlay comes or goes; the widgets follow with
    // applyPlaces. The same pair of steps serves OnHide.
    modEdit_->OnShow = [this] {
        model_.ModEdit_OnShow();
        applyPlaces();
    };
    modEdit_->OnHide = [this] {
        model_.ModEdit_OnHide();
        applyPlaces();
    };

    model_.Event_Open();
    applyPlaces();
    // Listening starts last, since the hub's handlers use the LCD, the panels and the summary,
    // which must all be built by then.
    attachViews();
}

// Covers a window destroyed without a close event. After a normal close the views are already
// detached and this does nothing.
ProgCommonWindow::~ProgCommonWindow() { detachViews(); }

void ProgCommonWindow::FxInitialize(bool skinOn) { fx_->Initialize(skinOn); }
void ProgCommonWindow::FxSetValue(int n) { fx_->Par_SetValue(n); }
void ProgCommonWindow::ComSetValue(int n) { com_->Par_SetValue(n); }
void ProgCommonWindow::ComSetVisible(int n, bool visible) { com_->Par_SetVisible(n, visible); }

// The header band has built its picture: its left and right end pieces go on it.
void ProgCommonWindow::MoonC_OpenME(MoonPanelClass& band) {
    // The pictures are fetched at the buffer's pixel ratio, while the painter works in unscaled
    // coordinates; hence the natural width below.
    const qreal scale = band.Gg.devicePixelRatio();
    QPainter g(&band.Gg);
    g.drawImage(0, 0, Skin::picture("MVPanel_PCL", scale));
    g.drawImage(Skin::naturalSize(band.Gg).width() - kCommonBandEndInset, 0, Skin::picture("MVPanel_PCR", scale));
}

// Everything here is a child of the band, so page coordinates from the tables and constants lose
// kMoonLeft and kMoonTop. Widgets placed this way move and hide with the band.
void ProgCommonWindow::buildBand() {
    moon_ = new MoonPanelClass(this);
    moon_->setGeometry(kMoonLeft, kMoonTop, kMoonWidth, kMoonHeight);
    moon_->Caption = "PROGRAM COMMON";
    moon_->Textsize = 12;
    moon_->CapLeft = 26;
    moon_->CapTop = 21;
    moon_->PaintMore = true;
    moon_->handlers.OpenME = MoonC_OpenME;

    lcd_ = new LCDClass(moon_);
    lcd_->setGeometry(kLcdLeft - kMoonLeft, kLcdTop - kMoonTop, kLcdWidth, kLcdHeight);
    for (const LcdLabelSpec& l : lcdLabels()) {
        lcd_->Add_Label(l.left, l.top, l.width, l.height, l.centred, l.fontSize, l.bold, QColor(QRgb(l.colour)));
    }
    // Created after the LCD as its sibling, so that it lies over the LCD's lower line when it
    // shows.
    answerStatus_ = new AnswerStatusLabel(moon_, kAnswerStatusPlace, AnswerStatusLabel::Ground::WholePlace);
    model_.answerStatus = answerStatus_;

    for (const ButtonSpec& spec : buttonTable()) {
        auto* b = new Button_Class(moon_);
        b->setGeometry(spec.left - kMoonLeft, spec.top - kMoonTop, spec.width, kButtonHeight);
        b->Caption = spec.caption;
        b->FontSize = WindowSizes::kButtonFontSize;
        b->NotCentered = spec.notCentered;
        b->Style = kCommonButtonStyle;
        if (*spec.tooltip != '\0') b->setToolTip(spec.tooltip);
        b->handlers.OpenMe = [spec](Button_Class& button) {
            button.RC = spec.RC, button.GC = spec.GC, button.BC = spec.BC;
            button.TextColor = Qt::white;
            button.Bold = false;
        };
        const int index = spec.index;
        // The index is captured by value because the loop variable is gone when a click comes. The
        // two special buttons go straight to the model, while the others pass through ButC_Click,
        // which works out a menu position and applies the places afterwards.
        b->handlers.Click = [this, index](Button_Class&) {
            if (index == kButModIndex) return model_.ButMod_Click(width(), height());
            if (index == kButVptIndex) return model_.ButVPT_Click();
            ButC_Click(index);
        };
        // Stored with its index because the indexes have gaps and can't serve as positions in the
        // vector.
        buttons_.emplace_back(index, b);
    }
    butDP_ = new Button_Class(moon_);
    butDP_->setObjectName("ButDP");
    butDP_->setGeometry(kButDpLeft - kMoonLeft, kButDpTop - kMoonTop, kButDpWidth, kButtonHeight);
    butDP_->Caption = "Pads";
    butDP_->FontSize = WindowSizes::kButtonFontSize;
    butDP_->Style = kCommonButtonStyle;
    butDP_->handlers.Click = [this](Button_Class&) { model_.ButDP_Click(); };
    butDP_->hide();
}

Button_Class* ProgCommonWindow::button(int index) const {
    for (const auto& [i, b] : buttons_) {
        if (i == index) return b;
    }
    return nullptr;
}

// Menus open under the button's left edge.
void ProgCommonWindow::ButC_Click(int index) {
    const Button_Class* b = button(index);
    // The button's lower left corner in screen coordinates. An index without a button gives (0,
    // 0).
    const QPoint at = b != nullptr ? b->mapToGlobal(QPoint(0, b->height())) : QPoint();
    model_.ButC_Click(index, at.x(), at.y(), lsum_->names());
    // A button may have switched the panel shown, so the model's places are applied after every
    // click.
    applyPlaces();
}

// The summary takes only its visibility from the model; its size is set by ResizeMe when the
// window is shown or resized.
void ProgCommonWindow::applyPlaces() {
    place(*fx_, model_.CMN_FX);
    place(*com_, model_.CMN_Com);
    place(*moon_, model_.MoonC);
    lsum_->setVisible(model_.summaryVisible);
}

void ProgCommonWindow::ShowLcd(const ProgramDisplay::LcdCaptions& lcd) {
    lcd_->nameCap = QString::fromStdString(lcd.nameCap);
    std::vector<QString> lines;
    for (const std::string& line : lcd.lines) lines.push_back(QString::fromStdString(line));
    lcd_->SetCaptions(lines);
}

// Registers the window as an open view and subscribes to the hub. The attached_ flag makes a
// second call harmless and pairs each registration with one removal in detachViews.
void ProgCommonWindow::attachViews() {
    if (attached_) return;
    ChangeHub& hub = changeHub();
    WindowViews<ProgCommonWindow>::opened(*this);
    // Edits on other channels are dropped here, because the page draws the current channel's
    // values only.
    commonEdits_ = hub.subscribe({Subject::ProgramCommon}, [this](const Change& change) {
        if (change.channel == editState().CUR_CHANNEL) Par_SetValueC(change.parameter);
    });
    programs_ = hub.subscribe({Subject::ProgramShown}, [this](const Change& change) {
        if (!ProgramDisplay::CommonPageShows(change.channel)) return;
        ShowLcd(ProgramDisplay::ProgramLcd(change.channel));
        model_.DisplayProg(change.channel);
    });
    lsum_->Listen(true);
    attached_ = true;
}

// The handlers capture this window, so the subscriptions must be given up before it goes.
// Replacing them with empty ones does that.
void ProgCommonWindow::detachViews() {
    if (!attached_) return;
    WindowViews<ProgCommonWindow>::closed(*this);
    commonEdits_ = Subscription();
    programs_ = Subscription();
    lsum_->Listen(false);
    attached_ = false;
}

void ProgCommonWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Widgets::keepOnScreen(*this);
    // Only the first showing fits the summary to the room; later size changes arrive through
    // resizeEvent.
    if (!opened_) {
        opened_ = true;
        const QSize room = Widgets::partsRoom(*this);
        lsum_->ResizeMe(room.width(), room.height());
    }
}

void ProgCommonWindow::closeEvent(QCloseEvent* event) {
    model_.Event_Close();
    // Deletion on close is deferred by Qt, so without this the closed page would go on answering
    // program changes until it is destroyed.
    detachViews();
    QWidget::closeEvent(event);
}

void ProgCommonWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends this event both when the window gains activation and when it loses it;
    // isActiveWindow tells which.
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        Event_Activate();
    } else {
        model_.Event_Deactivate();
    }
}

void ProgCommonWindow::Event_Activate() {
    setFocus();
    // When the model refuses, the window hides and returns early, so Cur_Form keeps the form it
    // had.
    if (!model_.Event_Activate()) {
        hide();  // an organ-mode program has no common page
        return;
    }
    if (modEdit_->isVisible()) modEdit_->ParGrid()->PaintMe();
    New_ProgramModule::Cur_Form() = this;
}

void ProgCommonWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize room = Widgets::partsRoom(*this);
    lsum_->ResizeMe(room.width(), room.height());
    // The model gets the full window size, whereas the summary above gets the room partsRoom
    // reports.
    model_.Event_Resized(width(), height());
}

void ProgCommonWindow::keyPressEvent(QKeyEvent* event) {
    const EditState& state = editState();
    WindowKeyEvents::keyDown(*this, state.CUR_CHANNEL, state.CUR_LAYER, *event);
}

void ProgCommonWindow::keyReleaseEvent(QKeyEvent* event) { WindowKeyEvents::keyUp(*event); }

void ProgCommonWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

ProgCommonWindow& PrgCOMM() { return SingleProgCommonWindow::get(); }

bool PrgCOMMExists() { return SingleProgCommonWindow::exists(); }

void releasePrgCOMM() { SingleProgCommonWindow::release(); }
