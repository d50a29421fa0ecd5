// The punched panel: its skin by style and colour setting, the caption, opening once with OpenME,
// and painting the finished picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "widgets/panels/panel_skin.h"
#include "widgets/panels/punched_panel.h"

namespace punched_panel_test {
namespace {

constexpr QRgb kCaptionColour = 0xFFBBF3FD;

QImage punched(int style, int kolor, const QString& caption = {}, int glass = 0, bool flag = true) {
    MoonPanelClass panel;
    panel.Style = style;
    panel.Kolor = kolor;
    panel.Caption = caption;
    panel.Textsize = 12;
    panel.CapLeft = 26;
    panel.CapTop = 21;
    panel.GlassAmt = glass;
    panel.Punch(200, 56, flag);
    return panel.Gg;
}

QImage skinOnly(void (*punch)(QImage&)) {
    QImage g(200, 56, QImage::Format_ARGB32_Premultiplied);
    g.fill(Qt::transparent);
    punch(g);
    return g;
}

bool allTransparent(const QImage& g) {
    for (int y = 0; y < g.height(); ++y) {
        for (int x = 0; x < g.width(); ++x) {
            if (qAlpha(g.pixel(x, y)) != 0) return false;
        }
    }
    return true;
}

TEST(PunchedPanel, SkinByStyleAndColourSetting) {
    const QImage full = skinOnly(Graphics_Module::PunchSkin_PB);
    EXPECT_EQ(punched(0, 0), full);
    EXPECT_EQ(punched(0, 1), full);
    EXPECT_EQ(punched(1, 0), skinOnly(Graphics_Module::PunchSkinPBL));
    EXPECT_EQ(punched(2, 7), skinOnly(Graphics_Module::PunchSkinPBR));
    for (const auto& [style, kolor] : {std::pair{0, 2}, std::pair{0, -1}, std::pair{3, 1}, std::pair{-1, 0}}) {
        EXPECT_TRUE(allTransparent(punched(style, kolor))) << style << ", " << kolor;
    }
    // Neither the glass amount nor the flag of Punch changes the picture.
    EXPECT_EQ(punched(0, 0, "QH7", 46, false), punched(0, 0, "QH7", 0, true));
}

TEST(PunchedPanel, CaptionIsDrawnOverAnySkinAtItsBaseline) {
    for (const auto& [style, kolor] : {std::pair{0, 1}, std::pair{3, 0}}) {
        const QImage g = punched(style, kolor, "PROGRAM COMMON");
        const QImage bare = punched(style, kolor);
        int captionPixels = 0;
        for (int y = 0; y < g.height(); ++y) {
            for (int x = 0; x < g.width(); ++x) {
                if (g.pixel(x, y) == bare.pixel(x, y)) continue;
                // Changes lie right of the caption's left end and about the baseline only.
                EXPECT_GE(x, 25);
                EXPECT_LE(y, 21 + 5);
                captionPixels += g.pixel(x, y) == kCaptionColour;
            }
        }
        EXPECT_GT(captionPixels, 20) << style;
    }
}

TEST(PunchedPanel, OpensOncePunchingItsSizeAndRaisesOpenMeOnlyWhenAsked) {
    for (const bool paintMore : {false, true}) {
        QWidget window;
        auto* panel = new MoonPanelClass(&window);
        panel->setGeometry(0, 0, 923, 56);
        panel->PaintMore = paintMore;
        panel->Kolor = 1;
        panel->Caption = "PROGRAM COMMON";
        panel->Textsize = 12;
        panel->CapLeft = 26;
        panel->CapTop = 21;
        int opens = 0;
        QSize seen;
        panel->handlers.OpenME = [&](MoonPanelClass& p) {
            ++opens;
            seen = p.Gg.size();
            p.Gg.setPixel(0, 0, 0xFF123456);  // the window's own piece
        };
        EXPECT_TRUE(panel->Gg.isNull());
        window.show();
        window.hide();
        window.show();
        panel->Event_Open();
        EXPECT_EQ(opens, paintMore ? 1 : 0);
        EXPECT_EQ(panel->Gg.size(), QSize(923, 56));
        if (paintMore) {
            EXPECT_EQ(seen, QSize(923, 56));
            // Painting copies the picture with the window's piece in it.
            const QImage shown = panel->grab().toImage();
            EXPECT_EQ(shown.pixel(0, 0), 0xFF123456U);
            shown.save("/tmp/punched_panel.png");
        }
    }
}

}  // namespace
}  // namespace punched_panel_test
