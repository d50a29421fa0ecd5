// The other program of the JACK MIDI test (see midi_jack_exchange.h): it stands for another
// application on the same computer, talking to the editor's virtual ports and offering its own.
// Exits 0 when both copies of the editor's messages arrived whole and in order.

#include <cstdio>

#include "midi_jack_exchange.h"

using namespace jack_exchange;

namespace {

int fail(const char* what) {
    std::printf("peer: FAILED: %s\n", what);
    return 1;
}

}  // namespace

int main() {
    Loop loop;
    const auto client = platform::makeRtMidiClient(kPeerClient, platform::MidiApi::Jack);
    if (!client->available()) {
        std::printf("peer: %s\n", client->status().c_str());
        return fail("no JACK MIDI");
    }

    // Declared before the ports, so destroyed after them: the handlers write into these vectors.
    std::vector<platform::MidiMessage> atVirtualInput;
    std::vector<platform::MidiMessage> atInputPort;
    // The peer's own virtual ports are made before it looks for the editor's, since the editor
    // waits for them to be listed as well.
    const auto virtualOutput = client->makeVirtualSource(kPeerVirtualOutput);
    const auto virtualInput = client->makeVirtualDestination(kPeerVirtualInput, recordInto(atVirtualInput));
    const auto output = client->makeOutputPort("outport");
    const auto input = client->makeInputPort("inport", recordInto(atInputPort));

    const auto editorSource =
        waitForEndpoint(loop, [&] { return client->sources(); }, kEditorClient, kEditorVirtualOutput);
    const auto editorDestination =
        waitForEndpoint(loop, [&] { return client->destinations(); }, kEditorClient, kEditorVirtualInput);
    if (!editorSource || !editorDestination) return fail("the editor's virtual ports were not listed");
    if (!input->connect(*editorSource) || !output->connect(*editorDestination))
        return fail("could not connect to the editor's virtual ports");

    // The editor sends its lists only once these have arrived at its virtual input, so they must
    // go out before the wait below.
    for (const platform::MidiMessage& message : peerMessages()) output->send(message);

    const std::vector<platform::MidiMessage> expected = editorMessages();
    // Each copy is 8 first messages plus the burst of 10000, so both vectors must reach 10008.
    if (!runUntil(loop, [&] { return atInputPort.size() >= expected.size() && atVirtualInput.size() >= expected.size(); }))
        std::printf("peer: waited in vain for the editor's messages\n");
    // Both copies are compared before either can fail the run, so the output tells about both
    // routes.
    const bool fromVirtualOutput = sameMessages("peer input port (from the editor's virtual output)", atInputPort, expected);
    const bool fromOutputPort = sameMessages("peer virtual input (from the editor's output port)", atVirtualInput, expected);
    if (!fromVirtualOutput || !fromOutputPort) return fail("the editor's messages");

    for (const platform::MidiMessage& message : peerMessages()) virtualOutput->send(message);

    // The input port already holds exactly the expected messages, so one more, the 10009th, must
    // be the end message. The editor sends it through its virtual output only, so the peer's
    // virtual input isn't watched.
    if (!runUntil(loop, [&] { return atInputPort.size() > expected.size(); })) return fail("no end from the editor");
    if (atInputPort.back() != doneMessage()) return fail("the editor's last message");
    std::printf("peer: passed\n");
    // Returning destroys the client and its ports; the editor waits for the peer's source to leave
    // its list before it ends.
    return 0;
}
