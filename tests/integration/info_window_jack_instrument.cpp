// The simulated instrument of the JACK info window test (see info_window_jack_session.h). It serves
// the program in edit and the stored user program until the editor sends MIDI Stop, then checks
// that the common section, the info pages and the table of the edit buffer were asked for, that
// exactly one parameter change came (the dragged entry's value, "no value"), that the edit buffer
// holds the added page and the dragged entry with its common block unchanged, and that the stored
// program holds the renamed page with its table and common block as they were. Exits 0 when so; 1
// otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "info_window_jack_session.h"
#include "support/simulated_instrument.h"

using namespace info_window_jack;
using jack_instrument::check;

namespace {

bool isEditRequest(const sim::Bytes& m, int segment) { return jack_program::isEditRequest(m, 2, kChannel, segment); }

constexpr int kCommonSegment = 0, kInfoSegment = 4, kTableSegment = 5;

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    program.instrument().store.editPrograms[kChannel] = info_window_jack::program();
    program.instrument().store.putProgram(kStoredId, storedProgram());
    if (!check(program.serveUntilStop(std::chrono::seconds(100)), "the editor said stop")) return 1;

    bool common = false, info = false, table = false;
    for (const sim::Bytes& m : program.received()) {
        common = common || isEditRequest(m, kCommonSegment);
        info = info || isEditRequest(m, kInfoSegment);
        table = table || isEditRequest(m, kTableSegment);
    }
    bool passed = check(common && info && table, "the window asked for the common section, the info pages and the table");
    const std::vector<sim::ParameterChange>& changes = program.instrument().parameterChanges;
    const sim::ParameterChange expected{kChannel, 1, kSubsystem, kEntryAddress, kDraggedEntry, kEntryValueField, kNoValue};
    passed = check(changes.size() == 1 && changes[0] == expected, "exactly the entry's change to no value came") && passed;
    const sim::ProgramMemory& edit = program.instrument().store.editPrograms[kChannel];
    passed = check(edit.info() == pagesAfterTheAdd() && edit.table() == tableAfterTheDrag(),
                   "the edit buffer holds the added page and the dragged entry") && passed;
    passed = check(edit.common() == info_window_jack::program().common() && edit.name() == kProgramName,
                   "the edit buffer's common block is as it was") && passed;
    const std::optional<sim::ProgramMemory> stored = program.instrument().store.program(kStoredId);
    passed = check(stored && stored->info() == storedPages(kRenamedText) && stored->table() == storedTable(),
                   "the stored program holds the renamed page and its table") && passed;
    passed = check(stored && stored->common() == storedProgram().common() && stored->name() == kStoredName,
                   "the stored program's common block was written back as it was") && passed;
    for (const sim::ParameterChange& c : changes) {
        std::printf("instrument: change obj %d sub %d (%d, %d, %d) = %d\n", c.object, c.sub, c.first, c.second, c.third,
                    c.value);
    }
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
