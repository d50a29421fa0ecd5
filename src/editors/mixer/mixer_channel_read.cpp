/*
 * Reads the channels strictly one at a time, with expected_ as the only progress state: each
 * matching announcement in shown() leads to the next ask(), and clearing expected_ ends the read,
 * so later announcements or a late timer do nothing.
 */
#include "editors/mixer/mixer_channel_read.h"

#include "editing/core/instrument_sends.h"
#include "platform/timer.h"

namespace MixerChannelRead {

Read::Read() : timer_(platform::makeTimer()) {
    timer_->setAction([this] { timedOut(); });
    shown_ = changeHub().subscribe({Subject::ProgramShown}, [this](const Change& change) { shown(change.channel); });
}

Read::~Read() = default;

void Read::Start() {
    expected_.reset();
    timer_->setMode(platform::Timer::Mode::Off);
    if (!MIDI_Module::OnLine()) return;
    if (progress) progress(0);
    ask(0);
}

void Read::ask(int channel) {
    expected_ = channel;
    (void)DumpReq_Module::ASK_PROGRAM_COMM(0, channel);  // the answer arrives as a shown program
    // Each request restarts the single-shot wait, so 3000 ms is the limit for one answer, not for
    // all 16.
    timer_->setPeriod(kAnswerTime);
    timer_->setMode(platform::Timer::Mode::Single);
}

void Read::shown(int channel) {
    if (!expected_ || channel != *expected_) return;
    if (progress) progress(channel + 1);
    if (channel + 1 >= kChannels) {
        expected_.reset();
        timer_->setMode(platform::Timer::Mode::Off);
        return;
    }
    ask(channel + 1);
}

void Read::timedOut() {
    if (!expected_) return;
    expected_.reset();
    if (failed) failed(kNoAnswer);
}

}  // namespace MixerChannelRead
