// The editor's side of the JACK reconnection test: the real application (main window offscreen)
// starts connected to the simulated instrument through its saved ports. The instrument's program
// ends (on MIDI Stop) and its ports go away; the test script then starts it again, under the same
// port names. Within 15 s of the ports being listed again, the program is connected to them both
// ways and has asked who is there, and the instrument's answer came back. Then the instrument ends
// and the script starts it again at once, under the same names, between two connection checks
// (the editor holds its checks meanwhile): JACK has dropped the program's links though the same
// port names are listed, and once the checks run again the program links its ports to the new
// ones, asks who is there and gets the answer. Then the instrument ends again, the editor prints
// kServerMayStop and the script kills the JACK server: the program goes
// off line, and a receive of programs started then says at once that MIDI is off line, asks the
// user nothing (no "again?" question) and receives nothing. Then the editor prints
// kServerMayStart, and the script starts the server again under the same name and the instrument
// on it: the program finds the server, connects the saved ports again and asks who is there, the
// main window's bar says the ports are in use, and a program is received. Exits 0 when every step
// passed; with --probe it only tells whether a JACK server answers.

#include <QElapsedTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "editing/core/instrument_link.h"
#include "jack_app_editor.h"
#include "jack_instrument_program.h"
#include "jack_sent_messages.h"
#include "app/main_window/main_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "reconnect_jack_session.h"
#include "support/write_seam.h"
#include "widgets/panels/drawn_labels.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_status.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/request_repeat.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "platform/midi/midi_client.h"
#include "support/instrument_ports.h"
#include "ui/range/range_dialog_view.h"
#include "ui/range/range_receive.h"

using jack_app::check;
using jack_app::runUntil;

namespace {

constexpr int kReconnectPatienceMs = 15000;
constexpr int kRestartPatienceMs = 60000;  // the script starts the instrument again
constexpr int kServerDeathPatienceMs = 30000;  // the script kills the server, the program finds it gone
constexpr int kProgramsKind = 3;               // MIDI > Receive Data > Programs
constexpr const char* kServerMayStop = "editor: the JACK server may stop now";
constexpr const char* kServerMayStart = "editor: the JACK server may start again now";
constexpr int kOneBankKind = 1;  // MIDI > Receive Data > one bank of programs

// The questions asked while a step runs, each printed and answered with its default, as the
// printed dialogs do.
class CountedDialogs final : public platform::Dialogs {
public:
    void message(const std::string& text) override { std::printf("editor: message box: %s\n", text.c_str()); }
    int question(const std::string& text, const std::vector<std::string>&) override {
        std::printf("editor: question: %s\n", text.c_str());
        questions.push_back(text);
        return 0;
    }
    std::optional<int> popupMenu(const std::vector<platform::MenuItem>&) override { return std::nullopt; }
    std::vector<std::string> questions;
};

// What the receive dialog showed.
class ShownRange final : public RangeDialogView {
public:
    void SetStatus(const std::string& text) override { status = text; }
    void CloseWindow() override { closed = true; }
    std::string status = "-";
    bool closed = false;
};

// Every connection text the program shows from now on.
struct ShownStatus final {
    std::vector<std::string> onLine;
    Subscription shown = changeHub().subscribe({Subject::Connection}, [this](const Change&) {
        if (const auto& text = Identity_Module::ConnectionText()) onLine.push_back(*text);
    });
    // Whether the windows were told the instrument's answer to who it is.
    bool answered() const {
        return std::any_of(onLine.begin(), onLine.end(),
                           [](const std::string& text) { return text.find(jack_app::kConnectedText) != std::string::npos; });
    }
};

// Whether the program asked the instrument who it is.
bool identityAsked(const jack_app::SentMessages& sent) {
    return sent.any([](const platform::ByteBuffer& m) { return m == Identity_Module::kIdentityRequest; });
}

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
    const auto asked = [&sent] { return identityAsked(sent); };
    const auto answered = [&shown] { return shown.answered(); };
    const bool reconnected = runUntil([&] { return connectedBothWays() && asked() && answered(); }, kReconnectPatienceMs);
    std::printf("editor: %s after %lld ms: connected both ways %d, identity request sent %d, answer shown %d\n",
                reconnected ? "reconnected" : "not reconnected", static_cast<long long>(clock.elapsed()),
                connectedBothWays(), asked(), answered());
    return check(reconnected, "within 15 s the program is connected both ways again and the instrument identified");
}

// The instrument's program ends and the script starts it again at once, under the same port names,
// while the program's connection checks are held: the next check finds the program's links dropped
// though the names are listed again, and links the ports to the new ones and asks who is there.
bool relinksToTheInstrumentStartedAgainAtOnce() {
    MIDI_OSX_Module::stopConnectionChecks();
    transport().outport->send(jack_instrument::kStop);
    const bool dropped = runUntil([] { return transport().outport->linkLost(); });
    if (!check(dropped, "JACK drops the link to the instrument's port as its program ends")) return false;
    const bool back = runUntil(&instrumentListed, kRestartPatienceMs);
    if (!check(back, "the instrument's ports are listed again under the same names")) return false;

    jack_app::SentMessages sent;
    ShownStatus shown;
    MIDI_OSX_Module::startConnectionChecks();
    QElapsedTimer clock;
    clock.start();
    const auto asked = [&sent] { return identityAsked(sent); };
    const auto answered = [&shown] { return shown.answered(); };
    const auto linked = [] { return !transport().outport->linkLost() && !transport().MIDIOSXPortIN->linkLost(); };
    const bool relinked =
        runUntil([&] { return connectedBothWays() && linked() && asked() && answered(); }, kReconnectPatienceMs);
    std::printf("editor: %s after %lld ms: connected both ways %d, linked %d, identity request sent %d, answer shown %d\n",
                relinked ? "linked again" : "not linked again", static_cast<long long>(clock.elapsed()),
                connectedBothWays(), linked(), asked(), answered());
    return check(relinked, "within 15 s the program is linked both ways to the ports of the same names, the instrument identified");
}

// The JACK server dies under the program (the script kills it): the program goes off line, and a
// receive started then is told off line at once, as at a start without MIDI, and asks nothing.
bool aReceiveAfterTheServerDiedSaysOffLineAtOnce() {
    transport().outport->send(jack_instrument::kStop);  // the instrument's run started at once ends first
    std::printf("%s\n", kServerMayStop);
    std::fflush(stdout);
    const bool gone = runUntil([] { return !platform::midiClient().available(); }, kServerDeathPatienceMs);
    if (!check(gone, "the program finds the JACK server gone")) return false;
    // The checks have run: two of their periods in which the event loop turned. The turn that
    // closes the program's ports on the dead server can hold the loop for seconds (the JACK library
    // waits on it), and no check runs meanwhile: the time counts again from the end of such a turn.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTurn = 0;
    runUntil([&] {
        if (clock.elapsed() - lastTurn > MIDI_OSX_Module::kConnectionCheckMs) clock.restart();
        lastTurn = clock.elapsed();
        return lastTurn > 2 * MIDI_OSX_Module::kConnectionCheckMs;
    });
    bool passed = check(!MIDI_Module::OnLine(), "the program is off line");

    platform::Dialogs& printed = platform::dialogs();
    CountedDialogs counted;
    platform::setDialogs(&counted);
    ShownRange shown;
    RangeReceive::Dialog dialog(shown);
    dialog.ShowMe(kProgramsKind, 0);
    dialog.Start();
    const bool toldAtOnce = shown.status == InstrumentLink::OffLineText();
    clock.restart();
    runUntil([&] { return clock.elapsed() > 3 * ClockWin::kTimerRRPeriodMs; });  // a repeat would have asked by now
    platform::setDialogs(&printed);
    std::printf("editor: after Start the receive dialog shows \"%s\"\n", shown.status.c_str());
    passed = check(toldAtOnce, "Start of a receive says at once that MIDI is off line") && passed;
    passed = check(counted.questions.empty(), "nothing is asked (no \"again?\" question)") && passed;
    return check(!transport().I_O_I.Receive_ON && !dialog.ReceiveStarted(), "no receive runs") && passed;
}

bool barSaysThePortsAreInUse() {
    return app::VMAIN().MidiStat()->mCaption.contains("MIDI ports in use:  ·  To the instrument: " +
                                                      QString::fromStdString(sim::kInstrumentClient));
}

// The JACK server starts again under its name, then the instrument's program on it (the script
// starts both): the program finds the server, connects the saved ports again, asks who is there,
// the bar says the ports are in use, and a program is received.
bool findsTheServerStartedAgain() {
    jack_app::SentMessages sent;
    ShownStatus shown;
    std::printf("%s\n", kServerMayStart);
    std::fflush(stdout);
    const bool back = runUntil([] { return platform::midiClient().available(); }, kRestartPatienceMs);
    if (!check(back, "the program finds the JACK server started again")) return false;
    const bool listed = runUntil(&instrumentListed, kRestartPatienceMs);
    if (!check(listed, "the instrument's ports are listed on the new server")) return false;

    QElapsedTimer clock;
    clock.start();
    const auto asked = [&sent] { return identityAsked(sent); };
    const auto answered = [&shown] { return shown.answered(); };
    const bool linked =
        runUntil([&] { return connectedBothWays() && asked() && answered() && barSaysThePortsAreInUse(); },
                 kReconnectPatienceMs);
    std::printf("editor: %s after %lld ms: connected both ways %d, identity request sent %d, answer shown %d\n",
                linked ? "linked again" : "not linked again", static_cast<long long>(clock.elapsed()),
                connectedBothWays(), asked(), answered());
    std::printf("editor: the bar shows \"%s\"\n", app::VMAIN().MidiStat()->mCaption.toStdString().c_str());
    bool passed = check(linked, "within 15 s the saved ports are connected again, the instrument identified");
    passed = check(barSaysThePortsAreInUse(), "the bar says the ports are in use") && passed;
    passed = check(MIDI_Module::OnLine(), "the program is on line") && passed;

    ZR5Class& store = *editState().ZR5OBJ;
    store.Program.write(test_seam::key, reconnect_jack::kReceivedProgram).DATA.clear();
    ShownRange receive;
    RangeReceive::Dialog dialog(receive);
    dialog.ShowMe(kOneBankKind, reconnect_jack::kBank);
    dialog.FromChanged(std::to_string(reconnect_jack::kReceivedProgram));
    dialog.ToChanged(std::to_string(reconnect_jack::kReceivedProgram));
    dialog.Start();
    runUntil([&] { return receive.closed; });
    std::printf("editor: the receive dialog shows \"%s\"\n", receive.status.c_str());
    passed = check(receive.closed, "a receive of a program ends and its dialog closes") && passed;
    return check(!store.Program(reconnect_jack::kReceivedProgram).DATA.empty(), "the program is received") && passed;
}

bool reconnectsThenGoesOffLineWithTheServerAndBack() {
    return reconnectsToTheInstrumentStartedAgain() && relinksToTheInstrumentStartedAgainAtOnce() &&
           aReceiveAfterTheServerDiedSaysOffLineAtOnce() && findsTheServerStartedAgain();
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // the server dies under the program, as the program takes it (main.cpp)
    return jack_app::runEditor(argc, argv, "zr5-reconnect-editor", &reconnectsThenGoesOffLineWithTheServerAndBack);
}
