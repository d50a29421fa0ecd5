// Fuzz target: the MIDI input from the instrument.
//
// Input: the wait (byte 0), its two numbers (bytes 1 and 2), then the units the instrument input
// delivers, each as a two-byte length (low byte first) and its bytes. The editor is put into the
// wait, takes the units one by one, and then lets its answer time-outs run out. The sanitizers
// and the editor's own range checks are the oracle.

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "midi_session.h"

namespace {

fuzz::MidiSession& session() {
    static fuzz::MidiSession made;
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usePrivateFolders();
    session();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    fuzz::MidiSession& editor = session();
    const std::size_t wait = input.byte();
    const int a = input.byte();
    const int b = input.byte();
    editor.startWait(wait, a, b);
    while (!input.empty()) fuzz::MidiSession::deliver(input.packet());
    editor.runOutTime();
    // Back to the start after the input, not before the next: what an input made is freed within
    // it, so the fuzzer's leak check only runs when an input really leaks.
    editor.reset();
    return 0;
}
