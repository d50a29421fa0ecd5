// The writes of the fault table: store commands of a program, a Multi and an effect chain in
// edit (waited for as the write dialogs wait), deletes in both message families, and a whole
// object sent with its prepare, data and save messages.

#include "editing/banks/object_deleting.h"
#include "editing/files/range_spooling.h"
#include "midi/protocol/pending_delete.h"
#include "midi/protocol/store_answer.h"
#include "midi/transfer/object_writes.h"
#include "midi/transport.h"
#include "model/edit_state.h"
#include "protocol/fault_table.h"

namespace protocol_test::fault_table {
namespace writes {
namespace {

using platform::ByteBuffer;
using sim::MessageKind;

constexpr int kChannel = 3;
constexpr int kChain = 12;
constexpr int kId = 1100;  // beyond the factory ids: a delete asks nothing
constexpr int kKeyMapId = 140;

std::string storedName(int v) { return "Stored " + std::to_string(v); }

// The store command's wait, as a write dialog keeps it.
StoreAnswer::StoreWait& storeWait() {
    static StoreAnswer::StoreWait wait;
    return wait;
}

void waitForStore(Bench& b, int type, int c, const std::string& what, int e) {
    Bench* bench = &b;
    storeWait().Start(type, kId, c, what, [bench](const platform::Outcome& stored) {
        bench->ended = Ending{stored.ok(), stored.text(), bench->ended ? bench->ended->told + 1 : 1};
    }, e);
}

std::optional<Ending> callbackEnding(Bench& b) { return b.ended; }

std::string instrumentKeeps(bool holds, const Ending& end, int v) {
    if (end.succeeded && !holds) return "told stored, but the instrument holds no version " + std::to_string(v);
    return "";
}

Transfer storeCommand(const std::string& name, int type, const std::string& what,
                      std::function<platform::Outcome(const std::string&)> send,
                      std::function<std::string(Bench&)> heldName, int c, int e) {
    return {name, MessageKind::StoreCommand, Family::DumpFrame,
            [](Bench& b) {
                b.instrument.store.editPrograms[kChannel] = sim::ProgramMemory(sim::sampleProgram(41, 2));
                b.instrument.store.editSetup = sim::SetupMemory(sim::sampleSetup(42, 2));
                b.instrument.store.sections[{13, 0, 0, 0, kChain}] = sim::Bytes(ByteBuffer::fromString(std::string(20, 'c') + "\x01\x02\xF7"));
            },
            [](Bench&, int) {},
            [send, type, what, c, e](Bench& b) {
                b.ended.reset();
                const platform::Outcome sent = send(storedName(b.version));
                if (!sent) {
                    b.ended = Ending{false, sent.text()};
                    return;
                }
                waitForStore(b, type, c, what, e);
            },
            callbackEnding,
            [heldName](Bench& b, const Ending& end, int, int v) {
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
                         const auto found = b.instrument.store.sections.find({13, kId, 32, 0, 0});
                         if (found == b.instrument.store.sections.end()) return std::string();
                         const std::string text = found->second.mid(0, 16).toString();
                         return text.substr(0, text.find('\0'));
                     },
                     0, kChain),
    };
}

}  // namespace
}  // namespace writes

std::vector<Transfer> writeTransfers() { return writes::storeCommands(); }

std::string expectVersion(bool holds, const std::string& what, int v) {
    return holds ? "" : what + " does not hold version " + std::to_string(v);
}

}  // namespace protocol_test::fault_table
