// The editor's side of the JACK MIDI test (see midi_jack_exchange.h). Exits 0 when every message
// from the peer arrived whole and in order at both the virtual input and the input port.
// With --probe it only tells, by its exit status, whether a JACK server answers.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "midi_jack_exchange.h"

using namespace jack_exchange;

namespace {

int fail(const char* what) {
    std::printf("editor: FAILED: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--probe") == 0)
        return platform::makeRtMidiClient("zr5-probe", platform::MidiApi::Jack)->available() ? 0 : 1;

    Loop loop;
    const auto client = platform::makeRtMidiClient(kEditorClient, platform::MidiApi::Jack);
    if (!client->available()) {
        std::printf("editor: %s\n", client->status().c_str());
        return fail("no JACK MIDI");
    }

    std::vector<platform::MidiMessage> atVirtualInput;
    std::vector<platform::MidiMessage> atInputPort;
    const auto virtualOutput = client->makeVirtualSource(kEditorVirtualOutput);
    const auto virtualInput = client->makeVirtualDestination(kEditorVirtualInput, recordInto(atVirtualInput));
    const auto output = client->makeOutputPort("outport");
    const auto input = client->makeInputPort("inport", recordInto(atInputPort));

    const auto peerSource = waitForEndpoint(loop, [&] { return client->sources(); }, kPeerClient, kPeerVirtualOutput);
    const auto peerDestination =
        waitForEndpoint(loop, [&] { return client->destinations(); }, kPeerClient, kPeerVirtualInput);
    if (!peerSource || !peerDestination) return fail("the peer's virtual ports were not listed");
    std::printf("editor: found source %s:%s and destination %s:%s\n", peerSource->model.c_str(),
                peerSource->name.c_str(), peerDestination->model.c_str(), peerDestination->name.c_str());
    if (!input->connect(*peerSource) || !output->connect(*peerDestination))
        return fail("could not connect to the peer's virtual ports");

    const std::vector<platform::MidiMessage> expected = peerMessages();
    if (!runUntil(loop, [&] { return atVirtualInput.size() >= expected.size(); }))
        std::printf("editor: waited in vain at the virtual input\n");
    if (!sameMessages("editor virtual input", atVirtualInput, expected)) return fail("virtual input");

    for (const platform::MidiMessage& message : editorMessages()) {
        virtualOutput->send(message);
        output->send(message);
    }

    if (!runUntil(loop, [&] { return atInputPort.size() >= expected.size(); }))
        std::printf("editor: waited in vain at the input port\n");
    if (!sameMessages("editor input port", atInputPort, expected)) return fail("input port");

    // The peer ends when the end message reaches it; ports closed before their messages have
    // left would lose them, so this side stays until the peer's ports are gone.
    virtualOutput->send(doneMessage());
    runUntil(loop, [&] {
        const auto sources = client->sources();
        return std::none_of(sources.begin(), sources.end(),
                            [&](const platform::MidiEndpoint& endpoint) { return endpoint.id == peerSource->id; });
    });
    loop.events.runPending();
    std::printf("editor: passed\n");
    return 0;
}
