// The agreements of the programs in edit: every copy of a value the editor keeps shows what the
// store holds, and every block derived from the values reads back as the values.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "editing/layer/modulation_sources.h"
#include "model/algorithm/modulation_destinations.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_common_block.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/lfo_rate_coding.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/parameters/program_common_description.h"
#include "model/parameters/program_sections.h"
#include "model_check/program_world.h"
#include "params/labels/bank_number_text.h"
#include "params/parameter_state.h"
#include "params/tables/pages/received_program_sections.h"
#include "support/write_seam.h"

namespace model_check {

namespace {

namespace pc = program_common_parameters;
using parameter_store::parameterStore;
using Disagreement = std::optional<std::string>;

std::string at(int channel, const std::string& what) { return "channel " + std::to_string(channel) + ", " + what; }
std::string differ(int shown, int other) { return std::to_string(shown) + " against " + std::to_string(other); }

const ZR5ProgClass* heldProgram(int channel) {
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (program == nullptr || program->DAT_C.size() < ProgramSections::kCommonBlockLength) return nullptr;
    return program;
}

template <typename Check>
Disagreement overPrograms(Check check) {
    for (int channel = 0; channel < kCheckedChannels; ++channel) {
        if (const ZR5ProgClass* program = heldProgram(channel)) {
            if (Disagreement wrong = check(channel, *program)) return wrong;
        }
    }
    return std::nullopt;
}

// A common value with a place in the block and a control: not one of the program's named members
// (the categories, versions and layer count), which the page shows from the fields.
bool checkedCommon(const pc::ProgramCommonParameter& p) {
    return p.block.exists() && p.hasRange() &&
           (p.block.encoding != pc::Encoding::Member && p.block.encoding != pc::Encoding::LayerCount &&
            p.block.encoding != pc::Encoding::Version);
}

// The store's value of each common key is the program's value as the editor shows it.
Disagreement commonValues(int channel, const ZR5ProgClass& program) {
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) {
        if (!checkedCommon(p)) continue;
        const std::optional<int> stored = parameterStore().value(parameter_keys::commonKey(channel, p.number));
        const int held = pc::shownValue(p.number, program.CMN_E[static_cast<std::size_t>(p.number)]);
        if (stored != held)
            return at(channel, "common " + std::to_string(p.number) + ": the store " + differ(stored.value_or(-9999), held) +
                                   " in the program");
    }
    const std::pair<int, int> ids[] = {{program.ID_Insert, pc::kInsertFx}, {program.ID_Aux1, pc::kAux1Fx}, {program.ID_Aux2, pc::kAux2Fx}};
    for (const auto& [field, number] : ids) {
        if (field != program.CMN_E[static_cast<std::size_t>(number)])
            return at(channel, "effect id " + std::to_string(number) + ": the field " +
                                   differ(field, program.CMN_E[static_cast<std::size_t>(number)]) + " in the values");
    }
    return std::nullopt;
}

void collectInto(ZR5ProgClass& scratch, const ZR5ProgClass& program);

// The common block the values are collected into reads back as the values.
Disagreement commonBlock(int channel, const ZR5ProgClass& program) {
    ZR5ProgClass scratch;
    collectInto(scratch, program);
    scratch.SetCommonEXP();
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) {
        if (!checkedCommon(p)) continue;
        const auto n = static_cast<std::size_t>(p.number);
        const int before = pc::shownValue(p.number, program.CMN_E[n]);
        const int after = pc::shownValue(p.number, scratch.CMN_E[n]);
        if (before != after)
            return at(channel, "common " + std::to_string(p.number) + " reads back from its block as " + differ(after, before));
    }
    return std::nullopt;
}

// XPose and Pitch Coarse are held in the block relative to Timbre Shift (byte = XPose - shift,
// byte = Coarse + shift, each a signed byte), while their bounds are -128 - shift .. 127 - shift
// (Coarse -128..127 in organ mode) and a new Timbre Shift leaves both as they are: a value the
// byte cannot hold is saved clamped. The check takes them where the byte holds them.
bool heldRelative(const LayerIntClass& layer, int number) {
    const int shift = layer.DAT_L[layer_parameters::kTimbreShift];
    const int value = layer.DAT_L[static_cast<std::size_t>(number)];
    if (number == layer_parameters::kXPose) return value - shift >= -128 && value - shift <= 127;
    if (number == layer_parameters::kPitchCoarse) return value + shift >= -128 && value + shift <= 127;
    return true;
}

// The layers' blocks derived from their values read back as the values.
Disagreement layerBlocks(int channel, const ZR5ProgClass& program) {
    const int layers = std::min(program.ProgramLayerNo, ZR5ProgClass::kLayerSlots);
    for (int k = 0; k < layers; ++k) {
        const LayerIntClass* layer = program.LAY_X[static_cast<std::size_t>(k)].get();
        if (layer == nullptr || layer->MLbL.empty()) continue;
        LayerIntClass scratch;
        scratch.SETLayer(test_seam::key, k, program.LayerBlock(k));
        for (const layer_parameters::LayerParameter& p : layer_parameters::kLayerParameters) {
            if (!p.block.exists() || !p.hasRange() || p.number >= LayerIntClass::kParameterCount || !heldRelative(*layer, p.number))
                continue;
            const auto n = static_cast<std::size_t>(p.number);
            if (scratch.DAT_L[n] != layer->DAT_L[n])
                return at(channel, "layer " + std::to_string(k) + " parameter " + std::to_string(p.number) +
                                       " reads back from its block as " + differ(scratch.DAT_L[n], layer->DAT_L[n]));
        }
    }
    return std::nullopt;
}

// Each layer's summary (its categories, effect mode, insert chain and algorithm) is what the
// layer's block derived from its values holds. A layer edit of an organ-mode program refreshes no
// summary, as its route gives; of its fields only the categories are shown (on the layer tiles),
// and no organ-mode control edits them, so only they are checked there.
Disagreement layerSummaries(int channel, const ZR5ProgClass& program) {
    const auto byteOf = [](const platform::ByteBuffer& b, int at) { return static_cast<std::size_t>(at) < b.size() ? b.u8(static_cast<std::size_t>(at)) : 0; };
    const auto pairOf = [&](const platform::ByteBuffer& b, int high, int low) { return 256 * byteOf(b, high) + byteOf(b, low); };
    const int layers = std::min(program.ProgramLayerNo, ZR5ProgClass::kLayerSlots);
    for (int k = 0; k < layers; ++k) {
        const LayerIntClass* layer = program.LAY_X[static_cast<std::size_t>(k)].get();
        if (layer == nullptr || layer->MLbL.empty()) continue;
        const platform::ByteBuffer b = program.LayerBlock(k);
        const auto n = static_cast<std::size_t>(k);
        struct Field {
            const char* what;
            int summary, block;
            bool shown;  // on the layer tiles
        };
        const Field fields[] = {
            {"main category", program.LayerCatM[n], byteOf(b, LayerIntClass::kCategoryMainByte), true},
            {"sub-category", program.LayerCatS[n], byteOf(b, LayerIntClass::kCategorySubByte), true},
            {"effect mode", program.LayFXMode[n], byteOf(b, LayerIntClass::kFxModeByte), false},
            {"insert chain", program.ID_LayInsert[n], pairOf(b, LayerIntClass::kInsertByte, LayerIntClass::kInsertByte + 1), false},
            {"algorithm", program.ID_Alg[n], pairOf(b, LayerIntClass::kAlgHighByte, LayerIntClass::kAlgLowByte), false},
        };
        for (const Field& f : fields) {
            if (program.QH7on && !f.shown) continue;
            if (f.summary != f.block)
                return at(channel, "layer " + std::to_string(k) + " summary's " + f.what + " " + differ(f.summary, f.block) + " in its block");
        }
    }
    return std::nullopt;
}

// The organ values read from the program's organ block and its table's entries, as the organ
// editor shows an organ-mode program, are the store's. (The reading writes the channel's organ
// values, which are put back after it.) A parameter that an entry plays has two sources, the
// block's byte and the entry, which the editor reads as they come (a drawbar edit goes to the
// entry alone, as to the instrument): only the parameters no entry plays are checked.
Disagreement organValues(int channel, const ZR5ProgClass& program) {
    if (!program.QH7on || program.DAT_K.size() < ProgramSections::kOrganBlockLength) return std::nullopt;
    auto& values = parameterState().PRG_QH7[static_cast<std::size_t>(channel)];
    const auto kept = values;
    const int keptBound = parameterState().PRG_QH7_MAX_8[static_cast<std::size_t>(channel)];
    (void)New_ProgramModule::APL_QH7Layer_VP(channel, program.DAT_K);
    const auto read = values;
    for (std::size_t n = 0; n < kept.size(); ++n) New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, channel, static_cast<int>(n), kept[n]);
    parameterState().PRG_QH7_MAX_8[static_cast<std::size_t>(channel)] = keptBound;
    for (const organ_parameters::OrganParameter& p : organ_parameters::kOrganParameters) {
        if (!p.hasRange() || p.encoding == organ_parameters::Encoding::None || p.entry.exists()) continue;
        const auto n = static_cast<std::size_t>(p.number);
        if (read[n] != kept[n])
            return at(channel, "organ " + std::to_string(p.number) + ": the block and entries read " + differ(read[n], kept[n]) +
                                   " in the store");
    }
    return std::nullopt;
}

// The bytes the simulated instrument keeps of the parameter changes it is sent: the common block's
// pitch-bend range up (37), portamento rate (38), the monophonic and portamento bits of 36, the
// output gain (55; its sign byte, 54, is never read) and the program-global LFO's minimum rate (72),
// and each layer's level (208).
struct KeptBits {
    std::size_t byte;
    int mask;
    int (*value)(int byte) = nullptr;  // how the byte reads, where a byte beyond the range reads as its end
};
constexpr KeptBits kKeptCommon[] = {
    {36, 0x03}, {37, 0xFF}, {38, 0xFF}, {55, 0xFF}, {72, 0xFF, lfo_rate_coding::decodeCommonMinRate}};
constexpr std::size_t kKeptLayerByte = 208;

// A program with the common values and block of `program`, its values collected into the block.
void collectInto(ZR5ProgClass& scratch, const ZR5ProgClass& program) {
    ProgramInEditWrites::putCommonBlock(test_seam::key, scratch, program.DAT_C);
    ProgramInEditWrites::putCommonElements(test_seam::key, scratch, program.CMN_E);
    scratch.SetCategory(test_seam::key, program.ProgramCatM);
    scratch.SetSubCategory(test_seam::key, program.ProgramCatS);
    ProgramInEditWrites::putVersion(test_seam::key, scratch, program.P_VersionMj, program.P_VersionMn);
    scratch.SetLayerCount(test_seam::key, program.ProgramLayerNo);
    ProgramInEditWrites::putEffectIds(test_seam::key, scratch, program.ID_Insert, program.ID_Aux1, program.ID_Aux2);
    scratch.CollectCommon();
}

// What the edits sent the instrument: its bytes of the values it keeps are the editor's.
Disagreement instrumentCopy(const ProgramBench& bench, int channel, const ZR5ProgClass& program) {
    const sim::ProgramMemory& held = bench.instrument().store.editPrograms[static_cast<std::size_t>(channel)];
    ZR5ProgClass scratch;
    collectInto(scratch, program);
    const platform::ByteBuffer& common = scratch.DAT_C;
    const sim::Bytes theirs = held.common();
    for (const KeptBits& kept : kKeptCommon) {
        const auto read = [&kept](int byte) { return kept.value != nullptr ? kept.value(byte & kept.mask) : byte & kept.mask; };
        const int mine = read(common.u8(kept.byte));
        const int instrument = read(theirs.u8(kept.byte));
        if (mine != instrument)
            return at(channel, "common byte " + std::to_string(kept.byte) + ": the instrument holds " + differ(instrument, mine));
    }
    const int layers = std::min({program.ProgramLayerNo, held.layerCount(), ZR5ProgClass::kLayerSlots});
    for (int k = 0; k < layers; ++k) {
        const platform::ByteBuffer mine = program.LayerBlock(k);
        const sim::Bytes instrument = held.layer(k);
        if (mine.size() <= kKeptLayerByte || instrument.size() <= kKeptLayerByte) continue;
        if (mine.u8(kKeptLayerByte) != instrument.u8(kKeptLayerByte))
            return at(channel, "layer " + std::to_string(k) + " level byte: the instrument holds " +
                                   differ(instrument.u8(kKeptLayerByte), mine.u8(kKeptLayerByte)));
    }
    return std::nullopt;
}

// The first byte that differs between two blocks, from `from` on, outside [skip, skipEnd).
std::optional<std::size_t> firstDifference(const platform::ByteBuffer& a, const platform::ByteBuffer& b, std::size_t from,
                                           std::size_t skip = 0, std::size_t skipEnd = 0) {
    if (a.size() != b.size()) return std::min(a.size(), b.size());
    for (std::size_t i = from; i < a.size(); ++i) {
        if ((i < skip || i >= skipEnd) && a.u8(i) != b.u8(i)) return i;
    }
    return std::nullopt;
}

// A layer's name as a file holds it: the stored program's reading fills in a placeholder.
constexpr std::size_t kLayerNameAt = LayerIntClass::kNameOffset;
constexpr std::size_t kLayerNameEnd = kLayerNameAt + 20;

// The channel's title and caption, which the channel buttons, the spoken list and the mixer show,
// name the program in edit as it is now.
Disagreement channelTitles(int channel, const ZR5ProgClass& program) {
    const std::string title = ZR5_Program_Setup_Module::BANKNOPROGNO(editState().CUR_Prg[static_cast<std::size_t>(channel)]) +
                              program.ProgramName();
    const std::string& shown = editState().ChanTitle[static_cast<std::size_t>(channel)];
    if (shown != title) return at(channel, "the channel's title is \"" + shown + "\", the program \"" + title + "\"");
    const std::string& caption = editState().ChanCaption[static_cast<std::size_t>(channel)];
    if (caption.size() < title.size() || caption.compare(caption.size() - title.size(), title.size(), title) != 0)
        return at(channel, "the channel's caption is \"" + caption + "\", the program \"" + title + "\"");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> savedProgramDiffers(int channel, const ZR5ProgClass& program, const ObjProgramClass& saved,
                                               bool readWhole) {
    if (!readWhole) return at(channel, "the saved program file did not read back whole");
    ZR5ProgClass back;
    ProgramInEditWrites::putCommonBlock(test_seam::key, back, saved.GET_Common());
    back.SetCommonEXP();
    for (const pc::ProgramCommonParameter& p : pc::kProgramCommonParameters) {
        if (!checkedCommon(p)) continue;
        const auto n = static_cast<std::size_t>(p.number);
        if (pc::shownValue(p.number, back.CMN_E[n]) != pc::shownValue(p.number, program.CMN_E[n]))
            return at(channel, "common " + std::to_string(p.number) + " reads back from the saved file as " +
                                   differ(pc::shownValue(p.number, back.CMN_E[n]), pc::shownValue(p.number, program.CMN_E[n])));
    }
    if (back.QH7on != program.QH7on) return at(channel, "the saved file reads back as another kind of program");
    if (program.QH7on) {
        if (std::optional<std::size_t> byte = firstDifference(saved.GET_QH7(), program.DAT_K, 1))
            return at(channel, "the saved organ block differs at byte " + std::to_string(*byte));
    }
    const int layers = std::min(program.ProgramLayerNo, ZR5ProgClass::kLayerSlots);
    for (int k = 0; k < layers; ++k) {
        if (std::optional<std::size_t> byte = firstDifference(saved.GET_Layer(k), program.LayerBlock(k), 0, kLayerNameAt, kLayerNameEnd))
            return at(channel, "the saved layer " + std::to_string(k) + " differs at byte " + std::to_string(*byte));
    }
    return std::nullopt;
}

std::string modulationSourceHeld(int channel, int layer, int destination) {
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (program == nullptr || layer >= std::min(program->ProgramLayerNo, ZR5ProgClass::kLayerSlots) ||
        program->LAY_X[static_cast<std::size_t>(layer)]->MLbL.empty())
        return {};
    const bool box = layer_parameters::dspPlaceOf(destination, ModToVP_module::kBoxSlots).exists();
    const parameter_store::Key key = box ? parameter_keys::dspKey(channel, layer, destination)
                                         : parameter_keys::layerKey(channel, layer, destination);
    const std::optional<int> value = parameterStore().value(key);
    return value ? ModToVP_module::GetMIDIContr(*value) : std::string();
}

// The layers' modulation-source map, which the modulation window and the layer page read, names for
// each destination of each layer of the program the source the store holds for the layer's key (a
// DSP block source under its DSP key), whichever window or message set it; a layer whose block has
// not come names none.
Disagreement modulationSources(int channel, const ZR5ProgClass& program) {
    const int layers = std::min(program.ProgramLayerNo, ZR5ProgClass::kLayerSlots);
    for (int layer = 0; layer < layers; ++layer) {
        const bool held = !program.LAY_X[static_cast<std::size_t>(layer)]->MLbL.empty();
        for (const ModToVP_module::ModDestination& d : ModToVP_module::kModDestinations) {
            const bool box = layer_parameters::dspPlaceOf(d.number, ModToVP_module::kBoxSlots).exists();
            const parameter_store::Key key = box ? parameter_keys::dspKey(channel, layer, d.number)
                                                 : parameter_keys::layerKey(channel, layer, d.number);
            const std::optional<int> value = parameterStore().value(key);
            const std::string holds = modulationSourceHeld(channel, layer, d.number);
            const std::string mapped = ModToVP_module::Get_ModAssignedValue(channel, d.number, layer);
            const bool sameSource = !held || !value || ModToVP_module::Mod_L_Src(channel, layer, d.number) == *value;
            if (mapped != holds || !sameSource)
                return at(channel, "layer " + std::to_string(layer) + ", " + d.name + " (" + std::to_string(d.number) +
                                       "): the modulation-source map names \"" + mapped + "\" (source " +
                                       std::to_string(ModToVP_module::Mod_L_Src(channel, layer, d.number)) + ") against \"" + holds +
                                       "\" (source " + (value ? std::to_string(*value) : std::string("none")) +
                                       ") the layer holds");
        }
    }
    return std::nullopt;
}

std::vector<Agreement> programAgreements(const ProgramBench& bench) {
    // What the windows would show first: the agreements after them read blocks back through the
    // program's own readers, which would have to announce nothing for the views to stay as they are.
    std::vector<Agreement> agreements = programViewAgreements(bench);
    const std::vector<Agreement> copies = {
        {"the store's common values are the program's", [] { return overPrograms(commonValues); }},
        {"the common block reads back as the values", [] { return overPrograms(commonBlock); }},
        {"the layer blocks read back as the values", [] { return overPrograms(layerBlocks); }},
        {"the organ block reads back as the store's values", [] { return overPrograms(organValues); }},
        {"the layer summaries are the layers' blocks", [] { return overPrograms(layerSummaries); }},
        {"the channel's title names the program in edit", [] { return overPrograms(channelTitles); }},
        {"the saved file is the store's",
         [bench]() -> Disagreement {
             Disagreement told = *bench.savedDisagreement;
             bench.savedDisagreement->reset();
             return told;
         }},
        {"the layers' modulation-source map names the source each layer holds", [] { return overPrograms(modulationSources); }},
        modulationWindowAgreement(bench),
        commonPageAgreement(bench),
        layerWindowsAgreement(bench),
        mixerAgreement(bench),
        mixerProgramButtonsAgreement(bench),
        slidersAgreement(bench),
        storedProgramsAgreement(bench),
        storedProgramsAnnouncedAgreement(bench),
        {"the instrument holds what the edits sent it",
         [bench] { return overPrograms([&](int c, const ZR5ProgClass& p) { return instrumentCopy(bench, c, p); }); }},
    };
    agreements.insert(agreements.end(), copies.begin(), copies.end());
    return agreements;
}

}  // namespace model_check
