// Sending a bank of 128 programs of 32 layers to the simulated instrument over JACK, as the
// transmit dialog sends it ("Send Bank"), from the dialog's start until the instrument has
// acknowledged the bank's last message. The program starts its own JACK server with jackd's
// defaults (the dummy driver, 1024 frames at 48 kHz, the default MIDI buffer), the simulated
// instrument as a program of its own (zr5_bench_bank_instrument), and the editor's MIDI on the
// instrument's ports, as a user's start-up finds them. Prints the wall time of the send
// ("send_ms"), the bytes and messages of the bank, the server's MIDI buffer and cycle; fails when
// the bank did not reach the instrument.
//
// What arrived is counted at the instrument too: the messages, bytes and hash of everything the
// editor sent while its MIDI ran ("editor_..."), by its send tap, and of everything the instrument
// received before the Stop ("instrument_..."); "counts_match=1" when they agree. When they do not,
// it says so on the standard error.
//
//   zr5_bench_bank_send [FRAMES [MIDI_EVENTS]]   a server of FRAMES a cycle (jackd's -p) and MIDI
//                                                buffers of MIDI_EVENTS (-M) instead

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/composition/open_window_views.h"
#include "bench_jack_server.h"
#include "files/data_folder/data_folder.h"
#include "files/records/file_state.h"
#include "jack_editor_midi.h"
#include "largest_data_folder.h"
#include "manual_loop_session.h"
#include "midi/ports/midi_osx_output.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/data/folders.h"
#include "process_figures.h"
#include "program_frames.h"
#include "support/message_tally.h"
#include "support/write_seam.h"
#include "ui/range/range_dialog_view.h"
#include "ui/range/range_transmit.h"

namespace {

constexpr int kBank = 8;  // ids 1025 to 1152
constexpr int kFirstId = 1025;
constexpr int kPrograms = 128;
constexpr auto kPatience = std::chrono::seconds(600);

class ShownDialog : public RangeDialogView {
public:
    void SetStatus(const std::string& text) override { status = text; }
    void SetBarMaximum(int) override {}
    void SetBarValue(int) override {}
    void CloseWindow() override { closed = true; }
    std::string status;
    bool closed = false;
};

// Every id of the bank holds a copy of a program of 32 layers, the largest the largest data folder
// holds: the factory objects are loaded (from the data folder of the preferences) and the store
// filled as that folder is.
void fillBank(ZR5Class& store) {
    auto largest = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = largest.get();
    resetFileState();
    (void)ZR5_File_Module::PreLoad_ZR5();
    bench::fillLargestStore(*largest);
    editState().ZR5OBJ = &store;
    const ObjProgramClass& program = bench::firstProgramWithLayers(*largest, 32);
    for (int id = kFirstId; id < kFirstId + kPrograms; ++id) store.Program.write(test_seam::key, id).CopyFrom(program.DATA);
}

// What the editor sent: the bank's figures, and the count of every message its send tap saw.
struct Sent {
    std::string figures;
    test_support::MessageTally all;
};

// Starts the editor's MIDI on the instrument's ports and sends the bank; the exit status.
int sendBank(ZR5Class& store, const bench_jack::Server& server, Sent& sent) {
    jack_editor::ManualLoopSession session(kPatience);
    if (!jack_editor::openJackClient("ZR5N Bench")) return 1;
    jack_editor::resetEditor();
    app::installWindowViews();
    editState().ZR5OBJ = &store;
    std::size_t bytes = 0;
    int messages = 0;
    bool sending = false;
    MIDI_OSX_Module::setSendTap([&](const platform::ByteBuffer& message, bool) {
        sent.all.add(message);
        if (!sending) return;
        bytes += message.size();
        ++messages;
    });
    int status = 1;
    if (jack_editor::startMidi(session) && jack_editor::identify(session)) {
        ShownDialog shown;
        RangeTransmit::Dialog dialog(shown);
        dialog.ShowMe(1, kBank);
        sending = true;
        const auto start = std::chrono::steady_clock::now();
        dialog.StartSending();
        const bool ended = session.runUntil([&] { return shown.closed; });
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        sending = false;
        if (ended && !transport().SendSpoolON) {
            sent.figures = " send_ms=" + std::to_string(ms) + " bytes=" + std::to_string(bytes) +
                           " messages=" + std::to_string(messages) + " programs=" + std::to_string(kPrograms) +
                           " midi_buffer=" + std::to_string(server.midiBufferBytes()) +
                           " cycle_us=" + std::to_string(server.cycleMicroseconds());
            status = 0;
        } else {
            std::fprintf(stderr, "bank send: the send did not end: %s\n", shown.status.c_str());
        }
    }
    jack_editor::stopInstrument(session);
    MIDI_OSX_Module::setSendTap(nullptr);
    editState().ZR5OBJ = nullptr;
    platform::setMidiClient(nullptr);  // its JACK clients close before the server stops
    return status;
}

// What the instrument wrote of what it received (bank_instrument.cpp); nothing counted when it
// wrote nothing.
test_support::MessageTally readTally(const std::filesystem::path& file) {
    test_support::MessageTally tally;
    std::ifstream in(file);
    std::string word;
    while (in >> word) {
        const auto equals = word.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = word.substr(0, equals);
        const unsigned long long value = std::strtoull(word.c_str() + equals + 1, nullptr, 10);
        if (name == "instrument_messages") tally.messages = value;
        if (name == "instrument_bytes") tally.bytes = value;
        if (name == "instrument_hash") tally.hash = static_cast<std::uint32_t>(value);
    }
    return tally;
}

// The server, then the instrument beside it, then the send; both stopped after it. The instrument
// ends of itself at the Stop, once it has written its count.
int run(ZR5Class& store, const std::filesystem::path& folder, int argc, char** argv) {
    bench_jack::Server server("zr5-bench-send");
    bool started = false;
    if (argc == 3) started = server.start({"-M", argv[2]}, {"-p", argv[1]});
    else if (argc == 2) started = server.start({}, {"-p", argv[1]});
    else started = server.start();
    if (!started) return 1;
    const std::filesystem::path tallyFile = platform::preferencesFolder() / "bank_instrument_tally.txt";
    std::error_code ignored;
    std::filesystem::create_directories(tallyFile.parent_path(), ignored);
    std::filesystem::remove(tallyFile, ignored);
    const pid_t instrument = bench_jack::spawnQuietly(folder / "zr5_bench_bank_instrument", {tallyFile.string()});
    if (instrument <= 0) return 1;
    Sent sent;
    const int status = sendBank(store, server, sent);
    if (!bench_jack::waitForChild(instrument, std::chrono::seconds(10))) bench_jack::stopChild(instrument);
    if (status != 0) return status;
    const test_support::MessageTally received = readTally(tallyFile);
    const bool match = received == sent.all;
    if (!match)
        std::fprintf(stderr, "bank send: THE INSTRUMENT DID NOT RECEIVE WHAT THE EDITOR SENT:%s, but%s\n",
                     sent.all.figures("editor").c_str(), received.figures("instrument").c_str());
    bench_child::printFigures(sent.figures + sent.all.figures("editor") + received.figures("instrument") +
                              " counts_match=" + (match ? "1" : "0"));
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // as the program does: a server that goes is told, not fatal
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    platform::setExecutableFolder(folder);
    auto store = std::make_unique<ZR5Class>();
    fillBank(*store);  // before the server starts: nothing is left running when it fails
    const int status = run(*store, folder, argc, argv);
    std::fflush(stdout);
    std::_Exit(status);
}
