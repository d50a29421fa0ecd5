/*
 * Walks the channels with one request in flight: ask sends it, notes the channel in awaited and
 * arms a single-shot timer, and Request_Mixer, called after the reply, moves on to the next. They
 * share one ReadState, so a second start takes over from the first.
 */
#include "editing/program/display/mixer_channel_read.h"

#include <memory>
#include <string>

#include "codec/object_kinds.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "platform/dialogs/problem.h"
#include "platform/events/timer.h"

namespace Mix_Module {

namespace {

using ObjectKinds::kEditBuffer;

struct ReadState {
    bool running = false;
    int awaited = -1;  // the channel asked for last
    std::unique_ptr<platform::Timer> timeout;
};

ReadState& state() {
    static ReadState s;
    return s;
}

void stopTimer() {
    if (state().timeout) state().timeout->setMode(platform::Timer::Mode::Off);
}

void timedOut() {
    // Copied first, since the reset below wipes it; the notice counts channels from 1, so awaited
    // 4 reads as 5.
    const int channel = state().awaited;
    state().running = false;
    state().awaited = -1;
    (void)platform::notify(platform::Outcome::failed("The instrument did not answer for channel " +
                                                     std::to_string(channel + 1) + ": the mixer read stopped."));
}

void ask(int channel) {
    (void)DumpReq_Module::ASK_PROGRAM_COMM(kEditBuffer, channel);
    state().awaited = channel;
    // No channel follows the last one, so its reply needs no timer and the flag drops at once.
    if (channel >= (ObjectKinds::kChannels - 1)) {
        state().running = false;
        stopTimer();
        return;
    }
    if (!state().timeout) {
        state().timeout = platform::makeTimer();
        state().timeout->setAction(&timedOut);
    }
    state().timeout->setPeriod(kReplyTimeoutMs);
    state().timeout->setMode(platform::Timer::Mode::Single);
}

}  // namespace

void Start_Request_Mixer() {
    state().running = true;
    ask(0);
}

void Request_Mixer(int channel) {
    // Only the direct successor passes: with 4 awaited, 5 is asked for while 4 or 6 is ignored.
    if (!state().running || channel > (ObjectKinds::kChannels - 1) || channel != state().awaited + 1) return;
    ask(channel);
}

bool Mix_Rec_ON() { return state().running; }

int awaitedChannel() { return state().running ? state().awaited : -1; }

void resetMixerRead() {
    state().running = false;
    state().awaited = -1;
    state().timeout.reset();
}

}  // namespace Mix_Module
