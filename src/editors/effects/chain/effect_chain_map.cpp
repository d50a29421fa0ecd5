/*
 * Keeps the chain map as an image between paints and turns mouse positions on it into box numbers.
 * A paint copies the image to the widget, rebuilding it first when its logical size differs from
 * the widget's, as at the first paint and after a resize. setChain and SetCaption draw straight
 * into the image and request a repaint, which works only once a paint has made it. The box count
 * drawn last bounds both caption redraws and hit tests.
 */
#include "editors/effects/chain/effect_chain_map.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstddef>

#include "editors/effects/chain/effect_chain_map_model.h"
#include "model/objects/edit_state.h"
#include "widgets/controls/contextual_click.h"
#include "widgets/window_colours.h"

namespace {
constexpr QRgb kLine = 0xFFFFFF;
constexpr QRgb kCaption = 0x000000;

// The slot every box sits in: a light face with a bright top edge and a dark bottom edge.
const QImage& slotPicture() {
    static const QImage picture = [] {
        QImage image(ChainMapModel::kSlotWidth, ChainMapModel::kSlotHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xB8, 0xBC, 0xC2));
        QPainter g(&image);
        g.setPen(QColor(0xE8, 0xEA, 0xEE));
        g.drawLine(0, 0, image.width() - 1, 0);
        g.drawLine(0, 0, 0, image.height() - 1);
        g.setPen(QColor(0x5A, 0x5E, 0x64));
        g.drawLine(0, image.height() - 1, image.width() - 1, image.height() - 1);
        g.drawLine(image.width() - 1, 0, image.width() - 1, image.height() - 1);
        return image;
    }();
    return picture;
}

QFont captionFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ChainMapModel::kCaptionFontSize);
    return font;
}

// A box outside the caption list gives a null string, so its slot is drawn without text.
QString captionOf(int box) {
    const auto& captions = editState().ChainMapCaption;
    if (box < 0 || static_cast<std::size_t>(box) >= captions.size()) return {};
    return QString::fromStdString(captions[static_cast<std::size_t>(box)]);
}

}  // namespace

FXChainPanel::FXChainPanel(QWidget* parent) : QWidget(parent) {}

// The image is allocated in device pixels but drawn on in widget pixels: at a scale of 2, a 500 x
// 60 widget gets 1000 x 120 pixels, and the geometry's coordinates stay unchanged.
void FXChainPanel::clearBuffer() {
    const qreal scale = devicePixelRatioF();
    buffer_ = QImage(size() * scale, QImage::Format_ARGB32_Premultiplied);
    buffer_.setDevicePixelRatio(scale);
    buffer_.fill(QColor::fromRgb(WindowColours::kPanelBackground));
}

void FXChainPanel::setChain(int boxes) {
    if (buffer_.isNull()) {
        noOfFX_ = boxes;
        return;
    }
    // Wiping everything first removes slots and line segments left over from a longer chain.
    buffer_.fill(QColor::fromRgb(WindowColours::kPanelBackground));
    QPainter g(&buffer_);
    DrawChain(g, boxes);
    g.end();
    reDraw(false);
}

// The slot picture is opaque, so drawing it also erases the old caption inside the slot. The
// caller must have set the caption font on g.
void FXChainPanel::drawSlot(QPainter& g, int box) {
    const ChainMapModel::Point slot = ChainMapModel::slotAt(box);
    g.drawImage(slot.x, slot.y, slotPicture());
    g.setPen(QColor::fromRgb(kCaption));
    const ChainMapModel::Point caption = ChainMapModel::captionAt(box);
    g.drawText(caption.x, caption.y, captionOf(box));
}

void FXChainPanel::DrawChain(QPainter& g, int boxes) {
    noOfFX_ = boxes;
    if (boxes <= 0) return;
    g.setFont(captionFont());
    // The line goes first so that the slots cover it. With 3 boxes it runs from x = 0 to 200, and
    // the slots at 20, 80 and 140 leave it visible at both ends and in the one-pixel gaps between
    // them.
    for (const ChainMapModel::Rect& segment : ChainMapModel::signalLine(boxes)) {
        g.fillRect(segment.x, segment.y, segment.width, segment.height, QColor::fromRgb(kLine));
    }
    for (int box = 0; box < boxes && box < ObjectKinds::kEffectBoxes; ++box) drawSlot(g, box);
}

void FXChainPanel::SetCaption(int box) {
    if (box < 0 || box >= noOfFX_ || buffer_.isNull()) return;
    QPainter g(&buffer_);
    g.setFont(captionFont());
    drawSlot(g, box);
    g.end();
    const ChainMapModel::Rect area = ChainMapModel::captionArea(box);
    reDrawRect(area.x, area.y, area.width, area.height, false);
}

int FXChainPanel::FindBev(int x, int y) const { return ChainMapModel::FindBev(noOfFX_, x, y); }

void FXChainPanel::reDraw(bool /*erase*/) { update(); }

void FXChainPanel::reDrawRect(int x, int y, int width, int height, bool /*erase*/) { update(x, y, width, height); }

void FXChainPanel::paintEvent(QPaintEvent* /*event*/) {
    // A null image yields the invalid size (-1, -1), which never equals the widget's, so the first
    // paint builds the image with the count setChain kept.
    const QSize made = buffer_.isNull() ? QSize() : buffer_.size() / buffer_.devicePixelRatio();
    if (made != size()) {
        clearBuffer();
        QPainter picture(&buffer_);
        DrawChain(picture, noOfFX_);
    }
    QPainter g(this);
    g.drawImage(0, 0, buffer_);
}

void FXChainPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int box = FindBev(at.x(), at.y());
    pressed_ = false;
    // Ignoring the press lets Qt offer it to the parent widget.
    if (box < 0) return event->ignore();
    if (Widgets::isContextualClick(*event)) {
        // Adding the panel's own position turns the point into the parent's coordinates.
        if (handlers.PopUp) handlers.PopUp(box, at.x() + x(), at.y() + y());
        return;
    }
    pressed_ = true;
}

void FXChainPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) return;
    pressed_ = false;
    const QPoint at = event->position().toPoint();
    const int box = FindBev(at.x(), at.y());
    // The box under the release counts: pressing on box 2 and releasing on box 4 clicks box 4.
    if (box >= 0 && handlers.Click) handlers.Click(box);
}
