/*
 * Builds the layer parameter menu from runs of numbers written out page by page, shows it and
 * returns the number picked. For each page entries() expands the runs in their written order and
 * takes the captions from the catalogue, which must be loaded first or they come out blank. The
 * globals flag is read once per menu, so the two pages that depend on it agree.
 */
#include "params/tables/layer_parameter_chooser.h"

#include <initializer_list>
#include <string>

#include "model/edit_state.h"
#include "model/program_in_edit.h"
#include "params/tables/layer_parameter_catalogue.h"

namespace GEN_StrLayer_Module {

namespace {

// A run of numbers, both ends included, ascending.
struct Run {
    int first;
    int last;
};

struct Page {
    const char* caption;
    // The list only refers to its runs and does not own them. That holds for kPages, which lives
    // for the whole run; a Page built inside a function and returned would be left with a dangling
    // list.
    std::initializer_list<Run> runs;
    bool global = false;  // replaced by "Program GLB" while the program's globals are on
};

// The runs give the order on screen, which need not be numeric: "LAYER" shows 12 to 27 and then 10
// and 11, and "OUTPUT" shows 79, 80, 84, 320, 83, 85. A single number is a run with equal ends.
const Page kPages[] = {
    {"KEYMAP", {{2, 5}, {7, 9}}},
    {"LAYER", {{12, 27}, {10, 11}}},
    {"PITCH", {{218, 228}}},
    {"AMP", {{76, 76}, {210, 217}}},
    {"ALG", {{300, 301}}},
    {"OUTPUT", {{79, 80}, {84, 84}, {320, 320}, {83, 83}, {85, 85}}},
    {"LFO 1", {{96, 100}}},
    {"LFO 2", {{101, 105}}, true},
    {"ASR 1", {{86, 90}}},
    {"ASR 2", {{91, 95}}, true},
    {"FUNCTION 1", {{112, 112}, {116, 116}, {120, 120}}},
    {"FUNCTION 2", {{113, 113}, {117, 117}, {121, 121}}},
    {"FUNCTION 3", {{114, 114}, {118, 118}, {122, 122}}},
    {"FUNCTION 4", {{115, 115}, {119, 119}, {123, 123}}},
    {"AMP ENV", {{28, 43}}},
    {"ENV 2", {{44, 59}}},
    {"ENV 3", {{60, 75}}},
    {"ENV CONTROLS", {{124, 143}}},
    {"LAYER FX",
     {{280, 281}, {277, 278}, {282, 282}, {290, 290}, {292, 292}, {279, 279}, {283, 283}, {291, 291}, {293, 293}}},
};

bool globalsOn(int channel) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return false;
    const auto& program = editState().ZR5EDIT[static_cast<std::size_t>(channel)];
    return program && program->GlobalsON;
}

std::vector<platform::MenuItem> entries(const Page& page, bool globals) {
    if (page.global && globals) return {{"Program GLB", kProgramGlobalTag}};
    std::vector<platform::MenuItem> items;
    for (const Run& run : page.runs) {
        for (int n = run.first; n <= run.last; ++n) items.push_back({std::string(LR_Label(n)), n});
    }
    return items;
}

}  // namespace

std::vector<platform::MenuItem> layerParameterMenu(int channel) {
    const bool globals = globalsOn(channel);
    std::vector<platform::MenuItem> menu;
    for (const Page& page : kPages) {
        platform::MenuItem head{page.caption, 0};
        head.submenu = entries(page, globals);
        menu.push_back(std::move(head));
    }
    return menu;
}

std::optional<int> PopLayParNo(int channel, int /*column*/) {
    const std::optional<int> tag = platform::dialogs().popupMenu(layerParameterMenu(channel));
    // The empty case is tested first because *tag may not be read without a value.
    if (!tag || *tag == kProgramGlobalTag) return std::nullopt;
    return tag;
}

}  // namespace GEN_StrLayer_Module
