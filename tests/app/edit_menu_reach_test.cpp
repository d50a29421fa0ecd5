// The Edit menu as the user reaches it with an editor in front, off the Mac where the application's
// bar is the main window's: each editor that has Write enables it (and the layer page Rename), and
// the bar's shortcuts act in the editor window itself; a press on the main window's bar that brings
// the main window to the front leaves the Edit menu with the editor until the user works in the
// main window.

#include <gtest/gtest.h>

#include <QCursor>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "app/bars/menu_bar_reach.h"
#include "app/main_window/edit_menu_context.h"
#include "app/main_window/main_window.h"
#include "app/main_window/menu_commands.h"
#include "app/start/program_start.h"
#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "editing/program/commands/navigation_commands.h"
#include "editors/program/algorithm/algorithm_editor_window.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/organ/organ_editor_window.h"
#include "editors/setup/setup_editor_window.h"
#include "widgets/widget_events.h"

namespace edit_menu_reach_test {

// The real editor windows open; the Edit commands are only recorded (Write would open its dialog).
class OpeningWindows : public app_test::RecordingWindows {
public:
    void Show(const std::string& window) override { qt.Show(window); }
    void Edit_Program(int channel, bool show) override { qt.Edit_Program(channel, show); }
    void Edit_Layer(int channel, int layer, bool show) override { qt.Edit_Layer(channel, layer, show); }
    void Edit_Setup(bool show) override { qt.Edit_Setup(show); }

    app::QtAppWindows qt;
};

class EditMenuReachTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        changeHub().detach<app::AppWindows>(&windows);
        changeHub().attach<app::AppWindows>(&opening);
        AppStart::EarlyStartup({});
        app::App().Event_Open();
        app::VMAIN().showMe();
        bringToFront(app::VMAIN());
    }
    void TearDown() override {
        changeHub().detach<app::AppWindows>(&opening);
        changeHub().attach<app::AppWindows>(&windows);
        AppTest::TearDown();
    }

    static void bringToFront(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static bool enabled(const char* item) { return app::App().MenuBar().find(item)->enabled; }
    // The commands the Edit items handed on.
    std::vector<std::string> edits() const {
        std::vector<std::string> out;
        for (const std::string& call : opening.calls) {
            if (call.rfind("FRM_Function ", 0) == 0) out.push_back(call.substr(13));
        }
        return out;
    }

    OpeningWindows opening;
};

// Each editor that the Edit menu writes from, in front: Write enabled, Rename only on the layer
// page, and Ctrl+S and Ctrl+N pressed in the editor's own window reach the Edit commands there.
TEST_F(EditMenuReachTest, EachEditorInFrontEnablesWriteAndTakesTheShortcuts) {
    struct Case {
        const char* editor;
        std::function<QWidget*()> open;
        int context;
        bool rename;
    };
    const Case cases[] = {
        {"program common page",
         [] {
             (void)CommandModule::Edit_Program(0, true);
             return static_cast<QWidget*>(&PrgCOMM());
         },
         100, false},
        {"layer page",
         [] {
             CommandModule::Edit_Layer(0, 0, true);
             return static_cast<QWidget*>(&LAYR());
         },
         101, true},
        {"organ-mode editor",
         [] {
             editState().QH7_MODE[0] = true;
             (void)CommandModule::Edit_Program(0, true);
             return static_cast<QWidget*>(&QH7Win());
         },
         102, false},
        {"algorithm editor", [] { return static_cast<QWidget*>(&AlgWinWindow()); }, 103, false},
        {"setup editor",
         [] {
             CommandModule::Edit_Setup(true);
             return static_cast<QWidget*>(&SetupWin());
         },
         200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        QWidget* editor = c.open();
        ASSERT_NE(editor, nullptr);
        bringToFront(app::VMAIN());
        bringToFront(*editor);
        EXPECT_EQ(shellState().FRMcur, c.context);
        EXPECT_TRUE(enabled("EditWrite"));
        EXPECT_EQ(enabled("EditRename"), c.rename);
        opening.calls.clear();
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(edits(), c.rename ? (std::vector<std::string>{"w", "r"}) : (std::vector<std::string>{"w"}));
        EXPECT_EQ(shellState().FRMcur, c.context) << "the command ran for the editor";
        editor->close();
    }
}

// The editors' windows take the bar's shortcuts; the main window (the bar's own), a window with a bar
// of its own and a dialog do not.
TEST_F(EditMenuReachTest, OnlyPlainWindowsWithoutABarOfTheirOwnTakeTheShortcuts) {
    const QMenuBar& bar = *app::VMAIN().menuBar();
    QWidget editor(nullptr, Qt::Window);
    QMainWindow withBar;
    withBar.menuBar();
    QWidget dialog(nullptr, Qt::Dialog);
    EXPECT_TRUE(app::SharedMenuShortcuts::TakesShortcuts(editor, bar));
    EXPECT_FALSE(app::SharedMenuShortcuts::TakesShortcuts(app::VMAIN(), bar));
    EXPECT_FALSE(app::SharedMenuShortcuts::TakesShortcuts(withBar, bar));
    EXPECT_FALSE(app::SharedMenuShortcuts::TakesShortcuts(dialog, bar));
}

// The common page in front, the user presses the main window's menu bar: the main window comes to
// the front, and the Edit menu still writes the program, until the user works in the main window.
// Brought to the front any other way, the main window takes the Edit menu at once.
TEST_F(EditMenuReachTest, APressOnTheMainWindowsBarLeavesTheEditMenuWithTheEditor) {
    app::MainWindow& main = app::VMAIN();
    (void)CommandModule::Edit_Program(0, true);
    bringToFront(PrgCOMM());
    ASSERT_EQ(shellState().FRMcur, 100);

    const QMenuBar& bar = *main.menuBar();
    QCursor::setPos(bar.mapToGlobal(bar.rect().center()));
    bringToFront(main);
    EXPECT_EQ(shellState().FRMcur, 100);
    EXPECT_TRUE(enabled("EditWrite"));

    widget_events::press(*main.canvas(), {200, 200});
    EXPECT_EQ(shellState().FRMcur, 1) << "working in the main window";
    EXPECT_FALSE(enabled("EditWrite"));

    bringToFront(PrgCOMM());
    ASSERT_EQ(shellState().FRMcur, 100);
    QCursor::setPos(main.mapToGlobal(QPoint(200, main.height() - 60)));
    bringToFront(main);
    EXPECT_EQ(shellState().FRMcur, 1);
    EXPECT_FALSE(enabled("EditWrite"));
}

}  // namespace edit_menu_reach_test
