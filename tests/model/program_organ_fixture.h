#pragma once
// A test of the organ-mode block of a program in edit: fresh transport and edit state, scripted
// message boxes and the parameter messages recorded.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "midi/protocol/views/parameter_monitor.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "platform/dialogs/dialogs.h"
#include "support/sent_midi.h"

namespace program_organ_fixture {

class ProgramOrganBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setDialogs(&dialogs);
        editState().offline = true;  // on line: edits are sent
    }
    void TearDown() override {
        platform::setDialogs(nullptr);
    }

    // The value carried by the last parameter message (controllers 118 and 119), less its offset.
    std::optional<int> lastSentValue() const {
        if (sent.messages.size() < 2) return std::nullopt;
        const platform::ByteBuffer& hi = sent.messages[sent.messages.size() - 2];
        const platform::ByteBuffer& lo = sent.messages.back();
        return 128 * hi.u8(2) + lo.u8(2) - 8192;
    }

    platform::ScriptedDialogs dialogs;
    test_support::SentMidi sent;
    ZR5ProgClass p;
};

}  // namespace program_organ_fixture
