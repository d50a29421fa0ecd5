// The dark scheme's shared painting: background painters, the dimmer, the glass sheen stretched from
// its mask, the background copy into a parameter control, the grids' colour sets and the list cells.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "params/control/parameter_control.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/envelope/glass.h"
#include "widgets/grid/grid_colour_schemes.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/windows/list_cell_colours.h"
#include "widgets/windows/list_cells.h"

namespace panel_painting_test {
namespace {

constexpr QRgb kEdit = 0xFF141618;

QImage canvas(int w, int h, QRgb fill) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

TEST(PanelPainting, BackgroundPaintersFillTheirRectangleOnly) {
    QImage main = canvas(40, 30, 0xFFFFFFFF);
    QImage edit = canvas(40, 30, 0xFFFFFFFF);
    {
        QPainter m(&main);
        Global_Module::PaintBackground_MAIN(m, 20, 10);
        QPainter e(&edit);
        Global_Module::PaintBackground_EDIT(e, 5, 6, 20, 10);
    }
    EXPECT_EQ(main.pixel(0, 0), kEdit);
    EXPECT_EQ(main.pixel(19, 9), kEdit);
    EXPECT_EQ(main.pixel(20, 9), 0xFFFFFFFFu);
    EXPECT_EQ(main.pixel(19, 10), 0xFFFFFFFFu);
    EXPECT_EQ(edit.pixel(4, 6), 0xFFFFFFFFu);
    EXPECT_EQ(edit.pixel(5, 6), kEdit);
    EXPECT_EQ(edit.pixel(24, 15), kEdit);
    EXPECT_EQ(edit.pixel(25, 15), 0xFFFFFFFFu);
}

// The dimmer lets level/255 of what lies under it show through.
TEST(PanelPainting, DimmerLevelIsTheShareThatShowsThrough) {
    const struct {
        int level;
        int alpha;
    } cases[] = {{0, 255}, {64, 191}, {127, 128}, {255, 0}, {-5, 255}, {300, 0}};
    for (const auto& c : cases) {
        const QImage dimmer = Global_Module::MakeDimmer(30, 20, c.level);
        ASSERT_EQ(dimmer.size(), QSize(30, 20)) << c.level;
        EXPECT_EQ(qAlpha(dimmer.pixel(29, 19)), c.alpha) << c.level;
        if (c.alpha > 0) {
            EXPECT_EQ(dimmer.pixel(0, 0) & 0xFFFFFFu, 0x141618u) << c.level;
        }
    }
    // Over white, level 0 leaves the editor colour, 255 leaves white.
    for (const int level : {0, 255}) {
        QImage under = canvas(30, 20, 0xFFFFFFFF);
        QPainter(&under).drawImage(0, 0, Global_Module::MakeDimmer(30, 20, level));
        EXPECT_EQ(under.pixel(10, 10), level == 0 ? kEdit : 0xFFFFFFFFu);
    }
    EXPECT_TRUE(Global_Module::MakeDimmer(0, 20, 127).isNull());
    EXPECT_TRUE(Global_Module::MakeDimmer(30, -1, 127).isNull());
}

// The glass is the mask stretched over the area: unscaled at the mask's own size, stretched to any
// other, in both directions separately, and always placed at (x, y).
TEST(PanelPainting, GlassStretchesItsMaskOverTheArea) {
    const QImage& mask = Skin::picture("Glass_1_Mask");
    ASSERT_EQ(mask.size(), QSize(607, 260));
    const auto lit = [](const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); };
    const auto maskShare = [&](int y) { return qAlpha(mask.pixel(300, y)); };

    QImage full = canvas(607, 260, 0xFF000000);
    {
        QPainter g(&full);
        Global_Module::SetGlass_1(g, 0, 0, 607, 260, 255);
    }
    for (const int y : {0, 50, 100, 200}) EXPECT_NEAR(lit(full, 300, y), maskShare(y), 1) << y;

    // Twice as tall and narrower: row 2y shows mask row y; the level scales the grey.
    QImage tall = canvas(140, 540, 0xFF000000);
    {
        QPainter g(&tall);
        Global_Module::SetGlass_1(g, 10, 20, 100, 520, 200);
    }
    for (const int y : {0, 50, 100, 200}) {
        EXPECT_NEAR(lit(tall, 60, 20 + 2 * y), maskShare(y) * 200 / 255, 2) << y;
    }
    EXPECT_EQ(tall.pixel(5, 25), 0xFF000000u);    // left of the area
    EXPECT_EQ(tall.pixel(60, 10), 0xFF000000u);   // above it
    EXPECT_EQ(tall.pixel(115, 25), 0xFF000000u);  // right of it
    EXPECT_GT(lit(tall, 12, 21), 0);              // the area's first pixels are lit
}

// The sheen over dark panels looks as the whole mask stretched smoothly over the area, tinted with
// the grey, would: at the bank bars' sizes and levels, on a picture of the screen's or twice the
// pixels, every pixel within two steps of that.
TEST(PanelPainting, GlassLooksAsTheWholeMaskStretchedOverTheArea) {
    struct Case {
        int width, height, level;
        qreal scale;
    };
    const Case cases[] = {{1000, 132, 100, 1}, {280, 103, 60, 1}, {607, 260, 255, 1}, {300, 45, 100, 2},
                          {90, 400, 200, 2}};
    for (const Case& c : cases) {
        const auto surface = [&c] {
            QImage image(static_cast<int>((c.width + 20) * c.scale), static_cast<int>((c.height + 20) * c.scale),
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(c.scale);
            image.fill(0xFF202020);
            return image;
        };
        QImage stretched(static_cast<int>(c.width * c.scale + 0.5), static_cast<int>(c.height * c.scale + 0.5),
                         QImage::Format_ARGB32_Premultiplied);
        stretched.setDevicePixelRatio(c.scale);
        stretched.fill(Qt::transparent);
        {
            QPainter p(&stretched);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(0, 0, c.width, c.height), Skin::picture("Glass_1_Mask", c.scale));
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(QRectF(0, 0, c.width, c.height), QColor(c.level, c.level, c.level));
        }
        QImage expected = surface();
        QPainter(&expected).drawImage(QPointF(10, 10), stretched);
        QImage drawn = surface();
        {
            QPainter g(&drawn);
            Global_Module::SetGlass_1(g, 10, 10, c.width, c.height, c.level);
        }
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                worst = std::max(worst, std::abs(qRed(drawn.pixel(x, y)) - qRed(expected.pixel(x, y))));
            }
        }
        EXPECT_LE(worst, 2) << c.width << " x " << c.height << " at scale " << c.scale;
    }
}

TEST(PanelPainting, ParamGlassCopiesThePanelUnderTheControlAndRedrawsItsCaption) {
    Widgets::installQtControlPictures();
    QImage panel = canvas(100, 60, 0xFF000000);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) panel.setPixel(x, y, qRgb(x, y, 50));
    }
    const struct {
        int left, top;
    } places[] = {{0, 0}, {30, 12}};
    for (const auto& at : places) {
        StSVirPRGCont control;
        control.Left = at.left;
        control.Top = at.top;
        control.width = 40;
        control.Height = 30;
        Global_Module::SetParamGlass(panel, control);
        const QImage* image = Widgets::imageOf(control.ImageQ.get());
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->size(), QSize(40, 30));
        EXPECT_EQ(image->pixel(0, 0), qRgb(at.left, at.top, 50));
        EXPECT_EQ(image->pixel(39, 29), qRgb(at.left + 39, at.top + 29, 50));
    }
    // The caption is drawn again over the copied background.
    StSVirPRGCont captioned;
    captioned.width = 60;
    captioned.Height = 20;
    captioned.HasCaption = true;
    captioned.caption = "WWWW";
    Global_Module::SetParamGlass(canvas(100, 60, kEdit), captioned);
    const QImage* image = Widgets::imageOf(captioned.ImageQ.get());
    ASSERT_NE(image, nullptr);
    bool captionSeen = false;
    for (int y = 0; y < 20 && !captionSeen; ++y) {
        for (int x = 0; x < 60 && !captionSeen; ++x) captionSeen = image->pixel(x, y) != kEdit;
    }
    EXPECT_TRUE(captionSeen);
}

// A control's picture has the screen's pixels (two for each point at scale two), and the glass
// copied from a panel picture of that scale keeps all of them.
TEST(PanelPainting, ControlPicturesHaveTheScreensPixelsAtAnyScale) {
    Widgets::installQtControlPictures();
    const qreal scale = Skin::screenScale();
    const auto picture = ControlPictures::makePicture(40, 30);
    const QImage* image = Widgets::imageOf(picture.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->devicePixelRatio(), scale);
    EXPECT_EQ(image->size(), QSize(40, 30) * scale);
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->height(), 30);
    picture->setPixel(39, 29, 0xFF0000);
    EXPECT_EQ(image->pixel(image->width() - 1, image->height() - 1), qRgb(255, 0, 0)) << "the whole point";

    QImage panel = Skin::Painters::blank(100, 60, scale);
    {
        QPainter p(&panel);
        p.fillRect(QRect(30, 12, 40, 30), QColor(qRgb(10, 20, 30)));
    }
    StSVirPRGCont control;
    control.Left = 30;
    control.Top = 12;
    control.width = 40;
    control.Height = 30;
    Global_Module::SetParamGlass(panel, control);
    const QImage* glass = Widgets::imageOf(control.ImageQ.get());
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->size(), QSize(40, 30) * scale);
    EXPECT_EQ(glass->pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(glass->pixel(glass->width() - 1, glass->height() - 1), qRgb(10, 20, 30));
}

TEST(PanelPainting, GridSetsByScheme) {
    const Global_Module::GridColours general = Global_Module::SetGridColors_ZRN(1);
    for (const int scheme : {3, 4, 6, 9, 0, -1, 1000}) EXPECT_EQ(Global_Module::SetGridColors(scheme), general) << scheme;
    EXPECT_EQ(Global_Module::SetGridColors(5), Global_Module::SetGridColors(7));
    for (const int scheme : {2, 5, 8}) {
        EXPECT_NE(Global_Module::SetGridColors(scheme), general) << scheme;
        EXPECT_EQ(Global_Module::SetGridColors(scheme), Global_Module::SetGridColors_ZRN(scheme));
    }
    for (const int scheme : {1, 2, 5, 7, 8}) EXPECT_EQ(Global_Module::SetGridColors(scheme)[12], 0u) << scheme;
}

TEST(PanelPainting, ListCellColoursByAppearanceRowAndColumn) {
    constexpr int kSelected = 2;
    const struct {
        bool dark;
        int row;
        int column;
        std::optional<std::uint32_t> text;
    } cases[] = {
        {false, kSelected, 0, 0x000000}, {false, kSelected, 3, 0x000000}, {false, 1, 0, 0xD3A412},
        {false, 1, 1, 0xFFFFFF},         {false, 1, 2, 0x6098D7},         {false, 1, 3, std::nullopt},
        {true, kSelected, 0, 0xB58B0F},  {true, kSelected, 3, 0x6098D7},  {true, 1, 1, std::nullopt},
        {true, 1, 2, std::nullopt},      {true, 1, 3, 0x6098D7},          {true, 1, 4, std::nullopt},
        {false, 1, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Migration_Module::ListCellTextColour(c.dark, c.row, kSelected, c.column), c.text)
            << c.dark << " row " << c.row << " column " << c.column;
    }

    // The painters: the back fills the light cell only, the text sets the pen only where a colour is given.
    for (const bool dark : {false, true}) {
        QImage cell = canvas(30, 20, 0xFFFFFFFF);
        QPainter g(&cell);
        g.setPen(QColor(1, 2, 3));
        Migration_Module::List_CellBack(g, QRect(5, 5, 10, 10), dark);
        Migration_Module::List_CellText(g, 1, kSelected, 1, dark);
        EXPECT_EQ(g.pen().color(), dark ? QColor(1, 2, 3) : QColor(255, 255, 255));
        g.end();
        EXPECT_EQ(cell.pixel(10, 10), dark ? 0xFFFFFFFFu : 0xFF000000u);
        EXPECT_EQ(cell.pixel(4, 4), 0xFFFFFFFFu);
    }
}

}  // namespace
}  // namespace panel_painting_test
