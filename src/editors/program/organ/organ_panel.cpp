/*
 * Keeps a panel's skin picture and drawing buffer and redraws single controls in them when a value
 * changes. ensureOpened makes both whenever size or scale no longer match; a full paint then
 * composes all controls over the skin, while the Par_SetValue methods go through redrawEntry and
 * touch one control's rectangle.
 */
#include "editors/program/organ/organ_panel.h"

#include <QPainter>

#include "model/core/global_state.h"
#include "params/control/parameter_control.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/skin/skin.h"

namespace OrganPanels {

using ProgramCommonPanels::controlOf;

OrganPanelCanvas::OrganPanelCanvas(OrganPanel panel, int width, int height, std::span<const int> numbers,
                                   QWidget* parent)
    : CommonPanelCanvas(parent), panel_(panel) {
    resize(width, height);
    const OrganPanelForm& f = form();
    model_.hitsHidden = f.hitsHidden;
    model_.wheelAtLastMove = true;
    model_.wheelOverNothing = f.wheelOverNothing;
    model_.setEntries(organEntries(panel, numbers));
}

bool OrganPanelCanvas::ensureOpened() {
    // The scale is compared too, so moving to a screen with another pixel ratio makes a new skin.
    if (!Pic.isNull() && Skin::naturalSize(Pic) == size() && Pic.devicePixelRatio() == devicePixelRatioF())
        return false;
    Pic = panelPicture(width(), height());
    Pic.fill(QColor::fromRgb(Global_Module::GetColor_EDIT()));
    Punch();
    // Follows Punch because each control's background is taken from the finished skin.
    AddGlass();
    makeBuffer(width(), height());
    gWidth = width();
    gHeight = height();
    {
        QPainter bgh(&BUFF);
        bgh.drawImage(0, 0, Pic);
    }
    update();
    return true;
}

void OrganPanelCanvas::AddGlass() {
    if (form().glass == GlassRule::None) return;
    for (const PanelEntry& e : model_.entries()) {
        StSVirPRGCont* d = controlOf(e);
        if (!d) continue;
        if (form().glass == GlassRule::VisibleOnly && !d->Visible) continue;
        Global_Module::SetParamGlass(Pic, *d);
    }
}

void OrganPanelCanvas::paintBuffer() {
    ensureOpened();
    composeBuffer(Pic);
}

void OrganPanelCanvas::redrawEntry(PanelEntry entry, HiddenRedraw hidden) {
    const StSVirPRGCont* d = controlOf(entry);
    // If ensureOpened has just made a new buffer it holds only skin, and the full paint it
    // requested will draw this control anyway.
    if (!d || !lists(entry) || ensureOpened()) return;
    if (d->Visible || hidden == HiddenRedraw::Draw) {
        const QSize size = drawControl(entry);
        if (!size.isEmpty()) reDrawRect(d->Left, d->Top, size.width(), size.height(), false);
        return;
    }
    if (hidden == HiddenRedraw::Skip) return;
    const QRect area(d->Left, d->Top, d->width, d->Height);
    {
        QPainter bgh(&BUFF);
        // Replaces the old pixels instead of blending, so nothing of the hidden control remains.
        bgh.setCompositionMode(QPainter::CompositionMode_Source);
        const qreal scale = Pic.devicePixelRatio();
        // The source rectangle counts picture pixels: at scale 2 a control at (10, 20) sized 30 by
        // 40 is restored from (20, 40), 60 by 80.
        bgh.drawImage(QRectF(area), Pic, QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale));
    }
    reDrawRect(area.x(), area.y(), area.width(), area.height(), false);
}

void OrganPanelCanvas::Par_SetValueK(int n) { redrawEntry(ProgramCommonPanels::organEntry(n), form().organRedraw); }
void OrganPanelCanvas::Par_SetValueL(int n) { redrawEntry(ProgramCommonPanels::layerEntry(n), HiddenRedraw::Draw); }
void OrganPanelCanvas::Par_SetValueC(int n) { redrawEntry(ProgramCommonPanels::commonEntry(n), HiddenRedraw::Draw); }

}  // namespace OrganPanels
