/*
 * Paints panel backgrounds in place by tiling skin pieces over the caller's image. The framed
 * panels share one routine that lays the middle, then the edges, then the corners, with flags
 * choosing which sides get a frame. The rack background has its own routine, which tiles a larger
 * piece and draws its border as plain lines. Later layers cover earlier ones, so the drawing order
 * matters, and a null image is left alone.
 */
#include "widgets/panels/panel_skin.h"

#include <QPainter>

#include "model/core/global_state.h"
#include "widgets/skin/skin.h"

namespace Graphics_Module {

namespace {

constexpr int kStep = 50;
constexpr int kRackStep = 100;
// Places the right and bottom edge pieces. A piece thicker than this would be cut off at the
// border, and a thinner one would leave the middle tiles showing outside it.
constexpr int kEdge = 7;
constexpr int kCorner = 32;
constexpr QRgb kRackDark = 0x000000;
constexpr QRgb kRackLight = 0x575C63;
constexpr QRgb kRackInner = 0x2A2A2A;

struct Frame {
    bool left;
    bool right;
};

// The picture's size in screen pixels.
QSize screenSize(const QImage& picture) {
    return Skin::naturalSize(picture);
}

void draw(QPainter& p, int x, int y, const char* name, qreal scale) {
    p.drawImage(QPoint(x, y), Skin::picture(name, scale));
}

void punchPanel(QImage& picture, Frame frame) {
    if (picture.isNull()) return;
    // The painter works in screen pixels on a scaled image, so positions use the natural size
    // while the pieces are fetched at the picture's own ratio.
    const qreal scale = picture.devicePixelRatio();
    const int w = screenSize(picture).width();
    const int h = screenSize(picture).height();
    QPainter p(&picture);
    // Starting positions run up to and including the far side: a width of 120 starts tiles at 0,
    // 50 and 100. Whatever falls outside the image is clipped.
    for (int x = 0; x <= w; x += kStep) {
        for (int y = 0; y <= h; y += kStep) draw(p, x, y, "MVPanelM", scale);
    }
    for (int x = 0; x <= w; x += kStep) {
        draw(p, x, 0, "MVPanelT", scale);
        draw(p, x, h - kEdge, "MVPanelB", scale);
    }
    // A side without a frame gets no edge piece, so the middle and the top and bottom strips run
    // on to the border there.
    for (int y = 0; y <= h; y += kStep) {
        if (frame.left) draw(p, 0, y, "MVPanelL", scale);
        if (frame.right) draw(p, w - kEdge, y, "MVPanelR", scale);
    }
    struct Corner {
        bool framed;
        int x, y;
        const char* name;
    };
    // Each corner follows the flag of its side, so a left-only frame gets just the top left and
    // bottom left pieces.
    const Corner corners[] = {
        {frame.left, 0, 0, "MVPanelTL"},
        {frame.right, w - kCorner, 0, "MVPanelTR"},
        {frame.left, 0, h - kCorner, "MVPanelBL"},
        {frame.right, w - kCorner, h - kCorner, "MVPanelBR"},
    };
    // All backings first, then the pieces, so a later piece covers an earlier one where they overlap.
    const QColor backing(static_cast<QRgb>(Global_Module::GetColor_EDIT()));
    // The backing hides the tiles and edges already drawn there, so any transparent part of a
    // corner piece shows this colour instead of them.
    for (const Corner& c : corners) {
        if (c.framed) p.fillRect(QRect(c.x, c.y, kCorner, kCorner), backing);
    }
    for (const Corner& c : corners) {
        if (c.framed) draw(p, c.x, c.y, c.name, scale);
    }
}

}  // namespace

void PunchSkin_PB(QImage& picture) {
    punchPanel(picture, {true, true});
}

void PunchSkinPBL(QImage& picture) {
    punchPanel(picture, {true, false});
}

void PunchSkinPBR(QImage& picture) {
    punchPanel(picture, {false, true});
}

// Both numbers are ignored; a group gets the full frame whatever they are.
void PunchGroupSkin(QImage& picture, int /*first*/, int /*second*/) {
    PunchSkin_PB(picture);
}

void PunchFxcSkin(QImage& picture) {
    if (picture.isNull()) return;
    const qreal scale = picture.devicePixelRatio();
    const int w = screenSize(picture).width();
    const int h = screenSize(picture).height();
    QPainter p(&picture);
    for (int x = 0; x <= w; x += kRackStep) {
        for (int y = 0; y <= h; y += kRackStep) draw(p, x, y, "MVPanelM_100", scale);
    }
    // One-pixel lines, each a filled row or column so that both end points are in and nothing
    // depends on the pen's rounding. The inner lines stand one pixel in from each side.
    p.fillRect(QRect(1, 1, 1, h - 1), QColor(kRackInner));
    p.fillRect(QRect(w - 2, 1, 1, h - 1), QColor(kRackInner));
    // The light lines come after the dark ones, so the shared pixels at the top right and bottom
    // left end up light. This line also covers the lower ends of the inner lines.
    p.fillRect(QRect(0, h - 1, w, 1), QColor(kRackDark));
    p.fillRect(QRect(w - 1, 0, 1, h), QColor(kRackDark));
    p.fillRect(QRect(0, 0, w, 1), QColor(kRackLight));
    p.fillRect(QRect(0, 0, 1, h), QColor(kRackLight));
}

}  // namespace Graphics_Module
