/*
 * Holds a control's value, range and label, works out where its parts go, and paints the
 * value-field kind. Init lays out the parts by CntType and runs at the latest on the first paint.
 * Values come in through SetValue, which is silent, or through the wheel, a menu or setValueQ,
 * which report to the host by ValueChanged. Mouse events pass through the Event_ methods, whose
 * result decides whether the release is handled too.
 */
#include "widgets/controls/bevelled_value_control.h"

#include <QFont>
#include <QPainter>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/program/layer_zone_popups.h"
#include "params/control/control_arithmetic.h"
#include "params/control/control_model.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/controls/value_box_bevel.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/skin/widget_state.h"

namespace Widgets {

namespace {

constexpr int kCaptionStrip = 14;  // rows above the value box of a caption-above control
constexpr int kSmallBox = 14;      // height of the value box of the slider, knob and drag kinds

QFont valueFont(bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(11);
    font.setBold(bold);
    return font;
}

// Length in UTF-8 bytes, not characters: an accented letter such as é counts as two. Init uses it
// to estimate the caption's width at 5 or 5.5 pixels a byte.
int captionBytes(const QString& caption) {
    return static_cast<int>(caption.toUtf8().size());
}

}  // namespace

JustCont::JustCont(QWidget* parent) : QWidget(parent) {}

void JustCont::setValue(int v) {
    mValue = v;
    SetValue(v);
}

void JustCont::setValueQ(int v) {
    setValue(v);
    // Reports mValue rather than v, because SetValue may have lowered it: with a range of 0 to
    // 127, 200 is reported as 127.
    if (ValueChanged) ValueChanged(*this, mValue);
}

// Layers and zones are counted from 0 inside and from 1 on screen, so value 0 reads "Layer 1". Any
// other CommandType keeps the text the host gave through ValueLab.
QString JustCont::labelOf(int v) const {
    switch (CommandType) {
        case 0: return QString::number(v);
        case 1: return QStringLiteral("Layer ") + QString::number(v + 1);
        case 2: return QStringLiteral("Zone ") + QString::number(v + 1);
        default: return ValueLabel;
    }
}

QImage JustCont::plainBox(const QImage& fill) const {
    // A width of at least 1 keeps the picture from being empty, so the painter below has something
    // to paint on.
    QImage box = Skin::Painters::blank(ValueLabWidth > 0 ? ValueLabWidth : 1, kSmallBox, Skin::screenScale());
    box.fill(Qt::black);
    if (!fill.isNull()) {
        QPainter p(&box);
        p.drawImage(QPointF(0, 0), fill);
    }
    return box;
}

void JustCont::Init() {
    opened_ = true;
    LayParCntColor = QColor(0xE8E8E8);
    LayParLabColor = QColor(0xBBF3FD);
    LayParCaptionColor = QColor(0xCBCBCB);
    LayParCntFontSize = 11;
    // Forgets the value last labelled, so that the next SetValue builds the label again instead of
    // taking the value as unchanged.
    nValue = -999;
    const int w = width();
    const int n = captionBytes(Caption);
    switch (CntType) {
        case ValueField: {
            DrawBevel(ValueLabWidth, 18);
            if (!LabP.isNull()) {
                QPainter p(&LabP);
                const QImage& arrow = Skin::picture("SmallArr", LabP.devicePixelRatio());
                p.drawImage(QPointF(Skin::naturalSize(LabP).width() - 14, 5), arrow);
            }
            // The text width is estimated, not measured: with w = 100 and 6 bytes, 100 - 33 = 67,
            // halved as an integer to 33.
            CapLeft = truncToInt(w - 5.5 * n) / 2;
            break;
        }
        case Led: {
            SetMinMax(Min, Max);
            // The LED pictures must exist before the width of one is read below.
            Visual_Par_Module::EnsureLEDs();
            const int ledWidth = Skin::naturalSize(widgetState().LedRd[0]).width();
            if (Align == 0) {
                KnTop = 15;
                KnLeft = w / 2;
                // Centres the caption on a middle shifted by half an LED: w = 40, an LED 14 wide
                // and 4 bytes give 27 - 11 = 16.
                CapLeft = truncToInt((w + ledWidth) / 2.0 - truncToInt(5.5 * n) / 2);
            } else if (Align == 1) {
                KnTop = 4;
                KnLeft = w - ledWidth;
            }
            break;
        }
        case HorizontalSlider: {
            SetMinMax(Min, Max);
            if (HasBevel) {
                DrawBevel(ValueLabWidth, kSmallBox);
            } else {
                const auto& backs = widgetState().ContrLabSurf;
                // An index without a background picture leaves the box plain black.
                const bool known = BackValue >= 0 && BackValue < static_cast<int>(backs.size());
                LabP = plainBox(known ? backs[static_cast<size_t>(BackValue)] : QImage());
            }
            // Laid out from the right edge: with w = 200, SliderSize 100 and ValueLabWidth 30, the
            // slider starts at 100 and the value box at 66, leaving a gap of 4.
            KnLeft = w - SliderSize;
            CapLeft = KnLeft - ValueLabWidth - 4;
            KnTop = Align == 0 ? 13 : 0;
            break;
        }
        case Knob:
            SetMinMax(Min, Max);
            if (HasBevel) DrawBevel(ValueLabWidth, kSmallBox);
            KnLeft = (w - 50) / 2;
            CapLeft = (w - 5 * n) / 2;
            break;
        case VerticalSlider:
            SetMinMax(Min, Max);
            KnTop = 14;
            KnLeft = (w - 19) / 2;
            // KnTop is part of the geometry SetMinMax works from, so the scale is computed again
            // now that it is 14.
            SetMinMax(Min, Max);
            CapLeft = (w - 5 * n) / 2;
            if (HasBevel) DrawBevel(ValueLabWidth, kSmallBox);
            break;
        case DragField:
            if (HasBevel) DrawBevel(ValueLabWidth, kSmallBox);
            else LabP = plainBox(QImage());
            CapLeft = truncToInt(w - 5.5 * n) / 2;
            // An Align other than 0 or 1 leaves the position as the host set it.
            KnLeft = Align == 0 ? 0 : Align == 1 ? w - ValueLabWidth : KnLeft;
            KnTop = Align == 0 ? 13 : Align == 1 ? 0 : KnTop;
            break;
        default:
            break;
    }
}

// The scale follows from the control's size, KnTop, SliderSize and ValueLabWidth at the time of
// the call; after a change to one of these it has to be called again.
void JustCont::SetMinMax(int min, int max) {
    const ControlModel::Geometry geometry{width(), height(), KnTop, SliderSize, ValueLabWidth};
    ControlModel::setScale({Min, Max, Range, Offset, SliderZone},
                           ControlModel::scaleOf(ControlModel::shapeOf(CntType), min, max, geometry));
}

void JustCont::SetValue(int v) {
    // The clamp is skipped while Max lies below Min, as no upper limit makes sense then.
    if (v > Max && Max >= Min) v = Max;
    mValue = v;
    // A value below Min has already been stored, but the label and the picture stay as they were.
    if (v < Min || v == nValue) return;
    nValue = v;
    ValueLabel = labelOf(v);
    reDraw(false);
}

void JustCont::Increment(int step) {
    const std::optional<std::int64_t> next = ControlModel::stepped(mValue, step, Min, Max);
    if (!next) return;
    const int t = static_cast<int>(*next);
    // Stored before the event, so a handler that reads mValue finds the new value. When stepped
    // gives nothing, neither the event nor a repaint follows.
    mValue = t;
    if (ValueChanged) ValueChanged(*this, t);
    reDraw(false);
}

// Only proposes the value: mValue and the label stay unchanged unless the handler sets them.
void JustCont::PutValue(int v) {
    if (ControlModel::accepts(v, Min, Max) && ValueChanged) ValueChanged(*this, v);
}

void JustCont::ValueLab(const QString& text) {
    ValueLabel = text;
    reDraw(false);
}

void JustCont::SetCaption(const QString& text) {
    Caption = text;
    if (CommandType >= 0 && CommandType <= 2) ValueLab(labelOf(mValue));
    reDraw(false);
}

void JustCont::DrawBevel(int width, int height) {
    LabP = Visual_Par_Module::DrawBevelGlobal(width, height);
}

void JustCont::SetMenus(int /*dx*/, int /*dy*/) {
    // The platform's pop-up opens at the pointer, next to the value box the press was on.
    std::optional<int> choice;
    EditState& state = editState();
    if (CommandType == 1) {
        const int channel = state.CUR_CHANNEL;
        // The channel is checked against the array first, and its entry for being set, before the
        // entry is used for the layer count.
        const bool known = channel >= 0 && channel < Program_Banks_Module::kEditChannels &&
                           state.ZR5EDIT[static_cast<size_t>(channel)];
        if (!known) return;
        choice = Program_Banks_Module::PopProgramLayers(state.ZR5EDIT[static_cast<size_t>(channel)]->ProgramLayerNo);
    } else if (CommandType == 2) {
        choice = Program_Banks_Module::PopSetupZones(state.ZR5SET.NoOfZones);
    }
    // Empty when no choice was made or when CommandType is neither 1 nor 2, and then nothing is
    // reported.
    if (choice) PutValue(*choice);
}

int JustCont::GetValueV(int y) const {
    return ControlArithmetic::sliderValueV(y, Max, Range);
}

void JustCont::reDraw(bool /*eraseBackground*/) {
    update();
}

// Returns true only for a press on the box of a drag field, the one case in which the release
// matters. Value fields do all their work on the press and return false.
bool JustCont::Event_MouseDown(int x, int y, bool contextual) {
    if (contextual) {
        if (Right_Click) Right_Click(*this);
        return false;
    }
    Cur_X = x;
    Cur_Y = y;
    if (CntType == DragField) {
        // The box lies below the caption with Align 0 and at the right end with Align 1; a press
        // elsewhere starts no drag.
        if ((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)) {
            // For a drag field BackValue holds the value at the start of the drag, not a
            // background index as in the horizontal slider.
            BackValue = mValue;
            KnobIndex = x;
            return true;
        }
        return false;
    }
    if (CntType != ValueField) return false;
    const int boxWidth = Skin::naturalSize(LabP).width();
    if (Align == 0 && y < kCaptionStrip) return false;
    if (Align == 1 && x < width() - boxWidth) return false;
    // A host whose ShowMenu returns true has dealt with the press, and the built-in menus stay
    // closed.
    if (ShowMenu && ShowMenu(*this)) return false;
    if (Align == 0) SetMenus(-x, Skin::naturalSize(LabP).height() - y + kCaptionStrip);
    else if (Align == 1) SetMenus(width() - x - boxWidth, Skin::naturalSize(LabP).height() - y);
    return false;
}

void JustCont::Event_MouseUp(int x, int y) {
    DownB = 0;
    if (CntType != DragField) return;
    // A release on the very pixel of the press is a click and raises Pop_Cnt; a release on any
    // other pixel ends a drag and hands over the value reached.
    if (x == Cur_X && y == Cur_Y) {
        if (Pop_Cnt) Pop_Cnt(*this);
    } else if (Mouse_UP) {
        Mouse_UP(*this, mValue);
    }
}

void JustCont::Event_MouseWheel(int deltaY) {
    // An Index of -1 shuts the wheel off for this control.
    if (Index == -1) return;
    const int step = wheelStep(deltaY);
    if (step != 0) Increment(step);
}

void JustCont::Repaint(QPainter& g) {
    if (CntType != ValueField) return;
    // Built from mValue at each paint, because Increment changes the value without renewing
    // ValueLabel.
    const QString text = CommandType >= 0 && CommandType <= 2 ? labelOf(mValue) : ValueLabel;
    if (CommandType >= 0 && CommandType <= 2) ValueLabel = text;
    g.setPen(LayParLabColor);
    if (Align == 0) {
        g.drawImage(QPointF(0, kCaptionStrip), LabP);
        g.setFont(valueFont(false));
        g.drawText(QPoint(5, 27), text);
    } else if (Align == 1) {
        // The box sits flush right: a control 120 wide with a box of 50 puts it at 70 and its text
        // at 75.
        const int left = width() - Skin::naturalSize(LabP).width();
        g.drawImage(QPointF(left, 0), LabP);
        g.setFont(valueFont(Index < 2));
        g.drawText(QPoint(left + 5, 13), text);
    }
    g.setPen(LayParCaptionColor);
    g.setFont(valueFont(false));
    if (Align == 0) g.drawText(QPoint(CapLeft, 8), Caption);
    else if (Align == 1) g.drawText(QPoint(0, 13), Caption);
}

void JustCont::paintEvent(QPaintEvent* /*event*/) {
    // Waiting for the first paint lets Init use the size and properties the host has set by then.
    if (!opened_) Init();
    QPainter g(this);
    Repaint(g);
}

void JustCont::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    pressTaken_ = Event_MouseDown(at.x(), at.y(), isContextualClick(*event));
}

void JustCont::mouseReleaseEvent(QMouseEvent* event) {
    // A press that opened a menu or was a contextual click must not end as a drag or raise
    // Pop_Cnt.
    if (!pressTaken_) return;
    pressTaken_ = false;
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}

void JustCont::wheelEvent(QWheelEvent* event) {
    Event_MouseWheel(controlWheelDelta(*event));
    // Ignored even after a step, so Qt passes the wheel event on to the parent as well.
    event->ignore();
}

}  // namespace Widgets
