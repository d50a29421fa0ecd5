/*
 * Paints the drawbar panel's skin into Pic and switches its controls on and off. Punch builds the
 * skin from frames, captions and the dark field, taking most horizontal positions from the
 * controls' descriptors, so the skin follows the controls. ShowDrawbarsByMode reads the current
 * channel's mode and passes each drawbar to Par_SetVisibleK, which stores the state in the
 * descriptor before it draws or blanks the control.
 */
#include "editors/program/organ/drawbar_panel.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <array>

#include "model/core/global_state.h"
#include "model/objects/edit_state.h"
#include "model/parameters/organ_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "widgets/panels/panel_skin.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/window_colours.h"

namespace OrganPanels {

namespace {
constexpr std::uint32_t kFieldColour = 0x161616;  // under the drawbars
constexpr std::uint32_t kFootageColour = 0xB7B3C6;

// The strip spans x 190 to 209. The output frame ends at 190 and the drawbar frame starts at 195,
// so neither frame covers 191 to 194.
constexpr QRect kStrip{190, 0, 20, 280};
constexpr QRect kOutputFrame{0, 0, 191, 280};
constexpr QRect kDrawbarFrame{195, 0, 743, 280};
constexpr QPoint kOutputCaption{26, 21};
constexpr int kCaptionBaseline = 21;

// The dark field starts this far left of the first drawbar; its edge pieces run along it.
constexpr int kFieldLeftOfDrawbar = 26;
constexpr int kFieldTop = 22;
constexpr int kFieldWidth = 520;
constexpr int kFieldHeight = 176;
// Equals kFieldTop + kFieldHeight (22 + 176); change the three together.
constexpr int kFieldBottomEdge = 198;
constexpr int kEdgeStep = 40;
constexpr int kEdgePieces = 12;
// The repeated pieces start at offsets 0, 40 and so on to 440. This last one starts at 470, not
// 480, so it overlaps the regular grid by 10 pixels.
constexpr int kLastEdgeOffset = 470;
constexpr std::array<int, 4> kSideEdgeTops{24, 74, 120, 150};

constexpr int kFootageBaseline = 17;
constexpr int kDrawbarWidth = 40;

QFont arial(int size, bool bold, bool italic) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Without a descriptor the result is 0, so the skin is still painted, only placed from the panel's
// left edge.
int leftOf(int organParameter) {
    const StSVirPRGCont* d = New_ProgramModule::organControl(organParameter);
    return d ? d->Left : 0;
}

void drawFrame(QPainter& g, const QRect& place, qreal scale) {
    QImage frame = Skin::Painters::blank(place.width(), place.height(), scale);
    Graphics_Module::PunchGroupSkin(frame, 0, 0);
    g.drawImage(place.topLeft(), frame);
}

void drawPiece(QPainter& g, const char* name, int x, int y, qreal scale) {
    g.drawImage(x, y, Skin::picture(name, scale));
}

// The fill comes first because it would cover the edge pieces. The pieces on the right start at x0
// + 520, the first column past the field.
void drawField(QPainter& g, qreal scale) {
    const int x0 = leftOf(organ_parameters::kFirstDrawbar) - kFieldLeftOfDrawbar;
    g.fillRect(x0, kFieldTop, kFieldWidth, kFieldHeight, QColor::fromRgb(kFieldColour));
    for (int i = 0; i < kEdgePieces; ++i) {
        drawPiece(g, "MVPanelB", x0 + kEdgeStep * i, kFieldTop, scale);
        drawPiece(g, "MVPanelT", x0 + kEdgeStep * i, kFieldBottomEdge, scale);
    }
    drawPiece(g, "MVPanelB", x0 + kLastEdgeOffset, kFieldTop, scale);
    drawPiece(g, "MVPanelT", x0 + kLastEdgeOffset, kFieldBottomEdge, scale);
    for (const int y : kSideEdgeTops) {
        drawPiece(g, "MVPanelR", x0, y, scale);
        drawPiece(g, "MVPanelL", x0 + kFieldWidth, y, scale);
    }
}

void drawCaptions(QPainter& g) {
    g.setFont(arial(12, true, false));
    g.setPen(QColor::fromRgb(Global_Module::GetGrpCaptionColor()));
    g.drawText(kOutputCaption, QStringLiteral("OUTPUT"));
    g.drawText(QPoint(leftOf(organ_parameters::kSteps), kCaptionBaseline), QStringLiteral("DRAWBARS"));

    const QFont footage = arial(10, true, true);
    // Measured with the same font that draws the footages, or they would be off centre. A drawbar
    // at 100 with a text 16 wide gives 100 + (40 - 16) / 2 = 112.
    const QFontMetrics metrics(footage);
    g.setFont(footage);
    g.setPen(QColor::fromRgb(kFootageColour));
    for (int n = organ_parameters::kFirstDrawbar; n <= organ_parameters::kLastDrawbar; ++n) {
        const QString text = QString::fromLatin1(organ_parameters::drawbarFootage(n));
        const int x = leftOf(n) + (kDrawbarWidth - metrics.horizontalAdvance(text)) / 2;
        g.drawText(QPoint(x, kFootageBaseline), text);
    }
}

}  // namespace

QHC_DrawBarCon::QHC_DrawBarCon(QWidget* parent)
    : OrganPanelCanvas(OrganPanel::DrawBar, kDrawBarPanelWidth, kDrawBarPanelHeight, kDrawBarList, parent) {}

// The strip goes down first because both frames overlap it. The scale is taken from Pic, so the
// pictures and frames are made for the resolution they are drawn into.
void QHC_DrawBarCon::Punch() {
    const qreal scale = Pic.devicePixelRatio();
    QPainter g(&Pic);
    g.fillRect(kStrip, QColor::fromRgb(WindowColours::kEditorBackground));
    drawFrame(g, kDrawbarFrame, scale);
    drawFrame(g, kOutputFrame, scale);
    drawCaptions(g);
    drawField(g, scale);
}

void QHC_DrawBarCon::Par_SetVisibleK(int n, bool visible) {
    const PanelEntry entry = ProgramCommonPanels::organEntry(n);
    StSVirPRGCont* d = ProgramCommonPanels::controlOf(entry);
    // A control that is missing or not on this panel's list is left alone, its Visible flag
    // included.
    if (!d || !lists(entry)) return;
    // Set before ensureOpened, so whatever that call does already finds the new state. If it
    // returns true, nothing more is drawn here.
    d->Visible = visible;
    if (ensureOpened()) return;
    drawOrBlank(entry, visible, Pic);
}

void QHC_DrawBarCon::ShowDrawbarsByMode() {
    // A negative channel turns into a huge unsigned number, fails the size test below and counts
    // as not live, so the drawbars are shown.
    const auto channel = static_cast<std::size_t>(editState().CUR_CHANNEL);
    const auto& values = parameterState().PRG_QH7;
    const bool live = channel < values.size() && values[channel][organ_parameters::kMode] == 1;
    for (int n = organ_parameters::kFirstDrawbar; n <= organ_parameters::kLastDrawbar; ++n) Par_SetVisibleK(n, !live);
}

}  // namespace OrganPanels
