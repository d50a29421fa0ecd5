// The main window's display against the simulated instrument. The local store holds id 3 as
// "Warm Strings", a standard program; the instrument's program 3 is the organ program "Instr Organ
// 003". Choosing 3 shows the local copy until the instrument's program arrives in the channel's
// program in edit; from then on the program browser's display and the channel's button show what
// arrived, also when the channel is chosen again later.

#include <QApplication>

#include <memory>
#include <string>

#include "app/banks/program_bank_panel.h"
#include "app/bars/channel_bar.h"
#include "app/main_window/main_window.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/display/channel_selection.h"
#include "editing/program/display/program_display.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "params/labels/bank_number_text.h"
#include "protocol/protocol_fixture.h"
#include "support/write_seam.h"
#include "widgets/edit/button_chan.h"
#include "widgets/panels/lcd_display.h"

namespace main_window_receive_test {
namespace {

constexpr int kId = 3;
const std::string kLocalName = "Warm Strings";
const std::string kArrivedName = "Instr Organ 003";

class MainWindowReceive : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().offline = true;  // on line
        editState().ZR5OBJ = store.get();
        store->Program.write(test_seam::key, kId).CopyFrom(stored_program_fixtures::wholeProgram({.name = kLocalName}));
        sim::ProgramMemory organ(sim::sampleProgram(kId, 1, true));
        organ.setName(kArrivedName);
        instrument().store.putProgram(kId, organ);
        putReceiveDisplay(&receiveDisplay);
        app::VMAIN().showMe();
        QApplication::processEvents();
        deliver();
    }
    void TearDown() override {
        app::releaseVMAIN();
        takeReceiveDisplay(&receiveDisplay);
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }
    static LCDClass& lcd() { return static_cast<app::ProgBankCon*>(app::VMAIN().BANKSPRG())->LCD(); }
    static std::string button(int channel) { return app::VMAIN().SETCH()->ChanBut(channel)->Caption(); }
    static std::string place() { return ZR5_Program_Setup_Module::BANKNOPROGNO(kId); }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    ProgramDisplay::ProgramReceiveDisplay receiveDisplay;
};

TEST_F(MainWindowReceive, TheDisplayShowsTheProgramThatArrivedOnTheChannelNotItsLocalCopy) {
    ASSERT_TRUE(CommandModule::Select_Program(0, kId, false));
    EXPECT_EQ(lcd().nameCap.toStdString(), kLocalName) << "the local copy until the instrument's comes";

    CommandModule::Request_PRG_COM(0);  // what EDIT asks for
    deliver();
    ASSERT_EQ(editProgram(0).ProgramName(), kArrivedName);
    EXPECT_EQ(lcd().nameCap.toStdString(), kArrivedName);
    EXPECT_EQ(lcd().Caption[0].toStdString(), place() + kArrivedName);
    EXPECT_EQ(lcd().Caption[3].toStdString(), "-QH7-");
    EXPECT_EQ(button(0), "01:  " + place() + kArrivedName);

    // Chosen again later: the channel shows what arrived for its program, not the local copy.
    ZR5_Program_Setup_Module::Select_Prg_Channel(1);
    ZR5_Program_Setup_Module::Select_Prg_Channel(0);
    EXPECT_EQ(lcd().nameCap.toStdString(), kArrivedName);
    EXPECT_EQ(lcd().Caption[0].toStdString(), place() + kArrivedName);
    EXPECT_EQ(lcd().Caption[3].toStdString(), "-QH7-");
    EXPECT_EQ(button(0), "01:  " + place() + kArrivedName + "     -QH7-");
}

}  // namespace
}  // namespace main_window_receive_test
