// Run by program_jack_test.sh while it stops the JACK server (or kills it): the platform's RtMidi
// client on JACK must then go off line, saying why, list nothing, and take calls on its ports
// without harm; the script checks that it said so in a few lines. Prints "ready" once its client
// and ports are open; exits 0 when all of that held. It runs its event loop meanwhile, where the
// platform learns of the loss and closes what talked to the server.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/events/event_loop.h"
#include "platform/midi/midi_client.h"

int main() {
    std::signal(SIGPIPE, SIG_IGN);  // as the program does (platform/events/quit_signals.h)
    platform::ManualEventLoop loop;
    platform::setEventLoop(&loop);
    const auto client = platform::makeRtMidiClient("zr5-loss", platform::MidiApi::Jack);
    if (!client->available()) {
        std::printf("loss: FAILED: no JACK MIDI: %s\n", client->status().c_str());
        return 1;
    }
    const auto output = client->makeOutputPort("outport");
    const auto virtualSource = client->makeVirtualSource("loss-out");
    std::printf("ready\n");
    std::fflush(stdout);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (client->available() && std::chrono::steady_clock::now() < deadline) {
        loop.runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    loop.runPending();
    const bool offLine = !client->available() && client->status() == "the JACK server has stopped" &&
                         client->sources().empty() && client->destinations().empty();
    virtualSource->send(platform::MidiMessage{0x90, 0x40, 0x40});
    output->send(platform::MidiMessage{0xF8});
    const bool portsInert = !output->connected() && !output->connect({"system", "x", {}, "system:x"});
    loop.runPending();
    platform::setEventLoop(nullptr);
    if (!offLine || !portsInert) {
        std::printf("loss: FAILED: available %d, status \"%s\"\n", client->available(), client->status().c_str());
        return 1;
    }
    std::printf("loss: the client went off line: %s\n", client->status().c_str());
    return 0;
}
