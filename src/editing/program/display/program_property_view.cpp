/*
 * Builds the property window's whole content as one value, then hands it to the window.
 * PropertyContent joins three sources: the setup search, the name and category captions, and
 * ContentLines, which reads effects, layers and algorithms from the stored program.
 * DisplayProgramProperty finds the window through the change hub and passes it on both as the
 * progress bar and as the final receiver.
 */
#include "editing/program/display/program_property_view.h"

#include "editing/program/display/program_in_setups.h"
#include "model/core/change_hub.h"
#include "model/core/shown_name.h"
#include "model/core/string_collection.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_effect_chain.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/program_common_description.h"
#include "model/program/program_categories.h"
#include "model/program/program_property_lines.h"
#include "params/labels/bank_number_text.h"

namespace ProgramPropertyView {

namespace {

using ProgramPropertyLines::chainLine;
using ProgramPropertyLines::chainName;

constexpr int kInsertNumber = program_common_parameters::kInsertFx;
constexpr int kAux1Number = program_common_parameters::kAux1Fx;
constexpr int kAux2Number = program_common_parameters::kAux2Fx;
constexpr int kCaptions = 5;

// The layer index counts from 0 and the text from 1, while the route is printed as it is returned:
// layer 0 with type 2 and route 3 reads "Layer 1 FX: -> Layer FX 3". A type other than 0, 1 or 2
// reads as NONE.
std::string effectLine(const ObjProgramClass& program, int layer) {
    const std::string head = "Layer " + std::to_string(layer + 1) + " FX: ";
    switch (program.FUN_FX_Layer_Type(layer)) {
        case 0: return head + "PROGRAM";
        case 1: {
            const int chain = program.FUN_FX_Layer_ID(layer);
            return head + std::to_string(chain) + " " + chainName(chain);
        }
        case 2: return head + "-> Layer FX " + std::to_string(program.FUN_FX_Layer_Route(layer));
        default: return head + "NONE";
    }
}

// Algorithm id 0 stands for no algorithm and is shown as a word instead of a number.
std::string algorithmLine(const ObjProgramClass& program, int layer) {
    const int alg = program.FUN_Alg_Layer_ID(layer);
    return "Layer " + std::to_string(layer + 1) + " ALG: " + (alg != 0 ? std::to_string(alg) : std::string("NONE"));
}

// The line end follows each line, the last one included; an empty list gives an empty text, so a
// program without matching setups leaves that field blank.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + editState().NL;
    return text;
}

}  // namespace

std::vector<std::string> ContentLines(const ObjProgramClass& program) {
    std::vector<std::string> lines{chainLine("FX Insert: ", program.PAR_GET_Common(kInsertNumber)),
                                   chainLine("Aux 1: ", program.PAR_GET_Common(kAux1Number)),
                                   chainLine("Aux 2: ", program.PAR_GET_Common(kAux2Number))};
    // An organ-mode program ends here with four lines, and its layer count is not read.
    if (program.QH7on()) {
        lines.push_back("Layers: QH7");
        return lines;
    }
    const int layers = program.FUN_Layer_Count();
    lines.push_back("Layers: " + std::to_string(layers));
    // Each layer adds two lines, so a standard program with 3 layers gives 4 + 2 * 3 = 10 lines.
    for (int j = 0; j < layers; ++j) {
        lines.push_back(effectLine(program, j));
        lines.push_back(algorithmLine(program, j));
    }
    return lines;
}

ProgramPropertyContent PropertyContent(const ObjProgramClass& program, int id, ProgressBar* progress) {
    ProgramPropertyContent shown;
    shown.lastChecked = id;
    STCollection setups;
    if (id > 0) Property_Module::FindProgamInSetups(id, setups, progress);
    // All entries start as empty strings; those not assigned below stay blank, but the vector
    // keeps its fixed size.
    std::vector<std::string> captions(kCaptions);
    const std::string name = ShownName::of(program.Name());
    captions[0] = id < 1 ? name : ZR5_Program_Setup_Module::BANKNOPROGNO(id) + name;
    captions[2] = Program_Banks_Module::CategoryPrg_M(program.CatM());
    captions[1] = Program_Banks_Module::CategoryPrg_S(program.CatM(), program.CatS());
    shown.lcd = {name, captions};
    std::vector<std::string> setupLines;
    for (int i = 0; i < setups.Count; ++i) setupLines.push_back(setups.Item[static_cast<std::size_t>(i)]);
    shown.setups = joined(setupLines);
    shown.content = joined(ContentLines(program));
    return shown;
}

void DisplayProgramProperty(const ObjProgramClass& program, int id) {
    ProgProp* window = changeHub().view<ProgProp>();
    // Tested before any content is computed, so an empty program neither starts the setup search
    // nor moves the bar.
    if (window == nullptr || !program.OK()) return;
    // The argument is evaluated before the call, so the search has finished advancing the window's
    // bar when ShowModal begins.
    window->ShowModal(PropertyContent(program, id, window));
}

}  // namespace ProgramPropertyView
