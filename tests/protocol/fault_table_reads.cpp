// The reads of the fault table: the program and setup in edit section by section, one layer, one
// zone, and one stored object of every kind through the object messages. A read is first run
// cleanly for each version, so that what the editor then holds is known, and the editor is left
// with version 0.

#include <algorithm>

#include "codec/object_kinds.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/effect_chain_model.h"
#include "model/objects/layer_object.h"
#include "model/objects/program_in_edit.h"
#include "model/setup/setup_in_edit.h"
#include "protocol/fault_table.h"
#include "support/instrument_samples.h"

namespace protocol_test::fault_table {
namespace reads {
namespace {

using platform::ByteBuffer;
using sim::MessageKind;

constexpr int kChannel = 6;  // the program in edit read; channel 7 is its neighbour
constexpr int kLayer = 1;
constexpr int kZone = 1;
constexpr int kId = 130;     // the stored object read; 131 is its neighbour

struct Read {
    std::string name;
    MessageKind faulted;
    Family family;
    std::function<void(Bench&, int v)> hold;
    std::function<void(Bench&)> start;
    std::function<ByteBuffer(Bench&)> data;       // what the read writes into
    // What sits next to it, for the stored objects: an edit buffer's sections are taken whenever
    // they come (the instrument's word for its own edit buffers), so the next channel's program in
    // edit takes an answer that names it.
    std::function<ByteBuffer(Bench&)> neighbour = [](Bench&) { return ByteBuffer(); };
    // Whether the instrument saying it holds no such object empties the editor's copy (effect
    // presets are kept).
    bool emptiedWhenNotFound = false;
    std::map<std::string, std::string> knownGaps = {};  // see Transfer::knownGaps
};

ZR5ProgClass& programInEdit(int channel) { return *editState().ZR5EDIT[static_cast<std::size_t>(channel)]; }

sim::ProgramMemory program(int seed) { return sim::ProgramMemory(sim::sampleProgram(seed, 2)); }
sim::SetupMemory setup(int seed) { return sim::SetupMemory(sim::sampleSetup(seed, 2)); }

void startTransaction(Bench& b, int recType, int a, int c) {
    transport().FIFO->StartRec(recType, a, c, &b.label, &b.bar, b.done.get(), &b.result);
}

void holdPrograms(Bench& b, int v) {
    b.instrument.store.editPrograms[kChannel] = program(40 + v);
    b.instrument.store.editPrograms[kChannel + 1] = program(90);
}

ByteBuffer wholeProgram(int channel) {
    const ZR5ProgClass& p = programInEdit(channel);
    ByteBuffer all = p.DAT_C;
    for (int k = 0; k < 2; ++k) all.append(p.LAY_X[static_cast<std::size_t>(k)]->MLbL);
    return all;
}

ByteBuffer layerOf(int channel) { return programInEdit(channel).LAY_X[kLayer]->MLbL; }


void holdSetups(Bench& b, int v) { b.instrument.store.editSetup = setup(40 + v); }

ByteBuffer wholeSetup() {
    const ZR5SetupClass& s = editState().ZR5SET;
    ByteBuffer all = s.DAT_B;
    for (int z = 0; z < 2; ++z) all.append(s.DAT_Z[static_cast<std::size_t>(z)]);
    return all;
}

void holdChains(Bench& b, int v) {
    editState().CUR_CHANNEL = kRackChannel;
    editState().Cur_Chain = kRackChain;
    sim::putEditChain(b.instrument.store, kRackChain, rackChain(v));
}

ByteBuffer wholeChain() {
    const FXChainClass& chain = editState().ZR5Chain(kRackChain);
    ByteBuffer all = chain.DAT_C;
    for (int n = 0; n < 3; ++n) all.append(chain.DAT_X[static_cast<std::size_t>(n)]);
    return all;
}

Read chainInEdit() {
    Read read{"ChainInEdit", MessageKind::SectionRequest, Family::DumpFrame, holdChains,
              [](Bench& b) { startTransaction(b, RequestTransaction::kEditChainBase, 0, 0); },
              [](Bench&) { return wholeChain(); }};
    read.knownGaps = {{"LongAnswer",
                       "a chain base in edit longer than a stored chain's 300 bytes is taken with its extra bytes: "
                       "only the stored chain's length is known, and the JACK session's instrument sends longer bases"}};
    return read;
}

std::vector<Read> sectionReads() {
    return {
        {"ProgramInEdit", MessageKind::SectionRequest, Family::DumpFrame, holdPrograms,
         [](Bench& b) { startTransaction(b, RequestTransaction::kWholeProgram, 0, kChannel); },
         [](Bench&) { return wholeProgram(kChannel); }},
        {"ProgramLayer", MessageKind::SectionRequest, Family::DumpFrame, holdPrograms,
         [](Bench& b) { startTransaction(b, RequestTransaction::kProgramLayer, kChannel, kLayer); },
         [](Bench&) { return layerOf(kChannel); }},
        {"SetupInEdit", MessageKind::SectionRequest, Family::DumpFrame, holdSetups,
         [](Bench& b) { startTransaction(b, RequestTransaction::kWholeSetup, 0, 0); },
         [](Bench&) { return wholeSetup(); }},
        chainInEdit(),
        {"SetupZone", MessageKind::SectionRequest, Family::DumpFrame, holdSetups,
         [](Bench& b) { startTransaction(b, RequestTransaction::kSetupZone, 0, kZone); },
         [](Bench&) { return editState().ZR5SET.DAT_Z[kZone]; }},
    };
}

// The body of version v of a stored object of the kind, long enough to be one.
sim::Bytes body(ObjectKinds::Kind kind, int v) {
    switch (kind) {
    case ObjectKinds::Kind::Program: return sim::slice(program(40 + v).bytes(), sim::kNameLength);
    case ObjectKinds::Kind::Setup: return sim::slice(setup(40 + v).bytes(), sim::kNameLength);
    case ObjectKinds::Kind::FXChain: return sim::seededBytes(40 + v, ObjFXChainClass::kLeastLength);
    case ObjectKinds::Kind::Alg: return sim::seededBytes(40 + v, 24);
    default: return sim::seededBytes(40 + v, 60 + v);
    }
}

ByteBuffer storedData(Bench& b, ObjectKinds::Kind kind, int id) {
    return visitArray(b.store, kind, [id](const auto& objects) { return objects[id].DATA; });
}

// One stored object read by its open (answered with its size and name) and its reads; the fault
// falls on the answer of `faulted`.
Read objectRead(const ObjectKinds::KindRow& row, MessageKind faulted, const std::string& suffix) {
    const ObjectKinds::Kind kind = row.kind;
    const int code = row.objectCode;
    const std::string name = kind == ObjectKinds::Kind::Alg ? "" : "Stored";
    return {std::string("Stored") + std::string(row.storeMember) + suffix, faulted, Family::ObjectMessage,
            [kind, code, name](Bench& b, int v) {
                b.instrument.store.objects[{code, kId}] = sim::StoredObject{name + std::to_string(v), body(kind, v)};
                b.instrument.store.objects[{code, kId + 1}] = sim::StoredObject{name + "Next", body(kind, 9)};
            },
            [code](Bench& b) {
                IOClass& io = transport().I_O_I;
                io.PREPARE_CONTROLS(&b.bar, &b.label, b.done.get());
                io.Result = &b.result;
                io.REQUEST_ROM_ONE(code, kId, kId, 0, 0);
            },
            [kind](Bench& b) { return storedData(b, kind, kId); },
            [kind](Bench& b) { return storedData(b, kind, kId + 1); },
            kind != ObjectKinds::Kind::FXPreset};
}

std::string describe(const ByteBuffer& data, const std::map<int, ByteBuffer>& versions) {
    for (const auto& [v, bytes] : versions)
        if (bytes == data) return "version " + std::to_string(v);
    return "bytes of no version (" + std::to_string(data.size()) + " long)";
}

// Runs the read cleanly for versions 1, 2 and 0, keeping what each left.
void prepareRead(const Read& r, Bench& b) {
    for (const int v : {1, 2, 0}) {
        r.hold(b, v);
        b.result.ends.clear();
        r.start(b);
        b.advance(10);
        const std::optional<Ending> end = resultEnding(b);
        ASSERT_TRUE(end && end->succeeded) << r.name << ": a clean read of version " << v << " failed: "
                                           << (end ? end->text : "no end");
        b.versions[v] = r.data(b);
    }
    b.result.ends.clear();
    b.label.texts.clear();
    b.instrument.received.clear();
    b.instrument.answers.clear();
    b.notices.log.clear();
    b.neighbour = r.neighbour(b);
}

Transfer transferOf(const Read& r) {
    return {r.name, r.faulted, r.family, [r](Bench& b) { prepareRead(r, b); }, r.hold, r.start,
            [](Bench& b) { return resultEnding(b); },
            [r](Bench& b, const Ending& end, int before, int v) -> std::string {
                const ByteBuffer data = r.data(b);
                if (r.emptiedWhenNotFound &&
                    end.text.find(ObjectMessages::NackName(ObjectMessages::kNackObjectNotFound)) != std::string::npos)
                    return data.empty() ? "" : "the editor keeps an object the instrument does not hold";
                const int expected = end.succeeded ? v : before;
                if (data != b.versions.at(expected))
                    return "the editor holds " + describe(data, b.versions) + ", not version " + std::to_string(expected);
                if (r.neighbour(b) != b.neighbour) return "what sits next to the read changed";
                return "";
            },
            r.knownGaps};
}

}  // namespace
}  // namespace reads

std::vector<Transfer> readTransfers() {
    using namespace reads;
    std::vector<Read> reads = sectionReads();
    for (const ObjectKinds::KindRow& row : ObjectKinds::kRows) reads.push_back(objectRead(row, MessageKind::ObjectRead, ""));
    // The open's answer is the same for every kind: two kinds stand for them.
    for (const ObjectKinds::Kind kind : {ObjectKinds::Kind::Program, ObjectKinds::Kind::KeyMap})
        reads.push_back(objectRead(ObjectKinds::row(kind), MessageKind::ObjectOpen, "Open"));
    std::vector<Transfer> out;
    std::transform(reads.begin(), reads.end(), std::back_inserter(out), transferOf);
    return out;
}

std::optional<Ending> resultEnding(const Bench& bench) {
    const std::vector<std::string>& ends = bench.result.ends;
    if (ends.empty()) return std::nullopt;
    const std::string& first = ends.front();
    if (first == "ok") return Ending{true, "", static_cast<int>(ends.size())};
    return Ending{false, first.substr(first.find(' ') + 1), static_cast<int>(ends.size())};
}

}  // namespace protocol_test::fault_table
