// The info window's title against the simulated instrument: the local store holds id 4097 as "Saw
// Lead", the instrument as "Instr Prog 4097". Once the instrument's common block has arrived, the
// title names the program that arrived, for a stored program and for the program in edit alike,
// and again in a window opened after.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

#include "app/composition/edit_command_windows.h"
#include "app/composition/program_common_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/organ/virtual_parameter_dispatch.h"
#include "editors/program/info/info_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "protocol/protocol_fixture.h"
#include "widgets/controls/qt_control_picture.h"
#include "support/write_seam.h"

namespace info_window_title_receive_test {
namespace {

constexpr int kChannel = 2;
constexpr int kId = 4097;
const std::string kArrived = "Instr Prog 4097";
const std::string kHead = "Vitrual Parameter Table:  (";

class InfoWindowTitleReceive : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        Widgets::installQtControlPictures();
        New_ProgramModule::Initialize_STSCOM_zr5();
        VP_Module::InstallVirtualParameterDispatch();
        app::attachEditCommandWindows();
        editState().offline = true;  // on line
        editState().Loaded_PN = true;
        editState().CUR_CHANNEL = kChannel;
        editState().CUR_Prg[kChannel] = kId;
        editState().ZR5OBJ = store.get();
        store->Program.write(test_seam::key, kId).CopyFrom(stored_program_fixtures::wholeProgram({.name = "Saw Lead"}));
        editProgram(kChannel).CopyFrom_Common(test_seam::key, "Saw Lead", store->Program[kId].GET_Common());
        sim::ProgramMemory program(sim::sampleProgram(kId, 2));
        program.setName(kArrived);
        instrument().store.putProgram(kId, program);
        instrument().store.editPrograms[kChannel] = program;
    }
    void TearDown() override {
        closeWindow();
        editState().ZR5OBJ = nullptr;
        VP_Module::RemoveVirtualParameterDispatch();
        ProtocolTest::TearDown();
    }
    static void closeWindow() {
        if (VinfoP* w = VinfoP::openInstance()) w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string titleOnceArrived() {
        QApplication::processEvents();
        deliver();
        VinfoP* w = VinfoP::openInstance();
        return w != nullptr ? w->windowTitle().toStdString() : "no window";
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

TEST_F(InfoWindowTitleReceive, TheTitleNamesTheProgramThatArrived) {
    ASSERT_TRUE(Win_Manage_Module::Program_Info());  // the stored program on the channel
    EXPECT_EQ(titleOnceArrived(), kHead + "4097 " + kArrived + ")");
    closeWindow();

    app::ProgramCommonCommandsApp commands;
    commands.ShowProgramInfo();  // the program in edit
    EXPECT_EQ(titleOnceArrived(), kHead + kArrived + ")");
    closeWindow();

    ASSERT_TRUE(Win_Manage_Module::Program_Info());  // opened after
    EXPECT_EQ(titleOnceArrived(), kHead + "4097 " + kArrived + ")");
}

}  // namespace
}  // namespace info_window_title_receive_test
