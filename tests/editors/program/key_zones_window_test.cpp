// The key zones window: its sizes for a layer count, the rows it takes from the layer summary, the
// key-range edits a drag makes, the keys that step the active control of the current layer, and
// its ways to close; and a screenshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include "editors/program/common/key_zones_layout.h"
#include "editors/program/common/key_zones_window.h"
#include "editors/program/common/layer_summary_panel.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_control_fixture.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/keyboard/keyboard_range_editor.h"
#include "widgets/widget_events.h"

namespace {

using parameter_control_test::ParameterControlTest;

// The cases follow one rule: the editor is 17 px a row plus 42, the window adds 46 to that, and OK
// sits 14 px below the editor. Five rows give 5 * 17 + 42 = 127, then 173 and 141. The width does
// not depend on the rows.
TEST(KeyZonesLayout, SizesFollowTheLayerCount) {
    struct Case {
        int rows, editorHeight, windowHeight, okTop;
    };
    const Case cases[] = {{1, 59, 105, 73}, {4, 110, 156, 124}, {5, 127, 173, 141}, {32, 586, 632, 600}};
    for (const Case& c : cases) {
        const KeyZonesLayout::Sizes s = KeyZonesLayout::sizesFor(c.rows);
        EXPECT_EQ(s.editorHeight, c.editorHeight) << c.rows;
        EXPECT_EQ(s.windowHeight, c.windowHeight) << c.rows;
        EXPECT_EQ(s.okTop, c.okTop) << c.rows;
        EXPECT_EQ(s.windowWidth, 631) << c.rows;
    }
}

class KeyZonesWindow : public ParameterControlTest {
protected:
    KeyZonesWindow() {
        editState().CUR_CHANNEL = 5;
        editState().CUR_LAYER = 2;
        // Each layer gets its own pair of keys, 20 to 90, 21 to 91 and 22 to 92, so a row that
        // showed another layer's range would be noticed.
        for (int i = 0; i < 3; ++i) summary.Set_KeyZone(i, 20 + i, 90 + i);
        // The argument is the highest layer index, not a count: 2 gives three rows.
        summary.Set_BLayers(2);
    }
    // This body runs before the summary member is destroyed, so the window is closed while the
    // summary it was shown with still exists. Running the events clears pending work before the
    // next test.
    ~KeyZonesWindow() override {
        closeKeyZones();
        QApplication::processEvents();
    }

    // Delivers the key straight to the widget and returns when it has been handled, so the test
    // depends on neither keyboard focus nor the window system.
    static void key(QWidget& w, int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    }

    LayerSumCon summary;
};

TEST_F(KeyZonesWindow, ShowsOneRowPerLayerOfTheSummary) {
    KeyZones& w = keyZonesWindow();
    w.ShowMe("L", summary);
    w.show();
    EXPECT_TRUE(keyZonesOpen());
    EXPECT_EQ(w.windowTitle(), "Key Zones");
    EXPECT_EQ(w.CCount, 3);
    // Three rows give 51 + 42 = 93 for the editor and 139 for the window; OK's top is 93 + 14 =
    // 107.
    EXPECT_EQ(w.size(), QSize(631, 3 * 17 + 42 + 46));
    EXPECT_EQ(w.KeyZ()->geometry(), QRect(35, 0, 596, 93));
    EXPECT_EQ(w.Chno()->geometry(), QRect(0, 0, 31, 93));
    EXPECT_EQ(w.ExitC()->geometry(), QRect(515, 107, 52, 18));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(w.KeyZ()->ValueL(row), 20 + row);
        EXPECT_EQ(w.KeyZ()->ValueR(row), 90 + row);
    }

    // One more layer on the page: the next ShowMe adds a row and 17 px.
    summary.Set_BLayers(3);
    // A changed summary shows up only after ShowMe is called again. Four rows give 110 for the
    // editor and 156 for the window.
    w.ShowMe("L", summary);
    EXPECT_EQ(w.CCount, 4);
    EXPECT_EQ(w.size(), QSize(631, 156));

    const QImage shot = w.grab().toImage();
    shot.save("/tmp/key_zones_window.png");
    // A blank or single-colour picture would fail here. The result of saving the file is not
    // checked, so the test does not depend on it.
    EXPECT_GT(widget_events::colourCount(shot), 4U);
}

// Before the page shows a program's layers their key ranges are not known: no row shows one (the
// empty tile would read C-1 to C-1), and the window wraps the bare keyboard.
TEST_F(KeyZonesWindow, ShowsNoRowWhileTheSummaryShowsNoLayers) {
    // No layer count was ever set on this summary, which is different from a count of one layer:
    // Set_BLayers(0) would mean one row.
    const LayerSumCon unknown;
    KeyZones& w = keyZonesWindow();
    w.ShowMe("L", unknown);
    EXPECT_EQ(w.CCount, 0);
    EXPECT_EQ(w.KeyZ()->zones().rows(), 0);
    EXPECT_EQ(w.size(), QSize(631, 42 + 46));

    // The window that was opened empty is reused, so an early opening must not fix the row count
    // at 0.
    w.ShowMe("L", summary);
    EXPECT_EQ(w.CCount, 3) << "the layers shown, once they are";
}

TEST_F(KeyZonesWindow, DragsPutTheKeysOfTheRowsLayerOnTheCurrentChannel) {
    New_ProgramModule::Initialize_STSLAY();
    auto& page = pageFor(ParameterDomains::kLayer);
    KeyZones& w = keyZonesWindow();
    w.ShowMe("L", summary);
    Widgets::KeyZoneClass& zones = *w.KeyZ();
    // Setting the value raises no event by itself, so the handler is called by hand as a drag
    // would do. Two edits therefore give exactly two events.
    zones.SetValueL(1, 40);
    zones.ValueChangedL(zones, 1);
    zones.SetValueR(0, 100);
    zones.ValueChangedR(zones, 0);
    ASSERT_EQ(page.events.size(), 2U);
    // The layer comes from the row dragged and not from CUR_LAYER, which is 2 here; the channel is
    // the current one, 5. The lower key goes to parameter 106 and the upper one to 107.
    EXPECT_EQ(page.calls[0], "ValueChanged ch 5 layer 1 chain 0 box 0 block 0 index 106 value 40");
    EXPECT_EQ(page.calls[1], "ValueChanged ch 5 layer 0 chain 0 box 0 block 0 index 107 value 100");
}

TEST_F(KeyZonesWindow, ArrowsStepTheActiveControlOfTheCurrentChannelAndLayer) {
    auto& page = pageFor(ParameterDomains::kLayer);
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kLayer, StSVirPRGCont::kKnob, 60, 80, 0, 127);
    control.mValue = 10;
    // The pointer has to move over the control first, since the arrow key acts on the active
    // control and the key zones window names none.
    control.EH_MouseMove(0, 0, 5, 5);
    KeyZones& w = keyZonesWindow();
    w.ShowMe("L", summary);
    w.show();
    key(w, Qt::Key_Right);
    ASSERT_EQ(page.events.size(), 1U);
    // In contrast to a drag, the key takes both channel and layer from the current selection, 5
    // and 2, whichever rows are shown.
    EXPECT_EQ(page.events[0].channel, 5);
    EXPECT_EQ(page.events[0].layer, 2);
}

TEST_F(KeyZonesWindow, EscapeAndOkClose) {
    KeyZones& esc = keyZonesWindow();
    esc.ShowMe("L", summary);
    esc.show();
    key(esc, Qt::Key_Escape);
    // Closing may leave work in the queue, so events run before the open state is checked. The
    // reference esc must not be used afterwards.
    QApplication::processEvents();
    EXPECT_FALSE(keyZonesOpen());

    // The window is requested afresh because the first one was closed; this also shows that it can
    // be opened again after Escape.
    KeyZones& ok = keyZonesWindow();
    ok.ShowMe("L", summary);
    ok.show();
    // Press and release both fall inside the 52 by 18 button, so they count as one click.
    widget_events::press(*ok.ExitC(), QPoint(5, 5));
    widget_events::release(*ok.ExitC(), QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_FALSE(keyZonesOpen());
}

}  // namespace
