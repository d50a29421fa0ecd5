// The simulated instrument of the JACK mixer test (see mixer_jack_session.h). It serves a program
// in edit on each of the 16 channels until the editor sends MIDI Stop, then checks that the
// program-common data were asked for channel by channel, 0 to 15, once each, before the first
// controller message, that the first controller messages it received are the fader's parameter
// change, and that the mixer file's gain reached every channel. Exits 0 when so; 1 otherwise
// or when no Stop came in time.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "mixer_jack_session.h"
#include "support/simulated_instrument.h"

using namespace mixer_jack;
using jack_instrument::check;

namespace {

bool isController(const sim::Bytes& m) { return m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0; }

// The channel of a program-common request of a program in edit; -1 for any other message.
int commonRequestChannel(const sim::Bytes& m) {
    for (int channel = 0; channel < kChannels; ++channel)
        if (isCommonRequest(m, channel)) return channel;
    return -1;
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    for (int channel = 0; channel < kChannels; ++channel)
        program.instrument().store.editPrograms[static_cast<std::size_t>(channel)] = mixer_jack::program(channel);
    program.instrument().store.master[sim::kMasterVolumePan] = mixer_jack::volumeBlock();
    if (!check(program.serveUntilStop(std::chrono::seconds(100)), "the editor said stop")) return 1;

    std::vector<int> asked;
    std::vector<sim::Bytes> controllers;
    for (const sim::Bytes& m : program.received()) {
        // The mixer's read, before the fader moves (the file's programs are read again later).
        if (const int channel = commonRequestChannel(m); channel >= 0 && controllers.empty()) asked.push_back(channel);
        if (isController(m)) controllers.push_back(m);
    }
    std::vector<int> everyChannel;
    for (int channel = 0; channel < kChannels; ++channel) everyChannel.push_back(channel);

    bool passed = check(asked == everyChannel, "the program-common data of channels 0 to 15 were asked for, in order");
    if (asked != everyChannel) {
        for (const int channel : asked) std::printf("instrument: asked for channel %d\n", channel);
    }
    const std::vector<sim::Bytes> expected = faderChange();
    const bool faderFirst = controllers.size() >= expected.size() &&
                            std::equal(expected.begin(), expected.end(), controllers.begin());
    passed = check(faderFirst, "the fader's parameter change came first, byte for byte") && passed;
    if (!faderFirst) {
        for (std::size_t i = 0; i < controllers.size() && i < 2 * expected.size(); ++i)
            std::printf("instrument: got %02X %02X %02X\n", controllers[i].u8(0), controllers[i].u8(1),
                        controllers[i].u8(2));
    }
    std::printf("instrument: %zu controller messages came\n", controllers.size());

    // The mixer file's gains reached every channel's program in edit.
    bool gainEverywhere = true;
    for (int channel = 0; channel < kChannels; ++channel) {
        const int held = heldGain(program.instrument().store.editPrograms[static_cast<std::size_t>(channel)]);
        if (held == fileGainOf(channel)) continue;
        gainEverywhere = false;
        std::printf("instrument: channel %d's program in edit has gain %d, the file %d\n", channel, held,
                    fileGainOf(channel));
    }
    passed = check(gainEverywhere, "the mixer file's gain reached each of the 16 channels") && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
