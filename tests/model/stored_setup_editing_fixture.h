#pragma once
// A test of edits to a stored setup: fresh transport, parameter and edit state, scripted message
// boxes, a manual clock and the MIDI messages sent recorded.

#include <gtest/gtest.h>

#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "params/parameter_state.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"

namespace stored_setup_fixture {

class StoredSetupEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setDialogs(&dialogs);
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line: edits are sent
    }
    void TearDown() override {
        platform::setDialogs(nullptr);
        platform::setTimerFactory(nullptr);
    }
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock;
    test_support::SentMidi sent;
};

}  // namespace stored_setup_fixture
