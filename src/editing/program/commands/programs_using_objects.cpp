/*
 * Finds the stored programs that refer to an effect chain or an algorithm. Both searches share one
 * walk over the store, which handles the progress bar, skips empty programs and formats the lines;
 * each search supplies only a function that compares a program's slots with the wanted id. That
 * function calls back once per match, so a program can add several lines.
 */
#include "editing/program/commands/programs_using_objects.h"

#include <algorithm>
#include <functional>
#include <string>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/program_common_description.h"

namespace Property_Module {

namespace {

// With a last id of 100 the bar's maximum is 100 / 16 = 6; ids 1 to 15 give 0, id 16 gives 1 and
// id 100 gives 6.
constexpr int kProgramsPerProgressStep = 16;  // the bar moves once per 16 program ids

// Calls `uses` for each slot of the program whose value equals `id`, with the slot's suffix.
using SlotWalk = std::function<void(const ObjProgramClass&, int id, const std::function<void(const std::string&)>&)>;

int layersOf(const ObjProgramClass& program) { return std::min(program.FUN_Layer_Count(), ObjectKinds::kLayers); }

std::string layerSuffix(int layer) { return ":  Layer " + std::to_string(layer + 1); }

// Lines are appended and the list is not cleared first. Id 0 is turned away at the start, since it
// would otherwise match any slot that holds 0.
void walkPrograms(int id, STCollection& list, ProgressBar* progress, const SlotWalk& slots) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || id == 0) return;
    const int last = store->Program.lastId();
    if (progress != nullptr) progress->SetMaximum(last / kProgramsPerProgressStep);
    for (int programId = 1; programId <= last; ++programId) {
        if (progress != nullptr) progress->SetValue(programId / kProgramsPerProgressStep);
        const ObjProgramClass& program = store->Program[programId];
        // The bar has already been set for this id, so it also advances over ids without a valid
        // program.
        if (!program.OK()) continue;
        slots(program, id, [&](const std::string& suffix) {
            // Program 7 named "Piano" with a match in its first layer gives "0007  Piano:  Layer
            // 1".
            list.Add(DecimalText::padded(programId, 4) + "  " + ShownName::of(program.Name()) + suffix);
        });
    }
}

}  // namespace

void FindFXChainInPrograms(int id, STCollection& list, ProgressBar* progress) {
    walkPrograms(id, list, progress, [](const ObjProgramClass& program, int wanted, const auto& found) {
        constexpr struct {
            int parameter;
            const char* suffix;
        } kCommonChains[] = {{program_common_parameters::kInsertFx, ":  FX Insert"},
                              {program_common_parameters::kAux1Fx, ":  Aux 1"},
                              {program_common_parameters::kAux2Fx, ":  Aux 2"}};
        // The table order is the order of the lines. A program with the chain in all three slots
        // adds three lines.
        for (const auto& chain : kCommonChains) {
            if (program.PAR_GET_Common(chain.parameter) == wanted) found(chain.suffix);
        }
        // A layer's chain id counts only while its own insert effect is on, so an id left in a
        // layer that is switched off is not reported.
        for (int layer = 0; layer < layersOf(program); ++layer) {
            if (program.FUN_FX_Layer_ON(layer) && program.FUN_FX_Layer_ID(layer) == wanted) found(layerSuffix(layer));
        }
    });
}

// Layers have no on/off test here: two layers with the same algorithm add two lines.
void FindAlgInPrograms(int id, STCollection& list, ProgressBar* progress) {
    walkPrograms(id, list, progress, [](const ObjProgramClass& program, int wanted, const auto& found) {
        for (int layer = 0; layer < layersOf(program); ++layer) {
            if (program.FUN_Alg_Layer_ID(layer) == wanted) found(layerSuffix(layer));
        }
    });
}

}  // namespace Property_Module
