// A master window edited before the section its activation asked for has come: the user turns an
// EQ gain right after opening the window, faster than the instrument answers. The instrument
// answered the request with the gain as it was and then took the edit; the window, the editor's
// values and the instrument end with the edit.

#include <QApplication>

#include "editing/program/display/program_display.h"
#include "editing/setup/master/master_page_handlers.h"
#include "editors/master/master_eq_window.h"
#include "midi/ports/midi_send.h"
#include "model/setup_fields/master_object.h"
#include "params/control/parameter_control.h"
#include "params/labels/label_dispatchers.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "protocol/protocol_fixture.h"
#include "widgets/controls/qt_control_picture.h"

namespace master_edit_before_answer_test {
namespace {

constexpr int kEqGain = 191;  // the first EQ band's gain, in the effects block

class MasterEditBeforeAnswer : public protocol_test::ProtocolTest {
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
        instrument().store.master[sim::kMasterEffects] = sim::Bytes(MasterClass::kEffectsBlockLength);
        putReceiveDisplay(&receiveDisplay);
    }
    void TearDown() override {
        releaseMasterEqComp();
        takeReceiveDisplay(&receiveDisplay);
        New_MasterModule::RemoveMasterPageHandlers();
        editState().ZR5MASTER = nullptr;
        ProtocolTest::TearDown();
    }

    MasterClass master;
    ProgramDisplay::ProgramReceiveDisplay receiveDisplay;
};

TEST_F(MasterEditBeforeAnswer, AnEqEditMadeBeforeTheWindowsSectionArrivesIsKept) {
    MasterEqCompWindow& w = MasterEQCOMP();
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());  // the effects section is asked for, not yet answered

    StSVirPRGCont* gain = New_MasterModule::masterControl(kEqGain);
    const int edited = gain->Min;
    ASSERT_NE(edited, 0) << "the instrument's gain before the edit";
    gain->PutValue(0, 0, edited);
    deliver();
    QApplication::processEvents();

    EXPECT_EQ(parameterState().MST_PAR[kEqGain], edited) << "the editor's value";
    EXPECT_EQ(gain->mValue, edited) << "the window's knob";
    EXPECT_TRUE(master.DAT_F == instrument().store.master[sim::kMasterEffects])
        << "the editor's effects block is the instrument's";
}

}  // namespace
}  // namespace master_edit_before_answer_test
