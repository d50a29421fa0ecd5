// The editor's side of the JACK Write Program test (see write_program_jack_session.h): the Write
// Program dialog's logic over the editor's own MIDI start-up, against the simulated instrument in
// another process. Write stores the program in edit of channel 1 under the chosen id, waits for the
// instrument's acknowledgement, selects the id and reads the program back, after which the editor's
// store holds it under that id with the stored name. Exits 0 when every step passed.

#include <chrono>
#include <memory>
#include <string>

#include "jack_editor.h"
#include "jack_editor_midi.h"
#include "manual_loop_session.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/events/timer.h"
#include "support/fakes/transaction_display.h"
#include "ui/write/write_program_model.h"
#include "write_program_jack_session.h"

using namespace write_program_jack;
using jack_editor::check;

namespace {

constexpr auto kPatience = std::chrono::seconds(30);

// The progress window that reads the written program back: it reads the stored program through
// the object-message engine and returns when the read has ended, as the modal window does.
class ReadBackWindow : public TransferWindows::View {
public:
    explicit ReadBackWindow(jack_editor::ManualLoopSession& session) : session_(session) {}
    void ShowRecR(int code, int, int, int, int id) override {
        if (code != TransferWindows::kReadBackProgram) return;
        ++reads;
        auto done = platform::makeTimer();
        bool ended = false;
        done->setPeriod(1);
        done->setAction([&ended] { ended = true; });
        transport().I_O_I.PREPARE_CONTROLS(&bar_, &label_, done.get());
        transport().I_O_I.REQUEST_ROM_ONE(ObjectKinds::kKindProgram, id, id, 0, 0);
        session_.runUntil([&] { return ended || !transport().I_O_I.Receive_ON; });
    }
    int reads = 0;

private:
    jack_editor::ManualLoopSession& session_;
    test_support::RecordingBar bar_;
    test_support::RecordingLabel label_;
};

// Starts MIDI on the instrument's ports and waits until the instrument answers the poll.
bool comeOnLine(jack_editor::ManualLoopSession& session) {
    if (!jack_editor::startMidiOnSavedPorts(session)) return false;
    MIDI_Module::POLL();  // who is there?
    return check(session.runUntil([] { return MIDI_Module::OnLine(); }), "the instrument answers and the editor is on line");
}

bool writeProgram(jack_editor::ManualLoopSession& session, ZR5Class& store) {
    ReadBackWindow readBack(session);
    ScopedView<TransferWindows::View> window(&readBack);
    bool closed = false;
    WritePRG::Model dialog({{}, [&closed] { closed = true; }});
    dialog.ShowMe(kWrittenId, 2, "Init", 0);
    dialog.NameText_Change(kTypedName);
    dialog.WriteB_Action();
    bool passed = check(dialog.writing, "Write waits for the instrument's answer");
    session.runUntil([&] { return closed; });
    passed = check(closed && readBack.reads == 1, "the acknowledged store is read back and the dialog closes") && passed;
    passed = check(editState().CUR_Prg[0] == kWrittenId, "channel 1 has the written id selected") && passed;
    const std::string name = store.Program(kWrittenId).Name();
    passed = check(name.rfind(kStoredName, 0) == 0, "the editor's store shows the program under the id: \"" + name + "\"") &&
             passed;
    return check(session.dialogs().messages.empty() && session.dialogs().questions.empty(),
                  "nothing was asked or reported") &&
           passed;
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
    passed = passed && writeProgram(session, *store);

    jack_editor::stopInstrument(session);
    editState().ZR5OBJ = nullptr;
    return jack_editor::report(session, passed);
}
