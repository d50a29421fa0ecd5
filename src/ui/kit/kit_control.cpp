/*
 * Draws a template-kit control with QPainter and turns Qt's pointer, wheel and focus events into
 * calls on the model it inherits. Init lays the model out, builds the value-label background from
 * LabP and places the widget; the first show or paint runs it if nobody has, so painting can rely
 * on the layout. A paint draws the caption first, then the body and value text of the type. The
 * answer of MouseDown is kept in pressTaken_ and decides whether the moves and the release that
 * follow belong to the control or go on to the parent.
 */
#include "ui/kit/kit_control.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <utility>

#include "params/control/control_face_look.h"
#include "widgets/controls/contextual_click.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/controls/value_box_bevel.h"
#include "widgets/paramcontrols/shared/control_painting_tools.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/skin/widget_state.h"
#include "widgets/windows/on_mac.h"

namespace TemplateKit {

namespace {

using namespace ParamControls::PaintingTools;

constexpr QRgb kValueStripColour = 0x151515;
constexpr QRgb kFocusColour = 0x8000FF;
constexpr int kCaptionSize = 11;
using ControlFaceLook::kKnobTop;
constexpr int kLabelHeight = 14;

// The colours carry no alpha byte; QColor ignores the alpha of a QRgb, so they paint opaque.
QColor rgb(Rgb c) { return QColor(static_cast<QRgb>(c)); }
int bytes(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace

ParameterKIT::ParameterKIT(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);  // transparent: the canvas shows through
}

void ParameterKIT::Init() {
    opened_ = true;
    // layOut fills LabP, which buildLabPicture reads, so it has to come first.
    layOut(Widgets::kOnMac);
    buildLabPicture();
    setGeometry(Left, Top, Width, Height);
}

void ParameterKIT::placeAt(int left, int top) {
    Left = left;
    Top = top;
    move(left, top);
}

void ParameterKIT::DrawBevel(int w, int h) {
    LabP = {LabPicture::Bevel, w, h};
    labPicture_ = Widgets::valueBoxBevel(w, h);
}

// BackValue is the table index here. A press on a knob or drag box stores the starting value in
// the same field; those two types paint no surface.
QImage ParameterKIT::surfacePicture() const {
    const auto& surfaces = widgetState().ContrLabSurf;
    if (BackValue < 0 || BackValue >= static_cast<std::int64_t>(surfaces.size())) return {};
    return surfaces[static_cast<std::size_t>(BackValue)];
}

// The old picture is dropped first, so an empty size or a kind without a picture leaves a null
// image.
void ParameterKIT::buildLabPicture() {
    labPicture_ = {};
    if (LabP.w <= 0 || LabP.h <= 0) return;
    switch (LabP.kind) {
        case LabPicture::Bevel: labPicture_ = Widgets::valueBoxBevel(LabP.w, LabP.h); break;
        case LabPicture::BevelWithArrow: labPicture_ = valueBoxWithArrow(LabP.w, LabP.h); break;
        case LabPicture::Surface: {
            labPicture_ = Skin::Painters::blank(LabP.w, LabP.h, Skin::screenScale());
            QPainter p(&labPicture_);
            drawPicture(p, surfacePicture(), 0, 0);
            break;
        }
        case LabPicture::Black:
            labPicture_ = Skin::Painters::blank(LabP.w, LabP.h, Skin::screenScale());
            labPicture_.fill(Qt::black);
            break;
        default: break;
    }
}

// Cell 0 is the unlit LED, 1 the lit one. A picture in LedRd wins; the skin's own picture stands
// in while that entry is null.
const QImage& ParameterKIT::ledPicture(int cell) const {
    Visual_Par_Module::EnsureLEDs();
    const QImage& loaded = widgetState().LedRd[static_cast<std::size_t>(cell)];
    if (!loaded.isNull()) return loaded;
    return Skin::picture(cell == 0 ? "iLedR0" : "iLedR1", Skin::screenScale());
}

// The unlit picture gives the size for both states, so the area that takes clicks does not change
// when the LED lights.
int ParameterKIT::ledWidth() const { return Skin::naturalSize(ledPicture(0)).width(); }
int ParameterKIT::ledHeight() const { return Skin::naturalSize(ledPicture(0)).height(); }

void ParameterKIT::reDraw(bool /*erase*/) { update(); }  // every paint covers the whole control
// Paints at once where reDraw only queues a paint, so a pressed or released thumb shows
// immediately.
void ParameterKIT::repaintNow() { repaint(); }

// ---- painting

void ParameterKIT::Repaint(QPainter& g) {
    const std::string text = valueText();
    SetCaption(g, Caption);
    switch (type()) {
        case kPanel:
        case kBox: ValueLab(g, text); break;
        case kLed: PaintLed(g); break;
        case kSliderH:
            PaintSlidH(g);
            ValueLab(g, text);
            break;
        case kKnob:
            PaintKnob(g);
            ValueLab(g, text);
            break;
        case kSliderV:
            PaintSlidV(g);
            ValueLab(g, text);
            break;
        default: break;
    }
}

// For panel, LED, box and horizontal slider, Align 0 starts the caption from CapLeft and Align 1
// puts it at the left edge; another Align draws none. Knob and vertical slider ignore Align.
void ParameterKIT::SetCaption(QPainter& g, const std::string& text) {
    Caption = text;
    g.setFont(arial(kCaptionSize));
    g.setPen(rgb(LayParCaptionColor));
    switch (type()) {
        case kPanel:
        case kLed:
        case kBox:
            if (Align == 0) drawText(g, text, CapLeft, 8);
            if (Align == 1) drawText(g, text, 0, 13);
            break;
        case kSliderH:
            if (Align == 0) drawText(g, text, CapLeft + 5, 8);
            if (Align == 1) drawText(g, text, 0, 13);
            break;
        case kKnob:
        case kSliderV: drawText(g, text, CapLeft, 8); break;
        default: break;
    }
}

void ParameterKIT::ValueLab(QPainter& g, const std::string& text) {
    ValueLabel = text;
    const int n = bytes(text);
    const int W = Width;
    const int H = Height;
    const int labW = Skin::naturalSize(labPicture_).width();
    // Centres by an estimate of 6 pixels a byte, not by font metrics: in a label 40 wide, "127"
    // starts (40 - 18) / 2 = 11 pixels in.
    const auto centred = [&](double left) { return left + static_cast<int>((ValueLabWidth - 6.0 * n) / 2); };
    g.setFont(arial(LayParCntFontSize));
    g.setPen(rgb(LayParCntColor));
    switch (type()) {
        case kPanel:
            g.setFont(arial(kCaptionSize));
            g.setPen(rgb(LayParLabColor));
            if (Align == 0) {
                drawPicture(g, labPicture_, 0, 14);
                drawText(g, text, 5, 27);
            } else if (Align == 1) {
                drawPicture(g, labPicture_, W - labW, 0);
                g.setFont(arial(kCaptionSize, Index && (*Index == 0 || *Index == 1)));
                drawText(g, text, W - labW + 5, 13);
            }
            break;
        case kKnob:
            // The strip covers y 63 to 77; the model treats presses from y 64 down as meant for
            // the value, not for turning.
            g.fillRect(2, 63, W - 4, 15, QColor(kValueStripColour));
            drawText(g, text, centred(Offset), 74);
            break;
        case kSliderH:
            drawPicture(g, labPicture_, CapLeft, KnTop + 2);
            drawText(g, text, centred(CapLeft), KnTop + 13);
            break;
        case kSliderV:
            if (HasBevel) {
                drawPicture(g, labPicture_, (W - labW) / 2.0, H - kLabelHeight);
            } else {
                // Without a bevel layOut asks for no label picture for this type, so the surface
                // is drawn directly at each paint.
                drawPicture(g, surfacePicture(), 0, H - kLabelHeight);
            }
            drawText(g, text, centred(Offset), H - 3);
            break;
        case kBox:
            drawPicture(g, labPicture_, KnLeft, KnTop + 2);
            drawText(g, text, centred(KnLeft), KnTop + 13);
            break;
        default: break;
    }
}

void ParameterKIT::PaintKnob(QPainter& g) {
    // The frame, 0 to 64, is kept in KnobIndex, which the drag box uses for the x of its press
    // instead.
    KnobIndex = knobFrame();
    drawKnobFrame(g, KnobType, KnobIndex, KnLeft, kKnobTop);
}

void ParameterKIT::PaintSlidH(QPainter& g) {
    // DownB is 1 while the thumb is held and moves it one pixel further.
    drawSliderH(
        g, {KnLeft, KnTop, SliderZone, SliderColor, DownB, static_cast<double>(thumbOffset() + 1 + DownB)});
}

void ParameterKIT::PaintSlidV(QPainter& g) {
    drawSliderV(g, {KnLeft, KnTop, SliderZone, SliderColor, DownB, thumbOffset() + 1 + DownB});
}

void ParameterKIT::PaintLed(QPainter& g) {
    drawPicture(g, ledPicture(mValue == 0 ? 0 : 1), KnLeft, KnTop);
}

void ParameterKIT::FocusSet(QPainter& g) {
    InFocus = true;
    const int W = Width;
    const int H = Height;
    g.setPen(QColor(kFocusColour));
    g.drawLine(0, 0, W, 0);
    g.drawLine(0, 0, 0, H);
    g.drawLine(0, H - 1, W, H - 1);
    g.drawLine(W - 1, 0, W - 1, H);
}

void ParameterKIT::FocusOut() {
    InFocus = false;
    reDraw(false);
}

// ---- events

void ParameterKIT::showEvent(QShowEvent* event) {
    if (!opened_) Init();
    QWidget::showEvent(event);
}

void ParameterKIT::paintEvent(QPaintEvent* /*event*/) {
    // Qt can paint a widget that was never shown, for instance when rendering it into a picture.
    if (!opened_) Init();
    QPainter g(this);
    Repaint(g);
    if (InFocus) FocusSet(g);
}

void ParameterKIT::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    PressKind kind = PressKind::Plain;
    // Shift or Option is tested first, so a contextual click with either held counts as a move.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier)) {
        kind = PressKind::MoveModifier;
    } else if (Widgets::isContextualClick(*event)) {
        kind = PressKind::Contextual;
    }
    pressTaken_ = MouseDown(at.x(), at.y(), kind);
    // A press the control leaves goes on to the canvas, which moves the control or opens its menu.
    if (!pressTaken_) event->ignore();
}

void ParameterKIT::mouseMoveEvent(QMouseEvent* event) {
    if (!pressTaken_) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    MouseDrag(at.x(), at.y());
}

void ParameterKIT::mouseReleaseEvent(QMouseEvent* event) {
    // The flag is cleared before MouseUp runs, so whatever its events open finds no press in
    // progress.
    if (!std::exchange(pressTaken_, false)) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    MouseUp(at.x(), at.y());
}

// The value steps and the event is still passed on, so a parent that scrolls gets the wheel too.
void ParameterKIT::wheelEvent(QWheelEvent* event) {
    (void)MouseWheel(Widgets::controlWheelDelta(*event));  // the control never takes the wheel
    event->ignore();
}

void ParameterKIT::focusOutEvent(QFocusEvent* event) {
    FocusOut();
    QWidget::focusOutEvent(event);
}

}  // namespace TemplateKit
