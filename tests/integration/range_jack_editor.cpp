// The editor's side of the JACK range transfer test (see range_jack_session.h): the receive and
// transmit dialogs' logic over the editor's own MIDI start-up, object-message engine and send
// spool, against the simulated instrument in another process. Exits 0 when every step passed. With
// --probe it only tells, by its exit status, whether a JACK server answers.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/composition/open_window_views.h"
#include "jack_editor.h"
#include "jack_editor_midi.h"
#include "manual_loop_session.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/object_store.h"
#include "platform/data/byte_buffer.h"
#include "platform/notices/notices.h"
#include "range_jack_session.h"
#include "ui/range/range_dialog_view.h"
#include "ui/range/range_receive.h"
#include "ui/range/range_transmit.h"

using namespace range_jack;
using jack_editor::check;

namespace {

constexpr auto kPatience = std::chrono::seconds(90);
constexpr int kNoMoreAnswer = 1;    // do not ask the silent instrument once more

class Session : public jack_editor::ManualLoopSession {
public:
    Session() : ManualLoopSession(kPatience) { platform::setNotices(&notices_); }
    ~Session() { platform::setNotices(nullptr); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    platform::RecordingNotices& notices() { return notices_; }

private:
    platform::RecordingNotices notices_;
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
    dialog.StartSending();
    session.runUntil([&] { return shown.closed; });
    bool passed = check(session.dialogs().questions.empty(), "the transmit starts without a question");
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
    dialog.Start();
    session.runUntil([&] {
        session.dialogs().answerStanding(kNoMoreAnswer);
        return shown.status == RequestTransaction::kNoAnswerText && !transport().I_O_I.Receive_ON;
    });
    bool passed = check(shown.status == RequestTransaction::kNoAnswerText, "a dropped reply ends with no answer");
    passed = check(store.Song(kSilentSong).DATA == before, "the store keeps what it had") && passed;
    return check(!shown.closed, "the dialog stays open with the text") && passed;
}

// Eight programs from an instrument cued to answer late or twice: all eight are taken, the dialog
// closes, no question stands (none is answered here: each must go by itself), and at most the one
// notice that the instrument was slow remains.
bool receiveEight(Session& session, ZR5Class& store, const sim::Bytes& cue, const char* how) {
    for (int id = kEightFirst; id <= kEightLast; ++id) store.Program(id).DATA.clear();
    session.notices().log.clear();
    if (transport().outport) transport().outport->send(cue);
    jack_editor::runFor(session, std::chrono::milliseconds(300));  // the cue is taken before the opens come
    ShownDialog shown;
    RangeReceive::Dialog dialog(shown);
    dialog.ShowMe(1, kBank);
    dialog.FromChanged(std::to_string(kEightFirst));
    dialog.ToChanged(std::to_string(kEightLast));
    dialog.Start();
    session.runUntil([&] { return shown.closed; });
    jack_editor::runFor(session, std::chrono::milliseconds(3 * kLateMs));  // the late and doubled answers still come
    int taken = 0;
    for (int id = kEightFirst; id <= kEightLast; ++id) taken += store.Program(id).DATA.empty() ? 0 : 1;
    std::printf("editor: %s: %d of 8 taken, %zu questions asked\n", how, taken, session.dialogs().questions.size());
    for (const platform::Notice& notice : session.notices().log.notices())
        std::printf("editor: %s: notice: %s\n", how, notice.text.c_str());
    bool passed = check(shown.closed && taken == 8, "8 of 8 programs taken and the dialog closed");
    passed = check(session.dialogs().standing().empty(), "no question left standing") && passed;
    return check(session.notices().log.notices().size() <= 1, "at most one notice") && passed;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = jack_editor::probe(argc, argv)) return *status;

    Session session;
    if (!jack_editor::openJackClient(kEditorClient)) return 1;
    jack_editor::resetEditor();
    app::installWindowViews();  // as the start-up does: the dialog is the spool's progress while open
    auto store = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = store.get();

    // A receive starts only once the instrument is identified (on line).
    bool passed = jack_editor::startMidi(session) && jack_editor::identify(session);
    passed = passed && receiveBank(session, *store);
    passed = passed && transmitBank(session);
    passed = passed && receiveFromSilence(session, *store);
    passed = receiveEight(session, *store, kLateCue, "every answer late") && passed;
    passed = receiveEight(session, *store, kTwiceCue, "every answer twice") && passed;

    jack_editor::stopInstrument(session);
    editState().ZR5OBJ = nullptr;
    return jack_editor::report(session, passed);
}
