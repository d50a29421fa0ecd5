// The steps that write a value of a program in edit otherwise than by a control of a page: what the
// instrument plays on its panel, an effect chain id assigned to the program, a DSP block value set by
// the layer key that names it, the info window's Send of another program into the edit buffer, an
// algorithm file loaded into a layer, and a control source chosen for a modulation destination in
// the modulation window; and the bank menu's commands that write stored programs: a bank initialized,
// a bank saved to a file and loaded. Each reads its numbers modulo what it chooses from.

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "editing/banks/program_bank_menus.h"
#include "editing/layer/modulation_sources.h"
#include "editing/layer/object_file_loading.h"
#include "editing/program/commands/info_window_sends.h"
#include "editors/program/organ/organ_editor_model.h"
#include "files/banks/bank_files.h"
#include "files/data_folder/algorithm_files.h"
#include "model/algorithm/modulation_destinations.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model_check/program_world.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace model_check {

namespace {

using parameter_store::Key;
using parameter_store::parameterStore;

ZR5ProgClass* programOn(int channel) { return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get(); }

int layerOf(const ZR5ProgClass& program, int n) {
    return n % std::max(1, std::min(program.ProgramLayerNo, ZR5ProgClass::kLayerSlots));
}

std::string on(int channel) { return "channel " + std::to_string(channel); }

// The controllers the instrument's panel sends: the nine that move the drawbars of an organ-mode
// program (and the controller sliders), and others that only the sliders follow.
constexpr int kPanelControllers[] = {12, 13, 22, 23, 24, 25, 26, 27, 28, 1, 7, 11, 64, 74};

// A controller moved on the instrument, on the channel the editor has current (the one whose
// organ-mode program the drawbars play).
std::string controllerReceived(const ProgramBench& bench, const Action& a) {
    const int channel = editState().CUR_CHANNEL;
    const int controller = kPanelControllers[static_cast<std::size_t>(a.n[1]) % std::size(kPanelControllers)];
    const int value = a.n[2] % 128;
    const std::uint8_t status = static_cast<std::uint8_t>(0xB0 | (channel & 0x0F));
    bench.instrument().sendUnasked(sim::Bytes{status, static_cast<std::uint8_t>(controller), static_cast<std::uint8_t>(value)});
    bench.deliver();
    // A value the instrument moves is drawn once its burst has passed, which the user waits for.
    bench.letTimePass(QH7Edit::kTimCCPeriod);
    return on(channel) + " controller " + std::to_string(controller) + " = " + std::to_string(value) + " from the instrument";
}

// An effect chain id assigned to the program in edit (its insert, aux 1 or aux 2 chain), as the
// program's own operations assign one.
std::string chainAssigned(const ProgramBench& bench, const Action& a) {
    const int channel = a.n[0] % kCheckedChannels;
    ZR5ProgClass* program = programOn(channel);
    if (program == nullptr || program->DAT_C.empty()) return "no program";
    const int id = a.n[2] % 400;
    const char* what = "insert";
    switch (a.n[1] % 3) {
        case 0: program->Change_Insert(test_seam::key, id); break;
        case 1: program->Change_AUX1(test_seam::key, id); what = "aux 1"; break;
        default: program->Change_AUX2(test_seam::key, id); what = "aux 2"; break;
    }
    bench.deliver();
    return on(channel) + " " + what + " chain " + std::to_string(id);
}

// A DSP block value set through the store by the layer key that names it (the key a layer page's
// control of the block gives), within the range of the slot that holds it.
std::string blockValueByLayerKey(const ProgramBench& bench, const Action& a) {
    const int channel = a.n[0] % kCheckedChannels;
    const ZR5ProgClass* program = programOn(channel);
    if (program == nullptr || program->ProgramLayerNo <= 0) return "no layer";
    const int layer = layerOf(*program, a.n[3]);
    const int element = layer_parameters::dspElement(a.n[1] % layer_parameters::kDspBlockCount,
                                                     a.n[1] / 4 % layer_parameters::kDspValueSlots);
    const Key key = parameter_keys::layerKey(channel, layer, element);
    if (!parameterStore().range(key)) return "no layer key of block value " + std::to_string(element);
    // The value is one of the block's slot: of the range the DSP domain, which holds it, gives.
    const std::optional<parameter_facts::Range> range = parameterStore().range(parameter_keys::dspKey(channel, layer, element));
    if (!range || range->max < range->min) return "no range";
    const int value = range->min + a.n[2] % (std::min(range->max, 255) - range->min + 1);
    if (parameterStore().set(key, value) != parameter_store::Stored::Taken) return "block value " + std::to_string(element) + " refused";
    *bench.lastEdit = ProgramEdit{key, value, parameterStore().value(key)};
    bench.deliver();
    return on(channel) + " layer " + std::to_string(layer) + " block value " + std::to_string(element) + " = " +
           std::to_string(value) + " by its layer key";
}

// The info window's Send of another program (a stored one it shows) into the channel's edit buffer:
// its name and common block, which keep the layer count and the organ marker of the program in edit,
// whose layers the send leaves as they are.
std::string infoWindowSend(const ProgramBench& bench, const Action& a) {
    const int channel = a.n[0] % kCheckedChannels;
    const ZR5ProgClass* held = programOn(channel);
    if (held == nullptr || held->DAT_C.size() < 133) return "no program";
    const sim::ProgramMemory other(sim::sampleProgram(a.n[1] % 64, 2));
    sim::Bytes common = other.common();
    common.setU8(35, held->DAT_C.u8(35));
    common.setU8(common.size() - 1, held->DAT_C.u8(held->DAT_C.size() - 1));
    ZR5ProgClass shown;
    shown.CopyFrom_Common(test_seam::key, other.name(), common);
    const platform::Outcome sent = InfoWindowSends::SendToEditBuffer(channel, shown);
    bench.deliver();
    return on(channel) + " takes \"" + other.name() + "\" from the info window" + (sent ? "" : " (" + sent.text() + ")");
}

// An algorithm file of a section and modulation sources chosen by the numbers, loaded into a layer.
std::string algorithmFile(const ProgramBench& bench, const Action& a) {
    const int channel = a.n[0] % kCheckedChannels;
    const ZR5ProgClass* program = programOn(channel);
    if (program == nullptr || program->ProgramLayerNo <= 0) return "no layer";
    const int layer = layerOf(*program, a.n[3]);
    platform::ByteBuffer section(ZR5_File_Module::kAlgSectionLength);
    for (std::size_t i = 0; i + 1 < section.size(); ++i) section.setU8(i, static_cast<std::uint8_t>((a.n[1] + 7 * i) & 0x7F));
    section.setU8(section.size() - 1, 0xF7);
    std::array<ZR5_File_Module::ModSources, 4> sources{};
    for (std::size_t box = 0; box < sources.size(); ++box) {
        for (std::size_t slot = 0; slot < sources[box].size(); ++slot)
            sources[box][slot] = static_cast<int>((static_cast<std::size_t>(a.n[2]) + 31 * box + 13 * slot) % 256);
    }
    const std::string file = (bench.folder / "algorithm.5ag").string();
    std::ofstream(file, std::ios::binary)
        << ZR5_File_Module::S_Format_zR5_AlgFun(section, sources[0], sources[1], sources[2], sources[3]);
    const ZR5_File_Module::FileResult loaded = ZR5_File_Module::LoadTo_Single_Alg_Edit(channel, layer, false, file);
    bench.deliver();
    return on(channel) + " layer " + std::to_string(layer) + " loads an algorithm file" +
           (loaded.done ? "" : " (" + loaded.outcome.text() + ")");
}

// A control source chosen for a modulation destination of a layer of the current channel in the
// modulation window: the destination chosen in its left list, the layer's row of its layer list,
// whose menu opens and the step answers. The agreement "the modulation window shows the source each
// layer holds" reads what the window painted then.
std::string modulationSourceChosen(const ProgramBench& bench, const Action& a) {
    const int channel = editState().CUR_CHANNEL;
    const ZR5ProgClass* program = programOn(channel);
    if (program == nullptr || program->ProgramLayerNo <= 0) return "no layer";
    const int layer = layerOf(*program, a.n[0]);
    const auto chosen = static_cast<std::size_t>(a.n[1]) % ModToVP_module::kModDestinations.size();
    const int destination = ModToVP_module::kModDestinations[chosen].number;
    const int answer = a.n[2] % 256;
    bench.dialogs().menuAnswers.push_back(answer);
    chooseInModulationWindow(*bench.modulation, destination, layer);
    bench.dialogs().menuAnswers.clear();
    bench.deliver();
    return on(channel) + " layer " + std::to_string(layer) + " destination " + std::to_string(destination) +
           " source menu answered " + std::to_string(answer);
}

// A program bank's menu "Initialize Bank", its question answered yes: the bank's stored programs
// are emptied in the editor.
std::string bankInitialized(const ProgramBench& bench, const Action& a) {
    const int bank = kFirstCheckedBank + a.n[0] % 2;
    Menu_Module::InitializeProgramBank(bank);
    bench.deliver();
    return "program bank " + std::to_string(bank) + " initialized";
}

// A program bank saved to a bank file from its menu and the file loaded into the same bank or the
// next, nothing sent.
std::string bankFile(const ProgramBench& bench, const Action& a) {
    const int from = kFirstCheckedBank + a.n[0] % 2;
    const int to = kFirstCheckedBank + a.n[1] % 2;
    const std::string file = (bench.folder / "programs.bank").string();
    const ZR5_File_Module::FileResult saved = ZR5_File_Module::Save_Bank_Program(from, false, file);
    const ZR5_File_Module::FileResult loaded = ZR5_File_Module::LoadTo_Bank_Program(to, false, file, false);
    bench.deliver();
    return "program bank " + std::to_string(from) + " saved to a file and loaded into bank " + std::to_string(to) +
           (saved.done && loaded.done ? "" : " (" + saved.outcome.text() + loaded.outcome.text() + ")");
}

}  // namespace

std::vector<StepKind> programWriteSteps(const ProgramBench& bench) {
    return {
        {"controller received", 3, [bench](const Action& a) { return controllerReceived(bench, a); }},
        {"chain assigned", 1, [bench](const Action& a) { return chainAssigned(bench, a); }},
        {"block value by layer key", 2, [bench](const Action& a) { return blockValueByLayerKey(bench, a); }},
        {"info window send", 1, [bench](const Action& a) { return infoWindowSend(bench, a); }},
        {"algorithm file", 1, [bench](const Action& a) { return algorithmFile(bench, a); }},
        {"modulation source chosen", 2, [bench](const Action& a) { return modulationSourceChosen(bench, a); }},
        {"bank initialized", 1, [bench](const Action& a) { return bankInitialized(bench, a); }},
        {"bank file", 1, [bench](const Action& a) { return bankFile(bench, a); }},
    };
}

}  // namespace model_check
