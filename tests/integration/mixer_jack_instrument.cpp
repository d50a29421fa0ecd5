// The simulated instrument of the JACK mixer test (see mixer_jack_session.h). It serves a program
// in edit on each of the 16 channels until the editor sends MIDI Stop, then checks that the
// program-common data were asked for channel by channel, 0 to 15, once each, and that the controller
// messages it received are exactly the fader's one parameter change. Exits 0 when so; 1 otherwise
// or when no Stop came in time.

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
        if (const int channel = commonRequestChannel(m); channel >= 0) asked.push_back(channel);
        if (isController(m)) controllers.push_back(m);
    }
    std::vector<int> everyChannel;
    for (int channel = 0; channel < kChannels; ++channel) everyChannel.push_back(channel);

    bool passed = check(asked == everyChannel, "the program-common data of channels 0 to 15 were asked for, in order");
    if (asked != everyChannel) {
        for (const int channel : asked) std::printf("instrument: asked for channel %d\n", channel);
    }
    passed = check(controllers == faderChange(), "exactly the fader's parameter change came, byte for byte") && passed;
    if (controllers != faderChange()) {
        for (const sim::Bytes& m : controllers) std::printf("instrument: got %02X %02X %02X\n", m.u8(0), m.u8(1), m.u8(2));
    }
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
