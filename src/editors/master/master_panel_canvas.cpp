#include "editors/master/master_panel_canvas.h"

#include <QFont>
#include <QPainter>

#include "model/global_state.h"
#include "params/control/parameter_control.h"
#include "widgets/panel_skin.h"

namespace MasterPanels {

using ProgramCommonPanels::controlOf;
using ProgramCommonPanels::masterEntry;
using ProgramCommonPanels::PanelEntry;

namespace {

std::vector<PanelEntry> masterEntries(std::span<const int> numbers) {
    std::vector<PanelEntry> entries;
    entries.reserve(numbers.size());
    for (const int n : numbers) entries.push_back(masterEntry(n));
    return entries;
}

void paintSkin(QImage& picture, SkinChoice skin) {
    switch (skin) {
        case SkinChoice::Group: Graphics_Module::PunchGroupSkin(picture, 0, 2); break;
        case SkinChoice::Frame: Graphics_Module::PunchSkin_PB(picture); break;
        case SkinChoice::LeftPart: Graphics_Module::PunchSkinPBL(picture); break;
        case SkinChoice::RightPart: Graphics_Module::PunchSkinPBR(picture); break;
        case SkinChoice::None: break;
    }
}

void drawCaptions(QImage& picture, std::span<const Caption> captions) {
    QPainter g(&picture);
    g.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kCaptionSize);
    font.setBold(true);
    g.setFont(font);
    for (const Caption& c : captions) {
        g.setPen(QColor::fromRgb(c.title ? Global_Module::GetGrpCaptionColor() : kSectionCaptionColour));
        g.drawText(c.x, c.y, QString::fromLatin1(c.text));
    }
}

}  // namespace

MasterPanelCanvas::MasterPanelCanvas(const PanelForm& form, std::span<const int> numbers, QWidget* parent)
    : CommonPanelCanvas(parent), form_(form) {
    setFixedSize(form.width, form.height);
    model_.wheelAtLastMove = true;
    model_.wheelOverNothing = false;
    model_.setEntries(masterEntries(numbers));
}

void MasterPanelCanvas::Initialize() {
    makeBuffer(width(), height());
    gWidth = width();
    gHeight = height();
    if (form_.background != Background::Skin) return;
    Punch(width(), height());
    QPainter bgh(&BUFF);
    bgh.drawImage(0, 0, Pic);
}

void MasterPanelCanvas::Punch(int w, int h) {
    Pic = panelPicture(w, h);
    Pic.fill(QColor::fromRgb(Global_Module::GetColor_EDIT()));  // what shows where no skin is painted
    paintSkin(Pic, skinFor(style, kolor));
    drawCaptions(Pic, captions());
}

void MasterPanelCanvas::paintBuffer() {
    if (form_.background == Background::Skin) return composeBuffer(Pic);
    drawVisibleControls();
}

void MasterPanelCanvas::Par_SetValueM(int n) {
    const StSVirPRGCont* d = controlOf(masterEntry(n));
    if (!d) return;
    const QSize size = drawControl(masterEntry(n));
    if (!size.isEmpty()) reDrawRect(d->Left, d->Top, size.width(), size.height(), false);
}

}  // namespace MasterPanels
