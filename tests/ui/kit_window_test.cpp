// The template kit's window offscreen: opened by its menu command, its menus running the design
// canvas, a control's context menu and the Shift and Option move reaching the canvas.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window/app_object.h"
#include "app/main_window/menu_commands.h"
#include "app/start/qt_app_windows.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"
#include "ui/kit/kit_canvas.h"
#include "ui/kit/kit_property_panel.h"
#include "ui/kit/kit_window.h"
#include "ui/kit_window_fixture.h"
#include "widgets/widget_events.h"
#include "widgets/windows/single_window.h"

namespace kit_window_test {

using TemplateKit::ParameterKIT;
using TemplateKit::TKit;
using TemplateKit::TKitCon;

class KitWindowTest : public kit_window_fixture::KitAppTest {
protected:
    // Triggers the menu's own action, so the command takes the path of a real click. ASSERT needs
    // a function returning void, and its failure leaves this helper, not the calling test.
    static void run(TKit& kit, const char* item) {
        QAction* action = kit.menuItem(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    static QRect placeOf(const TKitCon& canvas, int i) { return canvas.ParK(i)->geometry(); }
};

TEST_F(KitWindowTest, TheMenuCommandOpensOneWindowWithItsMenusAndOneControl) {
    TKit& kit = openFromMenu();
    EXPECT_TRUE(kit.isVisible());
    EXPECT_EQ(kit.windowTitle(), "Template Design Kit");
    // A second run of the command must find the first window again; the addresses are compared to
    // prove it.
    EXPECT_TRUE(app::App().HandleMenu("DebugTemplateKit"));
    EXPECT_EQ(TKit::existing(), &kit);

    const TKitCon& canvas = kit.KitC();
    EXPECT_EQ(canvas.size(), QSize(1016, 300));
    EXPECT_EQ(canvas.CntCount(), 1);
    EXPECT_EQ(placeOf(canvas, 0), QRect(0, 0, 59, 100));
    EXPECT_EQ(canvas.ParK(0)->Caption, "Untitled");

    // Flattens the menu bar into one list: each menu's title, then its items as text, a blank and
    // the shortcut. An item without a shortcut therefore ends in a blank, and a separator becomes
    // "-".
    std::vector<std::string> entries;
    for (QAction* menu : kit.menuBar()->actions()) {
        entries.push_back(menu->text().toStdString());
        for (QAction* item : menu->menu()->actions()) {
            entries.push_back(item->isSeparator() ? "-" : item->text().toStdString() + " " +
                                                              item->shortcut().toString().toStdString());
        }
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"&File", "Load project ", "Save Project ", "-", "New Project ", "-",
                                                 "Exit Ctrl+W", "&Edit", "Add Control Ctrl+A", "Paste Ctrl+V",
                                                 "View", "Hide Property Panel "}));
}

TEST_F(KitWindowTest, TheMenusAddPasteAndStartANewProjectOnTheCanvas) {
    TKit& kit = openFromMenu();
    TKitCon& canvas = kit.KitC();
    // Ten more controls make eleven, one past a full row of ten, so control 10 wraps to the start
    // of the second row at 0, 100.
    for (int i = 0; i < 10; ++i) run(kit, "EditAddControl");
    EXPECT_EQ(canvas.CntCount(), 11);
    EXPECT_EQ(placeOf(canvas, 1), QRect(100, 0, 59, 100));
    EXPECT_EQ(placeOf(canvas, 10), QRect(0, 100, 59, 100));
    EXPECT_TRUE(canvas.ParK(10)->isVisible());
    // The second row takes the canvas from 300 to 310. From there a row adds 100: the 61 controls
    // of the scroll bar test fill seven rows and need 810.
    EXPECT_EQ(canvas.height(), 310);
    EXPECT_EQ(kit.TKitP().PIndex, 10);

    // Right-click control 3, choose "Copy ", paste: control 11 carries its definition.
    canvas.ParK(3)->Caption = "Cutoff";
    std::vector<QPoint> menuPoints;
    // Stands in for the pop-up menu, which would otherwise wait for a user: it notes where the
    // menu was to open and answers with the chosen item.
    canvas.popUp = [&menuPoints](const std::vector<platform::MenuItem>&, QPoint at) {
        menuPoints.push_back(at);
        return std::optional<int>(3);
    };
    widget_events::press(*canvas.ParK(3), {20, 20}, Qt::RightButton);
    widget_events::release(*canvas.ParK(3), {20, 20}, Qt::RightButton);
    ASSERT_EQ(menuPoints.size(), 1U);
    // The menu opens at the top right corner of the control's cell, 300 plus the cell's 100,
    // wherever in the control the click fell.
    EXPECT_EQ(menuPoints[0], canvas.mapToGlobal(QPoint(300 + 100, 0)));
    EXPECT_EQ(kit.TKitP().PIndex, 3);
    // The paste takes the caption but not the place: the new control gets the next free cell,
    // number 11, at 100, 100.
    run(kit, "EditPaste");
    EXPECT_EQ(canvas.CntCount(), 12);
    EXPECT_EQ(canvas.ParK(11)->Caption, "Cutoff");
    EXPECT_EQ(placeOf(canvas, 11), QRect(100, 100, 59, 100));

    run(kit, "FileNewProject");
    EXPECT_EQ(canvas.CntCount(), 1);
    // The canvas keeps the control object beyond the new count and hides it, so ParK(1) can still
    // be asked.
    EXPECT_FALSE(canvas.ParK(1)->isVisible());
    EXPECT_TRUE(canvas.ParK(0)->isVisible());
}

// The canvas runs down to the panel, the panel sits at the foot at the window's width; hidden, the
// canvas takes the whole height, and a window lower than the panel leaves the canvas no height.
TEST_F(KitWindowTest, TheLayoutKeepsThePanelAtTheFootAndTheCanvasWidth) {
    TKit& kit = openFromMenu();
    const QWidget& content = *kit.centralWidget();
    // The content's 549 is shared out as 416 for the canvas area and 133 for the panel.
    EXPECT_EQ(content.size(), QSize(1021, 549));
    EXPECT_EQ(kit.canvasArea().geometry(), QRect(0, 0, 1021, 416));
    EXPECT_EQ(kit.panel().geometry(), QRect(0, 416, 1021, 133));
    EXPECT_EQ(kit.ViewHidePanel()->text(), "Hide Property Panel");

    run(kit, "ViewHidePanel");
    EXPECT_TRUE(kit.panel().isHidden());
    EXPECT_EQ(kit.ViewHidePanel()->text(), "Show Property Panel");
    EXPECT_EQ(kit.canvasArea().geometry(), QRect(0, 0, 1021, 549));
    // The hidden panel is parked just below the content.
    EXPECT_EQ(kit.panel().y(), 549);

    // 1021 and 279 make 1300. The panel follows the window's width while the canvas area keeps its
    // own.
    kit.resize(kit.width() + 279, kit.height());
    EXPECT_EQ(kit.panel().width(), 1300);
    EXPECT_EQ(kit.canvasArea().width(), 1021);

    run(kit, "ViewHidePanel");
    EXPECT_FALSE(kit.panel().isHidden());
    EXPECT_EQ(kit.ViewHidePanel()->text(), "Hide Property Panel");
    EXPECT_EQ(kit.canvasArea().geometry(), QRect(0, 0, 1021, 416));
    EXPECT_EQ(kit.panel().geometry(), QRect(0, 416, 1300, 133));

    // Takes the content from 549 down to 100, less than the panel's 133. The remainder of -33 must
    // become a height of 0, and the panel's top must stop at 0 instead of going negative.
    kit.resize(kit.width(), kit.height() - 549 + 100);
    EXPECT_EQ(kit.canvasArea().height(), 0);
    EXPECT_EQ(kit.panel().y(), 0);
}

// The scroll bar lies out of sight left of the content; each of its steps moves the canvas 10 pixels.
TEST_F(KitWindowTest, TheHiddenScrollBarMovesTheCanvasTenPixelsAStep) {
    TKit& kit = openFromMenu();
    QScrollBar& bar = kit.ScrollB();
    EXPECT_EQ(bar.geometry(), QRect(-47, 74, 16, 355));
    EXPECT_EQ(bar.maximum(), 100);
    EXPECT_EQ(bar.pageStep(), 20);
    for (int i = 0; i < 60; ++i) run(kit, "EditAddControl");
    EXPECT_EQ(kit.KitC().height(), 810);
    bar.setValue(12);
    EXPECT_EQ(kit.KitC().y(), -120);
    bar.setValue(100);  // beyond the canvas: it stops at its foot
    // The lowest position allowed is the area's height less the canvas's, -394, where 100 steps
    // would have asked for -1000.
    EXPECT_EQ(kit.KitC().y(), 416 - 810);
}

TEST_F(KitWindowTest, AShiftOptionDragOnAControlMovesItOnTheCanvas) {
    TKit& kit = openFromMenu();
    TKitCon& canvas = kit.KitC();
    run(kit, "EditAddControl");
    ParameterKIT& control = *canvas.ParK(1);
    const Qt::KeyboardModifiers move = Qt::ShiftModifier | Qt::AltModifier;
    // The press goes to the control, in its own coordinates, and the later events to the canvas in
    // the canvas's. The press point, 30, 40, is the offset kept between mouse and control.
    widget_events::mouse(control, QEvent::MouseButtonPress, {30, 40}, Qt::LeftButton, move);
    EXPECT_TRUE(canvas.model().MovePark);
    widget_events::mouse(canvas, QEvent::MouseMove, {300, 250}, Qt::LeftButton, move);
    // 300 less 30 and 250 less 40.
    EXPECT_EQ(control.pos(), QPoint(270, 210));
    widget_events::mouse(canvas, QEvent::MouseButtonRelease, {10, 5}, Qt::LeftButton, move);
    // The release counts as a last move: 10 less 30 and 5 less 40 are both negative and are held
    // at 0.
    EXPECT_EQ(control.pos(), QPoint(0, 0));
    EXPECT_FALSE(canvas.model().MovePark);
}

TEST_F(KitWindowTest, SaveProjectAndLoadProjectBringTheControlsBack) {
    TKit& kit = openFromMenu();
    TKitCon& canvas = kit.KitC();
    run(kit, "EditAddControl");
    run(kit, "EditAddControl");
    canvas.ParK(2)->Caption = "Level";
    const std::string path = (std::filesystem::path(platform::preferencesFolder()) / "kit_window_test.z5t").string();
    // A file left by an earlier run would make the exists check below pass without a save.
    std::filesystem::remove(path);
    // One answer for the save dialog and one for the load dialog.
    files.answers = {path, path};
    run(kit, "FileSaveProject");
    ASSERT_TRUE(std::filesystem::exists(path));
    // Empties the design in between, so the three controls found afterwards must come from the
    // file.
    run(kit, "FileNewProject");
    run(kit, "FileLoadproject");
    EXPECT_EQ(canvas.CntCount(), 3);
    EXPECT_EQ(canvas.ParK(2)->Caption, "Level");
    EXPECT_TRUE(canvas.ParK(2)->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
    std::filesystem::remove(path);
}

// Exit closes the window, which only hides: no quit question, and the design is there again.
TEST_F(KitWindowTest, ExitHidesTheWindowWithItsDesign) {
    TKit& kit = openFromMenu();
    run(kit, "EditAddControl");
    kit.KitC().ParK(1)->Caption = "Kept";
    run(kit, "ViewHidePanel");
    run(kit, "FileQuit");
    EXPECT_FALSE(kit.isVisible());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(TKit::existing(), &kit);

    EXPECT_TRUE(app::App().HandleMenu("DebugTemplateKit"));
    EXPECT_TRUE(kit.isVisible());
    EXPECT_EQ(kit.KitC().CntCount(), 2);
    EXPECT_EQ(kit.KitC().ParK(1)->Caption, "Kept");
    // The selection and the hidden panel survive along with the controls, since the same window is
    // shown again and not a new one.
    EXPECT_EQ(kit.TKitP().PIndex, 1);
    EXPECT_TRUE(kit.panel().isHidden());
    EXPECT_EQ(kit.ViewHidePanel()->text(), "Show Property Panel");
}

TEST_F(KitWindowTest, AScreenshotWithAFewControls) {
    TKit& kit = openFromMenu();
    TKitCon& canvas = kit.KitC();
    const char* captions[] = {"Cutoff", "Reso", "Drive", "Mix", "Pan"};
    const int types[] = {3, 3, 4, 2, 1};
    for (int i = 0; i < 5; ++i) {
        // The window opens with control 0 in place, so four adds make five controls.
        if (i > 0) run(kit, "EditAddControl");
        ParameterKIT& c = *canvas.ParK(i);
        c.Caption = captions[i];
        c.CntType = types[i];
        // The caption and the type are written straight into the control, so the test itself has
        // to place, set up and redraw it. The value is set after Init and before the redraw that
        // shows it.
        canvas.SetControl(i);
        c.Init();
        c.setValue(40 + 10 * i);
        c.reDraw(false);
    }
    const QImage shot = kit.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(QStringLiteral("/tmp/zr5shots64"));
    EXPECT_TRUE(shot.save(QStringLiteral("/tmp/zr5shots64/kit_window.png")));
    EXPECT_GT(widget_events::colourCount(shot), 4U);
}

}  // namespace kit_window_test
