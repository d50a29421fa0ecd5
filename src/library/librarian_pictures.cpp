/*
 * Paints the librarian's arrows in code and keeps each one after its first use. LibrarianPicture
 * searches the pictures already made, then the table of looks, and has paintArrow draw what is
 * new. The screen scale is read at that moment, so a picture keeps the scale of its first request.
 */
#include "library/librarian_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <map>

#include "widgets/skin/skin.h"

namespace Librarian {

namespace {

struct ArrowLook {
    int width;
    int height;
    QRgb colour;
    bool pointsRight;
};

QImage paintArrow(const ArrowLook& look) {
    const qreal scale = Skin::screenScale();
    QImage image(qRound(look.width * scale), qRound(look.height * scale), QImage::Format_ARGB32_Premultiplied);
    // Must be set before the painter starts, so that the path can use unscaled sizes. At scale 1.5
    // a 30 x 14 arrow has 45 x 21 pixels but is still drawn as 30 x 14.
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels, and the path does not cover all of them.
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal w = look.width;
    const qreal h = look.height;
    // Heights below 20 choose the flat form. For 30 x 14 the shaft is about 4.7 thick and the head
    // 12 long.
    const qreal shaft = h < 20 ? h / 3.0 : w / 3.0;
    const qreal head = h < 20 ? w / 2.5 : w * 0.9;
    QPainterPath path;
    if (h < 20) {  // a flat arrow: the head takes the whole height
        const qreal tip = look.pointsRight ? w : 0;
        const qreal base = look.pointsRight ? w - head : head;
        const qreal tail = look.pointsRight ? 0 : w;
        path.moveTo(tip, h / 2);
        path.lineTo(base, 0);
        path.lineTo(base, (h - shaft) / 2);
        path.lineTo(tail, (h - shaft) / 2);
        path.lineTo(tail, (h + shaft) / 2);
        path.lineTo(base, (h + shaft) / 2);
        path.lineTo(base, h);
    } else {  // a tall button: a wide head in the middle of the height
        // For 38 x 95 pointing right, head is 34.2: the tip lies at x 34, the head's base at 16.9,
        // and the head spans y 30.4 to 64.6.
        const qreal mid = h / 2;
        const qreal tip = look.pointsRight ? w - 4 : 4;
        const qreal base = look.pointsRight ? tip - head / 2 : tip + head / 2;
        const qreal tail = look.pointsRight ? 4 : w - 4;
        path.moveTo(tip, mid);
        path.lineTo(base, mid - head / 2);
        path.lineTo(base, mid - shaft / 2);
        path.lineTo(tail, mid - shaft / 2);
        path.lineTo(tail, mid + shaft / 2);
        path.lineTo(base, mid + shaft / 2);
        path.lineTo(base, mid + head / 2);
    }
    path.closeSubpath();
    g.fillPath(path, QColor::fromRgb(look.colour));
    return image;
}

const std::map<std::string, ArrowLook>& looks() {
    // Names must match whole, with their ending.
    static const std::map<std::string, ArrowLook> table = {
        {"Arrowright_Lib.bmp", {12, 11, 0xF0C040, true}},
        {"ArrowRedLeft.bmp", {30, 14, 0xE03A2C, false}},
        {"Arrowright.bmp", {38, 95, 0xC8C8C8, true}},
        {"Arrowleft.bmp", {38, 95, 0xC8C8C8, false}},
    };
    return table;
}

}  // namespace

const QImage& LibrarianPicture(const std::string& name) {
    static std::map<std::string, QImage> made;
    static const QImage none;
    auto found = made.find(name);
    if (found != made.end()) return found->second;
    auto look = looks().find(name);
    // An unknown name gives a shared null image and is not added to the map.
    if (look == looks().end()) return none;
    return made.emplace(name, paintArrow(look->second)).first->second;
}

}  // namespace Librarian
