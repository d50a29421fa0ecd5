// The agreements of the master in edit and the effect chains in edit: every value the store gives
// is what the blocks a send or a save derives read back as, through the program's own decoders,
// and the instrument holds what the edits sent it.

#include <cstddef>
#include <optional>
#include <string>

#include "codec/midi_codec.h"
#include "editors/effects/chain/effect_chain_editor_window.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/chains_in_edit/effect_chain_record.h"
#include "model/objects/edit_state.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup_fields/master_midi_values.h"
#include "model/setup_fields/master_object.h"
#include "model/setup_fields/master_parameter_description.h"
#include "model/setup_fields/setup_effect_values.h"
#include "model_check/effects_world.h"
#include "params/control/parameter_control.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effects_state.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "support/write_seam.h"

namespace model_check::effects_world {

namespace {

namespace ep = effect_parameters;
namespace fx = setup_effects;
using parameter_store::parameterStore;
using platform::ByteBuffer;
using Disagreement = std::optional<std::string>;

std::string differ(std::optional<int> shown, std::optional<int> other) {
    const auto text = [](std::optional<int> v) { return v ? std::to_string(*v) : std::string("nothing"); };
    return text(shown) + " against " + text(other);
}

// ---- the master

const MasterClass* masterInEdit() { return editState().ZR5MASTER; }

std::optional<int> masterCell(int number) {
    return static_cast<int>(parameterState().MST_PAR[static_cast<std::size_t>(number)]);
}

// The MIDI-mode block as a receive takes it (the block packed as the instrument sends it, into a
// master of its own), read at each row's place: the store's value of the row, which MST_PAR shows.
Disagreement masterValues() {
    const MasterClass* master = masterInEdit();
    if (master == nullptr || master->DAT_M.size() < MasterClass::kMidiBlockNeeded) return std::nullopt;
    MasterClass scratch;
    if (const platform::Outcome taken = scratch.SetMM(MIDI_codec_Module::Data_Pack(master->DAT_M)); !taken)
        return "the master MIDI block is refused: " + taken.text();
    for (const master_parameters::MasterParameter& row : master_parameters::kMasterParameters) {
        const std::optional<int> stored = parameterStore().value(parameter_keys::masterKey(row.number));
        const std::optional<int> read = master_parameters::readPlace(scratch.DAT_M, row.place);
        if (stored != read)
            return "master " + std::to_string(row.number) + ": the store " + differ(stored, read) + " in the block";
        if (masterCell(row.number) != stored)
            return "master " + std::to_string(row.number) + ": MST_PAR " + differ(masterCell(row.number), stored) +
                   " in the store";
    }
    return std::nullopt;
}

// The effects block as a send packs it, taken by a master of its own and read where each row says:
// the store's value of each value the block holds, which MST_PAR shows. (An allocation lives in its
// cell, where the decoded block puts the value the instrument makes of its two bytes: only MST_PAR
// is held to the store for it.)
Disagreement masterEffects() {
    const MasterClass* master = masterInEdit();
    if (master == nullptr || master->DAT_F.size() < MasterClass::kEffectsBlockNeeded) return std::nullopt;
    MasterClass scratch;
    if (const platform::Outcome taken = scratch.SetFX(master->PackFX()); !taken)
        return "the master effects block is refused: " + taken.text();
    const effect_block_values::EffectBlock& values = effect_block_values::master();
    for (const fx::EffectParameter& p : fx::kEffectParameters) {
        if (!fx::inMaster(p) || !p.place.exists()) continue;
        for (int c = 1; c <= p.channels; ++c) {
            const int n = fx::masterNumber(p) + c - 1;
            if (!values.placed(n)) continue;
            const std::optional<int> stored = parameterStore().value(parameter_keys::masterEffectsKey(n));
            if (masterCell(n) != stored)
                return "master effects " + std::to_string(n) + ": MST_PAR " + differ(masterCell(n), stored) + " in the store";
            if (!values.held(n)) continue;
            const std::optional<int> read = fx::readValue(scratch.DAT_F, p, c);
            if (stored != read)
                return "master effects " + std::to_string(n) + ": the store " + differ(stored, read) + " in the block";
        }
    }
    return std::nullopt;
}

// The simulated instrument keeps the EQ's and the compressor's fields of its effects block as the
// parameter changes set them (each a signed pair, its low byte at the field's position): the
// editor's block holds the same bytes.
constexpr std::pair<int, int> kKeptFields[] = {{189, 217}, {231, 279}};

Disagreement instrumentMaster(const EffectsBench& bench) {
    const MasterClass* master = masterInEdit();
    if (master == nullptr || master->DAT_F.size() < MasterClass::kEffectsBlockNeeded) return std::nullopt;
    const sim::Bytes& theirs = bench.instrument().store.master[sim::kMasterEffects];
    for (const auto& [first, last] : kKeptFields) {
        for (int low = first; low <= last; low += 2) {
            for (const int byte : {low - 1, low}) {
                const auto b = static_cast<std::size_t>(byte);
                if (b >= theirs.size()) continue;
                if (theirs.u8(b) != master->DAT_F.u8(b))
                    return "master effects byte " + std::to_string(byte) + ": the instrument holds " +
                           differ(theirs.u8(b), master->DAT_F.u8(b));
            }
        }
    }
    return std::nullopt;
}

// ---- the chains

// A chain of the program's that has received its base.
const FXChainClass* heldChain(int code) {
    if (!editState().ZR5Chain.contains(code)) return nullptr;
    const FXChainClass& chain = editState().ZR5Chain(code);
    return chain.Chain.size() > ObjectKinds::kNameLength ? &chain : nullptr;
}

template <typename Check>
Disagreement overChains(Check check) {
    for (int code = kFirstChain; code < kFirstChain + kChains; ++code) {
        if (const FXChainClass* chain = heldChain(code)) {
            if (Disagreement wrong = check(code, *chain)) return "chain " + std::to_string(code) + ", " + *wrong;
        }
    }
    return std::nullopt;
}

// The base segment a send or a save derives, taken by a chain model of the check's own as the chain
// receive takes it, so that nothing shown changes: without the modulation panel's application, and
// with the open chain editor taking it for a chain that did not arrive (as a closed editor does: it
// would lay its rack out again, repainting every box, and ask the instrument for each box, whose
// answer would replace the edits not yet answered). One model serves every check: a chain model is
// large to make.
struct ScratchBase {
    explicit ScratchBase(const FXChainClass& chain) : model(scratchModel()) {
        EffectChainViews::BaseApplier* applier = EffectChainViews::installedBaseApplier();
        EffectChainViews::installBaseApplier(nullptr);
        FXWinWindow* editor = openFXWin();
        if (editor != nullptr) editor->model().open = false;
        taken = static_cast<bool>(model.SetChain(test_seam::key, chain.BaseSegment(), editState().Cur_Chain));
        if (editor != nullptr) editor->model().open = true;
        EffectChainViews::installBaseApplier(applier);
    }
    static FXChainClass& scratchModel() {
        static FXChainClass scratch;
        return scratch;
    }
    FXChainClass& model;
    bool taken = false;
};

// The store's panel values of the chain are the bytes of its base as a send gives it.
Disagreement panelValues(int code, const FXChainClass& chain) {
    const ScratchBase base(chain);
    if (!base.taken) return "its base segment is refused";
    for (const ep::ChainParameter& p : ep::kChainParameters) {
        const std::optional<int> stored = parameterStore().value(parameter_keys::panelKey(code, p.cell()));
        const int read = base.model.DAT_C.u8(static_cast<std::size_t>(p.number));
        if (stored != read)
            return "panel byte " + std::to_string(p.number) + ": the store " + differ(stored, read) + " in the base";
    }
    return std::nullopt;
}

// The store's modulation fields of the chain, and the rows the modulation panel shows (STS_FXM),
// are the rows its base decodes to. A row without a box holds only its box.
Disagreement modulationRows(int code, const FXChainClass& chain) {
    const ScratchBase base(chain);
    if (!base.taken) return "its base segment is refused";
    const FXChainClass& m = base.model;
    for (int row = 0; row < ep::kModulationRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const int decoded[] = {m.ModExists[r], m.ModNo[r], m.ModAdj[r], m.ModSrc[r], m.ModDph[r]};
        const int columns = m.ModExists[r] < 0 ? 1 : ep::kModulationColumns;
        for (int column = 0; column < columns; ++column) {
            const std::optional<int> stored = parameterStore().value(parameter_keys::modulationKey(code, row, column));
            const int read = decoded[column];
            if (stored != read)
                return "modulation row " + std::to_string(row) + " column " + std::to_string(column) + ": the store " +
                       differ(stored, read) + " in the base";
            if (code != editState().Cur_Chain) continue;
            const int shown = effectsState().STS_FXM[static_cast<std::size_t>(ep::modulationCell(row, column))];
            if (shown != read)
                return "modulation row " + std::to_string(row) + " column " + std::to_string(column) + ": STS_FXM " +
                       differ(shown, read) + " in the base";
        }
    }
    return std::nullopt;
}

// The Box and Source controls of the modulation rows keep a range of their own (their page gives
// them no key, effect_value_dispatch.cpp): it is the store's range of their key.
Disagreement modulationControlRanges() {
    const int code = editState().Cur_Chain;
    if (heldChain(code) == nullptr) return std::nullopt;
    for (int row = 0; row < ep::kModulationRows; ++row) {
        for (const int column : {ep::kBoxColumn, ep::kSourceColumn}) {
            const StSVirPRGCont* control = New_FXModule::modulationControl(ep::modulationCell(row, column));
            if (control == nullptr) continue;
            const std::optional<parameter_facts::Range> stored =
                parameterStore().range(parameter_keys::modulationKey(code, row, column));
            if (!stored || stored->min != control->Min || stored->max != control->Max)
                return "chain " + std::to_string(code) + ", modulation row " + std::to_string(row) + " column " +
                       std::to_string(column) + ": the control offers " + std::to_string(control->Min) + ".." +
                       std::to_string(control->Max) + ", the store " +
                       (stored ? std::to_string(stored->min) + ".." + std::to_string(stored->max) : std::string("nothing"));
        }
    }
    return std::nullopt;
}

// The store's rack values of each box the chain has received are the words of the box segment a
// send derives, read as the chain receive reads a box: from the word its algorithm's offset places
// the first parameter at.
Disagreement rackValues(int code, const FXChainClass& chain) {
    for (int b = 0; b < chain.NoOfBoxes(); ++b) {
        const ByteBuffer block = MIDI_codec_Module::Data_Unpack(chain.BoxSegment(b));
        if (!block.empty() && block.size() < ep::kAlgorithmIdByte + 2) return "box " + std::to_string(b) + " is too short";
    }
    for (const RackPlace& place : rackPlaces(chain)) {
        const std::optional<int> stored = parameterStore().value(parameter_keys::rackKey(code, place.box, place.index));
        if (stored != place.value)
            return "box " + std::to_string(place.box) + " parameter " + std::to_string(place.index) + ": the store " +
                   differ(stored, place.value) + " in the box";
    }
    return std::nullopt;
}

// The chain file's record reads back as the segments a send derives.
Disagreement chainRecord(int, const FXChainClass& chain) {
    const EffectChainRecord::Read read = EffectChainRecord::read(chain.Format_FXC(0));
    if (!read.sections) return "its record is refused: " + read.why.text();
    if (read.sections->base != chain.BaseSegment().toString()) return "its record's base is not its base segment";
    for (int b = 0; b < chain.NoOfBoxes(); ++b) {
        if (read.sections->boxes[static_cast<std::size_t>(b)] != chain.BoxSegment(b).toString())
            return "its record's box " + std::to_string(b) + " is not its box segment";
    }
    return std::nullopt;
}

// The instrument keeps the last value of each box parameter change of a chain (until the chain is
// replaced): the store's value of that box parameter.
Disagreement instrumentBoxes(const EffectsBench& bench) {
    for (const auto& [at, value] : bench.instrument().boxParameters) {
        if (heldChain(at.chain) == nullptr) continue;
        const std::optional<int> stored = parameterStore().value(parameter_keys::rackKey(at.chain, at.box, at.index));
        if (stored != value)
            return "chain " + std::to_string(at.chain) + " box " + std::to_string(at.box) + " parameter " +
                   std::to_string(at.index) + ": the instrument holds " + differ(value, stored);
    }
    return std::nullopt;
}

// An edit by a control of a value in the key's range is taken: the store then holds that value.
Disagreement editTaken() {
    const std::optional<EditMade> made = takeLastEdit();
    if (!made) return std::nullopt;
    const std::optional<int> held = made->held;
    if (held == made->value) return std::nullopt;
    return "key " + std::to_string(made->key.domain) + " " + std::to_string(made->key.unit) + " " +
           std::to_string(made->key.layer) + " " + std::to_string(made->key.parameter) + " edited to " +
           std::to_string(made->value) + " holds " + differ(held, made->value);
}

}  // namespace

std::vector<RackPlace> rackPlaces(const FXChainClass& chain) {
    std::vector<RackPlace> places;
    for (int b = 0; b < chain.NoOfBoxes(); ++b) {
        const ByteBuffer segment = chain.BoxSegment(b);
        if (segment.empty()) continue;
        const ByteBuffer block = MIDI_codec_Module::Data_Unpack(segment);
        if (block.size() < ep::kAlgorithmIdByte + 2) continue;
        const std::optional<FX_Module::EffectNameEntry> entry = FX_Module::effectNameEntry(block.u16(ep::kAlgorithmIdByte));
        if (!entry) continue;
        auto at = static_cast<std::size_t>(ep::boxParameterByte(entry->parameterOffset));
        for (int k = 0; k < entry->parameterCount && at + 3 <= block.size(); ++k, at += 2)
            places.push_back({b, k, ep::boxParameterValue(block.u16(at))});
    }
    return places;
}

std::vector<Agreement> effectsAgreements(const EffectsBench& bench) {
    return {
        {"the chain editor's rack shows the store's values on screen", [] { return shownRackDiffers(); }},
        {"the master windows show the store's values on screen", [] { return shownMasterDiffers(); }},
        {"an edit in the key's range is the value the store holds", [] { return editTaken(); }},
        {"a value set for a chain not in edit leaves the chain in edit as it was", [] { return takeOtherChainTouched(); }},
        {"the master block reads back as the store's master values", [] { return masterValues(); }},
        {"the master effects block reads back as the store's values", [] { return masterEffects(); }},
        {"the instrument holds the master effects the edits sent it", [bench] { return instrumentMaster(bench); }},
        {"the chain's base reads back as the store's panel values", [] { return overChains(panelValues); }},
        {"the chain's base reads back as the store's and the panel's modulation rows", [] { return overChains(modulationRows); }},
        {"the modulation rows' Box and Source controls offer the store's range", [] { return modulationControlRanges(); }},
        {"the chain's boxes read back as the store's rack values", [] { return overChains(rackValues); }},
        {"the chain's file record reads back as its segments", [] { return overChains(chainRecord); }},
        {"the instrument holds the box parameters the edits sent it", [bench] { return instrumentBoxes(bench); }},
    };
}

}  // namespace model_check::effects_world
