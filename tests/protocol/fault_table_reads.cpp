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
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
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

ByteBuffer noNeighbour(Bench&) { return {}; }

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
    std::function<ByteBuffer(Bench&)> neighbour = noNeighbour;
    // Whether the instrument saying it holds no such object (no object of the kind under the id, or
    // no such object) empties the editor's copy (effect presets are kept).
    bool emptiedWhenNotFound = false;
    std::map<std::string, std::string> knownGaps = {};  // see Transfer::knownGaps
    int pieces = 1;                                      // see Transfer::pieces
    // The sections the data is made of, for a read of an edit buffer in several sections: each is
    // taken as it comes, so a read that fails part way leaves each one as it was or as it came.
    std::function<std::vector<ByteBuffer>(Bench&)> sections = {};
};

ByteBuffer joined(const std::vector<ByteBuffer>& sections) {
    ByteBuffer all;
    for (const ByteBuffer& section : sections) all.append(section);
    return all;
}

// A read of the sections `sections` gives, the fault falling on the answer of its `pieces` requests.
Read sectionedRead(std::string name, std::function<void(Bench&, int)> hold, std::function<void(Bench&)> start,
                   std::vector<ByteBuffer> (*sections)(), int pieces) {
    Read read{std::move(name), MessageKind::SectionRequest, Family::DumpFrame, std::move(hold), std::move(start),
              [sections](Bench&) { return joined(sections()); }};
    read.pieces = pieces;
    read.sections = [sections](Bench&) { return sections(); };
    return read;
}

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

std::vector<ByteBuffer> programSections() {
    const ZR5ProgClass& p = programInEdit(kChannel);
    std::vector<ByteBuffer> all{p.DAT_C};
    for (int k = 0; k < 2; ++k) all.push_back(p.LAY_X[static_cast<std::size_t>(k)]->MLbL);
    return all;
}

ByteBuffer layerOf(int channel) { return programInEdit(channel).LAY_X[kLayer]->MLbL; }


void holdSetups(Bench& b, int v) { b.instrument.store.editSetup = setup(40 + v); }

std::vector<ByteBuffer> setupSections() {
    const ZR5SetupClass& s = editState().ZR5SET;
    std::vector<ByteBuffer> all{s.DAT_B};
    for (int z = 0; z < 2; ++z) all.push_back(s.DAT_Z[static_cast<std::size_t>(z)]);
    return all;
}

void holdChains(Bench& b, int v) {
    editState().CUR_CHANNEL = kRackChannel;
    editState().Cur_Chain = kRackChain;
    sim::putEditChain(b.instrument.store, kRackChain, rackChain(v));
}

std::vector<ByteBuffer> chainSections() {
    const FXChainClass& chain = editState().ZR5Chain(kRackChain);
    std::vector<ByteBuffer> all{chain.DAT_C};
    for (int n = 0; n < 3; ++n) all.push_back(chain.DAT_X[static_cast<std::size_t>(n)]);
    return all;
}

Read chainInEdit() {
    Read read = sectionedRead("ChainInEdit", holdChains,
                              [](Bench& b) { startTransaction(b, RequestTransaction::kEditChainBase, 0, 0); },
                              chainSections, 4);
    read.knownGaps = {{"LongAnswer",
                       "a chain base in edit longer than a stored chain's 300 bytes is taken with its extra bytes: "
                       "only the stored chain's length is known, and the JACK session's instrument sends longer bases"}};
    return read;
}

std::vector<Read> sectionReads() {
    return {
        sectionedRead("ProgramInEdit", holdPrograms,
                      [](Bench& b) { startTransaction(b, RequestTransaction::kWholeProgram, 0, kChannel); },
                      programSections, 5),
        {"ProgramLayer", MessageKind::SectionRequest, Family::DumpFrame, holdPrograms,
         [](Bench& b) { startTransaction(b, RequestTransaction::kProgramLayer, kChannel, kLayer); },
         [](Bench&) { return layerOf(kChannel); }},
        sectionedRead("SetupInEdit", holdSetups,
                      [](Bench& b) { startTransaction(b, RequestTransaction::kWholeSetup, 0, 0); }, setupSections,
                      4),
        chainInEdit(),
        {"SetupZone", MessageKind::SectionRequest, Family::DumpFrame, holdSetups,
         [](Bench& b) { startTransaction(b, RequestTransaction::kSetupZone, 0, kZone); },
         [](Bench&) { return editState().ZR5SET.DAT_Z[kZone]; }},
    };
}

// Programs and setups of these many layers or zones are read in three stretches.
constexpr int kLongProgramLayers = 14;
constexpr int kLongSetupZones = 4;

// The body of version v of a stored object of the kind, long enough to be one; a long one is read
// in three stretches.
sim::Bytes body(ObjectKinds::Kind kind, int v, bool isLong = false) {
    switch (kind) {
    case ObjectKinds::Kind::Program:
        return sim::slice(sim::ProgramMemory(sim::sampleProgram(40 + v, isLong ? kLongProgramLayers : 2)).bytes(),
                          sim::kNameLength);
    case ObjectKinds::Kind::Setup:
        return sim::slice(sim::SetupMemory(sim::sampleSetup(40 + v, isLong ? kLongSetupZones : 2)).bytes(),
                          sim::kNameLength);
    case ObjectKinds::Kind::FXChain: return sim::seededBytes(40 + v, ObjFXChainClass::kLeastLength);
    case ObjectKinds::Kind::Alg: return sim::seededBytes(40 + v, 24);
    default: return sim::seededBytes(40 + v, 60 + v);
    }
}

ByteBuffer storedData(Bench& b, ObjectKinds::Kind kind, int id) {
    return visitArray(b.store, kind, [id](const auto& objects) { return objects[id].DATA; });
}

// The reads an object body takes, ObjectModule::kDefaultChunkSizeIn bytes each.
int stretchesOf(const sim::Bytes& body) {
    const std::size_t chunk = ObjectModule::kDefaultChunkSizeIn;
    return std::max(1, static_cast<int>((body.size() + chunk - 1) / chunk));
}

// One stored object read by its open (answered with its size and name) and its reads; the fault
// falls on the answer of `faulted`. A long object is read in kStretches stretches.
Read objectRead(const ObjectKinds::KindRow& row, MessageKind faulted, const std::string& suffix, bool isLong = false) {
    const ObjectKinds::Kind kind = row.kind;
    const int code = row.objectCode;
    const std::string name = kind == ObjectKinds::Kind::Alg ? "" : "Stored";
    return {std::string("Stored") + std::string(row.storeMember) + suffix, faulted, Family::ObjectMessage,
            [kind, code, name, isLong](Bench& b, int v) {
                b.instrument.store.objects[{code, kId}] = sim::StoredObject{name + std::to_string(v), body(kind, v, isLong)};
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
            kind != ObjectKinds::Kind::FXPreset,
            {},
            faulted == MessageKind::ObjectRead ? stretchesOf(body(kind, 1, isLong)) : 1};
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
        b.instrument.faults.clear();
        r.start(b);
        b.advance(10);
        const std::optional<Ending> end = resultEnding(b);
        ASSERT_TRUE(end && end->succeeded) << r.name << ": a clean read of version " << v << " failed: "
                                           << (end ? end->text : "no end");
        ASSERT_EQ(b.instrument.faults.seen(r.faulted), r.pieces) << r.name << ": the pieces of its answer";
        b.versions[v] = r.data(b);
        if (r.sections) b.sectionVersions[v] = r.sections(b);
    }
    b.result.ends.clear();
    b.label.texts.clear();
    b.instrument.received.clear();
    b.instrument.answers.clear();
    b.notices.log.clear();
    b.neighbour = r.neighbour(b);
}

// Each section holds what it held or what came.
std::string sectionProblem(const std::vector<ByteBuffer>& held, const std::map<int, std::vector<ByteBuffer>>& versions,
                           int before, int v) {
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i] != versions.at(before).at(i) && held[i] != versions.at(v).at(i))
            return "section " + std::to_string(i) + " holds bytes of neither version " + std::to_string(before) +
                   " nor " + std::to_string(v);
    }
    return "";
}

Transfer transferOf(const Read& r) {
    return {r.name, r.faulted, r.family, [r](Bench& b) { prepareRead(r, b); }, r.hold, r.start,
            [](Bench& b) { return resultEnding(b); },
            [r](Bench& b, const Ending& end, int before, int v) -> std::string {
                const ByteBuffer data = r.data(b);
                const auto says = [&end](int reason) {
                    return end.text.find(ObjectMessages::NackWords(reason)) != std::string::npos;
                };
                if (r.emptiedWhenNotFound &&
                    (says(ObjectMessages::kNackObjectNotFound) || says(ObjectMessages::kNackBadTypeOrId)))
                    return data.empty() ? "" : "the editor keeps an object the instrument does not hold";
                const int expected = end.succeeded ? v : before;
                if (!end.succeeded && r.sections) return sectionProblem(r.sections(b), b.sectionVersions, before, v);
                if (data != b.versions.at(expected))
                    return "the editor holds " + describe(data, b.versions) + ", not version " + std::to_string(expected);
                if (r.neighbour(b) != b.neighbour) return "what sits next to the read changed";
                return "";
            },
            r.knownGaps, r.pieces, r.family == Family::ObjectMessage};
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
    // A program or a Multi read in stretches, the fault on each of its reads in turn.
    for (const ObjectKinds::Kind kind : {ObjectKinds::Kind::Program, ObjectKinds::Kind::Setup})
        reads.push_back(objectRead(ObjectKinds::row(kind), MessageKind::ObjectRead, "InStretches", true));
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
