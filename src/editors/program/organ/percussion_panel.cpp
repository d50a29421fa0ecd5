/*
 * Paints the percussion panel's skin in layers and puts a gate in front of the base canvas's mouse
 * and wheel handling. The gate asks PercussionWindowModel::EditsAllowed again for each press,
 * drag, release and wheel turn. pressed_ carries the answer given at the press, so a gesture
 * refused at its start stays refused even if the channel gets an organ-mode program midway.
 */
#include "editors/program/organ/percussion_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "editors/program/organ/percussion_window_model.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "widgets/panels/panel_skin.h"

namespace OrganPanels {

std::vector<SkinText> PercRowLabelTexts() {
    std::vector<SkinText> texts;
    const StSVirPRGCont* first = New_ProgramModule::organControl(kPercRowLabels.front().knob);
    if (!first) return texts;
    for (const PercRowLabel& row : kPercRowLabels) {
        if (const StSVirPRGCont* knob = New_ProgramModule::organControl(row.knob))
            texts.push_back({row.text, first->Left - kPercRowLabelLeft, knob->Top + kPercRowLabelBelow,
                             kPercRowLabelSize, false, kPercRowLabelColour});
    }
    return texts;
}

QHC_PercCon::QHC_PercCon(QWidget* parent)
    : OrganPanelCanvas(OrganPanel::Perc, kPercWidth, kPercHeight, kPercList, parent) {}

void QHC_PercCon::Punch() {
    Graphics_Module::PunchGroupSkin(Pic, 0, 2);
    AddGlass();  // the bare frame, before the texts
    drawSkinTexts(Pic, kPercCaptions);
    drawSkinTexts(Pic, PercRowLabelTexts());
    QPainter g(&Pic);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor::fromRgb(kKeyClickFrame.colour));
    g.setBrush(Qt::NoBrush);
    // drawRoundedRect takes radii while arc is the full corner width: 10 gives 5.
    const qreal radius = kKeyClickFrame.arc / 2.0;
    g.drawRoundedRect(QRectF(kKeyClickFrame.left, kKeyClickFrame.top, kKeyClickFrame.width, kKeyClickFrame.height),
                      radius, radius);
}

// A press made while the current channel holds no organ-mode program reaches no control, and its
// drag and release go nowhere either.
void QHC_PercCon::mousePressEvent(QMouseEvent* event) {
    pressed_ = PercussionWindowModel::EditsAllowed();
    if (!pressed_) return;
    OrganPanelCanvas::mousePressEvent(event);
}

void QHC_PercCon::mouseMoveEvent(QMouseEvent* event) {
    // A move with no button down goes on whatever the program is; only a drag needs an admitted
    // press.
    if (event->buttons() != Qt::NoButton && !(pressed_ && PercussionWindowModel::EditsAllowed())) return;
    OrganPanelCanvas::mouseMoveEvent(event);
}

void QHC_PercCon::mouseReleaseEvent(QMouseEvent* event) {
    const bool goesOn = pressed_ && PercussionWindowModel::EditsAllowed();
    // Cleared before the early return, so that a refused release does not leave the next drag
    // admitted.
    pressed_ = false;
    if (!goesOn) return;
    OrganPanelCanvas::mouseReleaseEvent(event);
}

void QHC_PercCon::wheelEvent(QWheelEvent* event) {
    if (!PercussionWindowModel::EditsAllowed()) {
        // Ignored, so that Qt offers the turn to the parent widget.
        event->ignore();
        return;
    }
    OrganPanelCanvas::wheelEvent(event);
}

}  // namespace OrganPanels
