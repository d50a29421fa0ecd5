// The steps on the programs in edit: each reads its numbers modulo what it chooses from when it
// runs, so that every part of a sequence runs.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bars/main_bar_actions.h"
#include "editing/layer/layer_edit_menu.h"
#include "editing/layer/object_file_loading.h"
#include "files/data_folder/algorithm_files.h"
#include "files/data_folder/data_folder.h"
#include "files/data_folder/single_object_files.h"
#include "files/records/record_readers.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/algorithm/modulation_destinations.h"
#include "model/objects/store/object_store.h"
#include "platform/data/folders.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "params/control/program_page_controls.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/parameters/program_common_description.h"
#include "model_check/program_world.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace model_check {

namespace {

using parameter_store::Key;
using parameter_store::parameterStore;

int channelOf(const Action& a) { return a.n[0] % kCheckedChannels; }

// The user programs a step stores into: bank 8 and the ones after it.
constexpr int kFirstUserProgram = 1025;
constexpr int kUserPrograms = 64;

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

std::string editTo(StSVirPRGCont& control, const Key& key, int value, const ProgramBench& bench) {
    control.PutValue(key.unit, key.layer, value);
    *bench.lastEdit = ProgramEdit{key, value, parameterStore().value(key)};
    bench.deliver();
    return "channel " + std::to_string(key.unit) + " layer " + std::to_string(key.layer) + " parameter " +
           std::to_string(key.parameter) + " = " + std::to_string(value);
}

std::string edit(StSVirPRGCont* control, const Key& key, int n, int most, const ProgramBench& bench) {
    if (control == nullptr) return "no control";
    const std::optional<int> value = valueIn(key, n, most);
    if (!value) return "no range";
    return editTo(*control, key, *value, bench);
}

std::string commonEditOf(const ProgramBench& bench, int channel, int parameter, int n) {
    StSVirPRGCont& control = parameterState().STSCOM[static_cast<std::size_t>(parameter)];
    const bool word = program_common_parameters::at(parameter).block.encoding == program_common_parameters::Encoding::Word16;
    return edit(&control, parameter_keys::commonKey(channel, parameter), n, word ? kNoTop : kByteTop, bench);
}

std::string commonEdit(const ProgramBench& bench, const Action& a) {
    const int parameter = commonNumbers()[static_cast<std::size_t>(a.n[1]) % commonNumbers().size()];
    return commonEditOf(bench, channelOf(a), parameter, a.n[2]);
}

// A common value edited on the program common page the user keeps open: a control its parameter
// panel shows, for the current channel.
std::string commonPageEdit(const ProgramBench& bench, const Action& a) {
    const std::vector<int> shown = commonPageNumbers(*bench.commonPage);
    if (shown.empty()) return "no common page";
    const int parameter = shown[static_cast<std::size_t>(a.n[0]) % shown.size()];
    return commonEditOf(bench, editState().CUR_CHANNEL, parameter, a.n[1]);
}

std::string layerEdit(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    const ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr || program->ProgramLayerNo <= 0) return "no layer";
    const int layer = a.n[3] % std::min(program->ProgramLayerNo, ZR5ProgClass::kLayerSlots);
    const int parameter = layerNumbers()[static_cast<std::size_t>(a.n[1]) % layerNumbers().size()];
    StSVirPRGCont* control = parameterState().STSLAY[static_cast<std::size_t>(parameter)].get();
    const bool word = layer_parameters::at(parameter).block.lowByte >= 0;
    return edit(control, parameter_keys::layerKey(channel, layer, parameter), a.n[2], word ? kNoTop : kByteTop, bench);
}

std::string organEdit(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    const ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr || !program->QH7on) return "not an organ-mode program";
    const int parameter = organNumbers()[static_cast<std::size_t>(a.n[1]) % organNumbers().size()];
    StSVirPRGCont* control = parameterState().STSQH7[static_cast<std::size_t>(parameter)].get();
    return edit(control, parameter_keys::organKey(channel, parameter), a.n[2], kNoTop, bench);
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
// instrument, or a program chosen on it), which the editor reads whole. Every other one is an
// organ-mode program, so that the organ-mode editor is current in a good part of each run.
std::string programChange(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    const int seed = a.n[1] % 64;
    const int layers = 1 + a.n[2] % 4;
    const bool organ = a.n[3] % 2 == 0;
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

// A control of one of the program's tables, any of its slots that shows a value of the store
// (the DSP block values and the parameter-table entries among them), edited within its store range.
std::string anyControlEdit(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    const ZR5ProgClass* program = editProgram(channel);
    const int layers = program != nullptr ? std::min(program->ProgramLayerNo, ZR5ProgClass::kLayerSlots) : 0;
    const int layer = layers > 0 ? a.n[3] % layers : 0;
    StSVirPRGCont* control = nullptr;
    switch (a.n[3] / 10 % 3) {
        case 0: control = parameterState().STSLAY[static_cast<std::size_t>(a.n[1]) % New_ProgramModule::kLayerControlSlots].get(); break;
        case 1: control = &parameterState().STSCOM[static_cast<std::size_t>(a.n[1]) % New_ProgramModule::kProgramCommonControls]; break;
        default: control = parameterState().STSQH7[static_cast<std::size_t>(a.n[1]) % New_ProgramModule::kOrganControlSlots].get(); break;
    }
    if (control == nullptr) return "no control";
    const std::optional<Key> key = control->shownKey(channel, layer);
    if (!key) return "a control of no key";
    // A value the control offers too: a DSP block slot whose function gives it no range is a source
    // row, whose control offers the sources of its row (0..998) and not the slot's signed range.
    const std::optional<parameter_facts::Range> range = parameterStore().range(*key);
    if (!range) return "no range";
    const int low = std::max(range->min, control->Min);
    const int high = std::min({range->max, control->Max, kByteTop});
    if (high < low) return "no value the control offers";
    return editTo(*control, *key, low + a.n[2] % (high - low + 1), bench) + " (domain " + std::to_string(key->domain) + ")";
}

// A wheel step on the layer page's control of a modulation destination (a layer destination or a
// DSP block source), up or down, on a layer of the current channel, whose program the page shows.
std::string destinationWheelStep(const ProgramBench& bench, const Action& a) {
    const int channel = editState().CUR_CHANNEL;
    const ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr || program->ProgramLayerNo <= 0) return "no layer";
    const int layer = a.n[3] % std::min(program->ProgramLayerNo, ZR5ProgClass::kLayerSlots);
    const ModToVP_module::ModDestination& destination =
        ModToVP_module::kModDestinations[static_cast<std::size_t>(a.n[1]) % ModToVP_module::kModDestinations.size()];
    StSVirPRGCont* control = New_ProgramModule::layerControl(destination.number);
    if (control == nullptr) return "no control";
    const std::optional<Key> key = control->shownKey(channel, layer);
    if (!key) return "a control of no key";
    control->TakeStoredValue(channel, layer);  // the page shows the layer
    const int from = control->mValue;
    const bool up = a.n[2] % 2 == 0;
    (void)control->EH_MouseWheel(channel, layer, 0, 0, up ? 1 : -1);
    *bench.lastEdit = ProgramEdit{*key, control->mValue, parameterStore().value(*key)};
    bench.deliver();
    return "channel " + std::to_string(channel) + " layer " + std::to_string(layer) + " " + destination.name + " (" +
           std::to_string(destination.number) + ") stepped " + (up ? "up" : "down") + " on the layer page from " +
           std::to_string(from) + " to " + std::to_string(control->mValue);
}

struct Place {
    int channel, layer;
};
std::optional<Place> layerOf(int n, int which) {
    const int channel = n % kCheckedChannels;
    const ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr || program->ProgramLayerNo <= 0) return std::nullopt;
    return Place{channel, which % std::min(program->ProgramLayerNo, ZR5ProgClass::kLayerSlots)};
}
std::string said(const Place& p) { return "channel " + std::to_string(p.channel) + " layer " + std::to_string(p.layer); }

// The layer menu's Copy on one layer and its Paste on another (of the same or another channel).
std::string layerCopyPaste(const ProgramBench& bench, const Action& a) {
    const std::optional<Place> from = layerOf(a.n[0], a.n[1]);
    const std::optional<Place> to = layerOf(a.n[2], a.n[3]);
    if (!from || !to) return "no layer";
    const platform::Outcome copied = Layer_Menu_Module::HandlerPopUpEdit(from->channel, from->layer, Layer_Menu_Module::kCopy);
    const platform::Outcome pasted = Layer_Menu_Module::HandlerPopUpEdit(to->channel, to->layer, Layer_Menu_Module::kPaste);
    bench.deliver();
    return said(*from) + " copied, pasted on " + said(*to) + (copied && pasted ? "" : " (" + copied.text() + pasted.text() + ")");
}

// A layer saved as a layer file and loaded into another layer.
std::string layerFile(const ProgramBench& bench, const Action& a) {
    const std::optional<Place> from = layerOf(a.n[0], a.n[1]);
    const std::optional<Place> to = layerOf(a.n[2], a.n[3]);
    if (!from || !to) return "no layer";
    const std::string file = (bench.folder / "layer.5la").string();
    const ZR5_File_Module::FileResult saved = ZR5_File_Module::Save_Single_Layer(*editProgram(from->channel), from->layer, false, file);
    if (!saved.done) return said(*from) + " not saved: " + saved.outcome.text();
    const ZR5_File_Module::FileResult loaded = ZR5_File_Module::LoadTo_Single_Layer_Edit(to->channel, to->layer, false, file);
    bench.deliver();
    return said(*from) + " saved, loaded into " + said(*to) + (loaded.done ? "" : " (" + loaded.outcome.text() + ")");
}

// The program in edit saved as a program file and read back as a stored program: its common
// values (by the stored program's own reading), its layers and its organ block are the store's.
std::string programFile(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr || program->DAT_C.empty()) return "no program";
    const std::filesystem::path file = bench.folder / "program.5pr";
    const ZR5_File_Module::FileResult saved = ZR5_File_Module::Save_Single_Program(*program, channel, 0, false, file.string());
    if (!saved.done) return "not saved: " + saved.outcome.text();
    const std::optional<std::string> text = platform::readWholeFile(file);
    ZR5Class image;
    const Load_Obj_from_File_Module::WalkReport report =
        Load_Obj_from_File_Module::loadRecords(ObjectKinds::Kind::Program, image, text.value_or(""), 0, 0);
    *bench.savedDisagreement = savedProgramDiffers(channel, *program, image.Program[0], report.complete());
    return "channel " + std::to_string(channel) + " saved as a program file and read back";
}

// The program in edit taken into a user program of the store (as the library's "Add" and the
// loaders take it), the data folder saved as the quit saves it and loaded again as the start-up
// loads it: the stored program read back is the program in edit.
std::string dataFolder(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    ZR5ProgClass* program = editProgram(channel);
    ZR5Class* store = editState().ZR5OBJ;
    if (program == nullptr || program->DAT_C.empty() || store == nullptr) return "no program or no store";
    const int id = kFirstUserProgram + a.n[1] % kUserPrograms;
    if (platform::Outcome converted = store->Program.write(test_seam::key, id).Convert(*program); !converted) return "not taken: " + converted.text();
    const platform::Outcome saved = ZR5_File_Module::PreSave_App();
    const platform::Outcome loaded = ZR5_File_Module::Load_ALL_ZR5("");
    bench.deliver();
    // Read through the const store: a writable reach would note the cell for the store's next
    // announcement, which would then announce whatever a later step did to it beside the store.
    const ObjProgramClass& back = std::as_const(*editState().ZR5OBJ).Program[id];
    *bench.savedDisagreement = savedProgramDiffers(channel, *program, back, saved.ok() && loaded.ok() && back.OK());
    return "channel " + std::to_string(channel) + " stored as program " + std::to_string(id) +
           ", the data folder saved and loaded" + (saved && loaded ? "" : " (" + saved.text() + loaded.text() + ")");
}

// A page button of the organ-mode editor pressed, while an organ-mode program is current and the
// editor is open: the agreement then reads the page it shows.
std::string organPageShown(const ProgramBench& bench, const Action& a) {
    const std::optional<std::string> page = pressOrganPageButton(*bench.layerWindows, a.n[0]);
    if (!page) return "no organ-mode editor";
    bench.deliver();  // the page asks for what it shows
    return "the organ-mode editor's " + *page + " button pressed";
}

// Another of the checked channels made current by its button on the main window's channel bar:
// the windows kept open then show that channel's program.
std::string channelMadeCurrent(const ProgramBench& bench, const Action& a) {
    const int channel = channelOf(a);
    app::ChannelBarActions::ChanButClick(channel);
    bench.deliver();  // the channel's program common asked for arrives
    return "channel " + std::to_string(channel) + " made current on the channel bar";
}

}  // namespace

std::vector<StepKind> programSteps(const ProgramBench& bench) {
    std::vector<StepKind> kinds = {
        {"common edit", 6, [bench](const Action& a) { return commonEdit(bench, a); }},
        {"common page edit", 3, [bench](const Action& a) { return commonPageEdit(bench, a); }},
        {"layer edit", 6, [bench](const Action& a) { return layerEdit(bench, a); }},
        {"organ edit", 4, [bench](const Action& a) { return organEdit(bench, a); }},
        {"program change", 2, [bench](const Action& a) { return programChange(bench, a); }},
        {"section received", 3, [bench](const Action& a) { return sectionReceived(bench, a); }},
        {"any control edit", 6, [bench](const Action& a) { return anyControlEdit(bench, a); }},
        {"modulation destination on the layer page", 3, [bench](const Action& a) { return destinationWheelStep(bench, a); }},
        {"layer copy and paste", 2, [bench](const Action& a) { return layerCopyPaste(bench, a); }},
        {"layer file", 1, [bench](const Action& a) { return layerFile(bench, a); }},
        {"program file", 1, [bench](const Action& a) { return programFile(bench, a); }},
        {"data folder", 1, [bench](const Action& a) { return dataFolder(bench, a); }},
        // Drawn often enough that an edit meets each page shown: the Pitch and Amp page shows few
        // of a layer's values.
        {"organ page shown", 3, [bench](const Action& a) { return organPageShown(bench, a); }},
        {"channel made current", 2, [bench](const Action& a) { return channelMadeCurrent(bench, a); }},
    };
    for (StepKind& kind : programWriteSteps(bench)) kinds.push_back(std::move(kind));
    // After each step the user has the window that fits the current channel's program open, and
    // edits only once it shows what it asked the instrument for: an edit made before the answer
    // came would be overtaken by it, which no user's hand is quick enough to do.
    for (StepKind& kind : kinds) {
        kind.run = [run = std::move(kind.run), bench](const Action& a) {
            std::string done = run(a);
            if (keepLayerWindowsOpen(*bench.layerWindows)) bench.deliver();
            return done;
        };
    }
    return kinds;
}

}  // namespace model_check
