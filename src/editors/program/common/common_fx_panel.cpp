/*
 * Draws the panel in one of two looks, chosen by SK_ON. Initialize makes the buffer and, for the
 * skinned look, has Punch build Pic once; each paint then copies Pic into the buffer and draws the
 * controls over it. The plain look writes its captions straight into the buffer.
 */
#include "editors/program/common/common_fx_panel.h"

#include <QFont>
#include <QPainter>

#include "widgets/panels/panel_skin.h"

namespace {

struct Caption {
    const char* text;
    int x;
};

constexpr Caption kCaptions[] = {{"Insert FX", 40}, {"Aux 1 FX", 308}, {"Aux 2 FX", 580}};
constexpr QRgb kPlainCaptionColour = 0xD3D3D3;
constexpr QRgb kSkinCaptionColour = 0xE0E0E0;
constexpr int kPlainBaseline = 15;
constexpr int kSkinBaseline = 17;

void drawCaptions(QImage& picture, QRgb colour, int baseline) {
    QPainter g(&picture);
    QFont font = g.font();
    font.setBold(true);
    font.setPixelSize(12);
    g.setFont(font);
    g.setPen(QColor::fromRgb(colour));
    for (const Caption& c : kCaptions) g.drawText(c.x, baseline, QString::fromLatin1(c.text));
}

}  // namespace

CMN_FXCon::CMN_FXCon(QWidget* parent) : CommonPanelCanvas(parent) {}

void CMN_FXCon::Initialize(bool skinOn) {
    SK_ON = skinOn;
    model_.setList(ProgramCommonPanels::kRoutingList);
    makeBuffer(width(), height());
    // The plain look stops here and leaves Pic null; PaintBUFF reads Pic only when SK_ON is set.
    if (!SK_ON) return;
    Punch();
    QPainter bgh(&BUFF);
    bgh.drawImage(0, 0, Pic);
}

void CMN_FXCon::Punch() {
    Pic = panelPicture(width(), height());
    Graphics_Module::PunchGroupSkin(Pic, 0, 2);
    drawCaptions(Pic, kSkinCaptionColour, kSkinBaseline);
}

void CMN_FXCon::PaintBUFF() {
    if (BUFF.isNull()) return;
    if (SK_ON) {
        QPainter bgh(&BUFF);
        // The skin covers the whole picture, so it has to go in before the controls.
        bgh.drawImage(0, 0, Pic);
    } else {
        drawCaptions(BUFF, kPlainCaptionColour, kPlainBaseline);
    }
    drawVisibleControls();
}

void CMN_FXCon::paintBuffer() {
    remakeBufferOnResize();
    PaintBUFF();
}
