/*
 * Builds the pop-up menu from which a layer parameter is picked, and turns the pick into a
 * parameter number. layerParameterMenu reads the globals flag once, then walks kPages; for each
 * page entries() takes the numbers from the description table in place order and captions them
 * through LR_Label. PopLayParNo shows the result and filters out the tag that stands for no
 * parameter. Nothing is cached, so a change of the globals shows at the next opening.
 */
#include "params/tables/layer/layer_parameter_chooser.h"

#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/tables/layer/layer_parameter_catalogue.h"

namespace GEN_StrLayer_Module {

namespace {

using layer_parameters::ChooserPage;

struct Page {
    const char* caption;
    ChooserPage page;
    bool global = false;  // replaced by "Program GLB" while the program's globals are on
};

// The pages in menu order; which parameters each lists, and where, is the parameters' own
// chooser entry (layer_parameter_description.h).
const Page kPages[] = {
    {"KEYMAP", ChooserPage::Keymap},
    {"LAYER", ChooserPage::Layer},
    {"PITCH", ChooserPage::Pitch},
    {"AMP", ChooserPage::Amp},
    {"ALG", ChooserPage::Alg},
    {"OUTPUT", ChooserPage::Output},
    {"LFO 1", ChooserPage::Lfo1},
    {"LFO 2", ChooserPage::Lfo2, true},
    {"ASR 1", ChooserPage::Asr1},
    {"ASR 2", ChooserPage::Asr2, true},
    {"FUNCTION 1", ChooserPage::Function1},
    {"FUNCTION 2", ChooserPage::Function2},
    {"FUNCTION 3", ChooserPage::Function3},
    {"FUNCTION 4", ChooserPage::Function4},
    {"AMP ENV", ChooserPage::AmpEnv},
    {"ENV 2", ChooserPage::Env2},
    {"ENV 3", ChooserPage::Env3},
    {"ENV CONTROLS", ChooserPage::EnvControls},
    {"LAYER FX", ChooserPage::LayerFx},
};

// The numbers of a page, in their places.
std::vector<int> numbersOf(ChooserPage page) {
    std::vector<int> numbers;
    for (const auto& p : layer_parameters::kLayerParameters) {
        if (p.chooser.page != page) continue;
        const auto place = static_cast<std::size_t>(p.chooser.place);
        // Rows may come in any order of place, so the vector grows to fit: places 2, 0, 1 make it
        // three long at once and then fill the rest. The places of a page must run from 0 without
        // gaps, because a skipped one keeps the 0 from resize and would be offered as parameter 0.
        if (numbers.size() <= place) numbers.resize(place + 1);
        numbers[place] = p.number;
    }
    return numbers;
}

bool globalsOn(int channel) {
    // The bounds are tested before the cast below, which would turn a negative channel into a huge
    // index.
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return false;
    const auto& program = editState().ZR5EDIT[static_cast<std::size_t>(channel)];
    return program && program->GlobalsON;
}

std::vector<platform::MenuItem> entries(const Page& page, bool globals) {
    if (page.global && globals) return {{"Program GLB", kProgramGlobalTag}};
    std::vector<platform::MenuItem> items;
    // The number travels as the item's tag. Until LoadVLYRLabels has run LR_Label is empty, so the
    // entry would have a blank caption but the right tag.
    for (const int n : numbersOf(page.page)) items.push_back({std::string(LR_Label(n)), n});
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
    if (!tag || *tag == kProgramGlobalTag) return std::nullopt;
    return tag;
}

}  // namespace GEN_StrLayer_Module
