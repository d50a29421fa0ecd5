/*
 * Answers a menu request on a program-common control by trying its cases in a fixed order: toggle,
 * three-way step, song chooser, effect chain chooser, and last a list borrowed from a layer
 * parameter. The first case that fits ends the request, so a parameter with range 0..1 or 0..2
 * never reaches a chooser or a list. Toggle, step and list put the new value through the control,
 * while the choosers are only opened here.
 */
#include "editing/program/pages/program_common_menu.h"

#include <array>
#include <cstddef>
#include <optional>

#include "editing/layer/layer_value_handlers.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/parameters/program_common_description.h"
#include "params/control/choosers.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/labels/layer_value_menus.h"
#include "params/labels/menus/value_menus.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

namespace New_ProgramModule {

namespace {

using ValueMenus::kNothingChosen;
namespace pc = program_common_parameters;
using pc::kSong;

struct ChainMenu {
    int parameter, kind;
};
constexpr std::array<ChainMenu, 3> kChainMenus{{{pc::kInsertFx, 503}, {pc::kAux1Fx, 501}, {pc::kAux2Fx, 502}}};

// Common parameters whose menu is the list of a layer parameter (with that parameter's range).
struct BorrowedMenu {
    int parameter, layerParameter;
};
// Common parameter first, layer parameter second: 68, 69, 78 and 79 all show the list of layer
// parameter 112. No common parameter appears twice, so the first match in borrowedList is the only
// one.
constexpr std::array<BorrowedMenu, 10> kBorrowedMenus{{{68, 112},
                                                       {69, 112},
                                                       {78, 112},
                                                       {79, 112},
                                                       {67, 120},
                                                       {77, 120},
                                                       {61, 91},
                                                       {62, 92},
                                                       {71, 103},
                                                       {75, 104}}};
// The aux "Mod:" sources: the control-source list of layer parameter 14, with the common range.
using pc::kAux1Mod;
using pc::kAux2Mod;
constexpr int kControlSourceList = 14;

int commonValue(int channel, int parameter) {
    return parameterState().PRG_COM[static_cast<std::size_t>(channel)][static_cast<std::size_t>(parameter)];
}

std::optional<int> borrowedList(int channel, int parameter, const parameter_facts::Range& range, int dx, int dy) {
    // A common parameter belongs to no layer, so the list is opened for the layer currently shown.
    const int shown = editState().CUR_LAYER;
    // These two keep the common parameter's own range and are therefore handled apart from the
    // table, whose rows take the layer parameter's range.
    if (parameter == kAux1Mod || parameter == kAux2Mod) {
        return Layer_Module::PopMenuLayerPar(shown, kControlSourceList, range.min, range.max, dx, dy);
    }
    for (const BorrowedMenu& row : kBorrowedMenus) {
        if (row.parameter != parameter) continue;
        // Without a control or a range for the layer parameter no menu opens, and the caller
        // leaves the value alone.
        if (layerControl(row.layerParameter) == nullptr) return std::nullopt;
        const std::optional<parameter_facts::Range> layer = LayerMenuRange(channel, shown, row.layerParameter);
        if (!layer) return std::nullopt;
        return Layer_Module::PopMenuLayerPar(shown, row.layerParameter, layer->min, layer->max, dx, dy);
    }
    return std::nullopt;
}

}  // namespace

void PCMN_ShowMenu(int channel, int parameter, int dx, int dy) {
    // Both numbers index STSCOM and PRG_COM below, so they are checked before anything is read.
    if (channel < 0 || channel >= kChannels || parameter < 0 || parameter >= kCommonParameters) return;
    StSVirPRGCont& d = parameterState().STSCOM[static_cast<std::size_t>(parameter)];
    const int h = commonValue(channel, parameter);
    // The range is the store's for this channel's key, not the control's Min and Max; a key
    // without a range gets no menu.
    const std::optional<parameter_facts::Range> range =
        parameter_store::parameterStore().range(parameter_keys::commonKey(channel, parameter));
    if (!range) return;
    // A switch toggles (an LED is one whatever its range), a three-way choice steps round.
    if ((range->min == 0 && range->max == 1) || d.CntType == StSVirPRGCont::kLed) {
        // Any value but 0 counts as on: an LED at 127 goes to 0, and one at 0 goes to 1.
        d.PutValue(channel, 0, h != 0 ? 0 : 1);
        return;
    }
    if (range->min == 0 && range->max == 2) {
        // 0 goes to 1, 1 to 2 and 2 back to 0. A value outside 0..2, such as -1, stays, since
        // there is no next step from it.
        if (h >= 0 && h <= 2) d.PutValue(channel, 0, (h + 1) % 3);
        return;
    }
    if (parameter == kSong) {
        callEach(&Choosers::SongSelect_ShowMe, "PRGR", channel, 0);
        return;
    }
    for (const ChainMenu& chain : kChainMenus) {
        if (chain.parameter != parameter) continue;
        callEach(&Choosers::FXSelect_ShowMe, chain.kind, channel, 0, h);
        return;
    }
    const std::optional<int> v = borrowedList(channel, parameter, *range, dx, dy);
    // Both an empty answer and kNothingChosen mean no choice, and the control is not touched.
    if (v && *v != kNothingChosen) d.PutValue(channel, 0, *v);
}

}  // namespace New_ProgramModule
