/*
 * Paints one effect box into an off-screen buffer and passes mouse, wheel and focus events to the
 * box's model. Control runs in a loop: an event calls the model, the model changes its state and
 * calls back through the view methods, and those redraw just the touched picture and push its
 * rectangle to the screen. A full paint lays the background, heading, LED and controls into the
 * same buffer in that order. The buttons bypass the model and go to the preset chooser, the box
 * menu or the host's callback.
 */
#include "editors/effects/chain/effect_box_panel.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstddef>

#include "editing/core/views/deferred_step_targets.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "editors/effects/chain/effect_chain_editor_model.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/control/control_focus.h"
#include "params/control/parameter_control.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/controls/contextual_click.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/panels/panel_skin.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"

namespace {

using namespace EffectBoxPanel;

constexpr int kSelectButton = 0;
constexpr int kEditButton = 1;
constexpr int kMoreButton = 2;

struct ButtonSpec {
    const char* caption;
    int left;
};
constexpr ButtonSpec kButtons[] = {{"Select", 19}, {"Edit", 74}, {"More", 129}};
constexpr int kButtonTop = 65;
constexpr int kButtonWidth = 55;
using WindowSizes::kButtonHeight;
constexpr int kButtonStyle = 3;

constexpr QRect kLcdPlace(19, 28, 165, 32);
constexpr QRgb kHeadingColour = 0xBBF3FD;
constexpr QRgb kOnOffColour = 0xC1C1C1;
constexpr QRgb kSeparatorColour = 0x464646;
constexpr QRgb kButtonBarColour = 0x141618;
constexpr int kSeparatorTop = 96;
constexpr int kSeparatorPitch = 90;
constexpr int kSeparatorLeft = 10;
constexpr int kSeparatorRight = 970;

// Frames a picture with the rack skin and writes "On/Off"; in further mode the row separators.
QImage punch(int width, int height, qreal scale, int separators) {
    // A width or height of 0 is raised to 1, so there is a picture to paint on even before the
    // panel has a real size.
    QImage picture = Skin::Painters::blank(std::max(width, 1), std::max(height, 1), scale);
    Graphics_Module::PunchFxcSkin(picture);
    QPainter g(&picture);
    g.setPen(QColor::fromRgb(kOnOffColour));
    QFont font("Arial");
    font.setPixelSize(10);
    g.setFont(font);
    g.drawText(124, 18, QStringLiteral("On/Off"));
    g.setPen(QColor::fromRgb(kSeparatorColour));
    for (int k = 0; k < separators; ++k) {
        // The first line lies at 96 and the second at 186; with separators 0, as for the shared
        // rack background, none is drawn.
        const int y = kSeparatorTop + kSeparatorPitch * k;
        g.drawLine(kSeparatorLeft, y, kSeparatorRight, y);
    }
    return picture;
}

void notMade(const char* what) { platform::show(platform::Outcome::failed(DeferredSteps::NotThereYet(what))); }

}  // namespace

namespace EffectBoxPanel {

const QImage& RackBackground(int width, int height, qreal scale) {
    static QImage FxPimg;  // made once per run, at the first panel's size
    if (FxPimg.isNull()) FxPimg = punch(width, height, scale, 0);
    return FxPimg;
}

}  // namespace EffectBoxPanel

// The model gets its view pointer here, and from then on its callbacks land in this object.
// LcdChanged uses lcd_ without a check, so nothing may make the model report before the display
// below has been created.
FXRackCon::FXRackCon(BoxPanelModel& model, QWidget* parent) : CommonPanelCanvas(parent), panel_(model) {
    resize(kRackWidth, kRackHeight);
    panel_.view = this;
    lcd_ = new LCDClass(this);
    lcd_->setObjectName("LCD");
    lcd_->setGeometry(kLcdPlace);
    lcd_->Add_Label(0, 0, 280, 20, false, 11, true, QColor(Qt::black));
    lcd_->Add_Label(3, 13, 87, 15, false, 11, false, QColor(0x27, 0x27, 0x27));
    for (int i = 0; i < 3; ++i) {
        auto* b = new Button_Class(this);
        b->setObjectName(QString("ButC%1").arg(i));
        b->setGeometry(kButtons[i].left, kButtonTop, kButtonWidth, kButtonHeight);
        b->Caption = kButtons[i].caption;
        b->FontSize = WindowSizes::kButtonFontSize;
        b->Style = kButtonStyle;
        b->handlers.OpenMe = [](Button_Class& button) {
            button.RC = 15, button.GC = 30, button.BC = 50;
            button.TextColor = Qt::white;
        };
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended.
        b->handlers.Click = [this, i](Button_Class&) { ButC_Click(i); };
        buttons_[static_cast<std::size_t>(i)] = b;
    }
}

// A value change from the store is dropped while the panel is hidden or the model does not draw.
// Otherwise it goes to the model, which skips hidden controls and comes back through
// DescriptorShown for the actual drawing.
void FXRackCon::Par_SetValueF(int index) {
    if (panel_.Draws() && isVisible()) panel_.Par_SetValueF(index);
}

Button_Class* FXRackCon::ButC(int index) const {
    if (index < 0 || index >= 3) return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

void FXRackCon::InitializeR() { panel_.InitializeR(); }

void FXRackCon::InitializeMoreR() {
    panel_.InitializeMoreR();
    for (Button_Class* b : buttons_) b->hide();
}

const QImage& FXRackCon::background() {
    if (!panel_.MoreON) return RackBackground(width(), height(), devicePixelRatioF());
    const int rows = panel_.Xlines;
    const int base = FurtherLayoutOf(rows).background;
    // The cached picture's height is in device pixels, so the wanted height is multiplied by the
    // pixel ratio before comparing. Two rows give a base of 2 * 92 + 100 = 284, which at ratio 2
    // matches a picture 568 high; another row count fails the test and the picture is made again.
    if (GG.isNull() || GG.height() != static_cast<int>(base * GG.devicePixelRatio()) || GG.width() <= 1) {
        GG = punch(width(), base, devicePixelRatioF(), rows);
    }
    return GG;
}

// Fits the buffer to the widget's size first, and does so even when the early return then leaves
// it unpainted.
void FXRackCon::paintBuffer() {
    remakeBufferOnResize();
    if (!panel_.Draws() || !isVisible()) return;
    {
        // This painter lives in its own block because drawLed and drawDescriptor open their own
        // painters on the same buffer, and Qt allows one active painter per image.
        QPainter bgh(&BUFF);
        bgh.fillRect(rect(), QColor::fromRgb(kButtonBarColour));
        bgh.drawImage(0, 0, background());
        QFont font("Arial");
        font.setPixelSize(12);
        font.setBold(true);
        bgh.setFont(font);
        bgh.setPen(QColor::fromRgb(kHeadingColour));
        bgh.drawText(20, 20, QString::fromStdString(Heading(panel_.BoxNumber)));
    }
    drawLed();
    for (int i = 0; i < kParameters; ++i) {
        if (panel_.Painted(i)) drawDescriptor(i);
    }
    if (panel_.MoreON) {
        QPainter bgh(&BUFF);
        // Painted last, so a control that starts above the bottom bar but reaches into it is cut
        // off at the bar's edge.
        bgh.fillRect(0, height() - kButtonBar, width(), kButtonBar, QColor::fromRgb(kButtonBarColour));
    }
}

void FXRackCon::drawLed() {
    if (BUFF.isNull()) return;
    // A held press takes precedence over the on or off picture.
    const char* name = panel_.LEDP_ON ? "iLedP2" : (panel_.FX_ON ? "iLedP1" : "iLedP0");
    QPainter bgh(&BUFF);
    bgh.drawImage(kLedX, kLedY, Skin::picture(name, devicePixelRatioF()));
}

// The returned rectangle uses the picture's natural size, not its device pixels, so it can be
// handed to reDrawRect as it is. The count and the remembered value change only after a picture
// was really drawn.
QRect FXRackCon::drawDescriptor(int index) {
    StSVirPRGCont* d = panel_.descriptor(index);
    if (d == nullptr || BUFF.isNull()) return {};
    const QImage* image = Widgets::imageOf(d->ImageX(0, 0));
    if (image == nullptr) return {};
    QPainter bgh(&BUFF);
    bgh.drawImage(d->Left, d->Top, *image);
    ++descriptorsDrawn_;
    drawnValues_[static_cast<std::size_t>(index)] = d->nValue;
    return QRect(QPoint(d->Left, d->Top), Skin::naturalSize(*image));
}

std::optional<int> FXRackCon::drawnValueOf(int index) const {
    if (index < 0 || index >= kParameters) return std::nullopt;
    return drawnValues_[static_cast<std::size_t>(index)];
}

void FXRackCon::DescriptorShown(int index) {
    if (!panel_.Painted(index)) return;
    const QRect area = drawDescriptor(index);
    if (!area.isEmpty()) reDrawRect(area.x(), area.y(), area.width(), area.height(), false);
}

void FXRackCon::DescriptorVisibility(int index) {
    const StSVirPRGCont* d = panel_.descriptor(index);
    if (d == nullptr) return;
    // Binding an effect can lead here before the first paint, when there is no buffer yet.
    if (BUFF.isNull()) paintBuffer();
    if (panel_.Painted(index)) drawDescriptor(index);
    // The rectangle comes from the descriptor rather than from a drawn picture, because a control
    // that was just hidden has none.
    reDrawRect(d->Left, d->Top, d->width, d->Height, false);
}

void FXRackCon::LedChanged() {
    drawLed();
    // The size of this one picture serves for all three LED states.
    const QSize size = Skin::naturalSize(Skin::picture("iLedP1"));
    reDrawRect(kLedX, kLedY, size.width(), size.height(), false);
}

void FXRackCon::LcdChanged() {
    lcd_->SetCaption(-1, QString::fromStdString(panel_.lcdName));
    lcd_->SetCaption(0, QString::fromStdString(panel_.lcdLabel[0]));
    lcd_->SetCaption(1, QString::fromStdString(panel_.lcdLabel[1]));
}

void FXRackCon::FurtherLaidOut(const FurtherLayout& layout) {
    // Dropping the cached background forces background() to build one for the new row count. The
    // panel takes its new height before the host's callback runs, so the host can arrange its
    // window around the final size.
    GG = QImage();
    resize(width(), layout.height);
    if (onFurtherLayout) onFurtherLayout(layout);
    update();
}

// The chain is read at the moment of the click, so the button acts on the chain in edit now, not
// the one at the time the panel was made. A target that has not registered with the hub is
// reported to the user instead.
void FXRackCon::ButC_Click(int index) {
    const int chain = editState().Cur_Chain;
    const int box = panel_.BoxNumber;
    switch (index) {
        case kSelectButton:
            if (auto* chooser = changeHub().view<EffectChainEditor::PresetChooser>()) {
                chooser->ShowPresetChooser(chain, box);
                return EffectChainEditorSends::RequestChain();
            }
            return notMade("The effect preset chooser");
        case kEditButton:
            if (auto* menu = changeHub().view<EffectChainEditor::BoxMenu>()) {
                const QWidget* top = window();
                const QPoint inWindow = mapTo(top, QPoint(0, 0));
                const Button_Class* b = ButC(kEditButton);
                // The menu opens at the lower left corner of "Edit": window position plus panel
                // offset plus button position. With the window at (100, 50) and the panel at its
                // origin, x is 100 + 74 = 174 and y is 50 + 65 plus the button's height.
                menu->PopUpFXChainBev(panel_.lcdLabel[0], chain, box, top->x() + inWindow.x() + b->x(),
                                      top->y() + inWindow.y() + b->y() + b->height());
                return;
            }
            return notMade("The effect box menu");
        case kMoreButton:
            if (onMore) onMore(box);
            return;
        default: return;
    }
}

void FXRackCon::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Press press = panel_.MouseDown(at.x(), at.y(), Widgets::isContextualClick(*event));
    pressTaken_ = press.taken;
    // Only some control types ask for a redraw on the press itself; the model decides, and Cur_Cnt
    // then names a valid control.
    if (press.redrawNow) DescriptorShown(panel_.Cur_Cnt);
}

void FXRackCon::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->buttons() != Qt::NoButton) {
        // A drag that began with a refused press is ignored, yet it is not treated as hovering
        // either.
        if (pressTaken_) panel_.MouseDrag(at.x(), at.y());
        return;
    }
    panel_.MouseMove(at.x(), at.y());
}

void FXRackCon::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressTaken_) return;
    pressTaken_ = false;
    const QPoint at = event->position().toPoint();
    panel_.MouseUp(at.x(), at.y());
}

void FXRackCon::wheelEvent(QWheelEvent* event) {
    // With no control under the pointer the event stays unaccepted, and Qt offers it to the parent
    // widget.
    event->setAccepted(panel_.MouseWheel(Widgets::controlWheelDelta(*event)));
}

// The control pressed or turned has the focus (see the model); leaving the box takes it away.
void FXRackCon::focusOutEvent(QFocusEvent* event) {
    ControlFocus::release(&panel_);
    CommonPanelCanvas::focusOutEvent(event);
}
