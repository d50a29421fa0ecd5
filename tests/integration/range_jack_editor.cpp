// The editor's side of the JACK range transfer test (see range_jack_session.h): the receive and
// transmit dialogs' logic over the editor's own MIDI start-up, object-message engine and send
// spool, against the simulated instrument in another process. Exits 0 when every step passed. With
// --probe it only tells, by its exit status, whether a JACK server answers.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/protocol/request_transaction.h"
#include "midi/transport.h"
#include "midi_jack_exchange.h"
#include "manual_loop_session.h"
#include "model/edit_state.h"
#include "model/object_store.h"
#include "model/program_banks.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/folders.h"
#include "platform/timer.h"
#include "range_jack_session.h"
#include "support/instrument_ports.h"
#include "ui/range_dialog_view.h"
#include "ui/range_receive.h"
#include "ui/range_transmit.h"

using namespace range_jack;

namespace {

constexpr auto kPatience = std::chrono::seconds(30);
constexpr int kTransmitAnswer = 1;  // "Transmit" to the overwrite question
constexpr int kNoMoreAnswer = 1;    // do not ask the silent instrument once more

class Session : public jack_editor::ManualLoopSession {
public:
    Session() : ManualLoopSession(kPatience) {}
};

// What a dialog showed.
class ShownDialog : public RangeDialogView {
public:
    void SetStatus(const std::string& text) override { status = text; }
    void SetBarMaximum(int maximum) override { this->maximum = maximum; }
    void SetBarValue(int value) override {
        steps += value == this->value + 1 ? 1 : 0;
        this->value = value;
    }
    void CloseWindow() override { closed = true; }
    std::string status;
    int maximum = 0;
    int value = 0;
    int steps = 0;  // values that went one up from the one before
    bool closed = false;
};

bool check(bool ok, const std::string& what) {
    std::printf("editor: %s: %s\n", what.c_str(), ok ? "passed" : "FAILED");
    return ok;
}

bool startMidi(Session& session) {
    platform::MidiClient& client = platform::midiClient();
    const auto source = jack_exchange::waitForEndpoint(session.loop(), [&] { return client.sources(); },
                                                       sim::kInstrumentClient, sim::kInstrumentOutput);
    const auto destination = jack_exchange::waitForEndpoint(session.loop(), [&] { return client.destinations(); },
                                                            sim::kInstrumentClient, sim::kInstrumentInput);
    if (!source || !destination) return check(false, "the instrument's ports are listed");
    std::string settings = "0\n0\n0\n" + MIDI_OSX_Module::displayName(*source) + "\n\n" +
                           MIDI_OSX_Module::displayName(*destination) + "\n";
    for (int line = 7; line <= 24; ++line) settings += "off\n";
    if (!platform::writeFileAtomic(MIDI_Module::midiSettingsFile(), settings).empty())
        return check(false, "the MIDI settings are written");
    return check(MIDI_OSX_Module::Initialize_MIDI_OSX().ok(), "MIDI starts without a problem");
}

bool receiveBank(Session& session, ZR5Class& store) {
    ShownDialog shown;
    RangeReceive::Dialog dialog(shown);
    dialog.ShowMe(1, kBank);
    dialog.Start();
    session.runUntil([&] { return shown.closed; });
    bool all = true;
    for (int id : kBankPrograms) all = all && !store.Program(id).DATA.empty();
    bool passed = check(shown.closed, "the receive ends and the dialog closes");
    passed = check(all && store.Program(kBankPrograms.front() + 1).DATA.empty(), "the store holds the bank's programs") &&
             passed;
    passed = check(shown.maximum == kBankSize - 1 && shown.value == shown.maximum, "the progress runs to the bank's end") &&
             passed;
    return check(shown.status.rfind("Receiving... 1152", 0) == 0, "the status names the last id") && passed;
}

bool transmitBank(Session& session) {
    ShownDialog shown;
    RangeTransmit::Dialog dialog(shown);
    dialog.ShowMe(1, kBank);
    session.dialogs().questionAnswers.push_back(kTransmitAnswer);
    dialog.StartSending();
    session.runUntil([&] { return shown.closed; });
    bool passed = check(session.dialogs().questions.size() == 1, "the transmit asks before overwriting");
    passed = check(shown.closed && !transport().SendSpoolON, "the send ends and the dialog closes") && passed;
    return check(shown.maximum > 0 && shown.steps == shown.maximum, "every acknowledgement sent the next message") &&
           passed;
}

bool receiveFromSilence(Session& session, ZR5Class& store) {
    store.Song(kSilentSong).PUT(platform::ByteBuffer(150), platform::ByteBuffer::fromString("Mine"));
    const platform::ByteBuffer before = store.Song(kSilentSong).DATA;
    ShownDialog shown;
    RangeReceive::Dialog dialog(shown);
    dialog.ShowMe(405, 0);
    dialog.FromChanged(std::to_string(kSilentSong));
    dialog.ToChanged(std::to_string(kSilentSong));
    session.dialogs().questionAnswers.push_back(kNoMoreAnswer);
    dialog.Start();
    session.runUntil([&] { return shown.status == RequestTransaction::kNoAnswerText && !transport().I_O_I.Receive_ON; });
    bool passed = check(shown.status == RequestTransaction::kNoAnswerText, "a dropped reply ends with no answer");
    passed = check(store.Song(kSilentSong).DATA == before, "the store keeps what it had") && passed;
    return check(!shown.closed, "the dialog stays open with the text") && passed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--probe") == 0)
        return platform::makeRtMidiClient("zr5-probe", platform::MidiApi::Jack)->available() ? 0 : 1;

    Session session;
    platform::setMidiClient(platform::makeRtMidiClient(kEditorClient, platform::MidiApi::Jack));
    if (!platform::midiClient().available()) {
        std::printf("editor: FAILED: no JACK MIDI: %s\n", platform::midiClient().status().c_str());
        return 1;
    }
    resetTransport();
    resetEditState();
    Program_Banks_Module::MakeEditPrograms();
    auto store = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = store.get();

    bool passed = startMidi(session);
    passed = passed && receiveBank(session, *store);
    passed = passed && transmitBank(session);
    passed = passed && receiveFromSilence(session, *store);

    // The instrument program ends on MIDI Stop; the port stays open until the message has left.
    if (transport().outport) transport().outport->send(kStop);
    session.runUntil([start = std::chrono::steady_clock::now()] {
        return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(300);
    });
    (void)MIDI_OSX_Module::KillMIDI_OSX();
    editState().ZR5OBJ = nullptr;
    for (const std::string& message : session.dialogs().messages) std::printf("editor: message box: %s\n", message.c_str());
    std::printf("editor: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
