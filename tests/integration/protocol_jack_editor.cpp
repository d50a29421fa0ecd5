// The editor's side of the JACK protocol test (see protocol_jack_session.h): the editor's own MIDI
// start-up, identity request, request transactions, receivers and senders, against the simulated
// instrument in another process, which at last goes away. Exits 0 when every step passed. With --probe it only tells, by
// its exit status, whether a JACK server answers.

#include <chrono>
#include <string>

#include "jack_editor.h"
#include "jack_editor_midi.h"
#include "manual_loop_session.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/protocol/requests/dump_send.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "protocol_jack_session.h"
#include "support/fakes/transaction_display.h"
#include "support/instrument_ports.h"
#include "support/write_seam.h"

using namespace protocol_jack;
using jack_editor::check;

namespace {

// Both waits written out below are followed by a check of the same condition, so a wait that ends
// without it fails its step.
constexpr auto kPatience = std::chrono::seconds(20);

class Session : public jack_editor::ManualLoopSession {
public:
    Session() : ManualLoopSession(kPatience) {}
};

// The channel indexes the editor's shared state directly, so callers must pass one that has a
// program in edit.
ZR5ProgClass& editProgram(int channel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }

// The program in edit of a channel holds the instrument's program byte for byte.
bool sameProgram(int channel, const sim::ProgramMemory& expected) {
    ZR5ProgClass& program = editProgram(channel);
    bool same = program.ProgramName() == expected.name() && program.DAT_C == expected.common() &&
                program.ProgramLayerNo == expected.layerCount() && program.DAT_I == expected.info();
    // The && keeps LAY_X from being indexed once anything differs: with two layers where three are
    // expected, the count has already made `same` false and layer 2 is not touched.
    for (int k = 0; k < expected.layerCount(); ++k)
        same = same && program.LAY_X[static_cast<std::size_t>(k)]->MLbL == expected.layer(k);
    return same;
}

bool readProgram(Session& session) {
    const bool complete = jack_editor::readWholeProgram(session, kReadChannel);
    // The qualifier is needed because the function of the same name in this namespace hides the
    // session header's. Bytes are compared only after a complete read.
    return check(complete && sameProgram(kReadChannel, protocol_jack::readProgram()),
                 "a whole program of three layers arrives byte for byte");
}

bool meetErrorCode(Session& session) {
    test_support::RecordingLabel label;
    test_support::RecordingBar bar;
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
    // The program on this channel has layers 0 to 2, so layer 7 does not exist. The label and bar
    // are locals handed over by address and have to outlive the wait below.
    transport().FIFO->StartRec(RequestTransaction::kProgramLayer, kReadChannel, kAbsentLayer, &label,
                                                 &bar, nullptr);
    // With channel 4 and layer 7 this gives "Error  ID#0 D: 2 M: 4 S: 1 I: 7 F: " and then the
    // error number. The match is exact, down to the two spaces after "Error".
    const std::string expected = "Error  ID#0 D: 2 M: " + std::to_string(kReadChannel) + " S: 1 I: " +
                                 std::to_string(kAbsentLayer) + " F: " + std::to_string(sim::kErrorNoObject);
    session.runUntil([&] { return label.last() == expected; });
    return check(label.last() == expected, "an absent layer is answered with an error code, shown as such");
}

bool sendAndReadBack(Session& session) {
    const sim::ProgramMemory program = sentProgram();
    ZR5ProgClass& edit = editProgram(kSendChannel);
    edit.CopyFrom_Common(test_seam::key, program.name(), program.common());
    for (int k = 0; k < program.layerCount(); ++k) {
        // A refused layer ends the step before anything has been sent.
        if (!edit.Set_Layer(test_seam::key, k, program.layer(k))) {
            return check(false, "the program in edit takes the layers to send");
        }
    }
    // The common block goes first, then one message per layer numbered from 0, so this two-layer
    // program takes three sends.
    Model_Module::Dump_Send(0, 2, kSendChannel, 0, 0, edit.PackCommon(), 1);
    for (int k = 0; k < program.layerCount(); ++k) Model_Module::Dump_Send(0, 2, kSendChannel, 1, k, edit.PackLayer(k), 3);
    // Without this the comparison could pass on the editor's own copy even if nothing had come
    // back. The checks below fetch the program through editProgram again instead of using `edit`.
    Program_Banks_Module::MakeEditPrograms();  // the editor forgets what it sent
    const bool complete = jack_editor::readWholeProgram(session, kSendChannel);
    const sim::ProgramMemory& empty = sim::ProgramMemory();
    bool same = complete && editProgram(kSendChannel).DAT_C == program.common();
    for (int k = 0; k < program.layerCount(); ++k)
        same = same && editProgram(kSendChannel).LAY_X[static_cast<std::size_t>(k)]->MLbL == program.layer(k);
    // The info block was not among the sends, so it is expected to read back as that of a default
    // ProgramMemory.
    same = same && editProgram(kSendChannel).DAT_I == empty.info();
    return check(same, "a program sent to an edit buffer is read back as sent");
}

// Asked for its identity once more, the instrument goes away: no answer, and its ports leave the
// server.
bool instrumentGoesAway(Session& session) {
    // The instrument is set to leave at its second identity request. The first was spent in
    // identify, so this step has to come last.
    MIDI_Module::POLL();
    platform::MidiClient& client = platform::midiClient();
    // Asks the client for its sources at every call, and needs both the client and the port name
    // to match, so a like-named port of another client does not count.
    const auto listed = [&] {
        for (const platform::MidiEndpoint& source : client.sources())
            if (source.model == sim::kInstrumentClient && source.name == sim::kInstrumentOutput) return true;
        return false;
    };
    session.runUntil([&] { return !listed(); });
    return check(!listed(), "the instrument goes away at the second identity request and its ports close");
}

}  // namespace

int main(int argc, char** argv) {
    // A probe returns here, before any session or JACK client exists.
    if (const auto status = jack_editor::probe(argc, argv)) return *status;

    Session session;
    if (!jack_editor::openJackClient(kEditorClient)) return 1;
    jack_editor::resetEditor();
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
    // From here each step runs only if all before it passed, as later ones rely on the connection
    // and identification made first.
    bool passed = jack_editor::startMidi(session);
    passed = passed && jack_editor::identify(session);
    passed = passed && readProgram(session);
    passed = passed && meetErrorCode(session);
    passed = passed && sendAndReadBack(session);
    passed = passed && instrumentGoesAway(session);

    // Runs after a failure too, so that the instrument's process need not wait out its own time
    // limit.
    jack_editor::stopInstrument(session);
    return jack_editor::report(session, passed);
}
