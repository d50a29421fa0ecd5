// What the windows would show of the programs in edit's common values, and the agreements that
// read it: every common value a window follows is the store's once its change was announced, an
// edit is the value the store holds, and a drawbar's value and its byte in the organ block are one.
//
// A window redraws a common value when the hub announces a change that names it: its key (channel,
// parameter), or a whole program or channel shown again. ShownCopies keeps what such windows would
// show: each common value of every checked channel read from the store at the start and read again
// only on an announcement that names it. A value written beside the store's announcement stays
// stale in it and shows. The windows kept open are read on their screens instead: the common page
// (program_page_views.cpp), the mixer's strips and the controller sliders
// (program_mixer_views.cpp, program_slider_views.cpp), the layer page, the organ-mode editor and its percussion window, which
// show the current channel's layer, DSP block, organ and program-wide values
// (program_layer_views.cpp). The copy stays for the common values of the channels those windows do
// not show.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <optional>
#include <string>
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

namespace {

// The common values a window shows: those with a range and a place in the common block.
const std::vector<int>& shownCommonNumbers() {
    static const std::vector<int> all = [] {
        std::vector<int> out;
        for (const auto& p : program_common_parameters::kProgramCommonParameters)
            if (p.hasRange() && p.block.exists()) out.push_back(p.number);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return all;
}

}  // namespace

struct ShownCopies {
    std::map<std::pair<int, int>, std::optional<int>> values;  // common values by channel and number
    // The drawbars the editor wrote (an edit, or a controller the instrument sent) since the
    // channel's organ block and table were last shown, by channel and number.
    std::set<std::pair<int, int>> writtenDrawbars;
    std::vector<Subscription> heard;

    void forgetDrawbars(int channel) {
        std::erase_if(writtenDrawbars, [channel](const std::pair<int, int>& d) { return channel == kAny || d.first == channel; });
    }

    // Every common value a change names: kAny for a channel or a number names all.
    void readNamed(int channel, int number) {
        for (int c = 0; c < kCheckedChannels; ++c) {
            if (channel != kAny && channel != c) continue;
            for (const int n : shownCommonNumbers()) {
                if (number == kAny || number == n) values[{c, n}] = parameterStore().value(parameter_keys::commonKey(c, n));
            }
        }
    }
};

std::shared_ptr<ShownCopies> makeShownCopies() { return std::make_shared<ShownCopies>(); }

void followFromNow(ShownCopies& shown) {
    shown.heard.clear();
    shown.values.clear();
    shown.writtenDrawbars.clear();
    shown.readNamed(kAny, kAny);

    ShownCopies* s = &shown;
    const auto follow = [&](Subject subject, std::function<void(const Change&)> read) {
        shown.heard.push_back(changeHub().subscribe({subject}, std::move(read)));
    };
    // The changes of a key, as the pages redraw them; a program shown again, or another channel
    // made current, is read whole.
    follow(Subject::ProgramCommon, [s](const Change& c) { s->readNamed(c.channel, c.parameter); });
    follow(Subject::ProgramShown, [s](const Change& c) {
        s->forgetDrawbars(c.channel);
        s->readNamed(c.channel, kAny);
    });
    follow(Subject::CurrentChannel, [s](const Change& c) { s->readNamed(c.channel, kAny); });
    follow(Subject::OrganParameter, [s](const Change& c) {
        // A new Steps setting plays every drawbar in another form: the block keeps what it held.
        if (c.parameter == organ_parameters::kSteps || c.parameter == kAny) s->forgetDrawbars(c.channel);
        if (organ_parameters::isDrawbar(c.parameter)) s->writtenDrawbars.insert({c.channel, c.parameter});
    });
    follow(Subject::OrganLayerShown, [s](const Change& c) { s->forgetDrawbars(c.channel); });
}

namespace {

using Disagreement = std::optional<std::string>;

std::string differ(std::optional<int> shown, std::optional<int> held) {
    const auto text = [](std::optional<int> v) { return v ? std::to_string(*v) : std::string("none"); };
    return text(shown) + " against " + text(held);
}

Disagreement shownValues(const ShownCopies& shown) {
    for (const auto& [cell, value] : shown.values) {
        const auto& [channel, number] = cell;
        const std::optional<int> held = parameterStore().value(parameter_keys::commonKey(channel, number));
        if (held != value)
            return "channel " + std::to_string(channel) + ", common " + std::to_string(number) + ": a window shows " +
                   differ(value, held) + " in the store (changed without its announcement)";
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
        {"the windows show the store's common values (each change announced)", [bench] { return shownValues(*bench.shown); }},
        {"a drawbar's entry and organ block byte play its value", [bench] { return drawbarForms(*bench.shown); }},
    };
}

}  // namespace model_check
