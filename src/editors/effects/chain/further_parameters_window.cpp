/*
 * Shows one chain box in a panel that works on this window's own model, not on the rack's. ShowBox
 * fills the model from the chain in edit and brings the window up. From then until the close,
 * chain arrivals reach Select_FX. The panel reports its layout through onFurtherLayout, and the
 * window takes its height and button position from that. Closing also destroys the window, since
 * it is set to delete itself.
 */
#include "editors/effects/chain/further_parameters_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include "editing/core/instrument/instrument_sends.h"
#include "editors/effects/chain/effect_box_panel.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/windows/current_editor_window.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_above_opener.h"
#include "widgets/windows/window_key_events.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 336;
constexpr QRect kExitPlace(919, 310, 52, 18);
constexpr QRgb kWindowColour = 0x081725;

using SingleFXMoreWindow = Widgets::SingleWindow<FXMoreWindow>;

}  // namespace

FXMoreWindow::FXMoreWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Effect"));
    setFixedSize(kWidth, kHeight);
    model_.height = kHeight;
    panel_ = new FXRackCon(model_, this);
    panel_->setObjectName("FXRack");
    panel_->setGeometry(0, 0, kWidth, kHeight);
    panel_->onFurtherLayout = [this](const EffectBoxPanel::FurtherLayout& layout) { laidOut(layout); };
    panel_->onMore = nullptr;
    exit_ = makeCloseButton(panel_, kExitPlace, QStringLiteral("OK"), [this] { close(); });
    exit_->setObjectName("ExitOK");
    // Must follow the button's creation, because a reported layout ends in laidOut, which moves
    // exit_.
    panel_->InitializeMoreR();
}

// Covers destruction without a close: closeEvent clears open_, so the views are told of the
// closing once. The panel is deleted by hand because the QWidget destructor would delete it only
// after model_ is gone.
FXMoreWindow::~FXMoreWindow() {
    if (open_) WindowViews<FXMoreWindow>::closed(*this);
    shown_ = {};
    delete panel_;  // it shows model_: gone before it
}

void FXMoreWindow::ShowBox(int box, QWidget* opener) {
    model_.BoxNumber = box;
    // When the chain or the box is not there, the model keeps its previous preset and effect, and
    // the window still opens.
    if (editState().ZR5Chain.contains(editState().Cur_Chain) && box >= 0 && box < FXChainClass::kBoxes) {
        const FXChainClass& chain = editState().ZR5Chain(editState().Cur_Chain);
        const auto b = static_cast<std::size_t>(box);
        model_.Select_FXPR(chain.FXID[b]);
        model_.Select_FX(chain.FXAlg[b], chain.NoOfBoxParam[b], chain.AlgCat[b]);
    }
    Widgets::openAbove(*this, opener);
    show();
    raise();
    activateWindow();
    panel_->update();
}

// Arrivals for other boxes are dropped: a window showing box 3 ignores box 4.
void FXMoreWindow::Select_FX(int box, int algorithm, int parameterCount, const std::string& category) {
    if (open_ && box == model_.BoxNumber) model_.Select_FX(algorithm, parameterCount, category);
}

void FXMoreWindow::laidOut(const EffectBoxPanel::FurtherLayout& layout) {
    setFixedSize(kWidth, layout.height);
    exit_->move(exit_->x(), layout.okTop);
}

bool FXMoreWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // Focus moves to the window itself, so that key presses arrive at keyPressEvent.
        setFocus();
        InstrumentSends::SendFullAddressNext();
        New_ProgramModule::Cur_Form() = this;
    }
    return QWidget::event(event);
}

void FXMoreWindow::showEvent(QShowEvent* event) {
    // Qt can send further show events while the window is open, for example after it was
    // minimized; the flag keeps listening and registration to once per opening.
    if (!open_) {
        open_ = true;
        shown_ = EffectChainViews::Listen(*this);
        WindowViews<FXMoreWindow>::opened(*this);
        panel_->InitializeMoreR();
    }
    QWidget::showEvent(event);
}

void FXMoreWindow::closeEvent(QCloseEvent* event) {
    if (open_) WindowViews<FXMoreWindow>::closed(*this);
    open_ = false;
    shown_ = {};
    QWidget::closeEvent(event);
}

void FXMoreWindow::keyPressEvent(QKeyEvent* event) { (void)WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void FXMoreWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(kWindowColour));
}

FXMoreWindow& FXMore() {
    return SingleFXMoreWindow::get([] { return new FXMoreWindow; });
}

FXMoreWindow* openFXMore() {
    FXMoreWindow* window = SingleFXMoreWindow::existing();
    // FXMore makes the window without showing it, so an existing window need not be open.
    return window != nullptr && window->isOpen() ? window : nullptr;
}

void releaseFXMore() { SingleFXMoreWindow::release(); }
