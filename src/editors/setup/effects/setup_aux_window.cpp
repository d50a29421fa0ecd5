/*
 * Builds the "Setup FX" window on the shared aux effects window, adding the allocation panel and
 * the channel output buttons. Becoming active may start a wait for the setup's effect section; the
 * change hub's announcement ends that wait and redraws the window. A single edited value redraws
 * only the steps that belong to its parameter. The subscriptions live in listening_ and are
 * dropped when the window closes.
 */
#include "editors/setup/effects/setup_aux_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

#include "editors/setup/effects/setup_aux_show.h"
#include "editors/setup/effects/setup_effect_allocation_panel.h"
#include "model/objects/edit_state.h"
#include "widgets/windows/single_window.h"

namespace {

using SetupAux::Buttons;

constexpr QRgb kOutText = 0xC0C0C0;
constexpr QRgb kOutFrame = 0x5B5B5B;
constexpr int kOutTextSize = 10;
constexpr int kOutTextBaseline = 27;
constexpr int kOutFrameTop = 17;
constexpr int kOutFrameWidth = 57;
constexpr int kOutFrameHeight = 30;

using SingleSetupAuxWindow = Widgets::SingleWindow<SetupAuxWindow>;

// "Out 1" to "Out 9" and "Out 10" start two pixels further right than the two-digit ones.
int outLabelLeft(int k) { return SetupAux::kPitch * k + (k <= 9 ? 16 : 14); }

}  // namespace

SetupAuxWindow::SetupAuxWindow() : AuxEffectsWindow(SetupAux::kDesign) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Setup FX"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(SetupAux::kWidth, SetupAux::kHeight);
    setFocusPolicy(Qt::StrongFocus);

    makeControls();
    allocation_ = new SetupEffectPanels::CMN_STPfxallocCon(this);
    const SetupAux::Rect& panel = SetupAux::kLayout.allocationPanel;
    allocation_->setGeometry(panel.left, panel.top, panel.width, panel.height);
    st11_ = makeLabel(SetupAux::kOutputsLabel, "Channel Outputs:", 11, false);
    makeButtons(Buttons::ChannelOutput, this, {0, 0});
    // Follows the last control made, and listen comes after it, so no announcement can find the
    // window half built.
    finishControls();
    listen();
}

SetupAuxWindow::~SetupAuxWindow() = default;

void SetupAuxWindow::listen() {
    ChangeHub& hub = changeHub();
    listening_.push_back(hub.subscribe({Subject::SetupInEditEffects}, [this](const Change&) {
        // The wait is ended before the redraw, as the effect section has now come.
        answer().Arrived();
        UpdateAFX();
    }));
    listening_.push_back(hub.subscribe({Subject::SetupInEditEffectValue}, [this](const Change& c) {
        // The parameter of the change selects the display steps, which spares a redraw of the
        // whole window for one edit.
        run(SetupAux::StepsAfterEdit(c.parameter));
    }));
}

void SetupAuxWindow::activated() {
    // A wait is started only if Activate answers true; otherwise no answer is expected and none
    // can be overdue.
    if (SetupAux::WindowModel::Activate()) answer().Expect();
}

// The allocation panel follows the announcements of its cells and of the whole block itself, so the
// window's own redraw leaves its cells to it: each cell is redrawn by that one route.
void SetupAuxWindow::allocationSetValue(int /*n*/) {}

int SetupAuxWindow::keyZone() const { return editState().CUR_Zone; }

// The 16 framed "Out n" boxes over the channel outputs.
void SetupAuxWindow::paintFace(QPainter& g) {
    QFont font = g.font();
    font.setPixelSize(kOutTextSize);
    g.setFont(font);
    g.setPen(QColor::fromRgb(kOutText));
    for (int k = 0; k < SetupAux::kChannels; ++k) {
        // The label shows k + 1, so k = 0 draws "Out 1" at x = 16, inside the frame that starts at
        // x = 4.
        g.drawText(outLabelLeft(k), kOutTextBaseline, QStringLiteral("Out %1").arg(k + 1));
    }
    g.setPen(QColor::fromRgb(kOutFrame));
    g.setBrush(Qt::NoBrush);
    for (int k = 0; k < SetupAux::kChannels; ++k) {
        // QPainter outlines a rectangle one pixel wider and higher than the size given, so 56 x 29
        // draws a frame of 57 x 30.
        g.drawRect(SetupAux::kPitch * k + 4, kOutFrameTop, kOutFrameWidth - 1, kOutFrameHeight - 1);
    }
}

void SetupAuxWindow::closeEvent(QCloseEvent* event) {
    // Cleared before the base class handles the close: deletion follows later, and an announcement
    // in between must not redraw a closed window.
    listening_.clear();
    AuxEffectsWindow::closeEvent(event);
}

SetupAuxWindow& Setup_AFX() { return SingleSetupAuxWindow::get(); }

// Asking exists first means the pointer is followed only when there is a window, and the question
// never makes one. A window made but not shown counts as not open.
bool Setup_AFX_win() { return SingleSetupAuxWindow::exists() && SingleSetupAuxWindow::existing()->isVisible(); }

void ShowSetupAuxEffects() {
    SetupAuxWindow& window = Setup_AFX();
    // An open window may lie behind others, where show alone changes nothing; raise and
    // activateWindow bring it forward.
    window.show();
    window.raise();
    window.activateWindow();
}

void releaseSetupAuxWindow() { SingleSetupAuxWindow::release(); }
