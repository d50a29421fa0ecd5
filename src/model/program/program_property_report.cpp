// The program properties report: the effect chains of the program's insert and aux effects, its
// layer count and, per layer, where its effects come from and which algorithm it uses.

#include <string>

#include "model/core/string_collection.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/program_common_description.h"
#include "model/program/program_property_lines.h"

namespace {

using ProgramPropertyLines::chainLine;
using ProgramPropertyLines::chainName;

// These three index the program's common values in CMN_E, while the parameter numbers after them
// index a layer's DAT_L.
constexpr int kInsertElement = program_common_parameters::kInsertFx;
constexpr int kAux1Element = program_common_parameters::kAux1Fx;
constexpr int kAux2Element = program_common_parameters::kAux2Fx;
constexpr int kFxModeParameter = 280;
constexpr int kFxFromLayerParameter = 281;
constexpr int kAlgParameter = 300;

// The effect line of a layer by its Layer FX Mode; nothing for a mode other than 0, 1 and 2.
void addEffectLine(STCollection& report, const std::string& layer, const LayerIntClass& object) {
    // Reads the values in DAT_L, so the caller passes the layer through SETLayer first.
    switch (object.DAT_L[kFxModeParameter]) {
    case 0: report.Add(layer + " FX: PROGRAM"); break;
    case 1: {
        const int chain = object.DAT_L[layer_parameters::kInsertChain];
        report.Add(chain == 0 ? layer + " FX: NONE" : layer + " FX: " + std::to_string(chain) + " " + chainName(chain));
        break;
    }
    case 2: {
        const int from = object.DAT_L[kFxFromLayerParameter];
        // The source layer is printed as stored, without adding 1, since 0 already stands for
        // none.
        report.Add(from == 0 ? layer + " FX: NONE" : layer + " FX: -> Layer FX " + std::to_string(from));
        break;
    }
    default: break;
    }
}

}  // namespace

void ZR5ProgClass::GetProgramProperty(STCollection& report) {
    report.Add(chainLine("FX Insert: ", CMN_E[kInsertElement]));
    report.Add(chainLine("Aux 1: ", CMN_E[kAux1Element]));
    report.Add(chainLine("Aux 2: ", CMN_E[kAux2Element]));
    // For a program in this mode the report ends here, with no layer count and no lines per layer.
    if (QH7on) {
        report.Add("Layers: QH7");
        return;
    }
    report.Add("Layers: " + std::to_string(ProgramLayerNo));
    // The second bound keeps the index inside LAY_X should the layer count exceed the slots.
    for (int i = 0; i < ProgramLayerNo && i < kLayerSlots; ++i) {
        LayerIntClass& object = *LAY_X[static_cast<std::size_t>(i)];
        const std::string layer = "Layer " + std::to_string(i + 1);
        // A layer without data gets its notice and a line of NL, and the loop goes on with the
        // next layer.
        if (object.MLbL.empty()) {
            report.Add(layer + " NO DATA!");
            report.Add(editState().NL);
            continue;
        }
        const platform::ByteBuffer block = object.Block(i);
        // Has to come before the DAT_L reads below. It hands the layer its own block again, so
        // making the report writes to the layer objects and is not a pure read.
        object.SETLayer(value_write_keys::LayerValues{}, i, block);
        addEffectLine(report, layer, object);
        const int alg = object.DAT_L[kAlgParameter];
        report.Add(alg == 0 ? layer + " ALG: NONE" : layer + " ALG: " + std::to_string(alg));
    }
}
