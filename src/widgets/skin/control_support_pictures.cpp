/*
 * Fills the shared LED sets and the value-field background in `widgetState()` from the skin's
 * pictures, and draws bevelled frames on request. The loaders fetch by name at the screen's scale
 * and throw when the skin has no such picture; `EnsureLEDs` is the variant for paint code, which
 * swallows that error. Frames are not stored: each call to `DrawBevelGlobal` paints a new one.
 */
#include "widgets/skin/control_support_pictures.h"

#include <QPainter>

#include <stdexcept>
#include <string>

#include "widgets/drawing/pixel_drawing.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/skin/widget_state.h"

namespace Visual_Par_Module {

namespace {

using Widgets::PixelDrawing::line;

const QColor kDarkEdge(0x463E40);
const QColor kLightEdge(0x76676B);
constexpr int kBevelStartLevel = 35;
constexpr int kBevelStep = 3;
constexpr int kBevelFoot = 2;  // the grey the gradient ends with at row 20; taller frames keep it below

const QImage& skinPicture(const char* name) {
    const QImage& picture = Skin::picture(name, Skin::screenScale());
    if (picture.isNull()) throw std::runtime_error(std::string("The picture ") + name + " is missing");
    return picture;
}

// Cells are replaced one by one, so a throw on the third name leaves the first two already
// changed.
void loadSet(LedSet& set, const char* off, const char* on, const char* pressed) {
    set[0] = skinPicture(off);
    set[1] = skinPicture(on);
    set[2] = skinPicture(pressed);
}

void greyRow(QPainter& p, int y, int width, int level) {
    line(p, 0, y, width, y, QColor(level, level, level));
}

}  // namespace

void LoadAllControlSupport() {
    LoadLEDs();
    LoadValueBack(0);
    LoadValueBack(1);
}

void LoadLEDs() {
    loadSet(widgetState().LedRdm, "iLedRm0", "iLedRm1", "iLedRm2");
    loadSet(widgetState().LedYem, "iLedYm0", "iLedYm1", "iLedYm2");
    loadSet(widgetState().LedRd, "iLedR0", "iLedR1", "IledR2");
    loadSet(widgetState().LedYe, "IledY0", "IledY1", "IledY2");
    loadSet(widgetState().LedGr, "iLedG0", "iLedG1", "iLedG2");
    loadSet(widgetState().LedPi, "iLedP0", "iLedP1", "iLedP2");
    // Set last, so that a throw in any set above leaves the flag as it was and a later
    // `EnsureLEDs` tries again.
    widgetState().ledsMade = true;
}

void EnsureLEDs() {
    if (widgetState().ledsMade) return;
    try {
        LoadLEDs();
    } catch (const std::runtime_error&) {
        // A control paints inside Qt's event handling, where nothing may be thrown: it shows what the
        // sets hold.
    }
}

void LoadValueBack(int kind) {
    if (kind != 0) return;
    const QImage& texture = skinPicture("Backgrd1");
    QImage surface = Skin::Painters::blank(60, 14, Skin::screenScale());
    {
        // The painter ends with this block, before the surface is stored. The 40-pixel tile at x =
        // 40 is cut off at the strip's right end, 60.
        QPainter p(&surface);
        p.drawImage(QPointF(0, 0), texture);
        p.drawImage(QPointF(40, 0), texture);
    }
    widgetState().ContrLabSurf[0] = surface;
}

QImage DrawBevelGlobal(int width, int height) {
    return DrawBevelGlobal(width, height, Skin::screenScale());
}

QImage DrawBevelGlobal(int width, int height, qreal scale) {
    QImage bevel = Skin::Painters::blank(width, height, scale);
    // A width or height of zero or less gives a null image, which QPainter cannot paint on.
    if (bevel.isNull()) return bevel;
    bevel.fill(QColor(kBevelFoot, kBevelFoot, kBevelFoot));
    QPainter p(&bevel);

    // One grey level falls over rows 10 to 20, then rises from where it ended over rows 0 to 10:
    // row 10 is painted twice and ends brightest.
    int level = kBevelStartLevel;
    // Row 10 gets 35 - 3 = 32 and row 20 gets 35 - 11 x 3 = 2. The rows are fixed whatever the
    // height; those beyond a shorter frame fall outside the image.
    for (int y = 10; y <= 20; ++y) {
        level -= kBevelStep;
        greyRow(p, y, width, level);
    }
    // Continues from 2: row 0 gets 5 and row 10 gets 2 + 11 x 3 = 35, replacing the 32.
    for (int y = 0; y <= 10; ++y) {
        level += kBevelStep;
        greyRow(p, y, width, level);
    }

    line(p, 0, 0, width, 0, kDarkEdge);
    line(p, 0, 0, 0, height, kDarkEdge);
    Widgets::PixelDrawing::pixel(p, 1, 1, kDarkEdge);
    Widgets::PixelDrawing::pixel(p, 1, height - 2, kDarkEdge);

    line(p, 0, height - 1, width, height - 1, kLightEdge);
    line(p, width - 1, 0, width - 1, height, kLightEdge);
    Widgets::PixelDrawing::pixel(p, width - 2, height - 2, kLightEdge);

    // Comes last because the edge lines run through the corners and would colour them again.
    for (const QPoint corner : {QPoint(0, 0), QPoint(width - 1, 0), QPoint(width - 1, height - 1), QPoint(0, height - 1)}) {
        Widgets::PixelDrawing::clearPixel(p, corner.x(), corner.y());
    }
    return bevel;
}

}  // namespace Visual_Par_Module
