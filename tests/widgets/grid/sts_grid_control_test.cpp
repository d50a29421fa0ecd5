// The list grid on screen: events reach the host as signals, keys and the wheel reach the model, a
// selection drag carries the host's text, and the painting of the header, the three row styles, the
// button cells and the scroll strip, checked by pixels and by what it asks of the host.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include <utility>
#include <vector>

#include "model/objects/edit_state.h"
#include "widgets/grid/grid_painting.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/widget_events.h"

namespace {

using Widgets::GridHost;
using Widgets::StsGridControl;
namespace we = widget_events;

struct RecordingHost : GridHost {
    QString GetCaption(int value, int column) override {
        captions.push_back({value, column});
        return QStringLiteral("%1:%2").arg(value).arg(column);
    }
    QImage GetPicDn(int value, int column) override {
        down.push_back({value, column});
        return cell(Qt::red);
    }
    QImage GetPicUp(int value, int column) override {
        up.push_back({value, column});
        return cell(Qt::green);
    }
    QString GetDragType() override { return QStringLiteral("LibraryLeft"); }
    static QImage cell(Qt::GlobalColor c) {
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(c);
        return image;
    }
    std::vector<std::pair<int, int>> captions, down, up;
};

// A bank browser's grid, 300 x 424, header 24, rows of 20, columns 40/160/100, scheme 1.
struct Canvas {
    explicit Canvas(int rows = 100, int style = 2) {
        grid.resize(300, 424);
        grid.model().HeadHeight = 24;
        grid.model().RowHeight = 20;
        grid.model().DisplayType = style;
        grid.model().ColorHeadFore = 0xE2E2E2;
        grid.setHost(&host);
        grid.Initialize(40, 160, 100, 3);
        grid.SetCustomColors(1, false);
        grid.ChangeMode(0, {}, rows, "All Programs:");
    }
    QImage shot() {
        host.captions.clear();
        return grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }
    RecordingHost host;
    StsGridControl grid;
};

TEST(StsGridControl, PressesKeysAndWheelReachTheHostAsSignals) {
    Canvas c;
    std::vector<std::pair<int, int>> changed;
    int doubles = 0, headers = 0, pops = 0;
    QObject::connect(&c.grid, &StsGridControl::ValueChanged, [&](int v, int col) { changed.push_back({v, col}); });
    QObject::connect(&c.grid, &StsGridControl::Double_Click, [&] { ++doubles; });
    QObject::connect(&c.grid, &StsGridControl::PopHeader, [&](int) { ++headers; });
    QObject::connect(&c.grid, &StsGridControl::Pop, [&](int, int, int, int) { ++pops; });

    we::press(c.grid, {60, 24 + 2 * 20 + 4});
    we::release(c.grid, {60, 24 + 2 * 20 + 4});
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{3, 1}}));
    we::press(c.grid, {60, 24 + 2 * 20 + 4});
    EXPECT_EQ(doubles, 1);
    we::press(c.grid, {100, 4});
    EXPECT_EQ(headers, 1);
    we::press(c.grid, {10, 30}, Qt::RightButton);
    EXPECT_EQ(pops, 1);

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&c.grid, &down);
    EXPECT_TRUE(down.isAccepted());
    EXPECT_EQ(changed.back(), (std::pair<int, int>{2, 1}));

    we::hover(c.grid, {50, 100});
    EXPECT_TRUE(we::wheel(c.grid, {50, 100}, -120));  // turned toward the user: one row on
    EXPECT_EQ(c.grid.model().indexTop(), 1);
}

TEST(StsGridControl, TakingTheFocusHandsItsTextToSpeech) {
    resetEditState();
    Canvas c;
    c.grid.model().iTalk = "Programs list";
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(&c.grid, &focus);
    EXPECT_EQ(editState().SpeakText, "Programs list");
}

TEST(StsGridControl, AThumbDragNeedsThePressInTheStrip) {
    Canvas c;
    we::press(c.grid, {290, 100});
    we::drag(c.grid, {290, 5000});
    EXPECT_EQ(c.grid.model().Value, c.grid.model().Max);
    we::release(c.grid, {290, 5000});
    we::press(c.grid, {50, 100});
    we::drag(c.grid, {50, 30});
    EXPECT_EQ(c.grid.model().Value, c.grid.model().Max);  // a press on a row drags nothing
}

TEST(StsGridControl, ASelectionDragCarriesTheHostsText) {
    Canvas c;
    c.grid.model().MultiSelect = true;
    QString carried;
    c.grid.runDrag = [&](QDrag& drag) {
        carried = QString::fromUtf8(drag.mimeData()->data(StsGridControl::kDragMimeType));
    };
    we::press(c.grid, {60, 24 + 4});
    we::release(c.grid, {60, 24 + 4});
    we::press(c.grid, {61, 24 + 4});
    EXPECT_EQ(carried, QStringLiteral("LibraryLeft"));
}

TEST(StsGridControl, HeaderAndButtonCells) {
    Canvas c;
    c.grid.SetValue(2, false);
    const QImage image = c.shot();
    // Header line 14 (#424F5F) at control y 16, line 0 clipped to (0, 9, 25).
    EXPECT_EQ(c.at(image, 250, 2 + 14), 0x424F5Fu);
    EXPECT_EQ(c.at(image, 250, 2), 0x000919u);
    // Row 1 is sunken on base #141414: filled #202020, lit along its bottom with #747474.
    const int top = 24 + 20;
    EXPECT_EQ(c.at(image, 3 + 40 + 120, top + 5), 0x202020u);
    EXPECT_EQ(c.at(image, 3 + 40 + 120, top + 19), 0x747474u);
    // Row 0 is raised: its top edge is the base + 96.
    EXPECT_EQ(c.at(image, 3 + 40 + 120, 24), 0x747474u);
    // The selected row's highlight lies in the fixed column, under the caption.
    EXPECT_EQ(c.at(image, 3 + 2, top + 3), 0x313846u);
    EXPECT_GT(we::colourCount(image), 10u);
}

TEST(StsGridControl, RowStylesAskTheHostForWhatTheyShow) {
    Canvas text(100, 0);
    text.grid.resize(400, 424);
    text.grid.model().Cols = 4;
    text.grid.model().ColWidth[3] = 30;
    const QImage plain = text.shot();
    // The slots within the control's 400 px of rows and the one half a row below them (the slot
    // count of the area, trunc(423 / 20) + 1 = 22, reaches past the control), columns 0 to 2 only.
    EXPECT_EQ(text.host.captions.size(), 21u * 3u);
    // Column lines at the right edges of columns 1, 2 and 3.
    for (int edge : {200, 300, 330}) EXPECT_EQ(text.at(plain, 3 + edge, 24 + 30), 0x4F4F4Fu) << edge;

    Canvas pictures(3, 1);
    pictures.grid.SetValue(2, false);
    (void)pictures.shot();
    EXPECT_EQ(pictures.host.down, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));
    EXPECT_EQ(pictures.host.up.size(), 4u);

    Canvas empty(0, 0);
    (void)empty.shot();
    EXPECT_TRUE(empty.host.captions.empty());

    Canvas none(100, 3);
    const QImage bare = none.shot();
    EXPECT_TRUE(none.host.captions.empty());
    EXPECT_NE(none.at(bare, 290, 100), none.at(bare, 100, 100));  // the strip is still drawn
}

TEST(StsGridControl, RangeShowsOnlyWhileExtendingOrDragging) {
    Canvas c;
    c.grid.model().Row = 3;
    c.grid.model().RowSel = 6;
    const int x = 3 + 40 + 120;
    const auto sunken = [&](const QImage& image, int row) { return c.at(image, x, 24 + row * 20 + 5) == 0x202020u; };
    QImage image = c.shot();
    EXPECT_TRUE(sunken(image, 3));
    EXPECT_FALSE(sunken(image, 5));
    c.grid.model().MultiSelectON = true;
    image = c.shot();
    for (int row = 3; row <= 6; ++row) EXPECT_TRUE(sunken(image, row)) << row;
}

TEST(StsGridControl, ScrollStripShowsTheTrackOnlyWhenRowsDoNotFit) {
    Canvas few(15);
    const QImage plain = few.shot();
    EXPECT_EQ(few.at(plain, 300 - 17 + 8, 200), 0x0F0F0Fu);
    Canvas many(100);
    const QImage track = many.shot();
    EXPECT_EQ(many.at(track, 300 - 17 + 10, 420), 0x171720u);  // track line 10
}

// A row's font is set only where it differs from the row before: the selected row's bold reaches no
// row after it, and a grid painted after another starts from its own font, not the other's.
TEST(StsGridControl, EachRowIsWrittenInItsOwnWeight) {
    constexpr int kTextSize = 16;  // not the painter's own font size
    Canvas a(100, 0);
    a.grid.model().TextSize = kTextSize;
    const QImage plain = a.shot();
    a.grid.SetValue(2, false);
    const QImage selected = a.shot();
    const int at = a.grid.model().Row - a.grid.model().indexTop();
    const auto row = [](const QImage& image, int r) { return image.copy(0, 24 + r * 20, 280, 20); };
    EXPECT_NE(row(selected, at), row(plain, at));
    for (int r : {at - 1, at + 1, at + 2, at + 10}) EXPECT_EQ(row(selected, r), row(plain, r)) << r;

    Canvas other(100, 0);
    other.grid.model().TextSize = kTextSize;
    (void)other.shot();
    EXPECT_EQ(a.shot(), selected);
}

TEST(StsGridControl, PaintRowDrawsOnlyAVisibleRow) {
    Canvas c;
    QImage image(300, 424, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter g(&image);
        c.grid.PaintRow(g, 500);
    }
    EXPECT_EQ(we::colourCount(image), 1u);
    EXPECT_TRUE(c.host.captions.empty());
    {
        QPainter g(&image);
        c.grid.PaintRow(g, 4);
    }
    EXPECT_EQ(c.host.captions, (std::vector<std::pair<int, int>>{{4, 0}, {4, 1}, {4, 2}}));
}

// A repaint of part of the grid (its row area, or the two row slots that show other rows) gives, in
// that part, the pixels a whole paint gives, and draws no row far from it.
TEST(StsGridControl, APartRepaintedShowsWhatAWholePaintShows) {
    constexpr int kRows = 100;
    const auto idsFrom = [](int first) {
        std::vector<int> ids{0};  // cell 0 holds no row
        for (int n = 0; n < kRows; ++n) ids.push_back(first + n);
        return ids;
    };
    for (const int style : {0, 1, 2}) {
        Canvas c(kRows, style);
        c.grid.ChangeMode(1, idsFrom(1), kRows, "All Programs:");
        c.grid.SetValue(3, false);
        for (const bool twoRows : {true, false}) {  // rows 4 and 5 swapped, then every row changed
            QImage partial = c.shot();
            std::vector<int> ids = idsFrom(twoRows ? 1 : 201);
            if (twoRows) std::swap(ids[5], ids[6]);
            c.grid.model().ChangeRows(ids, kRows);
            const QImage whole = c.shot();
            const QRect area = GridPainting::rowAreaRect(c.grid.model());
            const QRect part = twoRows ? QRect(0, 24 + 4 * 20, area.width(), 2 * 20 + 1) : area;
            c.host.captions.clear();
            c.host.up.clear();
            c.grid.render(&partial, part.topLeft(), QRegion(part));
            EXPECT_EQ(partial, whole) << "style " << style << (twoRows ? ", two rows" : ", the row area");
            if (!twoRows) continue;
            for (const auto& [value, column] : c.host.captions) {
                EXPECT_TRUE(value >= 4 && value <= 7) << "style " << style << ": row of " << value << " drawn";
            }
            EXPECT_FALSE(c.host.captions.empty() && c.host.up.empty()) << "style " << style;
        }
    }
}

TEST(StsGridControl, Screenshot) {
    Canvas c(2560);
    c.grid.SetValue(7, true);
    const QImage image = c.shot();
    image.save(QStringLiteral("/tmp/grid_control.png"));
    EXPECT_EQ(image.size(), QSize(300, 424));
    EXPECT_GT(we::colourCount(image), 20u);
}

}  // namespace
