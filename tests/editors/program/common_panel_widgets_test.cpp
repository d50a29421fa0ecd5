// The three drawn program-common panels as widgets: their lists, their buffers across resizes, the
// pointer reaching the descriptors (drag, press of a picture button, wheel at its own position), the
// common panel's show and hide, the controls panel's skin, and one offscreen screenshot each.

#include <QImage>

#include <vector>

#include "common_panel_fixture.h"
#include "editors/program/common/common_fx_panel.h"
#include "editors/program/common/common_params_panel.h"
#include "editors/program/common/common_sliders_panel.h"
#include "widgets/widget_events.h"

namespace common_panel_test {
namespace {

using namespace widget_events;

const QRgb kPanel = 0xFF141618;

std::vector<int> listOf(const ProgramCommonPanels::CommonPanelCanvas& panel) {
    const auto list = panel.model().CntP();
    return {list.begin(), list.end()};
}

// Whether any pixel of the area has the colour.
bool holdsColour(const QImage& image, QRect area, QRgb colour) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((argb.pixel(x, y) | 0xFF000000) == (colour | 0xFF000000)) return true;
        }
    }
    return false;
}

bool allOfColour(const QImage& image, QRect area, QRgb colour) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (argb.pixel(x, y) != colour) return false;
        }
    }
    return true;
}

void saveShot(const QImage& shot, const char* name) {
    shot.save(QStringLiteral("/tmp/%1.png").arg(QLatin1String(name)));
    EXPECT_GT(colourCount(shot), 10U);
}

TEST_F(CommonPanelTest, ListsAreThoseOfEachPanel) {
    CMN_FXCon fx;
    EXPECT_TRUE(listOf(fx).empty());  // until the host initialises it
    fx.Initialize(false);
    EXPECT_EQ(listOf(fx), (std::vector<int>{84, 86, 87, 90, 91, 96, 108, 176, 177, 83, 95, 107, 186, 187}));
    EXPECT_EQ(listOf(CMN_ComCon()),
              (std::vector<int>{8, 37, 38, 40, 53, 55, 57, 58, 100, 102, 103, 104, 105, 199}));
    CMN_Sliders sliders;
    sliders.resize(702, 231);
    sliders.Event_Open();
    EXPECT_EQ(listOf(sliders), (std::vector<int>{50, 51, 52, 41, 42, 43, 44, 45, 46, 47, 48, 49}));
}

// Routing and common panels make a new buffer at the next paint after every size change (the first
// paint included); the controls panel keeps the one made when it opened.
TEST_F(CommonPanelTest, BufferFollowsTheSizeExceptOnTheControlsPanel) {
    CMN_FXCon fx;
    fx.resize(820, 100);
    fx.Initialize(false);
    const qint64 initialised = fx.buffer().cacheKey();
    fx.grab();
    EXPECT_NE(fx.buffer().cacheKey(), initialised);
    fx.resize(10, 100);
    fx.grab();
    EXPECT_EQ(fx.buffer().size(), QSize(10, 100));

    CMN_ComCon common;
    EXPECT_EQ(common.buffer().size(), QSize(10, 10));
    common.resize(900, 100);
    common.grab();
    EXPECT_EQ(common.buffer().size(), QSize(900, 100));
    EXPECT_EQ(common.buffer().pixel(5, 95), kPanel);

    CMN_Sliders sliders;
    sliders.resize(702, 231);
    sliders.Event_Open();
    sliders.resize(300, 100);
    sliders.grab();
    EXPECT_EQ(sliders.buffer().size(), QSize(702, 231));
}

// A drag on "Pitch Bend Range Up" reaches its descriptor: 7 pixels right is 7 up from the value.
TEST_F(CommonPanelTest, DragOnAFieldReachesItsDescriptor) {
    page.values[{3, 37}] = 2;
    CMN_ComCon common;
    common.resize(900, 100);
    common.grab();
    const StSVirPRGCont& d = com(37);
    const QPoint at(d.Left + d.KnLeft + 10, d.Top + (d.Align == 0 ? 15 : 8));
    press(common, at);
    drag(common, at + QPoint(7, 0));
    release(common, at + QPoint(7, 0));
    EXPECT_EQ(page.edits, (std::vector<std::pair<int, int>>{{37, 9}}));

    page.edits.clear();
    press(common, {5, 5});  // empty area: no drag or release goes anywhere
    drag(common, at);
    release(common, at);
    EXPECT_TRUE(page.edits.empty());
    EXPECT_EQ(common.model().Cur_Cnt, -1);
}

// A press on a picture button shows its pressed face in the buffer at once; the release toggles it.
TEST_F(CommonPanelTest, PictureButtonPressShowsAtOnceAndReleaseToggles) {
    CMN_FXCon fx;
    fx.resize(820, 100);
    fx.Initialize(false);
    fx.grab();
    const StSVirPRGCont& d = com(83);
    press(fx, {d.Left + 5, d.Top + 5});
    const QImage* face = Widgets::imageOf(d.ImageQ.get());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(fx.buffer().copy(d.Left, d.Top, d.width, d.Height).convertToFormat(QImage::Format_ARGB32),
              face->convertToFormat(QImage::Format_ARGB32));
    release(fx, {d.Left + 5, d.Top + 5});
    EXPECT_EQ(page.edits, (std::vector<std::pair<int, int>>{{83, 1}}));
}

// The wheel turns the control under its own position, not the one under the last move.
TEST_F(CommonPanelTest, WheelTurnsTheControlUnderItsOwnPosition) {
    page.values[{3, 55}] = 10;
    CMN_ComCon common;
    common.resize(900, 100);
    common.grab();
    hover(common, {390, 40});  // over "Out Gain"
    EXPECT_FALSE(wheel(common, {5, 5}, 120));
    EXPECT_TRUE(page.edits.empty());
    hover(common, {5, 5});
    EXPECT_FALSE(wheel(common, {390, 40}, 120));
    EXPECT_EQ(page.edits, (std::vector<std::pair<int, int>>{{55, 9}}));
}

TEST_F(CommonPanelTest, CommonPanelHidesByFillingAndSkipsHiddenRedraws) {
    CMN_ComCon common;
    common.resize(900, 100);
    common.grab();
    const StSVirPRGCont& globals = com(100);
    const QRect place(globals.Left, globals.Top, globals.width, globals.Height);
    ASSERT_FALSE(allOfColour(common.buffer(), place, kPanel));
    com(100).Visible = false;
    common.Par_SetVisible(100, false);
    EXPECT_TRUE(allOfColour(common.buffer(), place, kPanel));

    const QImage before = common.buffer().copy();
    common.Par_SetValue(103);  // "Legato Play" is hidden
    common.Par_SetValue(100);
    common.Par_SetValue(-1);  // numbers outside the table are ignored
    common.Par_SetValue(301);
    EXPECT_EQ(common.buffer(), before);

    com(100).Visible = true;
    common.Par_SetVisible(100, true);
    EXPECT_FALSE(allOfColour(common.buffer(), place, kPanel));
}

// After the controls panel opens, the lettered sliders' value labels lie on black; each has a cell
// of the letter strip below it.
TEST_F(CommonPanelTest, ControlsPanelGivesLetteredSlidersBlackLabelsAndLetterCells) {
    for (int n = 41; n <= 49; ++n) com(n).ImageX(3, 0);
    CMN_Sliders sliders;
    sliders.resize(702, 231);
    sliders.show();
    sliders.grab();
    for (int n = 41; n <= 49; ++n) {
        SCOPED_TRACE(n);
        StSVirPRGCont& d = com(n);
        ASSERT_TRUE(d.valueBox());
        const QImage* label = Widgets::imageOf(d.valueBox());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pixel(1, 1), 0xFF000000);
        EXPECT_EQ(sliders.buffer().pixel(d.Left + 2, d.Top + d.Height - 13), 0xFF000000);
        const int j = n - 41;
        EXPECT_EQ(sliders.buffer().pixel(167 + 50 * j, 199), 0xFF353243);
        EXPECT_EQ(sliders.buffer().pixel(166 + 50 * j, 199), 0xFF191A1C);
    }
}

TEST_F(CommonPanelTest, Screenshots) {
    for (int n : {55, 58, 86, 87}) page.values[{3, n}] = 5;
    CMN_FXCon plain;
    plain.resize(820, 100);
    plain.Initialize(false);
    const QImage plainShot = plain.grab().toImage();
    EXPECT_EQ(plainShot.size(), QSize(820, 100));
    EXPECT_TRUE(holdsColour(plainShot, {40, 3, 60, 13}, 0xD3D3D3));
    saveShot(plainShot, "panel_fx_plain");

    CMN_FXCon skinned;
    skinned.resize(820, 100);
    skinned.Initialize(true);
    const QImage skinnedShot = skinned.grab().toImage();
    EXPECT_TRUE(holdsColour(skinnedShot, {40, 5, 60, 13}, 0xE0E0E0));
    saveShot(skinnedShot, "panel_fx_skinned");

    CMN_ComCon common;
    common.resize(900, 100);
    saveShot(common.grab().toImage(), "panel_common");

    CMN_Sliders sliders;
    sliders.resize(702, 231);
    sliders.show();
    saveShot(sliders.grab().toImage(), "panel_sliders");
}

}  // namespace
}  // namespace common_panel_test
