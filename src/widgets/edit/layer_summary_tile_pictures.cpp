/*
 * Composes the tile's picture from small pictures, one for each boxed element. MakeLayer lays them
 * over the repeated backdrop, and tilePicture sets that layer between the margins, adds the
 * pressed edges and draws the LEDs last. Positions come in two systems: elementRect counts from
 * the tile's left edge, while the layer and face start kMargin further right. Nothing is cached
 * here, so each call shows the model's present values.
 */
#include "widgets/edit/layer_summary_tile_pictures.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

#include "model/core/shown_name.h"
#include "widgets/drawing/pixel_drawing.h"
#include "widgets/envelope/envelope_colours.h"
#include "widgets/keyboard/bar_painting.h"
#include "widgets/keyboard/key_range_strip.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/widget_state.h"

namespace LayerTiles {

namespace {

// Has no alpha byte; QColor made from a QRgb ignores alpha and is opaque.
constexpr QRgb kMarginColour = 0x141618;

using KeyboardBars::drawTextAt;
using KeyboardBars::newPicture;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour) {
    p.setPen(colour);
    p.drawLine(x1, y1, x2, y2);
}

QPolygon polygon(const EnvelopePoints& ax) {
    QPolygon points;
    // Starts at 1 because element 0 is unused; i takes 1, 3 and so on to 13, which gives seven
    // points.
    for (int i = 1; i + 1 < static_cast<int>(ax.size()); i += 2) points << QPoint(ax[i], ax[i + 1]);
    return points;
}

void drawEnvelope(QPainter& p, const EnvelopePoints& ax, QRgb fill, QRgb outline) {
    p.setBrush(QColor(fill));
    p.setPen(Qt::NoPen);
    // The fill is drawn without a pen and the outline in a second pass, so the outline lies on
    // top. drawPolygon closes the shape from the last point to the first, along row 16.
    p.drawPolygon(polygon(ax));
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(outline));
    p.drawPolygon(polygon(ax));
}

// The LED frame of a state, or none for a state outside the frames.
const QImage* ledPicture(const Visual_Par_Module::LedSet& set, int state) {
    const auto frame = ButtonLayerModel::ledFrame(state);
    if (!frame || set[static_cast<std::size_t>(*frame)].isNull()) return nullptr;
    // Points into the caller's set, so it holds only while that set is unchanged.
    return &set[static_cast<std::size_t>(*frame)];
}

void drawLeds(QPainter& p, const ButtonLayerModel& tile, int dx) {
    Visual_Par_Module::EnsureLEDs();
    // The LEDs sit at 20 and 45 in the tile; dx takes off the margin, so in the face they are
    // drawn at 10 and 35.
    if (const QImage* mute = ledPicture(widgetState().LedRdm, tile.Mute)) p.drawImage(QPointF(20 - dx, 20), *mute);
    if (const QImage* solo = ledPicture(widgetState().LedYem, tile.Solo)) p.drawImage(QPointF(45 - dx, 20), *solo);
}

QColor shade(int r, int g, int b) {
    // QColor takes only 0..255, and adding or taking 96 can leave that range: 200 + 96 is held to
    // 255.
    const auto c = [](int v) { return std::clamp(v, 0, 255); };
    return QColor(c(r), c(g), c(b));
}

}  // namespace

QColor keyMapBackground() {
    const QImage& back = Skin::picture("LaySumImg_C", Skin::screenScale());
    const qreal r = back.devicePixelRatio();
    const QSize size = Skin::naturalSize(back);
    QImage sample(5, 6, QImage::Format_ARGB32);
    sample.fill(Qt::transparent);
    QPainter p(&sample);
    // Source rectangles count the image's own pixels, hence the factor r: at ratio 2 the strip
    // starts at pixel 10, 10. Squeezing the tall strip into 5 x 5 gives a colour from the
    // backdrop, read from the middle of the sample.
    p.drawImage(QRectF(0, 0.5, 5, 5), back, QRectF(5 * r, 5 * r, 5 * r, (size.height() - 5) * r));
    p.end();
    return QColor::fromRgba(sample.pixel(2, 2));
}

QImage SetNameCap(const std::string& name) {
    QImage plate = newPicture(150, 18);
    QPainter p(&plate);
    const QImage& lcd = Skin::picture("LCD_pic", Skin::screenScale());
    const qreal r = lcd.devicePixelRatio();
    // The top left 160 x 38 of the LCD picture is squeezed into the 150 x 18 plate.
    p.drawImage(QRectF(0, 0, 150, 18), lcd, QRectF(0, 0, 160 * r, 38 * r));
    drawTextAt(p, 6, 13, 11, true, 0x000000, text(name));
    line(p, 0, 17, 150, 17, QColor(0xD3D3D3));
    line(p, 149, 0, 149, 17, QColor(0xD3D3D3));
    return plate;
}

QImage SetKeyMap(const std::string& caption) {
    QImage picture = newPicture(120, 12);
    QPainter p(&picture);
    // Filled with the colour sampled from the backdrop, so the caption's box blends in with its
    // surroundings.
    p.fillRect(QRect(0, 0, 120, 12), keyMapBackground());
    drawTextAt(p, 0, 9, 10, false, 0xD2D2D2, text(caption));
    return picture;
}

QImage gainPicture(const QImage& bevel, const std::string& caption) {
    QImage box = newPicture(50, 14);
    QPainter p(&box);
    p.drawImage(QPointF(0, 0), bevel);
    drawTextAt(p, 8, 11, 11, false, 0xCFCFCF, text(caption), QString());
    // Has to follow the bevel, which would otherwise paint the corners again.
    for (const QPoint corner : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 13), QPoint(49, 13)}) {
        Widgets::PixelDrawing::clearPixel(p, corner.x(), corner.y());
    }
    return box;
}

QImage SetASR(const EnvelopePoints& ax1, const EnvelopePoints& ax2) {
    const QColor fill(Global_Module::GetColor_Envelope_Fill());
    QImage inner = newPicture(70, 17);
    {
        QPainter p(&inner);
        p.fillRect(QRect(0, 0, 70, 17), fill);
        // The second envelope goes first, so the first one covers it where they overlap.
        drawEnvelope(p, ax2, 0x009300, 0x00FF40);
        drawEnvelope(p, ax1, 0x009797, 0x00FFFF);
    }
    QImage thumb = newPicture(76, 23);
    QPainter p(&thumb);
    p.fillRect(QRect(0, 0, 76, 23), fill);
    struct Line {
        QRgb colour;
        int x1, y1, x2, y2;
    };
    // The order counts where lines cross: the top line in 0x131415 comes after the right column 75
    // and takes over its top pixel.
    static constexpr Line kFrame[] = {
        {0x303133, 1, 22, 74, 22}, {0x303133, 75, 0, 75, 22}, {0x414244, 0, 21, 74, 21}, {0x414244, 74, 0, 74, 21},
        {0x383936, 0, 20, 73, 20}, {0x383936, 73, 0, 73, 20}, {0x131415, 0, 0, 76, 0},   {0x131415, 0, 0, 0, 22},
        {0x0C0C0C, 1, 1, 74, 1},   {0x0C0C0C, 1, 1, 1, 21},   {0x0C0C0C, 2, 2, 73, 2},   {0x0C0C0C, 2, 2, 2, 20},
    };
    for (const Line& l : kFrame) line(p, l.x1, l.y1, l.x2, l.y2, QColor(l.colour));
    // The 70 x 17 picture at 3, 3 covers columns 3 to 72 and rows 3 to 19, just inside the frame
    // lines at 2, 73 and 20.
    p.drawImage(QPointF(3, 3), inner);
    return thumb;
}

QImage MakeLayer(const ButtonLayerModel& tile, const QImage& bevel, int width, int height) {
    // A width of 854 gives 834; the hidden tile's width of 5 would give -15 and is raised to 1.
    const int w = std::max(width - 2 * ButtonLayerModel::kMargin, 1);
    QImage layer = newPicture(w, std::max(height, 1));
    QPainter p(&layer);
    const QImage& back = Skin::picture("LaySumImg_C", Skin::screenScale());
    // Copies start every 40 pixels; a layer 834 wide gets them from 0 to 800.
    for (int x = 0; x <= w; x += 40) p.drawImage(QPointF(x, 0), back);
    if (const auto title = tile.title()) drawTextAt(p, 6, 14, 10, true, 0xEFEFEF, text(*title));
    const auto at = [](Element e) {
        // Changes tile positions to layer positions: the name plate at 75 is drawn at 65. The
        // fixed x values of the title and "Level" texts are layer positions already.
        const Rect r = elementRect(e);
        return QPointF(r.x - ButtonLayerModel::kMargin, r.y);
    };
    p.drawImage(at(Element::NamePlate), SetNameCap(ShownName::of(tile.CapName)));
    p.drawImage(at(Element::KeyMap1), SetKeyMap(tile.CapKeyMap[0]));
    p.drawImage(at(Element::KeyMap2), SetKeyMap(tile.CapKeyMap[1]));
    drawTextAt(p, 387, 11, 10, false, 0xAAAAAA, QStringLiteral("Level"));
    p.drawImage(at(Element::Gain), gainPicture(bevel, tile.CapGain));
    p.drawImage(at(Element::KeyZone), KeyRangeStrip::picture(tile.KeyL, tile.KeyR));
    p.drawImage(at(Element::Envelopes), SetASR(tile.AX1, tile.AX2));
    return layer;
}

QImage tilePicture(const ButtonLayerModel& tile, const QImage& bevel, int width, int height, bool pressed) {
    QImage whole = newPicture(width, height);
    QPainter p(&whole);
    // The bands are 20 wide though the face starts at 10, so the margin colour lies behind the
    // face's outer columns and shows through its cleared corners.
    p.fillRect(QRect(0, 0, 20, height), QColor(kMarginColour));
    p.fillRect(QRect(width - 20, 0, 20, height), QColor(kMarginColour));
    const int w = width - 2 * ButtonLayerModel::kMargin;
    QImage face = newPicture(std::max(w, 1), std::max(height, 1));
    {
        QPainter f(&face);
        // The shift of one pixel right and down leaves the top row and left column free for the
        // dark edge.
        f.drawImage(QPointF(pressed ? 1 : 0, pressed ? 1 : 0), MakeLayer(tile, bevel, width, height));
        if (pressed) {
            // The edges derive from the base colour: a component of 100 gives 196 for light and 4
            // for dark.
            const QColor light = shade(tile.RC + 96, tile.GC + 96, tile.BC + 96);
            const QColor dark = shade(tile.RC - 96, tile.GC - 96, tile.BC - 96);
            line(f, 1, height - 1, w - 2, height - 1, light);
            line(f, w - 1, 1, w - 1, height - 2, light);
            line(f, 0, 1, 0, height - 2, dark);
            line(f, 1, 0, w - 2, 0, dark);
            for (const QPoint c : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, height - 1), QPoint(w - 1, height - 1)}) {
                Widgets::PixelDrawing::clearPixel(f, c.x(), c.y());
            }
        }
        // Drawn on the face after the shift, so the LEDs keep their place when the tile is
        // pressed.
        drawLeds(f, tile, ButtonLayerModel::kMargin);
    }
    p.drawImage(QPointF(ButtonLayerModel::kMargin, 0), face);
    return whole;
}

}  // namespace LayerTiles
