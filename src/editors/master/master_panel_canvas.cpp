/*
 * Builds a panel's picture in layers and keeps it current. Initialize sizes the buffer and, for a
 * skinned form, has Punch make the background; paintBuffer composes the two, and Par_SetValueM
 * refreshes one control between full paints. A derived constructor must call Initialize before the
 * panel is painted.
 */
#include "editors/master/master_panel_canvas.h"

#include <QPainter>

#include "model/core/global_state.h"
#include "params/control/parameter_control.h"
#include "widgets/panels/drawn_panel_parts.h"
#include "widgets/panels/panel_skin.h"

namespace MasterPanels {

using ProgramCommonPanels::controlOf;
using ProgramCommonPanels::masterEntry;

namespace {

void paintSkin(QImage& picture, SkinChoice skin) {
    switch (skin) {
        case SkinChoice::Group: Graphics_Module::PunchGroupSkin(picture, 0, 2); break;
        case SkinChoice::Frame: Graphics_Module::PunchSkin_PB(picture); break;
        case SkinChoice::LeftPart: Graphics_Module::PunchSkinPBL(picture); break;
        case SkinChoice::RightPart: Graphics_Module::PunchSkinPBR(picture); break;
        case SkinChoice::None: break;
    }
}

}  // namespace

// Initialize is not called here: it reaches the virtual captions(), which during this constructor
// would still give the empty base list. The form is kept by reference, so it must outlive the
// panel.
MasterPanelCanvas::MasterPanelCanvas(const PanelForm& form, std::span<const int> numbers, QWidget* parent)
    : CommonPanelCanvas(parent), form_(form) {
    setFixedSize(form.width, form.height);
    model_.wheelAtLastMove = true;
    model_.wheelOverNothing = false;
    model_.setEntries(ProgramCommonPanels::entriesOf(numbers, masterEntry));
}

void MasterPanelCanvas::Initialize() {
    makeBuffer(width(), height());
    gWidth = width();
    gHeight = height();
    // A plain panel leaves Pic null; paintBuffer tests the same field and so does not compose it.
    if (form_.background != Background::Skin) return;
    Punch(width(), height());
    QPainter bgh(&BUFF);
    bgh.drawImage(0, 0, Pic);
}

void MasterPanelCanvas::Punch(int w, int h) {
    Pic = panelPicture(w, h);
    Pic.fill(QColor::fromRgb(Global_Module::GetColor_EDIT()));  // what shows where no skin is painted
    paintSkin(Pic, skinFor(style, kolor));
    ProgramCommonPanels::drawCaptions(Pic, captions());
}

void MasterPanelCanvas::paintBuffer() {
    if (form_.background == Background::Skin) return composeBuffer(Pic);
    drawVisibleControls();
}

void MasterPanelCanvas::Par_SetValueM(int n) {
    const StSVirPRGCont* d = controlOf(masterEntry(n));
    if (!d) return;
    // An empty size means there is no rectangle to repaint.
    const QSize size = drawControl(masterEntry(n));
    if (!size.isEmpty()) reDrawRect(d->Left, d->Top, size.width(), size.height(), false);
}

}  // namespace MasterPanels
