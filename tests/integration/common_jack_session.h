#pragma once
// What the two programs of the JACK program-common edit test share: the editor's client name, the
// program in edit the simulated instrument holds, the edits and the message that ends the
// instrument's program.
//
// The editor reads the instrument's program in edit of one channel, edits its pitch-bend range
// up through the program-common value handler (one parameter change goes out, byte for byte) and
// reads the program back to see the instrument's copy changed; then, off line, it edits the
// portamento rate and a parameter without an address, and nothing goes out. The instrument
// program checks that it got exactly the one change and holds it.

#include "jack_instrument_program.h"
#include "support/instrument_samples.h"
#include "support/simulated_instrument.h"

namespace common_jack {

inline constexpr const char* kEditorClient = "zr5-common-editor";
using jack_instrument::kStop;  // MIDI Stop: the instrument program ends

inline constexpr int kChannel = 1;
inline constexpr int kBendUp = 37;        // pitch-bend range up: common byte 37
inline constexpr int kBendUpBefore = 2;
inline constexpr int kBendUpAfter = 7;
inline constexpr int kPortamentoRate = 38;  // edited off line: common byte 38
inline constexpr int kPortamentoBefore = 10;
inline constexpr int kPortamentoOffLine = 90;
inline constexpr int kUnmapped = 69;      // has no parameter-change address

// The one change the instrument receives: object 1, sub-object 0, address (1, 0, 3).
inline const sim::ParameterChange kExpectedChange{kChannel, 1, 0, 1, 0, 3, kBendUpAfter};

inline sim::ProgramMemory program() {
    sim::ProgramMemory memory(sim::sampleProgram(61, 2));
    sim::Bytes common = memory.common();
    common.setU8(kBendUp, kBendUpBefore);
    common.setU8(kPortamentoRate, kPortamentoBefore);
    (void)memory.setCommon(common);
    return memory;
}

}  // namespace common_jack
