/*
 * Paints the setup effect panels from stored values into a buffer that is made lazily.
 * ensureOpened is the common entry of full paints and single redraws, and the form decides between
 * composing over a skin and drawing straight onto the plain buffer.
 */
#include "editors/setup/effects/setup_eq_panel_canvas.h"

#include <QPainter>

#include "model/core/global_state.h"
#include "params/control/parameter_control.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/panels/drawn_panel_parts.h"
#include "widgets/panels/panel_skin.h"

namespace SetupEffectPanels {

using ProgramCommonPanels::controlOf;
using ProgramCommonPanels::PanelEntry;
using ProgramCommonPanels::setupEntry;

// The form is kept by reference, so it must outlive the panel; the namespace constants do.
SetupPanelCanvas::SetupPanelCanvas(const PanelForm& form, std::span<const int> numbers, QWidget* parent)
    : CommonPanelCanvas(parent), form_(form) {
    resize(form.width, form.height);
    model_.wheelAtLastMove = true;
    model_.wheelOverNothing = false;
    model_.setEntries(ProgramCommonPanels::entriesOf(numbers, setupEntry));
}

bool SetupPanelCanvas::ensureOpened() {
    if (!BUFF.isNull()) return false;
    makeBuffer(width(), height());
    gWidth = width();
    gHeight = height();
    if (form_.background == Background::Skin) {
        Pic = panelPicture(width(), height());
        Pic.fill(QColor::fromRgb(Global_Module::GetColor_EDIT()));
        // Punch is virtual and runs here rather than in the constructor, where a derived panel's
        // override could not yet be reached.
        Punch();
        AddGlass();
        QPainter bgh(&BUFF);
        bgh.drawImage(0, 0, Pic);
    }
    update();
    return true;
}

void SetupPanelCanvas::AddGlass() {
    for (const PanelEntry& e : model_.entries()) {
        StSVirPRGCont* d = controlOf(e);
        if (d && d->Visible) Global_Module::SetParamGlass(Pic, *d);
    }
}

void SetupPanelCanvas::paintBuffer() {
    ensureOpened();
    if (form_.background == Background::Skin) return composeBuffer(Pic);
    for (const PanelEntry& e : model_.entries()) {
        const StSVirPRGCont* d = controlOf(e);
        if (d && (d->Visible || form_.paintsHidden)) drawControl(e);
    }
}

void SetupPanelCanvas::Par_SetValueS(int n) {
    const StSVirPRGCont* d = controlOf(setupEntry(n));
    // ensureOpened stands last so that an ignored number makes no buffer. When it has just made
    // one, the paint it scheduled draws this control as well.
    if (!d || !listsNumber(n) || (form_.valueSkipsHidden && !d->Visible) || ensureOpened()) return;
    const QSize size = drawControl(setupEntry(n));
    if (!size.isEmpty()) reDrawRect(d->Left, d->Top, size.width(), size.height(), false);
}

}  // namespace SetupEffectPanels
