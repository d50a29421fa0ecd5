#include "editing/arrangement/arrangement_text.h"

#include <array>
#include <string>

#include "codec/object_kinds.h"
#include "editing/arrangement/arrangement_destinations.h"
#include "editing/arrangement/setup_arrange.h"

namespace Arrangement {

namespace {

int targetId(int source, int newId) { return newId >= 1 ? newId : source; }

// The highest id a record's four digits hold.
constexpr int kLastRecordId = 9999;

// Whether the program arrangement may be rendered. A program arrangement lists no row for its
// program, so a program without chains and algorithms has an empty list and is still saved: the
// test is whether the slot holds a program, while a hidden list and a ticked missing row refuse as
// for any arrangement.
Verification verifyProgram(const SetupArrangeClass& record) {
    if (!record.DepList.visible) return {};
    if (record.mCHAN < 0 || record.mCHAN >= SetupArrangeClass::kZones) return {};
    if (!record.ObjPrg[static_cast<std::size_t>(record.mCHAN)].OK()) {
        return {false, platform::Outcome::failed("There is no program to save as an arrangement.")};
    }
    if (record.DepList.empty()) return {true, {}};
    return Verify_Me(record);
}

// The records of zone slot z of a renumbered record: program, its chains, its layers' objects.
void appendZone(const SetupArrangeClass& work, int zone, std::string& text) {
    const auto z = static_cast<std::size_t>(zone);
    text += work.ObjPrg[z].Format_PRG(targetId(work.IDP_PN[z], work.nIDP_PN[z]));
    if (work.IDP_Ins[z] > 0) text += work.ObjFXins[z].Format_FXC(targetId(work.IDP_Ins[z], work.nIDP_Ins[z]));
    if (work.IDP_Aux1[z] > 0) text += work.ObjFXaux1[z].Format_FXC(targetId(work.IDP_Aux1[z], work.nIDP_Aux1[z]));
    if (work.IDP_Aux2[z] > 0) text += work.ObjFXaux2[z].Format_FXC(targetId(work.IDP_Aux2[z], work.nIDP_Aux2[z]));
    for (std::size_t l = 0; l < static_cast<std::size_t>(SetupArrangeClass::kLayers); ++l) {
        if (work.IDL_Ins[z][l] > 0) {
            text += work.ObjFXinsLR[z][l].Format_FXC(targetId(work.IDL_Ins[z][l], work.nIDL_Ins[z][l]));
        }
        if (work.IDL_Alg[z][l] > 0) {
            text += work.Obj_Alg[z][l].Format_Alg(targetId(work.IDL_Alg[z][l], work.nIDL_Alg[z][l]));
        }
    }
}

}  // namespace

RenderedText RenderSTP(const SetupArrangeClass& record, int setupId) {
    Verification verified = Verify_Me(record);
    if (!verified.ok) return {{}, std::move(verified.problem)};
    const SetupArrangeClass work = Renumbered(record);
    std::string text = work.ObjSet.Format_STP(setupId);
    if (text.empty()) {
        return {{}, platform::Outcome::failed("The Multi's bytes hold the end of its record: it cannot be saved "
                                              "as an arrangement.")};
    }
    for (int z = 0; z < SetupArrangeClass::kZones; ++z) {
        if (work.IDP_PN[static_cast<std::size_t>(z)] > 0) appendZone(work, z, text);
    }
    return {std::move(text), {}};
}

RenderedText RenderPRG(const SetupArrangeClass& record, int programId) {
    Verification verified = verifyProgram(record);
    if (!verified.ok) return {{}, std::move(verified.problem)};
    // The loaders read a file's program id from the four digits behind its first tag.
    if (programId < 0 || programId > kLastRecordId) {
        return {{}, platform::Outcome::failed("Program id " + std::to_string(programId) +
                                              " does not fit an arrangement file.")};
    }
    const SetupArrangeClass work = Renumbered(record);
    const auto z = static_cast<std::size_t>(work.mCHAN);
    std::string text = work.ObjPrg[z].Format_PRG(programId);
    if (work.IDP_Ins[z] > 0) text += work.ObjFXins[z].Format_FXC(targetId(work.IDP_Ins[z], work.nIDP_Ins[z]));
    if (work.IDP_Aux1[z] > 0) text += work.ObjFXaux1[z].Format_FXC(targetId(work.IDP_Aux1[z], work.nIDP_Aux1[z]));
    if (work.IDP_Aux2[z] > 0) text += work.ObjFXaux2[z].Format_FXC(targetId(work.IDP_Aux2[z], work.nIDP_Aux2[z]));
    for (std::size_t l = 0; l < static_cast<std::size_t>(SetupArrangeClass::kLayers); ++l) {
        if (work.IDL_Ins[z][l] > 0) {
            text += work.ObjFXinsLR[z][l].Format_FXC(targetId(work.IDL_Ins[z][l], work.nIDL_Ins[z][l]));
        }
        // An algorithm copy without bytes gives no record (a chain copy without bytes does).
        if (work.IDL_Alg[z][l] > 0 && work.Obj_Alg[z][l].OK()) {
            text += work.Obj_Alg[z][l].Format_Alg(targetId(work.IDL_Alg[z][l], work.nIDL_Alg[z][l]));
        }
    }
    return {std::move(text), {}};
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
