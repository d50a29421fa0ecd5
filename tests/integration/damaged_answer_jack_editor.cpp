// The editor's side of the JACK damaged-answer test (see damaged_answer_jack_session.h): range
// receives through the object-message engine over the editor's own MIDI start-up, against the
// simulated instrument in another process. Each receive is asked about once its request went
// unanswered twice, the user says No, and the status line tells why the receive ended: the
// instrument's answer came damaged, or no answer came. Exits 0 when every step passed.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "damaged_answer_jack_session.h"
#include "jack_editor.h"
#include "jack_editor_midi.h"
#include "manual_loop_session.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/events/timer.h"
#include "support/fakes/transaction_display.h"

using namespace damaged_answer_jack;
using jack_editor::check;

namespace {

constexpr auto kPatience = std::chrono::seconds(30);
constexpr int kNo = 1;

bool comeOnLine(jack_editor::ManualLoopSession& session) {
    if (!jack_editor::startMidiOnSavedPorts(session)) return false;
    MIDI_Module::POLL();  // who is there?
    return check(session.runUntil([] { return MIDI_Module::OnLine(); }), "the instrument answers and the editor is on line");
}

// Receives the programs `first` to `last`, answers the question about `first` with No, and checks
// that the status line then says `end` and that `first` was not taken.
bool receiveGivenUp(jack_editor::ManualLoopSession& session, ZR5Class& store, int first, int last, const std::string& end) {
    test_support::RecordingBar bar;
    test_support::RecordingLabel label;
    auto done = platform::makeTimer();
    done->setPeriod(1);
    done->setAction([] {});
    IOClass& engine = transport().I_O_I;
    engine.PREPARE_CONTROLS(&bar, &label, done.get());
    engine.REQUEST_ROM_BANK(ObjectKinds::kKindProgram, first, last, 0, 0);
    const std::string question = "Request object ID# " + std::to_string(first) + " again?";
    const bool asked = session.runUntil([&] { return session.dialogs().standing() == std::vector<std::string>{question}; });
    bool passed = check(asked, ("the editor asks \"" + question + "\"").c_str());
    if (asked) (void)session.dialogs().answerStanding(kNo);
    passed = check(session.runUntil([&] { return !engine.Receive_ON; }), "No ends the receive") && passed;
    std::printf("editor: the receive ended with \"%s\"\n", label.last().c_str());
    passed = check(label.last() == end, ("the status line says \"" + end + "\"").c_str()) && passed;
    return check(store.Program(first).DATA.empty(), "nothing of the program was taken") && passed;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = jack_editor::probe(argc, argv)) return *status;

    jack_editor::ManualLoopSession session(kPatience);
    if (!jack_editor::openJackClient(kEditorClient)) return 1;
    jack_editor::resetEditor();
    auto store = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = store.get();

    bool passed = comeOnLine(session);
    passed = passed && receiveGivenUp(session, *store, kDamagedId, kAfterDamagedId, RequestTransaction::kDamagedAnswerText);
    passed = passed && receiveGivenUp(session, *store, kSilentId, kSilentId, RequestTransaction::kNoAnswerText);

    jack_editor::stopInstrument(session);
    editState().ZR5OBJ = nullptr;
    return jack_editor::report(session, passed);
}
