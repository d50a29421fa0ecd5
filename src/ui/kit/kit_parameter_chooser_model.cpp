/*
 * Builds the chooser's menu from fixed tables of layer parameter numbers and turns a menu tag back
 * into an answer. The same group table feeds layerParameterMenu and offeredByChooser, so a number
 * added to a group is both shown and accepted. The numbers must stay clear of kChooserNone and
 * kChooserNothing, or a parameter could not be told from those two answers.
 */
#include "ui/kit/kit_parameter_chooser_model.h"

#include <algorithm>
#include <array>
#include <string>

#include "params/tables/layer/layer_parameter_catalogue.h"

namespace TemplateKit {

namespace {

constexpr std::array kKeymap = {2, 3, 4, 5, 7, 8, 9};
// Table order is display order, not numeric order: here 10 and 11 close the submenu.
constexpr std::array kLayer = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 10, 11};
constexpr std::array kPitch = {218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228};
constexpr std::array kAmp = {76, 210, 211, 212, 213, 214, 215, 216, 217};
constexpr std::array kAlg = {300, 301};
constexpr std::array kOutput = {79, 80, 84, 320, 83, 85};
constexpr std::array kLfo1 = {96, 97, 98, 99, 100};
constexpr std::array kLfo2 = {101, 102, 103, 104, 105};
constexpr std::array kAsr1 = {86, 87, 88, 89, 90};
constexpr std::array kAsr2 = {91, 92, 93, 94, 95};
constexpr std::array kFunction1 = {112, 116, 120};
constexpr std::array kFunction2 = {113, 117, 121};
constexpr std::array kFunction3 = {114, 118, 122};
constexpr std::array kFunction4 = {115, 119, 123};
constexpr std::array kAmpEnv = {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};
constexpr std::array kEnv2 = {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
constexpr std::array kEnv3 = {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};
constexpr std::array kEnvControls = {124, 125, 126, 127, 128, 129, 130, 131, 132, 133,
                                     134, 135, 136, 137, 138, 139, 140, 141, 142, 143};
constexpr std::array kLayerFx = {280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293};

// The spans only point at the arrays above, which live as long as the program. The size is fixed
// at 19: a further group needs it raised, and a removed one needs it lowered, or an entry with a
// null caption would remain.
const std::array<KitChooserGroup, 19> kGroups = {{
    {"KEYMAP", kKeymap},
    {"LAYER", kLayer},
    {"PITCH", kPitch},
    {"AMP", kAmp},
    {"ALG", kAlg},
    {"OUTPUT", kOutput},
    {"LFO 1", kLfo1},
    {"LFO 2", kLfo2},
    {"ASR 1", kAsr1},
    {"ASR 2", kAsr2},
    {"FUNCTION 1", kFunction1},
    {"FUNCTION 2", kFunction2},
    {"FUNCTION 3", kFunction3},
    {"FUNCTION 4", kFunction4},
    {"AMP ENV", kAmpEnv},
    {"ENV 2", kEnv2},
    {"ENV 3", kEnv3},
    {"ENV CONTROLS", kEnvControls},
    {"LAYER FX", kLayerFx},
}};

}  // namespace

std::span<const KitChooserGroup> kitChooserGroups() { return kGroups; }

// Searches every group: 300 is found under ALG, while 6 is in none and gives false.
bool offeredByChooser(int number) {
    return std::any_of(kGroups.begin(), kGroups.end(), [number](const KitChooserGroup& g) {
        return std::find(g.numbers.begin(), g.numbers.end(), number) != g.numbers.end();
    });
}

std::vector<platform::MenuItem> layerParameterMenu() {
    std::vector<platform::MenuItem> menu;
    menu.push_back({kChooserNoneCaption, kChooserNone});
    for (const KitChooserGroup& group : kGroups) {
        platform::MenuItem item{group.caption, kChooserNothing};
        for (const int number : group.numbers) {
            // The number travels as the item's tag, so a changed catalogue name cannot alter what
            // is chosen.
            item.submenu.push_back({std::string(GEN_StrLayer_Module::LR_Label(number)), number});
        }
        menu.push_back(std::move(item));
    }
    return menu;
}

int chooserAnswer(std::optional<int> tag) {
    if (!tag) return kChooserNothing;
    // kChooserNone needs its own test because it belongs to no group. Tag 76 comes back as 76,
    // while 77, which no group lists, falls through to -1, as does a group item's own tag.
    if (*tag == kChooserNone || offeredByChooser(*tag)) return *tag;
    return kChooserNothing;
}

}  // namespace TemplateKit
