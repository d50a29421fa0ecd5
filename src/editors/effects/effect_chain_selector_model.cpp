/*
 * Supplies the chooser's texts and rows and passes its pick on. Title looks the kind up among the
 * effect slots, ShownValue goes through ShownParameter to the current channel's stored value and
 * its formatter, and Choose unpacks the context into a SelectChain call. Nothing is kept here
 * between calls.
 */
#include "editors/effects/effect_chain_selector_model.h"

#include <cstddef>

#include "editing/effects/effect_chain_choice.h"
#include "model/edit_state.h"
#include "params/control/parameter_domains.h"
#include "params/labels/object_name_labels.h"
#include "params/parameter_state.h"

namespace FXSelectModel {

namespace {

constexpr int kAux1Kind = 501;
constexpr int kAux2Kind = 502;
constexpr int kAux1Send = 86;
constexpr int kAux2Send = 87;
// The stored effect chains a slot can take: the override chains' range, which the program and
// layer chains share.
constexpr int kLastChain = 2560;

}  // namespace

std::string Title(int kind, int channel) {
    const std::optional<FX_Module::EffectSlot> slot = FX_Module::effectSlot(kind);
    if (!slot) return "Select FX Chain";
    const std::string chooser = std::string("Select FX Chain for ") + slot->name;
    if (!slot->takesChannel) return chooser;
    // Channels count from 0 here and from 1 on screen, so channel 0 reads "Program Chn: 1".
    return "Program Chn: " + std::to_string(channel + 1) + "  " + chooser;
}

std::optional<int> ShownParameter(int kind) {
    if (kind == kAux1Kind) return kAux1Send;
    if (kind == kAux2Kind) return kAux2Send;
    return std::nullopt;
}

std::string ShownValue(int kind) {
    const std::optional<int> parameter = ShownParameter(kind);
    if (!parameter) return {};
    const int channel = editState().CUR_CHANNEL;
    // A current channel outside the table gives the same empty text as a kind without a parameter.
    if (channel < 0 || static_cast<std::size_t>(channel) >= parameterState().PRG_COM.size()) return {};
    const int value = parameterState().PRG_COM[static_cast<std::size_t>(channel)][static_cast<std::size_t>(*parameter)];
    return ParameterDomains::formatters().Let_PrgCommon_Label(channel, *parameter, value);
}

std::vector<ChainRow> Chains() {
    // Row 0 skips the empty-text test below, so the list has a row even when no chain is named.
    std::vector<ChainRow> rows{{0, ZR5_Labels_Module::PEPFXCHAINclean(0)}};
    for (int id = 1; id <= kLastChain; ++id) {
        std::string text = ZR5_Labels_Module::PEPFXCHAINclean(id);
        // Unnamed ids are left out, so a position is not an id: with only chains 1 and 5 named, id
        // 5 stands at index 2.
        if (!text.empty()) rows.push_back({id, std::move(text)});
    }
    return rows;
}

platform::Outcome Choose(const Context& context, int chain) {
    return FX_Module::SelectChain(context.kind, context.channel, context.a, chain);
}

}  // namespace FXSelectModel
