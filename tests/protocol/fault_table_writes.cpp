// The writes of the fault table: store commands of a program, a Multi and an effect chain in
// edit (waited for as the write dialogs wait), deletes in both message families, and a whole
// object sent with its prepare, data and save messages.

#include <memory>

#include "editing/banks/object_deleting.h"
#include "editing/files/range_spooling.h"
#include "midi/protocol/exchange/pending_delete.h"
#include "midi/protocol/exchange/store_answer.h"
#include "midi/transfer/objects/object_writes.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "protocol/fault_table.h"
#include "support/byte_literals.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace protocol_test::fault_table {
namespace writes {
namespace {

using platform::ByteBuffer;
using sim::MessageKind;

// The 3 is used twice: storeCommand puts the sample program in edit there, and StoreProgram sends
// it from there, so both must change together.
constexpr int kChannel = 3;
constexpr int kChain = 12;
constexpr int kId = 1100;  // beyond the factory ids: a delete asks nothing
constexpr int kKeyMapId = 140;
// Comes from the same table row that deletion() reads, so objects put into the simulated store and
// the ids asked for later agree on the code.
constexpr int kKeyMapCode = ObjectKinds::row(ObjectKinds::Kind::KeyMap).objectCode;

// The version is carried by the name alone, for example "Stored 2", and the check after the write
// compares this same text.
std::string storedName(int v) { return "Stored " + std::to_string(v); }

// Waits for the store command's answer as a write dialog does; the wait lives with the bench.
void waitForStore(Bench& b, int type, int c, const std::string& what, int e) {
    // The bench shares ownership of the wait, so it outlives this function. Putting another object
    // in b.running lets go of it.
    auto wait = std::make_shared<StoreAnswer::StoreWait>();
    b.running = wait;
    // The callback holds a plain pointer to the bench and not the wait itself, so the two do not
    // keep each other alive.
    Bench* bench = &b;
    wait->Start(type, kId, c, what, [bench](const platform::Outcome& stored) {
        // told counts how often the wait reported: 1 for the first call, 2 if it calls again. The
        // old count is read before the new Ending replaces it, so b.ended must be reset before
        // each start.
        bench->ended = Ending{stored.ok(), stored.text(), bench->ended ? bench->ended->told + 1 : 1};
    }, e);
}

// Empty until the wait has reported or the send was refused, which the fault table reads as still
// running.
std::optional<Ending> callbackEnding(Bench& b) { return b.ended; }

// "" when `holds`, else that `what` does not hold version v.
std::string expectVersion(bool holds, const std::string& what, int v) {
    return holds ? "" : what + " does not hold version " + std::to_string(v);
}

// Checks one direction only. A write told as failed passes whatever the instrument holds, because
// a fault on the answer can leave the object stored all the same.
std::string instrumentKeeps(bool holds, const Ending& end, int v) {
    if (end.succeeded && !holds) return "told stored, but the instrument holds no version " + std::to_string(v);
    return "";
}

// Builds one transfer from two callbacks: send issues the command under a given name, and heldName
// reads back the name the instrument now has. c and e go unchanged to the wait, so they must match
// what send uses: the channel for a program, the chain for an effect chain, and otherwise 0.
Transfer storeCommand(const std::string& name, int type, const std::string& what,
                      std::function<platform::Outcome(const std::string&)> send,
                      std::function<std::string(Bench&)> heldName, int c, int e) {
    return {name, MessageKind::StoreCommand, Family::DumpFrame,
            [](Bench& b) {
                b.instrument.store.editPrograms[kChannel] = sim::ProgramMemory(sim::sampleProgram(41, 2));
                b.instrument.store.editSetup = sim::SetupMemory(sim::sampleSetup(42, 2));
                // The chain's 23 bytes end in 0xF7, the value that closes a MIDI system exclusive
                // message, so the data includes a byte that cannot travel as a plain 7-bit data
                // byte.
                b.instrument.store.sections[{13, 0, 0, 0, kChain}] = sim::Bytes(ByteBuffer::fromString(std::string(20, 'c') + "\x01\x02\xF7"));
            },
            [](Bench&, int) {},
            [send, type, what, c, e](Bench& b) {
                // Without the reset, callbackEnding would hand out the previous run's ending at
                // once and told would go on counting from it.
                b.ended.reset();
                const platform::Outcome sent = send(storedName(b.version));
                if (!sent) {
                    // A refused send starts no wait, so no callback would ever come; the ending is
                    // recorded here instead.
                    b.ended = Ending{false, sent.text()};
                    return;
                }
                waitForStore(b, type, c, what, e);
            },
            callbackEnding,
            [heldName](Bench& b, const Ending& end, int, int v) {
                // An object that is missing reads as "", which never equals a stored name, so
                // absence and an older version are both caught.
                return instrumentKeeps(heldName(b) == storedName(v), end, v);
            }};
}

std::vector<Transfer> storeCommands() {
    return {
        storeCommand("StoreProgram", ObjectKinds::kTypeProgram, "Program",
                     [](const std::string& name) { return Write_Module::Write_Prog_Obj(name, kChannel, kId); },
                     [](Bench& b) {
                         const auto p = b.instrument.store.program(kId);
                         return p ? p->name() : "";
                     },
                     kChannel, 0),
        storeCommand("StoreMulti", ObjectKinds::kTypeSetup, "Multi",
                     [](const std::string& name) { return Write_Module::Write_Setup_Obj(name, kId); },
                     [](Bench& b) {
                         const auto s = b.instrument.store.setup(kId);
                         return s ? s->name() : "";
                     },
                     0, 0),
        storeCommand("StoreEffectChain", ObjectKinds::kTypeEffectChain, "Effect chain",
                     [](const std::string& name) { return Write_Module::Write_FXChain_Obj(name, kId, kChain); },
                     [](Bench& b) {
                         // The stored chain is looked up under its id, a different key from the
                         // {13, 0, 0, 0, kChain} of the chain in edit, so finding it shows that
                         // the store took place.
                         const auto found = b.instrument.store.sections.find({13, kId, 32, 0, 0});
                         if (found == b.instrument.store.sections.end()) return std::string();
                         // The name is cut at its first zero byte: "Stored 2" followed by zeros
                         // gives 8 characters. With no zero among the 16 bytes, all of them are
                         // kept.
                         const std::string text = found->second.mid(0, 16).toString();
                         return text.substr(0, text.find('\0'));
                     },
                     0, kChain),
    };
}

// An object as the store holds it: its name padded to 20 bytes, then its body.
ByteBuffer named(const std::string& name, int seed) {
    // resize also cuts a name longer than the field, so the body starts at kNameLength in either
    // case; the slices below rely on that.
    std::string field = name;
    field.resize(sim::kNameLength, '\0');
    return test_support::join({ByteBuffer::fromString(field), sim::seededBytes(seed, 40)});
}

ByteBuffer& entry(Bench& b, ObjectKinds::Kind kind, int id) {
    // The explicit return type matters: plain deduction would return a copy, and the assignments
    // made through entry() would not reach the store.
    return visitArray(b.store, kind, [id](auto& objects) -> ByteBuffer& { return objects.write(test_seam::key, id).DATA; });
}

// A delete ends when nothing waits for its answer; it failed when the notice says why.
std::optional<Ending> deleteEnding(Bench& b) {
    // The order counts. A refused send is final, a pending delete is not yet decided, and only
    // then do the notices tell failure from success. Success is the absence of a notice, so the
    // log must be cleared before each start.
    if (b.ended) return b.ended;
    if (PendingDelete::Waiting()) return std::nullopt;
    for (const platform::Notice& notice : b.notices.log.notices())
        if (notice.text.find(" was not deleted: ") != std::string::npos) return Ending{false, notice.text};
    return Ending{true, ""};
}

Transfer deletion(const std::string& name, MessageKind faulted, Family family, ObjectKinds::Kind kind, int id,
                  std::function<platform::Outcome()> send) {
    const int code = ObjectKinds::row(kind).objectCode;
    return {name, faulted, family, [](Bench&) {},
            [kind, code, id](Bench& b, int v) {
                b.versions[v] = named("Deleted " + std::to_string(v), 50 + v);
                // The instrument keeps name and body apart, so only the bytes after the name field
                // go in as the body, while the editor's copy below keeps both in one buffer.
                b.instrument.store.objects[{code, id}] = sim::StoredObject{"Deleted", sim::slice(b.versions[v], sim::kNameLength)};
                entry(b, kind, id) = b.versions[v];
            },
            [send](Bench& b) {
                b.ended.reset();
                b.notices.log.clear();
                // Queued only when none is left. A delete that asks nothing leaves the answer
                // unused, and repeated starts would otherwise pile them up.
                if (b.dialogs.questionAnswers.empty()) b.dialogs.questionAnswers.push_back(1);  // yes, delete it
                if (const platform::Outcome sent = send(); !sent) b.ended = Ending{false, sent.text()};
            },
            deleteEnding,
            [kind, id](Bench& b, const Ending& end, int, int v) -> std::string {
                // Judges the editor's copy alone: empty after a success, and byte for byte the
                // prepared version after a failure.
                const ByteBuffer& held = entry(b, kind, id);
                if (end.succeeded) return held.empty() ? "" : "told deleted, but the editor keeps the object";
                return held == b.versions.at(v) ? "" : "the editor's copy changed though the delete failed";
            }};
}

std::vector<Transfer> deletions() {
    return {
        deletion("DeleteProgram", MessageKind::DeleteCommand, Family::DumpFrame, ObjectKinds::Kind::Program, kId,
                 [] { return Master_Module::COM_Delete(ObjectKinds::kTypeProgram, kId); }),
        deletion("DeleteKeyMap", MessageKind::ObjectDelete, Family::ObjectMessage, ObjectKinds::Kind::KeyMap, kKeyMapId,
                 [] { return Master_Module::COM_Delete_OBJ(ObjectKinds::row(ObjectKinds::Kind::KeyMap).objectCode, kKeyMapId); }),
    };
}

// A send ends with its spool; it failed when its dialog halted, or a notice says it stopped.
std::optional<Ending> spoolEnding(Bench& b) {
    // The spool flag is looked at before the dialog and the notices, since neither is final while
    // the spool runs. The notice must begin with the stopped text, as find() has to return 0.
    if (b.ended) return b.ended;
    if (transport().SendSpoolON) return std::nullopt;
    if (b.progress.ended() == "halted") return Ending{false, b.progress.lastStatus()};
    for (const platform::Notice& notice : b.notices.log.notices())
        if (notice.text.find(Write_Module::kSpoolStoppedText) == 0) return Ending{false, notice.text};
    return Ending{true, ""};
}

// A key map sent whole: its prepare, data and save messages, the fault on one of them.
Transfer objectSend(const std::string& name, MessageKind faulted) {
    // The lambdas that prepare and start share this one image, even when the transfer is copied,
    // so the version written by the first is the one the second sends.
    auto image = std::make_shared<ZR5Class>();
    return {name, faulted, Family::ObjectMessage,
            [](Bench& b) {
                // Instrument and editor both begin with version 0, which gives a first send that
                // fails something to be compared with.
                b.versions[0] = named("Keys 0", 60);
                b.instrument.store.objects[{kKeyMapCode, kKeyMapId}] = sim::StoredObject{"Keys 0", sim::slice(b.versions[0], sim::kNameLength)};
                entry(b, ObjectKinds::Kind::KeyMap, kKeyMapId) = b.versions[0];
            },
            [image](Bench& b, int v) {
                b.versions[v] = named("Keys " + std::to_string(v), 60 + v);
                // The new version goes into the image only. The editor's store still holds the
                // earlier one, so the check can tell whether the send updated it.
                image->KeyMap.write(test_seam::key, kKeyMapId).DATA = b.versions[v];
            },
            [image](Bench& b) {
                // spoolEnding reads all three of these records, and a leftover in any of them
                // would end the new send with an old result.
                b.ended.reset();
                b.notices.log.clear();
                b.progress.calls.clear();
                const platform::Outcome queued =
                    Write_Module::SpoolKind_ALL(*image, ObjectKinds::Kind::KeyMap, kKeyMapId, kKeyMapId, false);
                if (!queued) b.ended = Ending{false, queued.text()};
            },
            spoolEnding,
            [](Bench& b, const Ending& end, int before, int v) -> std::string {
                const ByteBuffer& held = entry(b, ObjectKinds::Kind::KeyMap, kKeyMapId);
                const sim::StoredObject* sent = b.instrument.store.object(kKeyMapCode, kKeyMapId);
                // The instrument is compared only after a success; a failed send may have stopped
                // at any of its messages.
                if (end.succeeded && (!sent || sent->body != sim::slice(b.versions.at(v), sim::kNameLength)))
                    return "told sent, but the instrument does not hold version " + std::to_string(v);
                // With before 0 and v 1, a success must leave "Keys 1" in the editor's store and a
                // failure "Keys 0".
                return expectVersion(held == b.versions.at(end.succeeded ? v : before), "the editor's store",
                                     end.succeeded ? v : before);
            }};
}

std::vector<Transfer> objectSends() {
    return {objectSend("SendKeyMapPrepare", MessageKind::ObjectPrepare), objectSend("SendKeyMapData", MessageKind::ObjectData),
            objectSend("SendKeyMapSave", MessageKind::ObjectSave)};
}

}  // namespace
}  // namespace writes

std::vector<Transfer> writeTransfers() {
    std::vector<Transfer> all = writes::storeCommands();
    // Each call returns a temporary list that lives until its inner loop ends, so its transfers
    // can be moved out.
    for (auto* more : {&writes::deletions, &writes::objectSends})
        for (Transfer& t : (*more)()) all.push_back(std::move(t));
    return all;
}

}  // namespace protocol_test::fault_table
