// The transfers of the range fault table: programs 1033 to 1036, Multis 1 to 4 and stored effect
// chains 33 to 36 received through the receive range dialog, each in every pattern of stored and
// empty slots (mixed with the empty one first or the stored one first, all stored, all empty, two
// empty in a row); bank 8 (1025 to 1152) received from the program bank's menu; and the same two
// ways of sending: a range of eight programs through the transmit range dialog, and the send of the
// user bank as that dialog proposes it (1024 to 2047).

#include "protocol/fault_table_ranges.h"

#include <numeric>

#include "editing/core/spool_control.h"
#include "midi/transport.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/stored_chain_bytes.h"
#include "support/write_seam.h"
#include "ui/range/range_receive.h"
#include "ui/range/range_transmit.h"

namespace protocol_test::range_faults {

namespace {

constexpr int kKindAllPrograms = 3;  // the range dialogs' code of programs of any id
constexpr int kKindOneBank = 1;      // a program bank's receive or send
constexpr int kKindChains = 13;      // the range dialogs' code of stored effect chains
constexpr int kKindSetups = 8;       // the range dialogs' code of Multis
constexpr int kBank = 8;             // ids 1025 to 1152 as the receive dialog reads a bank

std::vector<int> idsFrom(int first, int last) {
    std::vector<int> ids(static_cast<std::size_t>(last - first + 1));
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

bool receiving(RangeBench&) { return transport().I_O_I.Receive_ON; }
bool sending(RangeBench&) { return SpoolControl::Running(); }

std::vector<sim::MessageKind> each(sim::MessageKind kind, const std::vector<int>& ids) {
    return std::vector<sim::MessageKind>(ids.size(), kind);
}

// A stored effect chain (what follows its name) of two boxes, marked by the seed.
platform::ByteBuffer chainBody(int seed) {
    const platform::ByteBuffer chain =
        test_support::storedChain("", {{.preset = seed % 100 + 1, .algorithm = seed}, {.preset = 7, .algorithm = 2}});
    return sim::slice(chain, sim::kNameLength);
}

// The patterns of stored and empty slots a receive of four ids meets, by the ids' places: the
// first mixed one (empty first) keeps the transfer's own name.
struct SlotPattern {
    const char* name;
    std::vector<std::size_t> stored;  // places among the four
};
const std::vector<SlotPattern>& slotPatterns() {
    static const std::vector<SlotPattern> patterns{
        {"", {1, 3}},                       // mixed, the empty one first
        {"_MixedStoredFirst", {0, 2}},
        {"_AllStored", {0, 1, 2, 3}},
        {"_AllEmpty", {}},
        {"_TwoEmptyInARow", {0, 3}},
    };
    return patterns;
}

MovedKind chains() {
    return {sim::kKindEffectChain, [](ZR5Class& store, int id) -> platform::ByteBuffer& { return store.FXXChain.write(test_seam::key, id).DATA; },
            chainBody};
}

// A stored Multi (what follows its name) of two zones, marked by the seed.
platform::ByteBuffer setupBody(int seed) {
    return sim::slice(sim::SetupMemory(sim::sampleSetup(seed % 100, 2)).bytes(), sim::kNameLength);
}

}  // namespace

MovedKind setups() {
    return {sim::kKindSetup, [](ZR5Class& store, int id) -> platform::ByteBuffer& { return store.Setup.write(test_seam::key, id).DATA; },
            setupBody};
}

std::function<void(RangeBench&)> receiveFrom(int kind, int bank, std::optional<std::pair<int, int>> range) {
    return [kind, bank, range](RangeBench& b) {
        auto dialog = std::make_shared<RangeReceive::Dialog>(b.view);
        b.window = dialog;
        dialog->ShowMe(kind, bank);
        if (range) {
            dialog->FromChanged(std::to_string(range->first));
            dialog->ToChanged(std::to_string(range->second));
        }
        dialog->Start();
    };
}

std::function<void(RangeBench&)> sendFrom(int kind, std::optional<std::pair<int, int>> range) {
    return [kind, range](RangeBench& b) {
        auto dialog = std::make_shared<RangeTransmit::Dialog>(b.view);
        b.window = dialog;
        dialog->ShowMe(kind, kBank);
        if (range) {
            dialog->FromChanged(std::to_string(range->first));
            dialog->ToChanged(std::to_string(range->second));
        }
        dialog->StartSending();
    };
}

MovedKind programs() {
    return {sim::kKindProgram, [](ZR5Class& store, int id) -> platform::ByteBuffer& { return store.Program.write(test_seam::key, id).DATA; },
            programBody};
}

platform::ByteBuffer programBody(int seed) {
    return sim::slice(sim::ProgramMemory(sim::sampleProgram(seed, 2)).bytes(), sim::kNameLength);
}

void putEditorObject(ZR5Class& store, const MovedKind& kind, int id) {
    std::string name = "Mine " + std::to_string(id);
    name.resize(sim::kNameLength, '\0');
    platform::ByteBuffer data = platform::ByteBuffer::fromString(name);
    data.append(kind.body(editorSeed(id)));
    kind.editorData(store, id) = data;
}

platform::ByteBuffer editorBody(ZR5Class& store, const MovedKind& kind, int id) {
    const platform::ByteBuffer& data = kind.editorData(store, id);
    return data.size() <= sim::kNameLength ? platform::ByteBuffer() : sim::slice(data, sim::kNameLength);
}

int instrumentSeed(int id) { return 300 + id % 200; }
int editorSeed(int id) { return 20 + id % 200; }

std::vector<RangeTransfer> rangeTransfers() {
    using sim::MessageKind;
    // A bank holds stored and empty slots mixed (1034 and 1036 among 1033 to 1036), and its first, a
    // middle and its last id as well.
    const std::vector<int> bank = idsFrom(1025, 1152);
    const std::set<int> bankHeld{1025, 1034, 1036, 1089, 1152};
    const std::set<int> editorAroundBank{1024, 1025, 1033, 1034, 1035, 1036, 1089, 1152, 1153};
    // Eight programs sent: "4 of 8 objects reached the instrument" has a middle.
    const std::vector<int> sent = idsFrom(1033, 1040);
    const std::vector<int> bankSent{1024, 1100, 1200, 1300, 1500, 1700, 1900, 2047};
    // A send's messages, whose answers come late in its late rows.
    const std::vector<MessageKind> sendMessages{MessageKind::ObjectPrepare, MessageKind::ObjectData, MessageKind::ObjectSave};
    std::vector<RangeTransfer> transfers{
        {"ReceiveBank", Direction::Receive, bank, bankHeld, editorAroundBank, each(MessageKind::ObjectOpen, bank),
         receiveFrom(kKindOneBank, kBank, std::nullopt), receiving},
        {"TransmitRange", Direction::Send, sent, {sent.begin(), sent.end()}, {}, each(MessageKind::ObjectPrepare, sent),
         sendFrom(kKindAllPrograms, std::pair{1033, 1040}), sending, programs(), sendMessages},
        {"SendBank", Direction::Send, bankSent, {bankSent.begin(), bankSent.end()}, {},
         each(MessageKind::ObjectPrepare, bankSent), sendFrom(kKindOneBank, std::nullopt), sending, programs(), sendMessages},
    };
    // Four programs, four Multis and four stored effect chains, in every pattern of stored and empty
    // slots; the editor holds objects of its own at each and beside the range.
    const struct {
        const char* name;
        int kind;
        int first;
        MovedKind moved;
    } fours[] = {{"ReceiveRange", kKindAllPrograms, 1033, programs()},
                 {"ReceiveSetups", kKindSetups, 1, setups()},
                 {"ReceiveChains", kKindChains, 33, chains()}};
    for (const auto& four : fours) {
        const std::vector<int> ids = idsFrom(four.first, four.first + 3);
        std::set<int> editorAround(ids.begin(), ids.end());
        if (four.first > 1) editorAround.insert(four.first - 1);
        editorAround.insert(four.first + 4);
        for (const SlotPattern& pattern : slotPatterns()) {
            std::set<int> held;
            for (const std::size_t at : pattern.stored) held.insert(ids[at]);
            transfers.push_back({std::string(four.name) + pattern.name, Direction::Receive, ids, held, editorAround,
                                 each(MessageKind::ObjectOpen, ids),
                                 receiveFrom(four.kind, 0, std::pair{ids.front(), ids.back()}), receiving, four.moved});
        }
    }
    return transfers;
}

}  // namespace protocol_test::range_faults
