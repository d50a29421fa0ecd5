// The steps on the programs in edit: each reads its numbers modulo what it chooses from when it
// runs, so that every part of a sequence runs.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "midi/protocol/exchange/dump_requests.h"
#include "model/objects/edit_state.h"
#include "model/objects/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/parameters/program_common_description.h"
#include "model_check/program_world.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "support/instrument_samples.h"

namespace model_check {

namespace {

using parameter_store::Key;
using parameter_store::parameterStore;

int channelOf(const Action& a) { return a.n[0] % kCheckedChannels; }

ZR5ProgClass* editProgram(int channel) { return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get(); }

// The numbers of the rows that a control edits, each once.
template <typename Rows>
std::vector<int> editedNumbers(const Rows& rows) {
    std::vector<int> out;
    for (const auto& row : rows) {
        if (row.hasRange() && (out.empty() || out.back() != row.number)) out.push_back(row.number);
    }
    return out;
}

const std::vector<int>& commonNumbers() {
    static const std::vector<int> numbers = editedNumbers(program_common_parameters::kProgramCommonParameters);
    return numbers;
}
const std::vector<int>& layerNumbers() {
    static const std::vector<int> numbers = editedNumbers(layer_parameters::kLayerParameters);
    return numbers;
}
const std::vector<int>& organNumbers() {
    static const std::vector<int> numbers = editedNumbers(organ_parameters::kOrganParameters);
    return numbers;
}

// A value of the key's range now, chosen by n, up to `most`: nothing when the store has no range
// for the key. The menus of a row whose range runs past what its one byte holds (a modulation
// source of 0..998) offer only values up to 255, so a step offers no more.
std::optional<int> valueIn(const Key& key, int n, int most) {
    const std::optional<parameter_facts::Range> range = parameterStore().range(key);
    if (!range || range->max < range->min) return std::nullopt;
    const int top = std::max(range->min, std::min(range->max, most));
    return range->min + n % (top - range->min + 1);
}

constexpr int kByteTop = 255;
constexpr int kNoTop = 1 << 20;

std::string edit(StSVirPRGCont* control, const Key& key, int n, int most, const std::function<void()>& deliver) {
    if (control == nullptr) return "no control";
    const std::optional<int> value = valueIn(key, n, most);
    if (!value) return "no range";
    control->PutValue(key.unit, key.layer, *value);
    deliver();
    return "channel " + std::to_string(key.unit) + " layer " + std::to_string(key.layer) + " parameter " +
           std::to_string(key.parameter) + " = " + std::to_string(*value);
}

std::string commonEdit(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    const int parameter = commonNumbers()[static_cast<std::size_t>(a.n[1]) % commonNumbers().size()];
    StSVirPRGCont& control = parameterState().STSCOM[static_cast<std::size_t>(parameter)];
    const bool word = program_common_parameters::at(parameter).block.encoding == program_common_parameters::Encoding::Word16;
    return edit(&control, parameter_keys::commonKey(channel, parameter), a.n[2], word ? kNoTop : kByteTop, bench.deliver);
}

std::string layerEdit(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    const ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr || program->ProgramLayerNo <= 0) return "no layer";
    const int layer = a.n[3] % std::min(program->ProgramLayerNo, ZR5ProgClass::kLayerSlots);
    const int parameter = layerNumbers()[static_cast<std::size_t>(a.n[1]) % layerNumbers().size()];
    StSVirPRGCont* control = parameterState().STSLAY[static_cast<std::size_t>(parameter)].get();
    const bool word = layer_parameters::at(parameter).block.lowByte >= 0;
    return edit(control, parameter_keys::layerKey(channel, layer, parameter), a.n[2], word ? kNoTop : kByteTop, bench.deliver);
}

std::string organEdit(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    const ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr || !program->QH7on) return "not an organ-mode program";
    const int parameter = organNumbers()[static_cast<std::size_t>(a.n[1]) % organNumbers().size()];
    StSVirPRGCont* control = parameterState().STSQH7[static_cast<std::size_t>(parameter)].get();
    return edit(control, parameter_keys::organKey(channel, parameter), a.n[2], kNoTop, bench.deliver);
}

// As the organ-mode display asks: the organ section, then the parameter table whose entries play
// the drawbars.
void askOrganSections(const ProgramBench& bench, int channel) {
    (void)DumpReq_Module::ASK_PROGRAM_QH7(0, channel);
    bench.deliver();
    (void)DumpReq_Module::ASK_PROGRAM_VPT(0, channel);
    bench.deliver();
}

// The instrument's edit buffer of the channel takes another program (a program change on the
// instrument, or a program chosen on it), which the editor reads whole.
std::string programChange(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    const int seed = a.n[1] % 64;
    const int layers = 1 + a.n[2] % 4;
    const bool organ = a.n[3] % 4 == 0;
    bench.instrument().store.editPrograms[static_cast<std::size_t>(channel)] =
        sim::ProgramMemory(sim::sampleProgram(seed, layers, organ));
    const bool ended = bench.readWholeProgram(channel);
    if (organ) askOrganSections(bench, channel);
    return "channel " + std::to_string(channel) + " takes " + (organ ? "organ " : "program ") + std::to_string(seed) +
           " of " + std::to_string(layers) + " layers" + (ended ? "" : " (the read did not end)");
}

// One section of the program in edit changed on the instrument and asked for again: the common
// block (the layer count and the organ marker kept), a layer or the organ block of another program.
std::string sectionReceived(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    sim::ProgramMemory& held = bench.instrument().store.editPrograms[static_cast<std::size_t>(channel)];
    const sim::ProgramMemory other(sim::sampleProgram(a.n[1] % 64, 4, a.n[3] % 2 == 0));
    std::string what;
    switch (a.n[2] % 3) {
        case 0: {
            sim::Bytes common = other.common();
            const sim::Bytes old = held.common();
            common.setU8(35, old.u8(35));
            common.setU8(old.size() - 1, old.u8(old.size() - 1));
            (void)held.setCommon(common);
            (void)DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
            what = "common block";
            break;
        }
        case 1: {
            const int layer = a.n[3] % std::max(1, held.layerCount());
            (void)held.setLayer(layer, other.layer(layer % 4));
            (void)DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
            what = "layer " + std::to_string(layer);
            break;
        }
        default: {
            sim::Bytes organ = other.organ();
            organ.setU8(0, held.organ().u8(0));
            (void)held.setOrgan(organ);
            askOrganSections(bench, channel);
            what = "organ block";
            break;
        }
    }
    bench.deliver();
    return "channel " + std::to_string(channel) + " receives the " + what + " of program " + std::to_string(a.n[1] % 64);
}

}  // namespace

std::vector<StepKind> programSteps(const ProgramBench& bench) {
    return {
        {"common edit", 6, [bench](const Action& a) { return commonEdit(bench, a); }},
        {"layer edit", 6, [bench](const Action& a) { return layerEdit(bench, a); }},
        {"organ edit", 4, [bench](const Action& a) { return organEdit(bench, a); }},
        {"program change", 2, [bench](const Action& a) { return programChange(bench, a); }},
        {"section received", 3, [bench](const Action& a) { return sectionReceived(bench, a); }},
    };
}

}  // namespace model_check
