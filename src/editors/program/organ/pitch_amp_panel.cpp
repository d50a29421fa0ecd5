#include "editors/program/organ/pitch_amp_panel.h"

#include <QFont>
#include <QPainter>

#include "widgets/panels/panel_skin.h"

namespace OrganPanels {

namespace {

// A transparent caption canvas that writes its text and lets the mouse through to the panel.
class CaptionLabel : public QWidget {
public:
    CaptionLabel(const CaptionCanvas& place, QWidget* parent) : QWidget(parent), text_(QString::fromLatin1(place.text)) {
        setGeometry(place.left, place.top, place.width, place.height);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter g(this);
        QFont font = g.font();
        font.setPixelSize(kCaptionCanvasSize);
        font.setBold(true);
        g.setFont(font);
        g.setPen(QColor::fromRgb(kCaptionCanvasColour));
        g.drawText(0, kCaptionCanvasBaseline, text_);
    }

private:
    QString text_;
};

}  // namespace

QHC_ModWinCon::QHC_ModWinCon(QWidget* parent)
    : OrganPanelCanvas(OrganPanel::ModWin, kPitchAmpWidth, kPitchAmpHeight, kPitchAmpList, parent) {
    canvas1_ = new CaptionLabel(kPitchAmpCanvases[0], this);
    canvas2_ = new CaptionLabel(kPitchAmpCanvases[1], this);
}

void QHC_ModWinCon::Initialize() {
    Pic = QImage();  // the skin and the buffer are made again, at the size the panel has now
    ensureOpened();
    initialized_ = true;
}

void QHC_ModWinCon::Punch() {
    Graphics_Module::PunchSkinPBR(Pic);
    drawSkinTexts(Pic, kPitchAmpTexts);
}

}  // namespace OrganPanels
