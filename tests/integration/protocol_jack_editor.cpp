// The editor's side of the JACK protocol test (see protocol_jack_session.h): the editor's own MIDI
// start-up, identity request, request transactions, receivers and senders, against the simulated
// instrument in another process. Exits 0 when every step passed. With --probe it only tells, by
// its exit status, whether a JACK server answers.

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/ports/inbound_router.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/protocol/acknowledge_continuation.h"
#include "midi/protocol/dump_requests.h"
#include "midi/protocol/dump_send.h"
#include "midi/protocol/identity.h"
#include "midi/protocol/receive_declarations.h"
#include "midi/protocol/receive_dispatcher.h"
#include "midi/transport.h"
#include "jack_editor.h"
#include "manual_loop_session.h"
#include "midi_jack_exchange.h"
#include "model/edit_state.h"
#include "model/layer_object.h"
#include "model/program_banks.h"
#include "model/program_in_edit.h"
#include "model/setup_in_edit.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/folders.h"
#include "platform/timer.h"
#include "protocol_jack_session.h"
#include "support/fakes/transaction_display.h"
#include "support/instrument_ports.h"

using namespace protocol_jack;
using jack_editor::check;

namespace {

constexpr auto kPatience = std::chrono::seconds(20);

class Session : public jack_editor::ManualLoopSession {
public:
    Session() : ManualLoopSession(kPatience) {}
};

void resetEditor() {
    resetTransport();
    resetEditState();
    Program_Banks_Module::MakeEditPrograms();
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
}

ZR5ProgClass& editProgram(int channel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }

// The program in edit of a channel holds the instrument's program byte for byte.
bool sameProgram(int channel, const sim::ProgramMemory& expected) {
    ZR5ProgClass& program = editProgram(channel);
    bool same = program.ProgramName() == expected.name() && program.DAT_C == expected.common() &&
                program.ProgramLayerNo == expected.layerCount() && program.DAT_I == expected.info();
    for (int k = 0; k < expected.layerCount(); ++k)
        same = same && program.LAY_X[static_cast<std::size_t>(k)]->MLbL == expected.layer(k);
    return same;
}

// Reads the whole program in edit of a channel; true when the caller's timer fired.
bool readWholeProgram(Session& session, int channel) {
    test_support::RecordingLabel label;
    test_support::RecordingBar bar;
    int fired = 0;
    const auto timer = platform::makeTimer();
    timer->setPeriod(1);
    timer->setAction([&] { ++fired; });
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
    transport().FIFO->StartRec(RequestTransaction::kWholeProgram, 0, channel, &label, &bar, timer.get());
    session.runUntil([&] { return fired > 0 || !label.last().empty(); });
    if (!label.last().empty()) std::printf("editor: the read ended with \"%s\"\n", label.last().c_str());
    return fired == 1;
}

// Saves the instrument's ports as the chosen ones, as an earlier run would have, and starts MIDI.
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
    if (!check(MIDI_OSX_Module::Initialize_MIDI_OSX().ok(), "MIDI starts without a problem")) return false;
    return check(transport().currentSource && transport().currentDest,
                 "the editor finds the instrument's ports by their saved names");
}

bool identify(Session& session) {
    MIDI_Module::POLL();
    session.runUntil([] { return editState().offline; });
    return check(editState().offline && session.dialogs().messages.empty(), "the instrument is identified");
}

bool readProgram(Session& session) {
    const bool complete = readWholeProgram(session, kReadChannel);
    return check(complete && sameProgram(kReadChannel, protocol_jack::readProgram()),
                 "a whole program of three layers arrives byte for byte");
}

bool meetErrorCode(Session& session) {
    test_support::RecordingLabel label;
    test_support::RecordingBar bar;
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
    transport().FIFO->StartRec(RequestTransaction::kProgramLayer, kReadChannel, kAbsentLayer, &label,
                                                 &bar, nullptr);
    const std::string expected = "Error  ID#0 D: 2 M: " + std::to_string(kReadChannel) + " S: 1 I: " +
                                 std::to_string(kAbsentLayer) + " F: " + std::to_string(sim::kErrorNoObject);
    session.runUntil([&] { return label.last() == expected; });
    return check(label.last() == expected, "an absent layer is answered with an error code, shown as such");
}

bool sendAndReadBack(Session& session) {
    const sim::ProgramMemory program = sentProgram();
    ZR5ProgClass& edit = editProgram(kSendChannel);
    edit.CopyFrom_Common(program.name(), program.common());
    for (int k = 0; k < program.layerCount(); ++k) {
        if (!edit.Set_Layer(k, program.layer(k))) {
            return check(false, "the program in edit takes the layers to send");
        }
    }
    Model_Module::Dump_Send(0, 2, kSendChannel, 0, 0, edit.PackCommon(), 1);
    for (int k = 0; k < program.layerCount(); ++k) Model_Module::Dump_Send(0, 2, kSendChannel, 1, k, edit.PackLayer(k), 3);
    Program_Banks_Module::MakeEditPrograms();  // the editor forgets what it sent
    const bool complete = readWholeProgram(session, kSendChannel);
    const sim::ProgramMemory& empty = sim::ProgramMemory();
    bool same = complete && editProgram(kSendChannel).DAT_C == program.common();
    for (int k = 0; k < program.layerCount(); ++k)
        same = same && editProgram(kSendChannel).LAY_X[static_cast<std::size_t>(k)]->MLbL == program.layer(k);
    same = same && editProgram(kSendChannel).DAT_I == empty.info();
    return check(same, "a program sent to an edit buffer is read back as sent");
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = jack_editor::probe(argc, argv)) return *status;

    Session session;
    platform::setMidiClient(platform::makeRtMidiClient(kEditorClient, platform::MidiApi::Jack));
    if (!platform::midiClient().available()) {
        std::printf("editor: FAILED: no JACK MIDI: %s\n", platform::midiClient().status().c_str());
        return 1;
    }
    resetEditor();
    bool passed = startMidi(session);
    passed = passed && identify(session);
    passed = passed && readProgram(session);
    passed = passed && meetErrorCode(session);
    passed = passed && sendAndReadBack(session);

    // The instrument program ends on MIDI Stop; the port stays open until the message has left.
    if (transport().outport) transport().outport->send(kStop);
    session.runUntil([start = std::chrono::steady_clock::now()] {
        return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(300);
    });
    (void)MIDI_OSX_Module::KillMIDI_OSX();  // the settings file is not what this program checks
    for (const std::string& message : session.dialogs().messages) std::printf("editor: message box: %s\n", message.c_str());
    std::printf("editor: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
