// The two panel overlays on screen: each opens over its host with its controls at their places,
// hands clicks, keys and presses to its model, and dims the host around its panel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <string>
#include <tuple>
#include <vector>

#include "editors/program/info/add_entry_overlay.h"
#include "editors/program/info/modulation_editor_overlay.h"
#include "overlay_models_fixture.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/controls/panel_painting.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/drawn_labels.h"
#include "widgets/widget_events.h"

namespace overlay_widgets_test {
namespace {

using overlay_models_fixture::kChannel;

// A host painted with the editor background and a light block, so that the dimmer shows.
class OverlayHost final : public QWidget {
public:
    OverlayHost(int width, int height) { resize(width, height); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
        // The block spans x 20 to 139 and y 20 to 319. Over a host 955 wide the panel starts at x
        // 168, so the block lies wholly in the dimmed area, where the first test reads a pixel of
        // it.
        g.fillRect(20, 20, 120, 300, QColor(200, 200, 200));
    }
};

// geometry() is relative to the parent widget, so the rectangles expected for the controls are
// measured from the panel's corner and stay the same for any host width.
QRect inPanel(const QWidget& control) { return control.geometry(); }

// The point is in the widget's own coordinates. Both halves are sent, so a control may act on the
// press or on the release.
void clickAt(QWidget& w, QPoint at) {
    widget_events::press(w, at);
    widget_events::release(w, at);
}

// sendEvent delivers at once and to this widget whatever has the focus, so the result can be
// checked on the next line. A key the widget leaves unaccepted goes on to its parent, which is how
// a key sent to a grid can reach the overlay.
void keyTo(QWidget& w, Qt::Key k, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &event);
}

// Saved beside the test binary, for a look at the overlay.
void saveShot(const QImage& shot, const char* name) {
    // The picture is only for viewing: the tests assert on the image in memory, not on the saved
    // file.
    const QString folder = QCoreApplication::applicationDirPath() + "/overlay_shots";
    QDir().mkpath(folder);
    shot.save(folder + "/" + name);
}

class OverlayWidgets : public overlay_models_fixture::OverlayModelsTest {
protected:
    // The callbacks of a test append here in the order they run, so one comparison checks both
    // which events came and their order. Each test gets a new fixture and starts with an empty
    // list.
    std::vector<std::string> events;
};

TEST_F(OverlayWidgets, TheModulationEditorOpensWithItsControlsInPlace) {
    // The layer count has to be set before a source is chosen, because choosing is what sizes the
    // layer list.
    setLayers(5);
    assign(2, 17, 1);
    OverlayHost host(955, 600);
    auto* overlay = new ModEditCont(&host);
    EXPECT_FALSE(overlay->isVisible());
    // Starts true so that the check below also fails if OnShow is never raised.
    bool visibleAtShow = true;
    overlay->OnShow = [&] { visibleAtShow = overlay->isVisible(); events.push_back("show"); };
    overlay->OnHide = [&] { events.push_back("hide"); };
    std::vector<std::tuple<int, int, int>> changes;
    overlay->model().ChangeModValue = [&](int parameter, int channel, int layer, int, int) {
        changes.emplace_back(parameter, channel, layer);
    };
    // A child widget counts as visible only while its ancestors are shown, so without this the
    // isVisible() checks on the overlay would fail.
    host.show();
    overlay->ShowMe("VirDesc", 0, 0, 955, 600, 0);

    EXPECT_TRUE(overlay->isVisible());
    EXPECT_FALSE(visibleAtShow) << "OnShow comes before the overlay shows";
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 955, 600));
    // Centred with truncation: (955 - 618) / 2 = 168.
    EXPECT_EQ(overlay->BarCan4()->geometry(), QRect(168, 42, 618, 454));
    EXPECT_EQ(inPanel(*overlay->StaticText1()), QRect(30, 8, 183, 18));
    EXPECT_EQ(overlay->StaticText1()->Caption(), "Modulation Sources:");
    EXPECT_EQ(inPanel(*overlay->StaticText2()), QRect(355, 8, 183, 18));
    EXPECT_EQ(overlay->StaticText2()->Caption(), "Current Assignment:");
    EXPECT_EQ(inPanel(*overlay->ModGrid()), QRect(19, 31, 244, 400));
    EXPECT_EQ(overlay->ModGrid()->getRows(), 39);
    EXPECT_FALSE(overlay->ParGrid()->isVisible());
    EXPECT_EQ(inPanel(*overlay->ExitOK()), QRect(542, 414, 52, 18));
    EXPECT_EQ(overlay->ExitOK()->Caption, "Close");

    clickAt(*overlay->ModGrid(), {60, 10});  // row 1: Enable
    ASSERT_TRUE(overlay->ParGrid()->isVisible());
    // Five layers at 20 pixels a row give the height of 100.
    EXPECT_EQ(inPanel(*overlay->ParGrid()), QRect(355, 31, 240, 100));
    // With rows of 20 pixels, y 50 falls in the third row (40 to 59). Rows count from 1 and layers
    // from 0, so the change is reported for layer 2, with 17 as the parameter of the source chosen
    // above.
    clickAt(*overlay->ParGrid(), {60, 50});  // row 3: layer 3
    EXPECT_EQ(changes, (std::vector<std::tuple<int, int, int>>{{17, kChannel, 2}}));

    const QImage shot = host.grab().toImage();
    saveShot(shot, "modulation_editor.png");
    // A blank or barely painted overlay would have very few colours; the exact number does not
    // matter.
    EXPECT_GT(widget_events::colourCount(shot), 20u);
    // The undimmed block has a red value of 200. The bounds ask for a clearly darker value that is
    // still not black, without fixing the strength of the dimmer.
    const int dimmed = qRed(shot.pixel(60, 300));  // the light block beside the panel, darkened
    EXPECT_GT(dimmed, 40);
    EXPECT_LT(dimmed, 150);

    clickAt(*overlay->ExitOK(), {10, 9});
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), QRect(-1000, -1000, 100, 100));
    // A single "hide" shows that the button closes the overlay once, with no second closing from
    // the same click.
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(OverlayWidgets, TheModulationEditorClosesOnReturnEnterAndAPressOutside) {
    OverlayHost host(800, 500);
    auto* overlay = new ModEditCont(&host);
    int hides = 0;
    overlay->OnHide = [&] { ++hides; };
    host.show();
    // The same overlay is opened again for each key, so this also checks that it can be reused
    // after closing.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        overlay->ShowMe("VirDesc", 0, 0, 800, 500, 64);
        keyTo(*overlay->ModGrid(), Qt::Key_A, "a");
        EXPECT_TRUE(overlay->isVisible());
        keyTo(*overlay->ModGrid(), key, "\r");  // the grid passes it on to the overlay
        EXPECT_FALSE(overlay->isVisible());
    }
    overlay->ShowMe("VirDesc", 0, 0, 800, 500, 64);
    // Sent straight to the overlay, in its own coordinates. In a host 800 wide the panel starts at
    // x 91, so x 200 is on it and x 20, used next, is beside it.
    widget_events::press(*overlay, {200, 200});  // on the panel, on no control
    EXPECT_TRUE(overlay->isVisible());
    widget_events::press(*overlay, {20, 200});
    EXPECT_FALSE(overlay->isVisible());
    // One hide each for Return, Enter and the press outside; the letter key and the press on the
    // panel add none.
    EXPECT_EQ(hides, 3);
}

TEST_F(OverlayWidgets, TheAddEntryOverlayOpensWithItsControlsInPlace) {
    setLayers(4);
    assign(0, 17, 2);
    assign(3, 86, 2);
    // A controller already used by an info page is not offered again. With 1 taken, controller 2
    // moves up to the first row, which the click below relies on.
    usePages({1});
    OverlayHost host(882, 580);
    auto* overlay = new VPaddCont(&host);
    overlay->OnShow = [&] { events.push_back("show"); };
    overlay->OnHide = [&] { events.push_back("hide"); };
    overlay->AddVP = [&](const std::string& text, int controller) {
        events.push_back(text + " " + std::to_string(controller));
    };
    host.show();
    overlay->ShowMe("VirDesc", 0, 0, 882, 580);

    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 882, 580));
    EXPECT_EQ(overlay->BarCan4()->geometry(), QRect(132, 42, 618, 454));
    EXPECT_EQ(inPanel(*overlay->StaticText1()), QRect(19, 8, 183, 18));
    EXPECT_EQ(overlay->StaticText1()->Caption(), "Available Controllers");
    EXPECT_EQ(inPanel(*overlay->CntGrid()), QRect(19, 38, 280, 400));
    EXPECT_EQ(overlay->CntGrid()->getRows(), 125);
    EXPECT_FALSE(overlay->ParGrid()->isVisible());
    EXPECT_EQ(inPanel(*overlay->StaticText2()), QRect(322, 370, 280, 18));
    EXPECT_EQ(overlay->StaticText2()->Caption(), "New Parameter Description:");
    EXPECT_EQ(inPanel(*overlay->EditF()), QRect(323, 391, 279, 22));
    // Without an active window, as on some test platforms, no widget has the focus at all; the
    // second condition accepts that case but not focus on another control.
    EXPECT_TRUE(overlay->EditF()->hasFocus() || !QApplication::focusWidget());
    EXPECT_EQ(inPanel(*overlay->ExitCancel()), QRect(478, 420, 52, 18));
    EXPECT_EQ(overlay->ExitCancel()->Caption, "Cancel");
    EXPECT_EQ(inPanel(*overlay->ExitOK()), QRect(542, 420, 52, 18));
    EXPECT_EQ(overlay->ExitOK()->Caption, "Add");

    clickAt(*overlay->CntGrid(), {60, 10});  // row 1: controller 2 (Breath), used twice
    ASSERT_TRUE(overlay->ParGrid()->isVisible());
    // Two rows of 20 pixels, one for each assignment of controller 2 made above: destination 17 in
    // the first layer and 86 in the fourth.
    EXPECT_EQ(inPanel(*overlay->ParGrid()), QRect(322, 38, 280, 40));
    overlay->EditF()->setText("Brightness");

    const QImage shot = host.grab().toImage();
    saveShot(shot, "add_entry_overlay.png");
    EXPECT_GT(widget_events::colourCount(shot), 20u);

    clickAt(*overlay->ExitOK(), {10, 9});
    // The new entry is handed over before the overlay hides, with the typed text and the
    // controller of the chosen row.
    EXPECT_EQ(events, (std::vector<std::string>{"show", "Brightness 2", "hide"}));
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), QRect(-1000, -1000, 100, 100));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(OverlayWidgets, TheAddEntryFieldAddsOnReturnAndEnterOnce) {
    OverlayHost host(882, 580);
    auto* overlay = new VPaddCont(&host);
    std::vector<std::string> added;
    overlay->AddVP = [&](const std::string& text, int controller) {
        added.push_back(text + " " + std::to_string(controller));
    };
    host.show();
    overlay->ShowMe("VirDesc", 0, 0, 882, 580);
    keyTo(*overlay->EditF(), Qt::Key_Return, "\r");  // nothing typed: told once, stays open
    // Comparing the whole list proves a single message. The overlay also acts on Return, so a key
    // handled by the field and then passed up would show the message twice.
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Enter Parameter Description."});
    EXPECT_TRUE(overlay->isVisible());

    int x = 60;  // a second press at the same point would be a double click
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // The first pass opens an overlay that is still open after the refused entry, the second
        // one that has closed.
        overlay->ShowMe("VirDesc", 0, 0, 882, 580);
        // No info page uses a controller here, so controller 1 keeps the first row and 2 is in the
        // second, y 20 to 39.
        clickAt(*overlay->CntGrid(), {x++, 30});  // row 2: controller 2
        overlay->EditF()->setText("Wah");
        keyTo(*overlay->EditF(), key, "\r");
        EXPECT_FALSE(overlay->isVisible());
    }
    EXPECT_EQ(added, (std::vector<std::string>{"Wah 2", "Wah 2"}));

    overlay->ShowMe("VirDesc", 0, 0, 882, 580);
    clickAt(*overlay->ExitCancel(), {10, 9});
    EXPECT_FALSE(overlay->isVisible());
    overlay->ShowMe("VirDesc", 0, 0, 882, 580);
    // The panel's outline counts as outside: (882 - 618) / 2 = 132 is the edge itself and closes,
    // while x 133 would be inside.
    widget_events::press(*overlay, {132, 300});  // the panel's left edge line
    EXPECT_FALSE(overlay->isVisible());
    // Still the two entries from the loop: neither Cancel nor a press outside adds anything.
    EXPECT_EQ(added.size(), 2u);
}

}  // namespace
}  // namespace overlay_widgets_test
