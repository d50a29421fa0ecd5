#pragma once
// What the box operation and write chain tests set up alike: the timers on a manual clock, scripted
// dialogs, recorded notices, the MIDI the editor sends, and an empty receive queue; the clock, the
// dialogs and the notices are taken away again after each test.

#include <gtest/gtest.h>

#include "midi/protocol/inbound/receive_declarations.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
#include "support/sent_midi.h"

namespace effect_sends_fixture {

class EffectSendsTest : public ::testing::Test {
protected:
    EffectSendsTest() {
        platform::setTimerFactory(&clock);
        platform::setDialogs(&dialogs);
        platform::setNotices(&notices);
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
    }
    ~EffectSendsTest() override {
        platform::setNotices(nullptr);
        platform::setDialogs(nullptr);
        platform::setTimerFactory(nullptr);
    }

    platform::ManualClock clock;
    platform::ScriptedDialogs dialogs;
    platform::RecordingNotices notices;
    test_support::SentMidi sent;
};

}  // namespace effect_sends_fixture
