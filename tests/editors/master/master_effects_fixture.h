#pragma once
// What the tests of the master EQ and compressor window and of the master effects window share: the
// master table built, the master domain's page handler attached, the controls' pictures and value
// texts installed, a master object with a zeroed effects block, on line, and a recorder of what is
// sent. The recorder reads parameter changes back as the instrument would.

#include <gtest/gtest.h>

#include <vector>

#include "editing/setup/master/master_page_handlers.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/setup_fields/master_object.h"
#include "params/control/parameter_domains.h"
#include "params/labels/label_dispatchers.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"
#include "widgets/controls/qt_control_picture.h"

namespace master_effects_fixture {

// The request for the master effects section: object type 4, id 0, section 1.
inline platform::ByteBuffer effectsRequest() {
    return test_support::bytes({0xF0, 0x07, 0x18, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0xF7});
}

// A master effects parameter change on channel 0 (object 15) with its address (first, second, third).
inline test_support::SentNrpn masterFx(int first, int second, int third, int value) {
    const int v = value + 8192;
    return {0, 15, 0, first, second, third, v / 128, v % 128};
}

class MasterEffectsTest : public ::testing::Test {
protected:
    MasterEffectsTest() {
        Widgets::installQtControlPictures();
        LabelDispatchers::installLabelDispatchers();
        New_MasterModule::Initialize_MSTPAR();
        New_MasterModule::InstallMasterPageHandlers();
        master.Constructor();
        editState().ZR5MASTER = &master;
        editState().offline = true;  // its name is old: true is on line
    }
    ~MasterEffectsTest() override {
        New_MasterModule::RemoveMasterPageHandlers();
        editState().ZR5MASTER = nullptr;
    }
    static std::int64_t value(int n) { return parameterState().MST_PAR[static_cast<std::size_t>(n)]; }
    static void setValue(int n, std::int64_t v) { New_MasterModule::MasterValueWrites::put(test_seam::key, static_cast<std::size_t>(n), v); }
    std::vector<test_support::SentNrpn> takeNrpn() { return test_support::takeNrpn(sent.messages); }

    MasterClass master;
    test_support::SentMidi sent;
};

}  // namespace master_effects_fixture
