// Receiving a range of stored programs from the simulated instrument over JACK, as the receive
// dialog of MIDI > Receive Data > Programs receives it, from the dialog's start until the transfer
// has ended and the store holds what arrived. The program starts its own JACK server with jackd's
// defaults (the dummy driver, 1024 frames at 48 kHz, the default MIDI buffer), the simulated
// instrument as a program of its own (zr5_bench_range_instrument), and the editor's MIDI on the
// instrument's ports, as a user's start-up finds them.
//
// The instrument opens each id in turn: it answers the open of a slot it holds with the program's
// info, and the editor reads the program in stretches; it refuses the open of an empty slot. Every
// held slot holds a copy of a program of 32 layers, the largest the largest data folder holds (as
// the bank send sends). Before the receive, every id of the range holds a program of one layer in
// the editor's store, so that the empty slots have something to empty and the held ones something
// to replace.
//
// Prints the wall time of the receive ("receive_ms"), and of the dialog's close after it
// ("closed_ms"), the opens and reads the editor sent and their bytes, the instrument's answers and
// theirs (counted at the instrument), the server's MIDI buffer and cycle, and "store_ok=1" when
// every held id holds the instrument's program and every other id of the range is empty;
// "counts_match=1" when what the editor's send tap saw is what the instrument received. Fails when
// the receive did not end.
//
//   zr5_bench_range_receive FIRST LAST none          the instrument holds none of the ids
//   zr5_bench_range_receive FIRST LAST every-other   it holds FIRST + 1, FIRST + 3, ... up to LAST

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/open_window_views.h"
#include "bench_jack_server.h"
#include "bench_support.h"
#include "files/data_folder/data_folder.h"
#include "files/records/file_state.h"
#include "jack_editor_midi.h"
#include "largest_data_folder.h"
#include "manual_loop_session.h"
#include "midi/ports/midi_osx_output.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/data/folders.h"
#include "platform/notices/notices.h"
#include "process_figures.h"
#include "program_frames.h"
#include "support/instrument_objects.h"
#include "support/message_tally.h"
#include "support/write_seam.h"
#include "ui/range/range_dialog_view.h"
#include "ui/range/range_receive.h"

namespace {

constexpr int kProgramsDialog = 3;  // MIDI > Receive Data > Programs: any range of ids
constexpr auto kPatience = std::chrono::seconds(600);
constexpr int kOpOpen = 0x20;
constexpr int kOpRead = 0x00;

struct Range {
    int first = 0;
    int last = 0;
    bool everyOther = false;  // the instrument holds first + 1, first + 3, ...
    bool held(int id) const { return everyOther && (id - first) % 2 == 1; }
};

class ShownDialog : public RangeDialogView {
public:
    void SetStatus(const std::string& text) override { status = text; }
    void SetBarMaximum(int) override {}
    void SetBarValue(int) override {}
    void CloseWindow() override { closed = true; }
    std::string status;
    bool closed = false;
};

// The programs of the run: the one the instrument holds and the one the editor's store held.
struct Programs {
    platform::ByteBuffer held;    // 32 layers
    platform::ByteBuffer before;  // 1 layer
};

// The factory objects are loaded (from the data folder of the preferences) and a store filled as
// the largest data folder is; its first programs of 32 and of one layer are taken.
Programs takePrograms() {
    auto largest = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = largest.get();
    resetFileState();
    (void)ZR5_File_Module::PreLoad_ZR5();
    bench::fillLargestStore(*largest);
    editState().ZR5OBJ = nullptr;
    return {bench::firstProgramWithLayers(*largest, 32).DATA, bench::firstProgramWithLayers(*largest, 1).DATA};
}

platform::ByteBuffer bodyOf(const platform::ByteBuffer& data) {
    return data.size() <= sim::kNameLength ? platform::ByteBuffer() : data.mid(sim::kNameLength, data.size() - sim::kNameLength);
}

// Every held id holds the instrument's program, every other id of the range is empty.
bool storeHoldsWhatArrived(ZR5Class& store, const Range& range, const platform::ByteBuffer& held) {
    const platform::ByteBuffer body = bodyOf(held);
    for (int id = range.first; id <= range.last; ++id) {
        const platform::ByteBuffer& data = store.Program(id).DATA;
        if (range.held(id) ? bodyOf(data) != body : !data.empty()) {
            std::fprintf(stderr, "range receive: ID# %d holds %zu bytes, not what the instrument %s\n", id, data.size(),
                         range.held(id) ? "holds" : "told empty");
            return false;
        }
    }
    return true;
}

// What the editor sent: the receive's figures, and the count of every message its send tap saw.
struct Sent {
    std::string figures;
    test_support::MessageTally all;
};

// Starts the editor's MIDI on the instrument's ports and receives the range; the exit status.
int receiveRange(ZR5Class& store, const Range& range, const Programs& programs, const bench_jack::Server& server,
                 Sent& sent) {
    jack_editor::ManualLoopSession session(kPatience);
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    if (!jack_editor::openJackClient("ZR5N Bench")) return 1;
    jack_editor::resetEditor();
    app::installWindowViews();
    editState().ZR5OBJ = &store;
    std::size_t bytes = 0;
    int opens = 0;
    int reads = 0;
    bool receiving = false;
    MIDI_OSX_Module::setSendTap([&](const platform::ByteBuffer& message, bool) {
        sent.all.add(message);
        if (!receiving) return;
        bytes += message.size();
        const int op = message.size() > 5 ? message.u8(5) : -1;
        opens += op == kOpOpen ? 1 : 0;
        reads += op == kOpRead ? 1 : 0;
    });
    int status = 1;
    if (jack_editor::startMidi(session) && jack_editor::identify(session)) {
        ShownDialog shown;
        RangeReceive::Dialog dialog(shown);
        dialog.ShowMe(kProgramsDialog, 0);
        dialog.FromChanged(std::to_string(range.first));
        dialog.ToChanged(std::to_string(range.last));
        receiving = true;
        const auto start = std::chrono::steady_clock::now();
        dialog.Start();
        const bool ended = session.runUntil([] { return !transport().I_O_I.Receive_ON; });
        const auto end = std::chrono::steady_clock::now();
        receiving = false;
        const bool stored = ended && storeHoldsWhatArrived(store, range, programs.held);
        const std::size_t taken = transport().I_O_I.TakenIds().size();
        const std::size_t empty = transport().I_O_I.EmptyIds().size();
        const bool closed = ended && session.runUntil([&] { return shown.closed; });
        const auto ms = [start](std::chrono::steady_clock::time_point at) {
            return std::chrono::duration<double, std::milli>(at - start).count();
        };
        if (closed) {
            sent.figures = " receive_ms=" + std::to_string(ms(end)) +
                           " closed_ms=" + std::to_string(ms(std::chrono::steady_clock::now())) +
                           " ids=" + std::to_string(range.last - range.first + 1) + " taken=" + std::to_string(taken) +
                           " empty=" + std::to_string(empty) + " opens=" + std::to_string(opens) +
                           " reads=" + std::to_string(reads) + " sent_bytes=" + std::to_string(bytes) +
                           " store_ok=" + (stored ? "1" : "0") +
                           " midi_buffer=" + std::to_string(server.midiBufferBytes()) +
                           " cycle_us=" + std::to_string(server.cycleMicroseconds());
            status = 0;
        } else {
            std::fprintf(stderr, "range receive: the receive did not end: %s\n", shown.status.c_str());
        }
        for (const platform::Notice& notice : notices.log.notices())
            std::fprintf(stderr, "range receive: notice: %s\n", notice.text.c_str());
    }
    jack_editor::stopInstrument(session);
    MIDI_OSX_Module::setSendTap(nullptr);
    editState().ZR5OBJ = nullptr;
    platform::setMidiClient(nullptr);  // its JACK clients close before the server stops
    platform::setNotices(nullptr);
    return status;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The server, then the instrument beside it, then the receive; both stopped after it. The
// instrument ends of itself at the Stop, once it has written its count.
int run(ZR5Class& store, const Range& range, const Programs& programs, const std::filesystem::path& folder) {
    const std::filesystem::path preferences = platform::preferencesFolder();
    const std::filesystem::path tallyFile = preferences / "range_instrument_tally.txt";
    const std::filesystem::path programFile = preferences / "range_instrument_program.bin";
    std::error_code ignored;
    std::filesystem::create_directories(preferences, ignored);
    std::filesystem::remove(tallyFile, ignored);
    std::vector<std::string> words{tallyFile.string()};
    if (range.everyOther) {
        std::ofstream(programFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(programs.held.data()), static_cast<std::streamsize>(programs.held.size()));
        words.insert(words.end(), {programFile.string(), std::to_string(range.first + 1), std::to_string(range.last)});
    }
    bench_jack::Server server("zr5-bench-range-receive");
    if (!server.start()) return 1;
    const pid_t instrument = bench_jack::spawnQuietly(folder / "zr5_bench_range_instrument", words);
    if (instrument <= 0) return 1;
    Sent sent;
    const int status = receiveRange(store, range, programs, server, sent);
    if (!bench_jack::waitForChild(instrument, std::chrono::seconds(10))) bench_jack::stopChild(instrument);
    std::filesystem::remove(programFile, ignored);
    if (status != 0) return status;
    const bench::Figures tally = bench::parseFigures(readFile(tallyFile));
    const bool match = tally.count("instrument_messages") != 0 &&
                       tally.at("instrument_messages") == static_cast<double>(sent.all.messages) &&
                       tally.at("instrument_bytes") == static_cast<double>(sent.all.bytes) &&
                       tally.at("instrument_hash") == static_cast<double>(sent.all.hash);
    if (!match)
        std::fprintf(stderr, "range receive: THE INSTRUMENT DID NOT RECEIVE WHAT THE EDITOR SENT:%s, but %s\n",
                     sent.all.figures("editor").c_str(), readFile(tallyFile).c_str());
    std::string answers;
    for (const char* name : {"answer_messages", "answer_bytes"})
        if (tally.count(name) != 0) answers += " " + std::string(name) + "=" + std::to_string(static_cast<long>(tally.at(name)));
    bench_child::printFigures(sent.figures + answers + " counts_match=" + (match ? "1" : "0"));
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // as the program does: a server that goes is told, not fatal
    if (argc != 4) return 2;
    const Range range{std::atoi(argv[1]), std::atoi(argv[2]), std::string(argv[3]) == "every-other"};
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    platform::setExecutableFolder(folder);
    const Programs programs = takePrograms();  // before the server starts: nothing is left running when it fails
    auto store = std::make_unique<ZR5Class>();
    for (int id = range.first; id <= range.last; ++id) store->Program.write(test_seam::key, id).CopyFrom(programs.before);
    const int status = run(*store, range, programs, folder);
    std::fflush(stdout);
    std::_Exit(status);
}
