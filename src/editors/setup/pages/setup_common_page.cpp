/*
 * Keeps the common page's picture and visibility in step with zone row 0. Refreshes and announced
 * edits share one path: Par_SetValueS redraws a value, while the page model's rules read stored
 * values through storedValue and return Shown entries, which applyShown hands to Par_SetVisibleS.
 * That writes the Visible flags of the control descriptors, so the last rule applied decides what
 * is shown. PaintBack supplies the background, including the ribbon picture.
 */
#include "editors/setup/pages/setup_common_page.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "model/core/global_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "widgets/skin/skin_painters.h"

namespace SetupEditor {

namespace cp = SetupCommonPage;
using ProgramCommonPanels::controlOf;
using ProgramCommonPanels::setupEntry;

namespace {

int storedValue(int zone, int control) { return New_SetupModule::SetupValue(zone, control); }

void drawText(QPainter& g, const cp::Text& t) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(t.size);
    font.setBold(true);
    g.setFont(font);
    g.drawText(t.x, t.baseline, QString::fromLatin1(t.text));
}

}  // namespace

QImage RibbonPic(qreal devicePixelRatio) {
    QImage pic = Skin::Painters::blank(cp::kRibbonWidth, cp::kRibbonHeight, devicePixelRatio);
    QPainter g(&pic);
    g.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets centre the one-pixel outline on whole pixels: the strip runs from 0.5
    // to 379.5 across and 4.5 to 19.5 down. Each third is about 126.3 wide, which puts the
    // dividers near x 126.8 and 253.2.
    const QRectF strip(0.5, 4.5, cp::kRibbonWidth - 1, cp::kRibbonHeight - 9);
    g.setPen(QColor(0x6A7080));
    g.setBrush(QColor(0x23262E));
    g.drawRoundedRect(strip, 6, 6);
    const qreal third = strip.width() / 3;
    g.setPen(QColor(0x4A4E60));
    for (int i = 1; i < 3; ++i) g.drawLine(QPointF(strip.left() + third * i, strip.top() + 2), QPointF(strip.left() + third * i, strip.bottom() - 2));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    g.setFont(font);
    g.setPen(QColor(0x9098A8));
    for (int i = 0; i < 3; ++i) {
        g.drawText(QRectF(strip.left() + third * i, strip.top(), third, strip.height()), Qt::AlignCenter,
                   QStringLiteral("Section %1").arg(i + 1));
    }
    return pic;
}

SetupCommonCon::SetupCommonCon(QWidget* parent) : SetupPageFrame(SetupPages::kCommonForm, parent) {
    Initilize(cp::kCommonList);
    baseEdits_ = changeHub().subscribe({Subject::SetupInEditBaseValue}, [this](const Change& c) {
        // The announcement carries a base number, not a control number; one that maps to no listed
        // control is dropped without a redraw.
        if (const std::optional<int> n = cp::ControlOfBaseEdit(c.parameter)) STP_Update(*n);
    });
}

SetupCommonCon::~SetupCommonCon() = default;

void SetupCommonCon::PaintBack(QPainter& g) {
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Qt::NoBrush);
    g.setPen(QColor(QRgb(cp::kFrameColour)));
    const auto frame = [&g](const cp::Frame& f) {
        // drawRoundedRect takes corner radii, while kFrameArc is used as a diameter, hence the
        // halving.
        g.drawRoundedRect(QRectF(f.left + 0.5, f.top + 0.5, f.width, f.height), cp::kFrameArc / 2.0, cp::kFrameArc / 2.0);
    };
    frame(cp::kFrames[0]);
    frame(cp::kFrames[1]);
    g.setPen(QColor(QRgb(Global_Module::GetGrpCaptionColor())));
    for (const cp::Text& t : cp::kHeadings) drawText(g, t);
    g.setPen(QColor(QRgb(cp::kFrameColour)));
    frame(cp::kFrames[2]);
    g.setPen(QColor(QRgb(cp::kColumnColour)));
    drawText(g, cp::kColumnHeading);
    g.drawImage(cp::kRibbonLeft, cp::kRibbonTop, RibbonPic(g.device()->devicePixelRatioF()));
}

// The flag is stored before the buffer is tested, so a rule applied while BUFF is still null is
// not lost, only its drawing is skipped. Numbers the page does not list leave their descriptor
// untouched.
void SetupCommonCon::Par_SetVisibleS(int n, bool visible) {
    if (!model_.lists(setupEntry(n))) return;
    StSVirPRGCont* d = controlOf(setupEntry(n));
    if (d == nullptr) return;
    d->Visible = visible;
    if (BUFF.isNull()) return;
    drawOrBlank(setupEntry(n), visible, QImage());
}

void SetupCommonCon::applyShown(const std::vector<cp::Shown>& rules) {
    for (const cp::Shown& s : rules) Par_SetVisibleS(s.control, s.visible);
}

// The section count comes first in kRibbonRefresh, and the rules run after the ribbon values so
// that sections 2 and 3 end up blanked when the stored count is 0.
void SetupCommonCon::UpdateCM() {
    for (const int n : cp::kRibbonRefresh) Par_SetValueS(n);
    applyShown(cp::AfterRefresh(XUR_Zone(), &storedValue));
    for (const int n : cp::kCommonRefresh) Par_SetValueS(n);
}

void SetupCommonCon::DisplayTEMPO() {
    Par_SetValueS(cp::kClockSource);
    // Visibility is settled before the tempo values are refreshed, so Par_SetValueS meets flags
    // that already match the clock source.
    applyShown(cp::AfterTempo(XUR_Zone(), &storedValue));
    for (const int n : cp::kTempoRefresh) Par_SetValueS(n);
}

void SetupCommonCon::STP_Update(int n) {
    Par_SetValueS(n);
    applyShown(cp::AfterChange(n, XUR_Zone(), &storedValue));
}

void SetupCommonCon::Update(int /*argument*/) {
    UpdateCM();
    DisplayTEMPO();
}

}  // namespace SetupEditor
