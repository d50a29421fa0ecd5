#include "editing/arrangement/arrangement_text.h"

#include <array>
#include <string>
#include <utility>

#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "editing/arrangement/arrangement_destinations.h"
#include "editing/arrangement/setup_arrange.h"

namespace Arrangement {

namespace {

// The highest id a record's four digits hold.
constexpr int kLastRecordId = 9999;

// Which algorithm records a text holds: a Multi text one for every algorithm id, a program text
// only those whose copy holds bytes (a chain copy without bytes always gives its record).
enum class EmptyAlgorithms { Written, Left };

// An arrangement text being written. The record form has no escape: an object whose bytes hold
// its record's end tag and id would end its record early when the file is read, and the objects
// after it would read as other objects. Such a record spoils the whole text, which is then not
// saved.
struct TextBeingWritten {
    std::string text;
    bool spoilt = false;

    void add(const std::string& record, const RecordTags::TagPair& tags) {
        const std::size_t head = tags.start.size() + RecordTags::kIdDigits;
        const std::string end =
            record.size() < head ? std::string() : std::string(tags.end) + record.substr(tags.start.size(), RecordTags::kIdDigits);
        if (end.empty() || record.find(end, head) != record.size() - end.size()) spoilt = true;
        text += record;
    }
    RenderedText rendered() && {
        if (!spoilt) return {std::move(text), {}};
        return {{}, platform::Outcome::failed("The bytes of an object of the arrangement hold the end of its record: the "
                                              "arrangement cannot be saved.")};
    }
};

// The chain and algorithm records of zone slot z of a renumbered record: the program's insert, Aux1
// and Aux2 chains, then layer by layer its chain and its algorithm.
void appendDependents(const SetupArrangeClass& work, std::size_t z, EmptyAlgorithms empty, TextBeingWritten& text) {
    const auto chain = [&text](const ObjFXChainClass& copy, int id) { text.add(copy.Format_FXC(id), RecordTags::kFXChain); };
    if (work.IDP_Ins[z] > 0) chain(work.ObjFXins[z], TargetId(work.IDP_Ins[z], work.nIDP_Ins[z]));
    if (work.IDP_Aux1[z] > 0) chain(work.ObjFXaux1[z], TargetId(work.IDP_Aux1[z], work.nIDP_Aux1[z]));
    if (work.IDP_Aux2[z] > 0) chain(work.ObjFXaux2[z], TargetId(work.IDP_Aux2[z], work.nIDP_Aux2[z]));
    for (std::size_t l = 0; l < static_cast<std::size_t>(ObjectKinds::kLayers); ++l) {
        if (work.IDL_Ins[z][l] > 0) chain(work.ObjFXinsLR[z][l], TargetId(work.IDL_Ins[z][l], work.nIDL_Ins[z][l]));
        const ObjAlgClass& alg = work.Obj_Alg[z][l];
        if (work.IDL_Alg[z][l] > 0 && (empty == EmptyAlgorithms::Written || alg.OK())) {
            text.add(alg.Format_Alg(TargetId(work.IDL_Alg[z][l], work.nIDL_Alg[z][l])), RecordTags::kAlg);
        }
    }
}

}  // namespace

RenderedText RenderSTP(const SetupArrangeClass& record, int setupId) {
    Verification verified = Verify_Me(record);
    if (!verified.ok) return {{}, std::move(verified.problem)};
    const SetupArrangeClass work = Renumbered(record);
    const std::string multi = work.ObjSet.Format_STP(setupId);
    if (multi.empty()) {
        return {{}, platform::Outcome::failed("The Multi's bytes hold the end of its record: it cannot be saved "
                                              "as an arrangement.")};
    }
    TextBeingWritten text;
    text.add(multi, RecordTags::kSetup);
    for (int z = 0; z < ObjectKinds::kZones; ++z) {
        const auto zone = static_cast<std::size_t>(z);
        if (work.IDP_PN[zone] <= 0) continue;
        text.add(work.ObjPrg[zone].Format_PRG(TargetId(work.IDP_PN[zone], work.nIDP_PN[zone])), RecordTags::kProgram);
        appendDependents(work, zone, EmptyAlgorithms::Written, text);
    }
    return std::move(text).rendered();
}

RenderedText RenderPRG(const SetupArrangeClass& record, int programId) {
    Verification verified = Verify_Program(record);
    if (!verified.ok) return {{}, std::move(verified.problem)};
    // The loaders read a file's program id from the four digits behind its first tag.
    if (programId < 0 || programId > kLastRecordId) {
        return {{}, platform::Outcome::failed("Program id " + std::to_string(programId) +
                                              " does not fit an arrangement file.")};
    }
    const SetupArrangeClass work = Renumbered(record);
    const auto z = static_cast<std::size_t>(work.mCHAN);
    TextBeingWritten text;
    text.add(work.ObjPrg[z].Format_PRG(programId), RecordTags::kProgram);
    appendDependents(work, z, EmptyAlgorithms::Left, text);
    return std::move(text).rendered();
}

int Det_Type(std::string_view kind) {
    struct Prefix {
        std::string_view text;
        int code;
    };
    static constexpr std::array<Prefix, 7> kPrefixes{{
        {"Lr A", ObjectKinds::kKindAlgorithm},
        {"Lr I", ObjectKinds::kKindEffectChain},
        {"AUX1", ObjectKinds::kKindEffectChain},
        {"AUX2", ObjectKinds::kKindEffectChain},
        {"INSR", ObjectKinds::kKindEffectChain},
        {"PROG", ObjectKinds::kKindProgram},
        {"SETU", ObjectKinds::kKindSetup},
    }};
    const std::string_view head = kind.substr(0, 4);
    for (const Prefix& prefix : kPrefixes) {
        if (head == prefix.text) return prefix.code;
    }
    return 0;
}

}  // namespace Arrangement
