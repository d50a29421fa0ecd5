// The editor's side of the JACK reconnection test: the real application (main window offscreen)
// starts connected to the simulated instrument through its saved ports. The instrument's program
// ends (on MIDI Stop) and its ports go away; the test script then starts it again, under the same
// port names. Within 15 s of the ports being listed again, the program is connected to them both
// ways and has asked who is there, and the instrument's answer came back. Exits 0 when every step
// passed; with --probe it only tells whether a JACK server answers.

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "jack_app_editor.h"
#include "jack_instrument_program.h"
#include "jack_sent_messages.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "platform/midi/midi_client.h"
#include "support/instrument_ports.h"

using jack_app::check;
using jack_app::runUntil;

namespace {

constexpr int kReconnectPatienceMs = 15000;
constexpr int kRestartPatienceMs = 60000;  // the script starts the instrument again

// Every connection text the program shows from now on.
struct ShownStatus final {
    std::vector<std::string> onLine;
    Subscription shown = changeHub().subscribe({Subject::Connection}, [this](const Change&) {
        if (const auto& text = Identity_Module::ConnectionText()) onLine.push_back(*text);
    });
};

// Whether the listing holds the instrument's port of that name (its clients' names begin with the
// instrument's).
bool lists(const std::vector<platform::MidiEndpoint>& endpoints, const char* port) {
    return std::any_of(endpoints.begin(), endpoints.end(), [port](const platform::MidiEndpoint& e) {
        return e.model.rfind(sim::kInstrumentClient, 0) == 0 && e.name == port;
    });
}

bool instrumentListed() {
    return lists(platform::midiClient().sources(), sim::kInstrumentOutput) &&
           lists(platform::midiClient().destinations(), sim::kInstrumentInput);
}

bool connectedBothWays() {
    const Transport& t = transport();
    return t.outport && t.outport->connected() && t.MIDIOSXPortIN && t.MIDIOSXPortIN->connected();
}

bool reconnectsToTheInstrumentStartedAgain() {
    if (!jack_app::startConnected()) return false;

    transport().outport->send(jack_instrument::kStop);  // the instrument's program ends
    const bool gone = runUntil([] { return !instrumentListed() && !connectedBothWays(); });
    if (!check(gone, "the instrument's ports go away and the program's connections close")) return false;

    jack_app::SentMessages sent;
    ShownStatus shown;
    const bool back = runUntil(&instrumentListed, kRestartPatienceMs);
    if (!check(back, "the instrument's ports are listed again")) return false;

    QElapsedTimer clock;
    clock.start();
    const auto asked = [&sent] {
        return sent.any([](const platform::ByteBuffer& m) { return m == Identity_Module::kIdentityRequest; });
    };
    const auto answered = [&shown] {
        return std::any_of(shown.onLine.begin(), shown.onLine.end(),
                           [](const std::string& text) { return text.find(jack_app::kConnectedText) != std::string::npos; });
    };
    const bool reconnected = runUntil([&] { return connectedBothWays() && asked() && answered(); }, kReconnectPatienceMs);
    std::printf("editor: %s after %lld ms: connected both ways %d, identity request sent %d, answer shown %d\n",
                reconnected ? "reconnected" : "not reconnected", static_cast<long long>(clock.elapsed()),
                connectedBothWays(), asked(), answered());
    return check(reconnected, "within 15 s the program is connected both ways again and the instrument identified");
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runEditor(argc, argv, "zr5-reconnect-editor", &reconnectsToTheInstrumentStartedAgain);
}
