#include "editing/arrangement/arrangement_text.h"

#include "editing/arrangement/arrangement_destinations.h"
#include "editing/arrangement/setup_arrange.h"

namespace Arrangement {

namespace {

int targetId(int source, int newId) { return newId >= 1 ? newId : source; }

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

}  // namespace Arrangement
