/*
 * Paints each panel as a dark ground with its caption. The property setters store their value and
 * ask for a repaint, so several set in a row are gathered into one paintEvent, which reads the
 * caption, size and place afresh.
 */
#include "editors/program/layer_panels.h"

#include <QPainter>

namespace LayerPanels {

LayerPanel::LayerPanel(LayerPage::Panel panel, QWidget* parent) : QWidget(parent), panel_(panel) {}

void LayerPanel::setCaption(const QString& caption) { caption_ = caption; update(); }
void LayerPanel::setTextsize(int size) { textSize_ = size; update(); }
void LayerPanel::setCapLeft(int left) { capLeft_ = left; update(); }
void LayerPanel::setCapTop(int top) { capTop_ = top; update(); }
void LayerPanel::setGlassAmt(int amount) { glassAmt_ = amount; update(); }

void LayerPanel::Par_SetValueL(int /*id*/) {}
void LayerPanel::Par_SetVisibleL(int /*id*/, bool /*visible*/) {}
void LayerPanel::Par_SetValueC(int /*id*/) {}

void LayerPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(0x141618));
    g.setPen(QColor::fromRgb(0xE5E5E5));
    QFont font = g.font();
    font.setPixelSize(textSize_);
    g.setFont(font);
    // capTop_ is the text's baseline, not its upper edge: at the default 21, the letters stand
    // above y = 21.
    g.drawText(capLeft_, capTop_, caption_);
}

void LRC_ASRPCon::InitializeC() {}
void LRC_ASRPCon::InitializeL() {}
void LRC_LFO2P::InitializeC() {}
void LRC_LFO2P::InitializeL() {}

// Nothing here clears the flag, so Initialized() stays true after the first call.
void FunWinCon::Initialize() { initialized_ = true; }
void FunWinCon::InitializeC() {}
void FunWinCon::InitializeL() {}
void FunWinCon::SetLabel(int /*index*/, const QString& /*caption*/, std::uint32_t /*colour*/) {}

void ModAlgCon::DisplayFunction(int /*channel*/, int /*layer*/) {}

}  // namespace LayerPanels
