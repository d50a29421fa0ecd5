// The master windows against the simulated instrument when it stops answering: each says in its
// status place that the section its activation asked for did not come within the answer time-out,
// and the section's late arrival takes the text back; and a window edited before that section has
// come (the user turns an EQ gain right after opening the window, faster than the instrument
// answers) ends with the edit in the window, the editor's values and the instrument.

#include <QApplication>

#include <functional>

#include "editing/program/display/program_display.h"
#include "editing/setup/master/master_page_handlers.h"
#include "editors/master/master_eq_window.h"
#include "editors/master/master_fx_window.h"
#include "editors/master/master_settings_windows.h"
#include "master_effects_fixture.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "protocol/protocol_fixture.h"
#include "widgets/windows/answer_status_label.h"

namespace master_windows_answer_test {
namespace {

class MasterWindowsAnswer : public protocol_test::ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        Widgets::installQtControlPictures();
        LabelDispatchers::installLabelDispatchers();
        New_MasterModule::Initialize_MSTPAR();
        New_MasterModule::InstallMasterPageHandlers();
        master.Constructor();
        editState().ZR5MASTER = &master;
        MIDI_Module::Set_OnOffLine(true);
        instrument().store.master[sim::kMasterMidi] = sim::Bytes(MasterClass::kMidiBlockLength);
        instrument().store.master[sim::kMasterEffects] = sim::Bytes(MasterClass::kEffectsBlockLength);
        putReceiveDisplay(&receiveDisplay);
    }
    void TearDown() override {
        releaseMasterSettingsWindows();
        releaseMasterFx();
        releaseMasterEqComp();
        takeReceiveDisplay(&receiveDisplay);
        New_MasterModule::RemoveMasterPageHandlers();
        editState().ZR5MASTER = nullptr;
        ProtocolTest::TearDown();
    }
    static std::string shown(const AnswerStatusLabel& line) {
        return line.isVisibleTo(line.parentWidget()) ? line.text().toStdString() : "";
    }

    MasterClass master;
    ProgramDisplay::ProgramReceiveDisplay receiveDisplay;
};

struct Case {
    const char* name;
    std::function<QWidget&()> window;
    std::function<AnswerStatusLabel*()> status;
};
const Case kWindows[] = {
    {"MIDI Settings", []() -> QWidget& { return MasterMid(); }, [] { return MasterMid().AnswerStatus(); }},
    {"Master Settings", []() -> QWidget& { return MasterTab(); }, [] { return MasterTab().AnswerStatus(); }},
    {"Master FX", []() -> QWidget& { return Master_AFX(); }, [] { return Master_AFX().AnswerStatus(); }},
    {"Master EQ", []() -> QWidget& { return MasterEQCOMP(); }, [] { return MasterEQCOMP().AnswerStatus(); }},
};

TEST_F(MasterWindowsAnswer, EachTellsItsUnansweredSectionUntilItArrives) {
    for (const Case& c : kWindows) {
        instrument().faults.set(sim::MessageKind::SectionRequest, {sim::FaultAction::Delay, 2, -1, 0, -1});
        QWidget& w = c.window();
        w.show();
        w.activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(w.isActiveWindow()) << c.name;
        deliver();
        const AnswerStatusLabel& line = *c.status();
        clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
        EXPECT_EQ(shown(line), "") << c.name;
        clock.advance(1);
        EXPECT_EQ(shown(line), RequestTransaction::kNoAnswerText) << c.name;

        instrument().faults.clear();
        instrument().releaseDelayed();
        deliver();
        EXPECT_EQ(shown(line), "") << c.name << ": the section came";
        w.close();
        QApplication::processEvents();
    }
}

// Against an instrument just switched on, as a musician first meets it, each window's section
// comes: nothing is said after the answer time-out.
TEST_F(MasterWindowsAnswer, EachGetsItsSectionFromAnInstrumentJustSwitchedOn) {
    instrument().store = sim::InstrumentStore{};
    for (const Case& c : kWindows) {
        QWidget& w = c.window();
        w.show();
        w.activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(w.isActiveWindow()) << c.name;
        deliver();
        clock.advance(RequestTransaction::kAnswerTimeoutMs);
        EXPECT_EQ(shown(*c.status()), "") << c.name;
        w.close();
        QApplication::processEvents();
    }
}

constexpr int kFirstEqGain = 191;  // the first EQ band's gain, in the effects block

TEST_F(MasterWindowsAnswer, AnEqEditMadeBeforeTheWindowsSectionArrivesIsKept) {
    MasterEqCompWindow& w = MasterEQCOMP();
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());  // the effects section is asked for, not yet answered

    StSVirPRGCont* gain = New_MasterModule::masterControl(kFirstEqGain);
    const int edited = gain->Min;
    ASSERT_NE(edited, 0) << "the instrument's gain before the edit";
    gain->PutValue(0, 0, edited);
    deliver();
    QApplication::processEvents();

    EXPECT_EQ(parameterState().MST_PAR[kFirstEqGain], edited) << "the editor's value";
    EXPECT_EQ(gain->mValue, edited) << "the window's knob";
    EXPECT_TRUE(master.DAT_F == instrument().store.master[sim::kMasterEffects])
        << "the editor's effects block is the instrument's";
}

}  // namespace
}  // namespace master_windows_answer_test
