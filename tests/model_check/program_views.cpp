// What the windows would show of the programs in edit and of the stored programs, and the agreements
// that read it: every value a window follows is the store's once its change was announced, every
// stored program is what its last announcement said, an edit is the value the store holds, and a
// drawbar's value and its byte in the organ block are one.
//
// A window redraws a value when the hub announces a change that names it: its key (channel, layer,
// parameter), or a whole program, layer or channel shown again. ShownCopies keeps what such windows
// would show: each value read from the store at the start and read again only on an announcement that
// names it. A value written beside the store's announcement stays stale in it and shows. The mixer's
// strips and the controller sliders, which follow each common key alone, are read on their screens
// (program_mixer_views.cpp).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "editing/program/organ/organ_value_handlers.h"
#include "editing/program/organ/virtual_parameter_dispatch.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_object_changes.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/parameters/program_common_description.h"
#include "model_check/program_world.h"
#include "params/parameter_state.h"
#include "params/tables/descriptions/drawbar_positions.h"
#include "params/tables/descriptions/organ_virtual_entries.h"

namespace model_check {

using parameter_store::Key;
using parameter_store::parameterStore;

// The parts of a program a window shows values of.
enum class ShownPart { Common, Layer, Dsp, Organ };
using ShownCell = std::tuple<ShownPart, int, int, int>;  // part, channel, layer, number

namespace {

using Part = ShownPart;
using Cell = ShownCell;

// The layers a window shows of a program in edit: the samples hold up to four.
constexpr int kShownLayers = 4;

std::vector<int> numbersOf(Part part) {
    std::vector<int> out;
    switch (part) {
        case Part::Common:
            for (const auto& p : program_common_parameters::kProgramCommonParameters)
                if (p.hasRange() && p.block.exists()) out.push_back(p.number);
            break;
        case Part::Layer:
            for (const auto& p : layer_parameters::kLayerParameters)
                if (p.hasRange() && p.block.exists()) out.push_back(p.number);
            break;
        case Part::Dsp:
            for (int block = 0; block < layer_parameters::kDspBlockCount; ++block)
                for (int slot = 0; slot < layer_parameters::kDspValueSlots; ++slot)
                    out.push_back(layer_parameters::dspElement(block, slot));
            break;
        case Part::Organ:
            for (const auto& p : organ_parameters::kOrganParameters)
                if (p.hasRange()) out.push_back(p.number);
            break;
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const std::vector<int>& numbers(Part part) {
    static const std::map<Part, std::vector<int>> all = {{Part::Common, numbersOf(Part::Common)},
                                                        {Part::Layer, numbersOf(Part::Layer)},
                                                        {Part::Dsp, numbersOf(Part::Dsp)},
                                                        {Part::Organ, numbersOf(Part::Organ)}};
    return all.at(part);
}

Key keyOf(Part part, int channel, int layer, int number) {
    switch (part) {
        case Part::Common: return parameter_keys::commonKey(channel, number);
        case Part::Layer: return parameter_keys::layerKey(channel, layer, number);
        case Part::Dsp: return parameter_keys::dspKey(channel, layer, number);
        case Part::Organ: break;
    }
    return parameter_keys::organKey(channel, number);
}

bool layered(Part part) { return part == Part::Layer || part == Part::Dsp; }

std::string partName(Part part) {
    switch (part) {
        case Part::Common: return "common";
        case Part::Layer: return "layer value";
        case Part::Dsp: return "DSP block value";
        case Part::Organ: break;
    }
    return "organ value";
}

}  // namespace

struct ShownCopies {
    std::map<ShownCell, std::optional<int>> values;
    // The drawbars the editor wrote (an edit, or a controller the instrument sent) since the
    // channel's organ block and table were last shown, by channel and number.
    std::set<std::pair<int, int>> writtenDrawbars;
    std::vector<Subscription> heard;

    void forgetDrawbars(int channel) {
        std::erase_if(writtenDrawbars, [channel](const std::pair<int, int>& d) { return channel == kAny || d.first == channel; });
    }

    void read(Part part, int channel, int layer, int number) {
        values[{part, channel, layer, number}] = parameterStore().value(keyOf(part, channel, layer, number));
    }
    // Every value of a part that a change names: kAny for a channel, a layer or a number names all.
    void readNamed(Part part, int channel, int layer, int number) {
        for (int c = 0; c < kCheckedChannels; ++c) {
            if (channel != kAny && channel != c) continue;
            for (int l = 0; l < (layered(part) ? kShownLayers : 1); ++l) {
                if (layered(part) && layer != kAny && layer != l) continue;
                for (const int n : numbers(part)) {
                    if (number == kAny || number == n) read(part, c, l, n);
                }
            }
        }
    }
    void readChannel(int channel) {
        for (const Part part : {Part::Common, Part::Layer, Part::Dsp, Part::Organ}) readNamed(part, channel, kAny, kAny);
    }
};

std::shared_ptr<ShownCopies> makeShownCopies() { return std::make_shared<ShownCopies>(); }

void followFromNow(ShownCopies& shown) {
    shown.heard.clear();
    shown.values.clear();
    for (int channel = 0; channel < kCheckedChannels; ++channel) shown.readChannel(channel);

    ShownCopies* s = &shown;
    const auto follow = [&](Subject subject, std::function<void(const Change&)> read) {
        shown.heard.push_back(changeHub().subscribe({subject}, std::move(read)));
    };
    // The changes of a key, as the pages redraw them.
    follow(Subject::ProgramCommon, [s](const Change& c) {
        s->readNamed(Part::Common, c.channel, kAny, c.parameter);
    });
    follow(Subject::Layer, [s](const Change& c) { s->readNamed(Part::Layer, c.channel, c.layer, c.parameter); });
    follow(Subject::DspValue, [s](const Change& c) { s->readNamed(Part::Dsp, c.channel, c.layer, c.parameter); });
    follow(Subject::OrganParameter, [s](const Change& c) {
        s->readNamed(Part::Organ, c.channel, kAny, c.parameter);
        // A new Steps setting plays every drawbar in another form: the block keeps what it held.
        if (c.parameter == organ_parameters::kSteps || c.parameter == kAny) s->forgetDrawbars(c.channel);
        if (organ_parameters::isDrawbar(c.parameter)) s->writtenDrawbars.insert({c.channel, c.parameter});
    });
    // A program, a layer or an organ-mode layer shown again: the page reads all of its values.
    follow(Subject::ProgramShown, [s](const Change& c) {
        s->forgetDrawbars(c.channel);
        s->readNamed(Part::Common, c.channel, kAny, kAny);
    });
    follow(Subject::OrganLayerShown, [s](const Change& c) {
        s->forgetDrawbars(c.channel);
        s->readNamed(Part::Organ, c.channel, kAny, kAny);
        s->readNamed(Part::Layer, c.channel, 0, kAny);
        s->readNamed(Part::Dsp, c.channel, 0, kAny);
    });
    for (const Subject shownLayer : {Subject::LayerShown, Subject::LayerPageShown, Subject::DspDiagramShown}) {
        follow(shownLayer, [s](const Change& c) {
            const int channel = editState().CUR_CHANNEL;
            s->readNamed(Part::Layer, channel, c.layer, kAny);
            s->readNamed(Part::Dsp, channel, c.layer, kAny);
        });
    }
    follow(Subject::CurrentChannel, [s](const Change& c) { s->readChannel(c.channel); });
}

namespace {

using Disagreement = std::optional<std::string>;

std::string differ(std::optional<int> shown, std::optional<int> held) {
    const auto text = [](std::optional<int> v) { return v ? std::to_string(*v) : std::string("none"); };
    return text(shown) + " against " + text(held);
}

// The layers a channel's program in edit holds, of those a window shows: the organ-mode editor
// shows layer 0 alone.
int layersOf(int channel) {
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (program == nullptr) return 0;
    if (program->QH7on) return std::min(program->ProgramLayerNo, 1);
    return std::min({program->ProgramLayerNo, ZR5ProgClass::kLayerSlots, kShownLayers});
}

bool organMode(int channel) {
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    return program != nullptr && program->QH7on;
}

Disagreement shownValues(const ShownCopies& shown) {
    for (const auto& [cell, value] : shown.values) {
        const auto& [part, channel, layer, number] = cell;
        // The layer page and the organ-mode editor show the layers of the current channel only, and
        // read them all again when another channel becomes current.
        if (layered(part) && (channel != editState().CUR_CHANNEL || layer >= layersOf(channel))) continue;
        // Only the organ-mode editor shows the organ values, of the current channel's organ-mode
        // program.
        if (part == Part::Organ && (channel != editState().CUR_CHANNEL || !organMode(channel))) continue;
        const std::optional<int> held = parameterStore().value(keyOf(part, channel, layer, number));
        if (held != value)
            return "channel " + std::to_string(channel) + (layered(part) ? " layer " + std::to_string(layer) : "") + ", " +
                   partName(part) + " " + std::to_string(number) + ": a window shows " + differ(value, held) +
                   " in the store (changed without its announcement)";
    }
    return std::nullopt;
}

// An organ drawbar edit the store refuses (Steps gives it no value to play, or no entry plays it)
// is no edit.
bool refusedDrawbar(const Key& key) {
    return key.domain == parameter_keys::organKey(0, 0).domain && !New_ProgramModule::DrawbarPlayable(key.unit, key.parameter);
}

Disagreement editTaken(const ProgramBench& bench) {
    const std::optional<ProgramEdit> made = std::exchange(*bench.lastEdit, std::nullopt);
    if (!made || made->held == made->value || refusedDrawbar(made->key)) return std::nullopt;
    return "key " + std::to_string(made->key.domain) + " " + std::to_string(made->key.unit) + " " +
           std::to_string(made->key.layer) + " " + std::to_string(made->key.parameter) + " edited to " +
           std::to_string(made->value) + " holds " + differ(made->held, made->value);
}

// A drawbar has two forms beside its value (the organ domain's, which the organ-mode editor shows):
// the entry of the program's table that plays it, from which a program read again takes its
// drawbars, and its byte in the organ block, kept upside down in the form the Steps setting plays
// it. Once the editor wrote a drawbar (an edit, or a controller the instrument sent) both forms play
// its value. Until then each holds what the instrument sent, which the editor reads as it comes
// (the block's byte when the block comes alone, the entry when the table follows).
Disagreement drawbarForms(const ShownCopies& shown) {
    constexpr int kTop = organ_parameters::kContinuousDrawbarTop;
    for (int channel = 0; channel < kCheckedChannels; ++channel) {
        const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
        if (program == nullptr || !program->QH7on || program->DAT_K.size() <= organ_parameters::kLastDrawbar) continue;
        const auto& values = parameterState().PRG_QH7[static_cast<std::size_t>(channel)];
        const int steps = values[static_cast<std::size_t>(organ_parameters::kSteps)];
        if (steps != 0 && steps != 1) continue;
        const std::string at = "channel " + std::to_string(channel) + ", drawbar ";
        for (int drawbar = organ_parameters::kFirstDrawbar; drawbar <= organ_parameters::kLastDrawbar; ++drawbar) {
            if (!shown.writtenDrawbars.contains({channel, drawbar})) continue;
            const int value = values[static_cast<std::size_t>(drawbar)];
            const int played = steps == 1 ? New_ProgramModule::Drawbar_8_Value_Set(value) : value;
            const int slot = QH7_Module::VP_QH7_Map(drawbar);
            const int element = program_common_parameters::kFirstEntryControl + slot;
            if (slot != QH7_Module::kNoEntry && VP_Module::HasEntry(channel, element)) {
                const std::optional<int> entry = parameterStore().value(parameter_keys::entryKey(channel, element));
                if (entry != played)
                    return at + std::to_string(drawbar) + " is " + std::to_string(value) + " (played as " +
                           std::to_string(played) + ") but the entry that plays it holds " + differ(entry, played);
            }
            const int byte = program->DAT_K.u8(static_cast<std::size_t>(drawbar));
            if (byte != kTop - played)
                return at + std::to_string(drawbar) + " is " + std::to_string(value) + " but its organ block byte " +
                       std::to_string(byte) + " plays " + std::to_string(kTop - byte);
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Agreement> programViewAgreements(const ProgramBench& bench) {
    return {
        {"an edit in the key's range is the value the store holds", [bench] { return editTaken(bench); }},
        {"the windows show the store's values (each change announced)", [bench] { return shownValues(*bench.shown); }},
        {"a drawbar's entry and organ block byte play its value", [bench] { return drawbarForms(*bench.shown); }},
    };
}

}  // namespace model_check
