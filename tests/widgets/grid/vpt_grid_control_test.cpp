// The table grid on screen: cell texts and the selected row's colours, slider cells painted by the
// host, the grid lines, the scroll strip with and without scrolling, one cell redrawn at once, the
// cell faces, and the pointer, wheel, keys and focus reaching the model; one screenshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <string>
#include <utility>
#include <vector>

#include "model/objects/edit_state.h"
#include "widgets/grid/vpt_grid_control.h"
#include "widgets/widget_events.h"

namespace {

using Widgets::VptGridControl;
namespace we = widget_events;

constexpr QRgb kVptBack = 0x101418;
constexpr QRgb kVptBackSel = 0x803020;
constexpr QRgb kVptFore = 0xF0F0F0;
constexpr QRgb kVptForeSel = 0xFFFF00;
constexpr QRgb kVptGridLines = 0x727272;
constexpr QRgb kVptBackGrd = 0x0000A0;

// The slider picture of row r: a flat colour the test can find again.
QRgb vptRgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFFu; }
QRgb vptSliderColour(int row) { return vptRgb(0x20, 0x60 + row, 0x30); }

// The info window's table, 900 x 361: ten rows of 36, columns 0/40/360/85/100/50/200/0/0 with the
// slider in column 6, captions "row:column", and a host that paints each slider cell flat.
struct VptTableCanvas {
    explicit VptTableCanvas(int rows = 20) {
        grid.resize(900, 361);
        auto& m = grid.model();
        m.RowHeight = 36;
        m.TextSize = 12;
        grid.Initialize({0, 40, 360, 85, 100, 50, 200, 0, 0}, 9);
        for (int c = 0; c < 9; ++c) {
            m.Color_Back[static_cast<std::size_t>(c)] = kVptBack;
            m.Color_BackSel[static_cast<std::size_t>(c)] = kVptBackSel;
            m.Color_Fore[static_cast<std::size_t>(c)] = kVptFore;
            m.Color_ForeSel[static_cast<std::size_t>(c)] = kVptForeSel;
        }
        m.ColCentred[1] = true;
        m.ColType[6] = 1;
        m.ColorGrid = kVptGridLines;
        m.Color_BackGrd = kVptBackGrd;
        m.Rows = rows;
        m.GetCaption = [](int r, int c) { return c == 6 ? std::string() : std::to_string(r) + ":" + std::to_string(c); };
        grid.GetPicture = [this](QPainter& g, int c, int r) {
            pictures.push_back({c, r});
            g.fillRect(QRect(0, 0, 200, 36), QColor(vptSliderColour(r + shift)));
        };
        grid.SetRow(2);
    }
    QImage shot() {
        pictures.clear();
        return grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }
    // Whether the region holds a pixel of that colour.
    static bool holds(const QImage& image, QRect region, QRgb colour) {
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                if (at(image, x, y) == colour) return true;
            }
        }
        return false;
    }
    VptGridControl grid;
    std::vector<std::pair<int, int>> pictures;
    int shift = 0;
};

TEST(VptGridControl, PaintsTextCellsAndTheSelectedRow) {
    VptTableCanvas t;
    const QImage image = t.shot();
    // Row 1, column 2: plain background and light text from x = 5.
    EXPECT_EQ(VptTableCanvas::at(image, 390, 36 + 30), kVptBack);
    EXPECT_TRUE(VptTableCanvas::holds(image, QRect(45, 37, 40, 34), kVptFore));
    EXPECT_FALSE(VptTableCanvas::holds(image, QRect(100, 37, 280, 34), kVptFore));
    // Row 2 is selected: its own background and text colour.
    EXPECT_EQ(VptTableCanvas::at(image, 390, 2 * 36 + 30), kVptBackSel);
    EXPECT_TRUE(VptTableCanvas::holds(image, QRect(45, 73, 40, 34), kVptForeSel));
    // The centred column 1 has its text in the middle, not at x = 5.
    EXPECT_TRUE(VptTableCanvas::holds(image, QRect(10, 37, 20, 34), kVptFore));
    EXPECT_FALSE(VptTableCanvas::holds(image, QRect(1, 37, 5, 34), kVptFore));
    // Grid lines: column edges, the frame and the row lines.
    EXPECT_EQ(VptTableCanvas::at(image, 400, 50), kVptGridLines);
    EXPECT_EQ(VptTableCanvas::at(image, 40, 50), kVptGridLines);
    EXPECT_EQ(VptTableCanvas::at(image, 200, 36), kVptGridLines);
    EXPECT_EQ(VptTableCanvas::at(image, 0, 200), kVptGridLines);
    EXPECT_EQ(VptTableCanvas::at(image, 875, 200), kVptGridLines);  // the frame's right edge, x = width - 25
}

TEST(VptGridControl, TheHostPaintsTheSliderCellsOfTheVisibleRows) {
    VptTableCanvas t;
    const QImage image = t.shot();
    EXPECT_EQ(VptTableCanvas::at(image, 700, 3 * 36 + 18), vptSliderColour(3));
    EXPECT_EQ(VptTableCanvas::at(image, 700, 2 * 36 + 18), vptSliderColour(2));  // no selection colours
    std::vector<std::pair<int, int>> expected;
    for (int r = 0; r <= 10; ++r) expected.push_back({6, r});
    EXPECT_EQ(t.pictures, expected);

    t.grid.TopIndex(15);
    const QImage scrolled = t.shot();
    EXPECT_EQ(VptTableCanvas::at(scrolled, 700, 18), vptSliderColour(15));
    EXPECT_EQ(t.pictures.size(), 5u);  // rows 15 to 19 only
    EXPECT_EQ(VptTableCanvas::at(scrolled, 700, 6 * 36 + 18), kVptBackGrd);
}

TEST(VptGridControl, OneCellIsRedrawnAtOnceWithoutComposingTheRest) {
    VptTableCanvas t;
    t.grid.show();
    t.shot();
    t.shift = 40;
    t.pictures.clear();
    t.grid.RefreshCell(6, 3);
    EXPECT_EQ(t.pictures, (std::vector<std::pair<int, int>>{{6, 3}}));
    EXPECT_EQ(t.grid.PicBuf().pixel(700, 3 * 36 + 18) & 0xFFFFFFu, vptSliderColour(43));
    EXPECT_EQ(t.grid.PicBuf().pixel(700, 4 * 36 + 18) & 0xFFFFFFu, vptSliderColour(4));

    t.pictures.clear();
    t.grid.RefreshCell(6, 12);  // out of view
    EXPECT_TRUE(t.pictures.empty());
}

TEST(VptGridControl, ScrollStripShowsTheThumbOnlyWhenRowsDoNotFit) {
    const int x0 = 900 - 18;
    {
        VptTableCanvas t(5);
        const QImage image = t.shot();
        EXPECT_EQ(VptTableCanvas::at(image, x0 + 8, 10), kVptBackGrd);
        EXPECT_EQ(VptTableCanvas::at(image, x0 + 8, 300), kVptBackGrd);
    }
    VptTableCanvas t(100);
    const QImage top = t.shot();
    EXPECT_EQ(VptTableCanvas::at(top, x0 + 8, 300), vptRgb(53 - 24, 53 - 24, 62 - 24));
    EXPECT_EQ(VptTableCanvas::at(top, x0 + 2, 300), vptRgb(53 - 6, 53 - 6, 62 - 6));
    EXPECT_NE(VptTableCanvas::at(top, x0 + 8, 10), vptRgb(53 - 24, 53 - 24, 62 - 24));  // the thumb

    we::press(t.grid, {x0 + 5, 20});
    we::drag(t.grid, {x0 + 5, 2000});
    we::release(t.grid, {x0 + 5, 2000});
    EXPECT_EQ(t.grid.model().IndexTop, 90);
    const QImage bottom = t.shot();
    EXPECT_EQ(VptTableCanvas::at(bottom, x0 + 8, 10), vptRgb(53 - 24, 53 - 24, 62 - 24));
    EXPECT_NE(VptTableCanvas::at(bottom, x0 + 8, 355), vptRgb(53 - 24, 53 - 24, 62 - 24));
}

TEST(VptGridControl, PointerWheelKeysAndFocusReachTheModel) {
    VptTableCanvas t;
    std::vector<std::string> log;
    auto& m = t.grid.model();
    m.ValueChanged = [&](int v) { log.push_back("changed " + std::to_string(v)); };
    m.Mouse_Drag = [&](int r, int c, int x, int y) {
        log.push_back("drag " + std::to_string(r) + " " + std::to_string(c) + " " + std::to_string(x) + " " +
                      std::to_string(y));
    };
    m.Mouse_Up = [&](int r, int, int, int) { log.push_back("up " + std::to_string(r)); };

    we::press(t.grid, {100, 5 * 36 + 3});
    we::drag(t.grid, {100, 10});  // a text press takes no drags
    we::release(t.grid, {100, 10});
    we::press(t.grid, {100, 5 * 36 + 3});  // the selected row: not taken
    we::drag(t.grid, {700, 10});
    we::press(t.grid, {700, 36 + 3});
    we::drag(t.grid, {705, 40});
    we::release(t.grid, {705, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"changed 5", "drag 1 6 70 4", "up 1"}));

    EXPECT_TRUE(we::wheel(t.grid, {100, 100}, -120));
    EXPECT_EQ(m.IndexTop, 1);

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&t.grid, &down);
    EXPECT_EQ(m.Row, 6);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&t.grid, &letter);
    EXPECT_EQ(m.Row, 6);

    m.iTalk = "Parameter table";
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(&t.grid, &focus);
    EXPECT_EQ(editState().SpeakText, "Parameter table");
}

TEST(VptGridControl, FacesShadeFromTheColourSet) {
    VptTableCanvas t;
    t.grid.model().RGB_C[1] = {100, 80, 60};
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter g(&image);
        t.grid.PicDn(g, 1, 0, 0, 40, 30);
        t.grid.PicUp(g, 1, 50, 0, 40, 30);
    }
    EXPECT_EQ(image.pixel(20, 25) & 0xFFFFFFu, vptRgb(112, 92, 72));   // pressed: filled with base + 12
    EXPECT_EQ(image.pixel(70, 3) & 0xFFFFFFu, vptRgb(123, 103, 83));   // raised: shading row 3
    EXPECT_EQ(image.pixel(70, 25) & 0xFFFFFFu, vptRgb(0, 0, 0));       // below the 21 shaded rows
    EXPECT_EQ(image.pixel(70, 0) & 0xFFFFFFu, vptRgb(196, 176, 156));  // raised top edge base + 96
}

TEST(VptGridControl, ScreenshotOfTheTable) {
    VptTableCanvas t(30);
    t.grid.TopIndex(2);
    t.grid.SetRow(4);
    const QImage image = t.shot();
    EXPECT_GT(we::colourCount(image), 5u);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QStringLiteral("/vpt_grid_control.png")));
}

}  // namespace
