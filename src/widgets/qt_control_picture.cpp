/*
 * Implements the control pictures on a QImage: a picture is made blank or from a ready image,
 * drawn on by calls that each open their own short-lived QPainter, and read back through imageOf.
 * Drawing on an empty image does nothing, which keeps QPainter from being opened on a device it
 * cannot paint. Skin pictures are looked up by name at each drawing call. The rest of the program
 * gets these pictures through a maker attached to the change hub, so the installation has to run
 * before pictures are asked for there.
 */
#include "widgets/qt_control_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "model/change_hub.h"
#include "widgets/skin.h"
#include "widgets/value_box_bevel.h"

namespace Widgets {

namespace {

QColor colourOf(ControlPictures::Rgb rgb) {
    // The low byte is blue and the alpha is forced to 255: 0xFF8000 becomes red 255, green 128,
    // blue 0, opaque.
    return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000U));
}

class QtPictureMaker final : public ControlPictures::PictureMaker {
public:
    std::unique_ptr<ControlPictures::ControlPicture> makePicture(int w, int h) override {
        return std::make_unique<QtControlPicture>(w, h);
    }
    std::unique_ptr<ControlPictures::ControlPicture> makeBevel(int w, int h) override {
        return std::make_unique<QtControlPicture>(valueBoxBevel(w, h));
    }
};

}  // namespace

// A negative size becomes 0, which gives a null image that the drawing calls skip. The fill is
// needed because QImage leaves new pixels uninitialised.
QtControlPicture::QtControlPicture(int w, int h) : image_(std::max(w, 0), std::max(h, 0), QImage::Format_ARGB32) {
    image_.fill(Qt::transparent);
}

// The image keeps its own format; setTransparency has an effect only if that format stores alpha.
QtControlPicture::QtControlPicture(QImage image) : image_(std::move(image)) {}

void QtControlPicture::drawNamed(const std::string& name, double x, double y) {
    const QImage& picture = Skin::picture(name);
    if (image_.isNull() || picture.isNull()) return;
    QPainter p(&image_);
    p.drawImage(QPointF(x, y), picture);
}

void QtControlPicture::drawNamedPart(const std::string& name, int sx, int sy, int sw, int sh, double x, double y) {
    const QImage& picture = Skin::picture(name);
    if (image_.isNull() || picture.isNull()) return;
    QPainter p(&image_);
    p.drawImage(QPointF(x, y), picture, QRectF(sx, sy, sw, sh));
}

void QtControlPicture::drawPicture(const ControlPicture& picture, double x, double y) {
    // A picture of another implementation, which imageOf answers with nullptr, is not drawn.
    const QImage* other = imageOf(&picture);
    if (image_.isNull() || !other || other->isNull()) return;
    QPainter p(&image_);
    p.drawImage(QPointF(x, y), *other);
}

void QtControlPicture::fillRect(int x, int y, int w, int h, ControlPictures::Rgb color) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    // Source mode writes the colour without blending, so an area made see-through by
    // setTransparency becomes opaque again.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(x, y, w, h), colourOf(color));
}

void QtControlPicture::drawLine(double x1, double y1, double x2, double y2, ControlPictures::Rgb color) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(QPen(colourOf(color), 1));
    p.drawLine(QLineF(x1, y1, x2, y2));
}

void QtControlPicture::setPixel(int x, int y, ControlPictures::Rgb color) {
    if (image_.valid(x, y)) image_.setPixelColor(x, y, colourOf(color));
}

void QtControlPicture::drawRect(int x, int y, int w, int h, ControlPictures::Rgb color) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    p.setPen(QPen(colourOf(color), 1));
    p.setBrush(Qt::NoBrush);
    // The one-pixel outline reaches one pixel further than fillRect does: at (0, 0) with w 10 and
    // h 5 it covers columns 0 to 10 and rows 0 to 5.
    p.drawRect(QRect(x, y, w, h));
}

// Sets the alpha outright instead of scaling it: level 0 gives 255 (opaque), 100 gives 155, 255
// gives 0. Pixels keep their colour, so untouched ones from the blank picture turn black at level
// 0. An area wholly outside the image is empty and the loops do not run.
void QtControlPicture::setTransparency(int x, int y, int w, int h, int level) {
    const QRect area = QRect(x, y, w, h).intersected(image_.rect());
    const int alpha = 255 - std::clamp(level, 0, 255);
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int column = area.left(); column <= area.right(); ++column) {
            QColor pixel = image_.pixelColor(column, row);
            pixel.setAlpha(alpha);
            image_.setPixelColor(column, row, pixel);
        }
    }
}

namespace {

// Shared by drawText and textWidth, so that the measured width belongs to the font drawn. The size
// is in pixels and must be above 0.
QFont fontOf(const ControlPictures::TextStyle& style) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(style.size);
    font.setBold(style.bold);
    return font;
}

}  // namespace

void QtControlPicture::drawText(const std::string& text, double x, double baseline,
                                const ControlPictures::TextStyle& style) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    p.setFont(fontOf(style));
    p.setPen(colourOf(style.color));
    p.drawText(QPointF(x, baseline), QString::fromStdString(text));
}

double QtControlPicture::textWidth(const std::string& text, const ControlPictures::TextStyle& style) const {
    return QFontMetricsF(fontOf(style)).horizontalAdvance(QString::fromStdString(text));
}

// Accepts nullptr, which the cast passes through. The answer points into the picture and must not
// outlive it.
const QImage* imageOf(const ControlPictures::ControlPicture* picture) {
    const auto* qtPicture = dynamic_cast<const QtControlPicture*>(picture);
    return qtPicture ? &qtPicture->image() : nullptr;
}

void installQtControlPictures() {
    // The hub is given a bare pointer, so the maker is static; a second call attaches the same
    // object.
    static QtPictureMaker maker;
    changeHub().attach<ControlPictures::PictureMaker>(&maker);
}

}  // namespace Widgets
