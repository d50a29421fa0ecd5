// The program common page's File, Edit and per-layer commands as the application runs them: the
// menus are shown, and the layer import dialog, not built yet, says so in the status line. The
// spoken list menu's paste entries open the spoken paste window while the spoken interface is open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>

#include "access/roz_paste_window.h"
#include "access/vim_menu/vim_menu_window.h"
#include "access/vims_window.h"
#include "app/main_window/app_object.h"
#include "app/shell/status_line.h"
#include "app_fixture.h"
#include "editing/layer/layer_edit_menu.h"
#include "editing/layer/layer_menu_actions.h"
#include "editing/setup/zone/zone_edit_menu.h"
#include "editors/program/common/program_common_page_targets.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "recording_status_line.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace {

using Calls = std::vector<std::string>;

class ProgramMenuWindowsTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::NewAppInstance(false);
        Program_Banks_Module::MakeEditPrograms();
        changeHub().attach<app::StatusLine>(&status);
    }
    void TearDown() override {
        changeHub().detach<app::StatusLine>(&status);
        editState().ZR5OBJ = nullptr;
        AppTest::TearDown();
    }
    ProgramCommonPage::ProgramCommonCommands& commands() {
        return *changeHub().view<ProgramCommonPage::ProgramCommonCommands>();
    }
    app_test::RecordingStatusLine status;
};

TEST_F(ProgramMenuWindowsTest, TheFileAndEditButtonsShowTheirMenus) {
    dialogs.menuAnswers = {std::nullopt, std::nullopt};
    commands().PopProgComFile(2, 10, 20);
    commands().PopProgComEdit(2, 10, 20);
    ASSERT_EQ(dialogs.menus.size(), 2u);
    EXPECT_EQ(dialogs.menus[0][1].text, "Load Program ");
    EXPECT_EQ(dialogs.menus[1][0].text, "Copy Program");
    EXPECT_TRUE(status.texts.empty());
}

TEST_F(ProgramMenuWindowsTest, TheAddButtonAddsALayerAndOpensTheImportDialogOnIt) {
    ZR5Class store;
    store.Program.write(test_seam::key, ObjProgramClass::kTemplateProgram).CopyFrom(sim::ProgramMemory(sim::sampleProgram(3, 2)).bytes());
    editState().ZR5OBJ = &store;
    editState().offline = false;  // off line
    ObjProgramClass stored;
    stored.CopyFrom(sim::ProgramMemory(sim::sampleProgram(5, 2)).bytes());
    ZR5ProgClass& program = *editState().ZR5EDIT[1];
    ASSERT_TRUE(program.CopyFrom_Obj(test_seam::key, stored));
    commands().HandlerPopUpOne(1, 0, Layer_Menu_Module::kAddLayer);
    EXPECT_EQ(program.ProgramLayerNo, 3);
    EXPECT_EQ(windows.calls, Calls{"WinCopyLayer A 1 2"});
    EXPECT_TRUE(status.texts.empty());
}

// "Paste Layer From..." opens the layer paste dialog in paste mode on the layer of the menu.
TEST_F(ProgramMenuWindowsTest, PasteFromOpensTheLayerPasteDialog) {
    ASSERT_TRUE(Layer_Menu_Module::HandlerPopUpEdit(3, 1, Layer_Menu_Module::kPasteFrom));
    EXPECT_EQ(windows.calls, Calls{"WinCopyLayer P 3 1"});
}

// While the spoken interface is open, the layer and zone entries of its list menu that paste from
// another program or setup open its own paste window, not the graphic dialogs; once it has closed
// they open the graphic dialogs again.
TEST_F(ProgramMenuWindowsTest, TheSpokenListMenuReachesTheSpokenPasteWindowWhileTheSpokenInterfaceIsOpen) {
    VIMS::ShowMe(nullptr);
    const struct {
        const char* kind;
        int number, code;
        const char* title;
    } cases[] = {{VIMmenu::kLayerMenu, 1, Layer_Menu_Module::kOnePasteFrom, "Paste Layer From..."},
                 {VIMmenu::kZoneMenu, 0, Setup_Menu_Module::kPasteFromOtherSetup, "Paste Zone From..."}};
    for (const auto& c : cases) {
        VIMmenu::ShowMenu(c.kind, c.number);
        VIMmenu::VIMmenuInstance().model().ExecuteList(c.code);
        ASSERT_NE(RozPaste::existing(), nullptr) << c.kind;
        EXPECT_TRUE(RozPaste::existing()->isVisible());
        EXPECT_EQ(RozPaste::existing()->windowTitle().toStdString(), c.title);
        RozPaste::existing()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(windows.calls.empty()) << "no graphic dialog";

    VIMS::instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VIMmenu::ShowMenu(VIMmenu::kLayerMenu, 1);
    VIMmenu::VIMmenuInstance().model().ExecuteList(Layer_Menu_Module::kOnePasteFrom);
    EXPECT_EQ(RozPaste::existing(), nullptr);
    EXPECT_EQ(windows.calls, Calls{"WinCopyLayer P " + std::to_string(editState().CUR_CHANNEL) + " 1"});
}

}  // namespace
