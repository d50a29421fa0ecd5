#include "editors/setup/effects/setup_eq_panel_canvas.h"

#include <QFont>
#include <QPainter>

#include "model/global_state.h"
#include "params/control/parameter_control.h"
#include "widgets/panel_painting.h"
#include "widgets/panel_skin.h"

namespace SetupEffectPanels {

using ProgramCommonPanels::controlOf;
using ProgramCommonPanels::PanelEntry;
using ProgramCommonPanels::setupEntry;

namespace {

std::vector<PanelEntry> setupEntries(std::span<const int> numbers) {
    std::vector<PanelEntry> entries;
    entries.reserve(numbers.size());
    for (const int n : numbers) entries.push_back(setupEntry(n));
    return entries;
}

}  // namespace

SetupPanelCanvas::SetupPanelCanvas(const PanelForm& form, std::span<const int> numbers, QWidget* parent)
    : CommonPanelCanvas(parent), form_(form) {
    resize(form.width, form.height);
    model_.wheelAtLastMove = true;
    model_.wheelOverNothing = false;
    model_.setEntries(setupEntries(numbers));
}

bool SetupPanelCanvas::ensureOpened() {
    if (!BUFF.isNull()) return false;
    makeBuffer(width(), height());
    gWidth = width();
    gHeight = height();
    if (form_.background == Background::Skin) {
        Pic = panelPicture(width(), height());
        Pic.fill(QColor::fromRgb(Global_Module::GetColor_EDIT()));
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
    if (!d || !listsNumber(n) || (form_.valueSkipsHidden && !d->Visible) || ensureOpened()) return;
    const QSize size = drawControl(setupEntry(n));
    if (!size.isEmpty()) reDrawRect(d->Left, d->Top, size.width(), size.height(), false);
}

void drawCaptions(QImage& picture, std::span<const Caption> captions) {
    if (picture.isNull()) return;
    QPainter g(&picture);
    g.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kCaptionSize);
    font.setBold(true);
    g.setFont(font);
    for (const Caption& c : captions) {
        g.setPen(QColor::fromRgb(c.title ? Global_Module::GetGrpCaptionColor() : kSectionCaptionColour));
        g.drawText(c.x, kCaptionBaseLine, QString::fromLatin1(c.text));
    }
}

}  // namespace SetupEffectPanels
