/*
 * Builds the skin once and composes it with the slider controls at each paint. The first show runs
 * Event_Open, which sets the list, has Punch make Pic and copies Pic into the new buffer; later
 * paints start from Pic again. The lettered sliders are the shared common controls 41 to 49, so
 * Punch changes those controls as well as this panel's picture.
 */
#include "editors/program/common/common_sliders_panel.h"

#include <QFont>
#include <QPainter>

#include "params/control/parameter_control.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/panels/panel_skin.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/window_colours.h"

namespace {

using ProgramCommonPanels::commonControl;

constexpr int kFirstLettered = 41;
constexpr int kLastLettered = 49;
// 49 - 41 + 1 = 9 letters, A to I; at a pitch of 50 they fill the strip's 450 pixels.
constexpr int kLetters = kLastLettered - kFirstLettered + 1;
constexpr QRgb kCellColour = 0x353243;
constexpr QRgb kLetterColour = 0xB7B3C6;
constexpr int kCellPitch = 50;
constexpr QPoint kStripPlace{166, 198};

// One cell and letter A..I under each lettered slider.
QImage letterStrip(qreal scale) {
    QImage strip = Skin::Painters::blank(450, 13, scale);
    strip.fill(QColor::fromRgb(WindowColours::kEditorBackground));
    QPainter g(&strip);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    font.setBold(true);
    font.setItalic(true);
    g.setFont(font);
    g.setPen(QColor::fromRgb(kLetterColour));
    for (int j = 0; j < kLetters; ++j) {
        g.fillRect(kCellPitch * j + 1, 0, 48, 15, QColor::fromRgb(kCellColour));
        g.drawText(kCellPitch * j + 22, 10, QString(QChar(u'A' + j)));
    }
    return strip;
}

// Each lettered slider gets a black value-label background as large as the first one's.
void blackenLetteredLabels() {
    // The size is read before the loop replaces this slider's own box, so all nine get the same
    // one.
    const StSVirPRGCont* first = commonControl(kFirstLettered);
    const int w = first->labWidth();
    const int h = first->labHeight();
    for (int n = kFirstLettered; n <= kLastLettered; ++n) {
        // Made anew for each slider, since the picture is moved into the control.
        auto black = ControlPictures::makePicture(w, h);
        black->fillRect(0, 0, w, h, 0x000000);
        commonControl(n)->setValueBox(std::move(black));
    }
}

}  // namespace

CMN_Sliders::CMN_Sliders(QWidget* parent) : CommonPanelCanvas(parent) {}

void CMN_Sliders::Event_Open() {
    opened_ = true;
    model_.setList(ProgramCommonPanels::kControlsList);
    // Pic must exist before it is drawn into the buffer below.
    Punch(width(), height());
    makeBuffer(width(), height());
    QPainter bgh(&BUFF);
    bgh.drawImage(0, 0, Pic);
}

void CMN_Sliders::Punch(int w, int h) {
    Pic = panelPicture(w, h);
    Graphics_Module::PunchGroupSkin(Pic, 0, 2);
    blackenLetteredLabels();
    QPainter g(&Pic);
    g.drawImage(kStripPlace, letterStrip(Pic.devicePixelRatio()));
}

void CMN_Sliders::AddGlass() {
    for (const int n : model_.CntP()) {
        StSVirPRGCont* d = commonControl(n);
        // Hidden or absent controls are skipped; Pic must already be built.
        if (d && d->Visible) Global_Module::SetParamGlass(Pic, *d);
    }
}

void CMN_Sliders::PaintBUFF() { composeBuffer(Pic); }

void CMN_Sliders::paintBuffer() {
    PaintBUFF();
}

void CMN_Sliders::showEvent(QShowEvent* event) {
    // The flag keeps a later show, or an earlier direct call to Event_Open, from building the skin
    // again.
    if (!opened_) Event_Open();
    CommonPanelCanvas::showEvent(event);
}
