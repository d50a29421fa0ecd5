#pragma once
// What the tests of the mixer's commands share: the programs in edit made, the program-common
// controls built with their value handler, on line, a recorder of what is sent and of every
// program-common change in order.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "editing/program/display/program_common_dispatch.h"
#include "editors/mixer/mixer_commands_model.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace mixer_commands_fixture {

class MixerCommandsTest : public ::testing::Test {
protected:
    MixerCommandsTest() {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // its name is old: true is on line
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::InstallProgramCommonDispatch();
        heard = changeHub().subscribe({Subject::ProgramCommon}, [this](const Change& c) { changes.push_back(c); });
        Mix_Module::resetCopyBuffers();
    }
    ~MixerCommandsTest() override {
        Mix_Module::resetCopyBuffers();
        platform::setTimerFactory(nullptr);
    }

    static int held(int channel, int parameter) {
        return parameterState().PRG_COM[static_cast<std::size_t>(channel)][static_cast<std::size_t>(parameter)];
    }
    static void setHeld(int channel, int parameter, int value) {
        New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, channel, parameter, value);
    }
    // The (channel, parameter, value) of every program-common change, in order.
    std::vector<std::array<int, 3>> takeChanges() {
        std::vector<std::array<int, 3>> out;
        for (const Change& c : changes) out.push_back({c.channel, c.parameter, c.value});
        changes.clear();
        return out;
    }
    std::size_t nrpnCount() const { return test_support::readNrpn(sent.messages).size(); }
    void forget() {
        sent.messages.clear();
        changes.clear();
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    std::vector<Change> changes;
    Subscription heard;
};

}  // namespace mixer_commands_fixture
