// The Edit items through the real windows interface: each letter reaches the core's command for
// the editor in focus, the write dialogs open, a window not built yet says so in the status line, and a paste's problem is
// shown once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "app/composition/edit_command_windows.h"
#include "app/main_window/edit_menu_context.h"
#include "app/main_window/menu_commands.h"
#include "app/shell/status_line.h"
#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "editing/core/state/editing_state.h"
#include "editors/setup/dialogs/rename_popup_window.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "recording_status_line.h"
#include "ui/write/write_setup_dialog.h"

namespace {

using app_test::AppTest;
using Calls = std::vector<std::string>;

class EditCommandWindowsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::NewAppInstance(false);
        app::ApplicationAddMenuHandlers();
        changeHub().detach<app::AppWindows>(&windows);
        changeHub().attach<app::AppWindows>(&qtWindows);
        changeHub().attach<app::StatusLine>(&status);
        app::attachEditCommandWindows();
        Program_Banks_Module::MakeEditPrograms();
    }
    app::QtAppWindows qtWindows;
    app_test::RecordingStatusLine status;
};

TEST_F(EditCommandWindowsTest, EditItemsReachTheCommandOfTheEditorInFocus) {
    editState().CUR_Prg[0] = 5;
    editState().CUR_SetNo = 9;
    const struct {
        int context;
        int mode;
        const char* item;
        const char* status;  // "" for none
        const char* dialog = "";  // the title of the modal dialog it opens; "" for none
    } cases[] = {
        {1, 0, "EditWrite", "", "Save Program to the ZR5"},
        {1, 1, "EditWrite", "", "Write Setup"},
        {1, 0, "EditRename", ""},
        {1, 1, "EditRename", ""},
        {100, 0, "EditWrite", "", "Save Program to the ZR5"},
        {103, 0, "EditWrite", "", "Write Algorithm to the ZR5"},
        {200, 1, "EditWrite", "", "Write Setup"},
        {1, 2, "EditWrite", ""},
        {300, 0, "EditCopy", ""},
        {100, 0, "EditUndo", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " in " + std::to_string(c.context));
        status.texts.clear();
        editState().ZR5_Mode = c.mode;
        app::FRM_FunctionSet(c.context);
        std::string opened;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->windowTitle().toStdString();
                modal->close();
            }
        });
        EXPECT_TRUE(app::App().HandleMenu(c.item));
        QCoreApplication::processEvents();
        EXPECT_EQ(status.texts, std::string(c.status).empty() ? Calls{} : Calls{c.status});
        EXPECT_EQ(opened, c.dialog);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// The mode change's "save the Multi?" answer opens the Write Multi dialog on the current setup.
TEST_F(EditCommandWindowsTest, TheWriteMultiWindowOpensOnTheCurrentSetup) {
    editState().CUR_SetNo = 1030;
    std::string opened;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->windowTitle().toStdString() + " " + std::to_string(WriteSTP::openDialog()->model().C_SetNo);
            modal->close();
        }
    });
    qtWindows.Show("WriteSTP");
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, "Write Setup 1030");
    EXPECT_TRUE(status.texts.empty());
}

// A program copy that cannot be read is not pasted, and the user is told once.
TEST_F(EditCommandWindowsTest, APasteThatFailsIsShownOnce) {
    editingState().Copy_Program = {"not a program record"};
    app::FRM_FunctionSet(100);
    EXPECT_TRUE(app::App().HandleMenu("EditPaste"));
    EXPECT_EQ(dialogs.messages, Calls{"Nothing was pasted: the copied program could not be read."});
}

}  // namespace

namespace {

// Rename in setup mode opens the rename popup over the setup browser's display, on the current setup.
TEST_F(EditCommandWindowsTest, RenameInSetupModeOpensTheRenamePopupOnTheCurrentSetup) {
    editState().CUR_SetNo = 9;
    editState().ZR5_Mode = 1;
    app::FRM_FunctionSet(1);
    EXPECT_TRUE(app::App().HandleMenu("EditRename"));
    SetupEditor::RenWin* popup = SetupEditor::RenWin::existing();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->model().FunctionX, "SetupRom");
    EXPECT_EQ(popup->model().PrNo, 9);
    popup->close();
    QCoreApplication::processEvents();
}

}  // namespace
