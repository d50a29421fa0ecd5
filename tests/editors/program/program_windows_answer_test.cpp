// The program windows against the simulated instrument: a value edited while the section a window's
// activation asked for is on its way (the user is faster than the instrument's answer, which holds
// the value before the edit) stays in the window and the editor's values, and the instrument holds
// it: the common page's common block, the organ-mode editor's organ-mode section and the layer
// page's layer, stepped with the wheel.

#include <QApplication>

#include <cstdint>
#include <functional>
#include <ostream>

#include "editing/layer/layer_value_handlers.h"
#include "editing/program/display/program_common_dispatch.h"
#include "editing/program/display/program_display.h"
#include "editing/program/organ/organ_value_handlers.h"
#include "editors/program/common/program_common_page_model.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/organ/organ_editor_window.h"
#include "midi/ports/midi_send.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "protocol/protocol_fixture.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/panels/drawn_panel_model.h"

namespace program_windows_answer_test {
namespace {

constexpr int kChannel = 3;

int signedByte(const sim::Bytes& block, std::size_t byte) { return static_cast<std::int8_t>(sim::at(block, byte)); }

void activate(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::processEvents();
}

struct Case {
    const char* window;
    bool organ;                // the program is an organ-mode one
    int answeredFirst;         // section requests the activation's chain answers before the window's own
    std::function<void()> open;
    std::function<StSVirPRGCont*()> control;
    std::function<int(StSVirPRGCont&)> edit;  // the user's edit; answers the value edited to
    std::function<int(const sim::ProgramMemory&)> held;  // the value as the instrument holds it
};
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.window; }

int putValue(StSVirPRGCont& control, int value) {
    control.PutValue(kChannel, 0, value);
    return value;
}

const Case kCases[] = {
    {"common page", false, 0,
     [] {
         activate(PrgCOMM());
     },
     [] { return ProgramCommonPanels::commonControl(37); },  // pitch-bend range up
     [](StSVirPRGCont& c) { return putValue(c, -77); },
     [](const sim::ProgramMemory& p) { return signedByte(p.common(), 37); }},
    {"organ-mode editor", true, 1,  // it asks for the common block, whose arrival asks for the section
     [] { activate(QH7Win()); },
     [] { return New_ProgramModule::organControl(25); },  // upper volume
     [](StSVirPRGCont& c) { return putValue(c, -50); },
     [](const sim::ProgramMemory& p) { return signedByte(p.organ(), 25); }},
    {"layer page", false, 0,
     [] { activate(LAYR()); },
     [] { return New_ProgramModule::layerControl(3); },  // key track
     [](StSVirPRGCont& c) {
         c.TakeStoredValue(kChannel, 0);  // the page shows the layer
         (void)c.EH_MouseWheel(kChannel, 0, 0, 0, -1);
         return c.mValue;
     },
     [](const sim::ProgramMemory& p) { return signedByte(p.layer(0), 134); }},
};

class ProgramWindowsAnswer : public protocol_test::ProtocolTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        Widgets::installQtControlPictures();
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::Initialize_STSQH7();
        New_ProgramModule::InstallProgramCommonDispatch();
        New_ProgramModule::InstallLayerValueHandlers();
        New_ProgramModule::InstallOrganValueHandlers();
        putReceiveDisplay(&receiveDisplay);
        MIDI_Module::Set_OnOffLine(true);
        editState().CUR_CHANNEL = kChannel;
        editState().CUR_LAYER = 0;
        instrument().store.editPrograms[kChannel] = sim::ProgramMemory(sim::sampleProgram(7, 2, GetParam().organ));
        fifo().StartRec(RequestTransaction::kWholeProgram, 0, kChannel, &readLabel, &readBar, nullptr);
        settle();
    }
    void TearDown() override {
        releaseLAYR();
        releaseQH7Win();
        releasePrgCOMM();
        takeReceiveDisplay(&receiveDisplay);
        New_ProgramModule::RemoveOrganValueHandlers();
        New_ProgramModule::RemoveLayerValueHandlers();
        New_ProgramModule::RemoveProgramCommonDispatch();
        ProtocolTest::TearDown();
    }
    void settle() {
        deliver();
        clock.advance(ProgramCommonPage::kDreqMs);
        deliver();
    }

    ProgramDisplay::ProgramReceiveDisplay receiveDisplay;
    test_support::RecordingLabel readLabel;  // the read of the program in edit that each case starts from
    test_support::RecordingBar readBar;
};

TEST_P(ProgramWindowsAnswer, AnEditMadeBeforeTheActivationsSectionArrivesIsKept) {
    const Case& c = GetParam();
    instrument().faults.set(sim::MessageKind::SectionRequest, {sim::FaultAction::Delay, 2, -1, c.answeredFirst, -1});
    c.open();
    settle();
    ASSERT_GT(instrument().delayedCount(), 0U) << "the section is asked for, not yet answered";

    StSVirPRGCont& control = *c.control();
    const int before = c.held(instrument().store.editPrograms[kChannel]);
    const int edited = c.edit(control);
    ASSERT_NE(edited, before) << "the value before the edit";
    deliver();
    instrument().faults.clear();
    instrument().releaseDelayed();
    settle();

    EXPECT_EQ(control.storedValue(kChannel, 0), edited) << "the editor's value";
    EXPECT_EQ(control.mValue, edited) << "the window's control";
    EXPECT_EQ(c.held(instrument().store.editPrograms[kChannel]), edited) << "the instrument's value";
}

INSTANTIATE_TEST_SUITE_P(EachSection, ProgramWindowsAnswer, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace program_windows_answer_test
