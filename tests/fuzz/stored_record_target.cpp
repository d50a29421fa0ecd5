// Fuzz target: one stored object's data-file record, in every form its kind reads (the byte
// form, the older block forms of programs and setups, the older packed form of algorithms, the
// small objects' plain bytes).
//
// Input: the kind (byte 0, modulo the number of kinds), then the record's payload: the bytes
// between the record's start tag and id and its end tag and id. The record is loaded into a store
// cell as the data folder loads it. A refused record leaves the cell empty. A taken object (also
// one followed by bytes that belong to no record) is written as its record and loaded again into
// an empty cell: it must be taken, and hold the same bytes. A record taken is written with the
// payload it was read with, byte for byte, unless its reader converts its form
// (kept_payloads.h). A program or Multi record in the block form is checked as block_form_check.h
// says, and the load must have taken what its reader takes of it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "block_form_check.h"
#include "files/records/record_readers.h"
#include "fuzz_support.h"
#include "kept_payloads.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"
#include "record_forms.h"
#include "store_cleaning.h"

namespace {

using fuzz::RecordKind;
namespace Loader = Load_Obj_from_File_Module;

constexpr int kId = 1;

struct Session {
    Session() {
        platform::setDialogs(&dialogs);
        editState().ZR5OBJ = &store;
    }
    platform::ScriptedDialogs dialogs;
    ZR5Class store;
};

Session& session() {
    static Session made;
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usePrivateFolders();
    session();
    return 0;
}

namespace {

// A block-form record of the cell's id holds up to the block form's check, and the load took of it
// what its reader takes: its bytes, or nothing when the reader refuses it.
void checkBlockFormTaken(RecordKind kind, const std::string& record, const platform::ByteBuffer& taken) {
    const std::map<int, std::string_view> payloads = fuzz::payloadsOf(kind, record);
    const auto payload = payloads.find(kId);
    if (payload == payloads.end()) return;
    const std::optional<fuzz::Reading> read = fuzz::checkBlockForm(kind, payload->second);
    if (!read) return;
    fuzz::check(read->taken ? taken == read->bytes : taken.empty(),
                "the load took other bytes of a block-form record than its reader takes");
}

// Runs one input on an empty cell of its kind.
void runOne(Session& s, RecordKind kind, const std::string& record) {
    const Loader::WalkReport first = Loader::loadRecords(kind, s.store, record, kId, kId);
    const platform::ByteBuffer taken = fuzz::dataOf(s.store, kind, kId);
    checkBlockFormTaken(kind, record, taken);
    if (!first.allTaken()) {
        // The record itself refused leaves its cell empty. The record may also be taken whole with
        // bytes behind its end tag that belong to no record (a start tag without an id): the walk
        // tells those, and what was taken must still write and read back.
        const bool refused = std::find(first.damaged.begin(), first.damaged.end(), kId) != first.damaged.end();
        fuzz::check(!refused || taken.empty(), "a refused record changed its object: " + first.message());
        if (refused || taken.empty()) return;
    }
    const std::string written = fuzz::writtenRecord(s.store, kind, kId);
    if (written.empty() || !fuzz::readsBack(kind, written, kId)) return;  // not written, and the user is told
    fuzz::checkPayloadsKept(kind, fuzz::payloadsOf(kind, record), fuzz::payloadsOf(kind, written), kId, kId);

    fuzz::clearKind(s.store, kind);
    const Loader::WalkReport second = Loader::loadRecords(kind, s.store, written, kId, kId);
    fuzz::check(second.complete(), "a written record was refused when loaded again: " + second.message());
    fuzz::check(fuzz::dataOf(s.store, kind, kId) == taken, "a written record loaded again holds other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    Session& s = session();
    const auto kind = static_cast<RecordKind>(input.byte() % ObjectKinds::kKindCount);
    runOne(s, kind, fuzz::recordAround(kind, kId, input.rest()));
    // The cell is emptied after the input, not before the next: what an input made is freed within
    // it, so the fuzzer's leak check only runs when an input really leaks.
    fuzz::clearKind(s.store, kind);
    s.dialogs.messages.clear();
    return 0;
}
