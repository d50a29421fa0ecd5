/*
 * Draws on a QImage whose device pixel ratio is the screen scale, so QPainter takes points
 * directly, and only code that addresses pixels itself converts through pixelsOf. The drawing
 * methods quietly do nothing on a null image, which is what a size of zero or less produces. The
 * maker at the top supplies these pictures to the controls once installed, and imageOf leads back
 * from the abstract picture to its image for the widgets that paint it.
 */
#include "widgets/controls/qt_control_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "widgets/controls/value_box_bevel.h"
#include "widgets/skin/skin.h"

namespace Widgets {

namespace {

// The alpha byte is forced to 255, so 0x102030 becomes the opaque 0xFF102030.
QColor colourOf(ControlPictures::Rgb rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000U));
}

// A transparent w x h picture with the screen's pixels: scale x scale image pixels for each point.
// Premultiplied, the form the painter draws into and composes from at full speed.
QImage screenImage(int w, int h) {
    const qreal scale = Skin::screenScale();
    // Sizes round up so that the last point is fully covered: 21 points at scale 1.25 need 26.25
    // and get 27 pixels. The small subtraction keeps a rounding error just above a whole number
    // from adding a pixel.
    const auto pixels = [scale](int n) { return static_cast<int>(std::ceil(std::max(n, 0) * scale - 1e-6)); };
    QImage image(pixels(w), pixels(h), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage has uninitialised pixels, so it must be filled before anything is drawn over
    // it.
    image.fill(Qt::transparent);
    return image;
}

// The image pixels that cover a rectangle of points.
QRect pixelsOf(const QImage& image, const QRect& points) {
    const qreal r = image.devicePixelRatio();
    // Rounds outward: at ratio 1.5, the point at x 1 spans 1.5 to 3 and takes pixels 1 and 2.
    // Neighbouring points can therefore share a pixel, here pixel 1 with the point at x 0.
    return QRectF(points.x() * r, points.y() * r, points.width() * r, points.height() * r).toAlignedRect();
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

QtControlPicture::QtControlPicture(int w, int h) : image_(screenImage(w, h)) {}

QtControlPicture::QtControlPicture(QImage image) : image_(std::move(image)) {}

void QtControlPicture::drawNamed(const std::string& name, double x, double y) {
    const QImage& picture = Skin::picture(name, image_.devicePixelRatio());
    if (image_.isNull() || picture.isNull()) return;
    QPainter p(&image_);
    p.drawImage(QPointF(x, y), picture);
}

// One painter for all the copies.
void QtControlPicture::drawNamedRepeated(const std::string& name, double x, double y, double dx, double dy,
                                         int count) {
    const QImage& picture = Skin::picture(name, image_.devicePixelRatio());
    if (image_.isNull() || picture.isNull() || count <= 0) return;
    QPainter p(&image_);
    // With x 10, dx 4 and count 3, the copies start at 10, 14 and 18.
    for (int i = 0; i < count; ++i) p.drawImage(QPointF(x + i * dx, y + i * dy), picture);
}

void QtControlPicture::drawNamedPart(const std::string& name, int sx, int sy, int sw, int sh, double x, double y) {
    const QImage& picture = Skin::picture(name, image_.devicePixelRatio());
    if (image_.isNull() || picture.isNull()) return;
    QPainter p(&image_);
    // The source rectangle is read in the picture's pixels, not in points, hence the conversion:
    // at ratio 2, the part (4, 0, 8, 8) reads pixels (8, 0, 16, 16).
    p.drawImage(QPointF(x, y), picture, pixelsOf(picture, QRect(sx, sy, sw, sh)));
}

void QtControlPicture::drawPicture(const ControlPicture& picture, double x, double y) {
    const QImage* other = imageOf(&picture);
    if (image_.isNull() || !other || other->isNull()) return;
    QPainter p(&image_);
    p.drawImage(QPointF(x, y), *other);
}

void QtControlPicture::fillRect(int x, int y, int w, int h, ControlPictures::Rgb color) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    // Source mode writes the colour and its full alpha in place of what is there, so an area made
    // transparent earlier becomes opaque.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(x, y, w, h), colourOf(color));
}

void QtControlPicture::drawLine(double x1, double y1, double x2, double y2, ControlPictures::Rgb color) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The pen is one point wide, so at scale 2 the line is two pixels thick.
    p.setPen(QPen(colourOf(color), 1));
    p.drawLine(QLineF(x1, y1, x2, y2));
}

// One painter for all the lines.
void QtControlPicture::drawLines(std::span<const ControlPictures::Line> lines, ControlPictures::Rgb color) {
    if (image_.isNull() || lines.empty()) return;
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setPen(QPen(colourOf(color), 1));
    for (const ControlPictures::Line& l : lines) p.drawLine(QLineF(l.x1, l.y1, l.x2, l.y2));
}

void QtControlPicture::setPixel(int x, int y, ControlPictures::Rgb color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    // One point may be several pixels: at ratio 2, point (3, 1) sets columns 6 and 7 in rows 2 and
    // 3.
    const QRect pixels = pixelsOf(image_, QRect(x, y, 1, 1)).intersected(image_.rect());
    for (int row = pixels.top(); row <= pixels.bottom(); ++row) {
        for (int column = pixels.left(); column <= pixels.right(); ++column) image_.setPixelColor(column, row, colourOf(color));
    }
}

void QtControlPicture::drawRect(int x, int y, int w, int h, ControlPictures::Rgb color) {
    if (image_.isNull()) return;
    QPainter p(&image_);
    p.setPen(QPen(colourOf(color), 1));
    p.setBrush(Qt::NoBrush);
    // QPainter's outline reaches one point past the size: (0, 0, 10, 5) marks columns 0 to 10 and
    // rows 0 to 5.
    p.drawRect(QRect(x, y, w, h));
}

void QtControlPicture::setTransparency(int x, int y, int w, int h, int level) {
    const QRect area = pixelsOf(image_, QRect(x, y, w, h)).intersected(image_.rect());
    // Level is the reverse of alpha: 100 gives alpha 155, and 255 gives 0.
    const int alpha = 255 - std::clamp(level, 0, 255);
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int column = area.left(); column <= area.right(); ++column) {
            QColor pixel = image_.pixelColor(column, row);
            // The alpha is replaced, not scaled by the old one. The premultiplied format keeps no
            // colour at alpha 0, so a pixel once made fully transparent comes back black if a
            // lower level is set later.
            pixel.setAlpha(alpha);
            image_.setPixelColor(column, row, pixel);
        }
    }
}

namespace {

QFont fontOf(const ControlPictures::TextStyle& style) {
    QFont font(QStringLiteral("Arial"));
    // The painter scales by the image's ratio, so this size counts in points and text keeps its
    // layout at any screen scale.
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
    // Measures with the same font that drawText uses, so callers can align text by the result.
    return QFontMetricsF(fontOf(style)).horizontalAdvance(QString::fromStdString(text));
}

const QImage* imageOf(const ControlPictures::ControlPicture* picture) {
    const auto* qtPicture = dynamic_cast<const QtControlPicture*>(picture);
    // The pointer leads into the picture itself and is valid only while that picture lives.
    return qtPicture ? &qtPicture->image() : nullptr;
}

void installQtControlPictures() {
    // Static, because the address is handed out and must stay valid after this function returns.
    static QtPictureMaker maker;
    ControlPictures::setPictureMaker(&maker);
}

}  // namespace Widgets
