// The steps on the master in edit and the effect chain in edit: each reads its numbers modulo what
// it chooses from when it runs, so that every part of a sequence runs.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codec/decimal_text.h"
#include "editing/effects/box_operations.h"
#include "editing/layer/object_file_loading.h"
#include "editing/setup/master/master_page_handlers.h"
#include "files/data_folder/single_object_files.h"
#include "midi/ports/midi_send.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/setup_fields/master_parameter_description.h"
#include "model_check/effects_world.h"
#include "params/control/parameter_control.h"
#include "params/effects/effect_model_tables.h"
#include "params/fx_definition_fixture.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace model_check::effects_world {

namespace {

namespace ep = effect_parameters;
using parameter_store::Key;
using parameter_store::parameterStore;

constexpr int kNoTop = 1 << 20;
// The menus of a field whose range runs past what its byte holds offer only the values up to 255:
// a panel's modulation source (a rate control, a trigger, a function input: 0..998, of which the
// source menu lists the named ones, none above 255) and a modulation row's Parameter of -1..65534
// while its box has none. A step offers no more.
constexpr int kMenuTop = 255;

// A value of the key's range now, chosen by n, up to `most`: nothing when the store has no range.
std::optional<int> valueIn(const Key& key, int n, int most) {
    const std::optional<parameter_facts::Range> range = parameterStore().range(key);
    if (!range || range->max < range->min) return std::nullopt;
    const long long top = std::max<long long>(range->min, std::min<long long>(range->max, most));
    return static_cast<int>(range->min + n % (top - range->min + 1));
}

std::optional<EditMade>& lastEdit() {
    static std::optional<EditMade> made;
    return made;
}

std::optional<std::string>& otherChainTouched() {
    static std::optional<std::string> touched;
    return touched;
}

std::string edit(StSVirPRGCont* control, const Key& key, int n, int most, const EffectsBench& bench) {
    if (control == nullptr) return "no control";
    const std::optional<int> value = valueIn(key, n, most);
    if (!value) return "no range";
    control->PutValue(0, 0, *value);
    lastEdit() = EditMade{key, *value, parameterStore().value(key)};
    bench.deliver();
    return "parameter " + std::to_string(key.parameter) + " = " + std::to_string(*value);
}

// ---- the master

// "Sysex ID" names the device the instrument answers to, which the simulated instrument does not
// take from its master block: a sequence that changes it would only talk past the instrument.
constexpr int kSysexId = 58;

// The master numbers a control edits through the store: the master and MIDI pages, the EQ,
// compressor and bar, the effect allocation, sends, send points and aux chains.
const std::vector<int>& masterNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> out;
        for (int n = 0; n <= New_MasterModule::kLastMasterIndex; ++n) {
            if (n != kSysexId && New_MasterModule::MasterKeyOf(n)) out.push_back(n);
        }
        return out;
    }();
    return numbers;
}

std::string masterEdit(const EffectsBench& bench, const Action& a) {
    const int n = masterNumbers()[static_cast<std::size_t>(a.n[0]) % masterNumbers().size()];
    const std::optional<Key> key = New_MasterModule::MasterKeyOf(n);
    return "master " + edit(New_MasterModule::masterControl(n), *key, a.n[1], kNoTop, bench);
}

// The instrument's master changed on its panel and read again: a byte of its MIDI-mode block at a
// master row's place, or a byte of its effects block through its panel cue.
std::string masterReceived(const EffectsBench& bench, const Action& a) {
    sim::SimulatedInstrument& instrument = bench.instrument();
    const int value = a.n[2] % 256;
    if (a.n[0] % 2 == 0) {
        std::vector<int> places;
        for (const master_parameters::MasterParameter& row : master_parameters::kMasterParameters) {
            if (row.number != kSysexId) places.push_back(row.place.byte);
        }
        const int byte = places[static_cast<std::size_t>(a.n[1]) % places.size()];
        instrument.store.master[sim::kMasterMidi].setU8(static_cast<std::size_t>(byte), static_cast<std::uint8_t>(value));
        bench.readMaster();
        return "the instrument's master MIDI byte " + std::to_string(byte) + " = " + std::to_string(value);
    }
    const int byte = a.n[1] % static_cast<int>(MasterClass::kEffectsBlockNeeded);
    instrument.receive(sim::masterPanelCue(byte, value));
    bench.readMaster();
    return "the instrument's master effects byte " + std::to_string(byte) + " = " + std::to_string(value);
}

// ---- the chain in edit

FXChainClass& chainInEdit() { return editState().ZR5Chain.write(test_seam::key, editState().Cur_Chain); }

std::string rackEdit(const EffectsBench& bench, const Action& a) {
    const FXChainClass& chain = chainInEdit();
    const int boxes = chain.NoOfBoxes();
    if (boxes <= 0) return "no box";
    const int box = a.n[0] % boxes;
    const int count = chain.NoOfBoxParam[static_cast<std::size_t>(box)];
    if (count <= 0) return "box " + std::to_string(box) + " has no parameters";
    const int index = a.n[1] % count;
    return "box " + std::to_string(box) + " " +
           edit(New_FXModule::rackControl(box, index), parameter_keys::rackKey(editState().Cur_Chain, box, index), a.n[2],
                kNoTop, bench);
}

std::string panelEdit(const EffectsBench& bench, const Action& a) {
    const ep::ChainParameter& p = ep::kChainParameters[static_cast<std::size_t>(a.n[0]) % ep::kChainParameters.size()];
    return "panel byte " + std::to_string(p.number) + ", " +
           edit(New_FXModule::panelControl(p.cell()), parameter_keys::panelKey(editState().Cur_Chain, p.cell()), a.n[1],
                kMenuTop, bench);
}

std::string modulationEdit(const EffectsBench& bench, const Action& a) {
    const int row = a.n[0] % ep::kModulationRows;
    const int column = a.n[1] % ep::kModulationColumns;
    // A row without a box takes only a box: its other fields offer nothing to edit.
    if (column != ep::kBoxColumn && chainInEdit().ModExists[static_cast<std::size_t>(row)] < 0)
        return "modulation row " + std::to_string(row) + " has no box";
    return "modulation row " + std::to_string(row) + " column " + std::to_string(column) + ", " +
           edit(New_FXModule::modulationControl(ep::modulationCell(row, column)),
                parameter_keys::modulationKey(editState().Cur_Chain, row, column), a.n[2], kMenuTop, bench);
}

// The instrument's log of box parameter changes of a chain: it describes the chain's boxes only
// until they are replaced.
void forgetBoxParameters(sim::SimulatedInstrument& instrument, int chain, std::optional<int> box = std::nullopt) {
    std::erase_if(instrument.boxParameters, [&](const auto& entry) {
        return entry.first.chain == chain && (!box || entry.first.box == *box);
    });
}

// The chain in edit read again, as the chain editor reads it: once the editor reads the boxes again
// they are the instrument's bytes (which took the box parameter changes, or were replaced by a
// step), and the log no longer says what the instrument's chain holds.
bool readAgain(const EffectsBench& bench) {
    forgetBoxParameters(bench.instrument(), editState().Cur_Chain);
    return bench.readChainInEdit();
}

// The chain editor works on another of the program's chains (chosen), or the instrument's chain in
// edit is another one (received); either way the editor reads the chain in edit.
std::string chainChange(const EffectsBench& bench, const Action& a) {
    const int chain = kFirstChain + a.n[0] % kChains;
    editState().Cur_Chain = chain;
    std::string what = "chain " + std::to_string(chain) + " chosen";
    if (a.n[1] % 2 == 0) {
        const int seed = a.n[2] % 64;
        sim::putEditChain(bench.instrument().store, chain, sampleChain(seed));
        what = "chain " + std::to_string(chain) + " takes sample chain " + std::to_string(seed);
    }
    const bool ended = readAgain(bench);
    return what + (ended ? "" : " (the read did not end)");
}

// A panel value of a chain that is not the one in edit set through the store by its key, which names
// the chain: the chain's own base takes it, the panels of the chain in edit keep theirs.
std::string otherChainPanel(const EffectsBench& bench, const Action& a) {
    const int chain = kFirstChain + (editState().Cur_Chain - kFirstChain + 1 + a.n[0] % (kChains - 1)) % kChains;
    const ep::ChainParameter& p = ep::kChainParameters[static_cast<std::size_t>(a.n[1]) % ep::kChainParameters.size()];
    const Key key = parameter_keys::panelKey(chain, p.cell());
    const std::optional<int> value = valueIn(key, a.n[2], kMenuTop);
    if (!value) return "chain " + std::to_string(chain) + " has no range for panel byte " + std::to_string(p.number);
    const auto panelOfChainInEdit = [] {
        std::vector<std::optional<int>> values;
        for (const ep::ChainParameter& q : ep::kChainParameters)
            values.push_back(parameterStore().value(parameter_keys::panelKey(editState().Cur_Chain, q.cell())));
        return values;
    };
    const std::vector<std::optional<int>> before = panelOfChainInEdit();
    if (parameterStore().set(key, *value) != parameter_store::Stored::Taken)
        return "chain " + std::to_string(chain) + " panel byte " + std::to_string(p.number) + " refused";
    lastEdit() = EditMade{key, *value, parameterStore().value(key)};
    if (panelOfChainInEdit() != before) otherChainTouched() = "a panel value set for chain " + std::to_string(chain) +
                                                              " changed the panel of the chain in edit";
    bench.deliver();
    return "chain " + std::to_string(chain) + " (not in edit) panel byte " + std::to_string(p.number) + " = " + std::to_string(*value);
}

// A box of the chain in edit copied by its box menu and pasted over another one (on line, through
// the box transfer dialog), then the chain read again as its box panels ask for it.
std::string boxCopyPaste(const EffectsBench& bench, const Action& a) {
    const int boxes = chainInEdit().NoOfBoxes();
    if (boxes <= 0) return "no box";
    const int from = a.n[0] % boxes;
    const int to = a.n[1] % boxes;
    const int chain = editState().Cur_Chain;
    const platform::Outcome copied = FX_menu_Module::RunBoxMenuItem(FX_menu_Module::kCopy, chain, from);
    bench.deliver();
    const platform::Outcome pasted = FX_menu_Module::RunBoxMenuItem(FX_menu_Module::kPaste, chain, to);
    bench.deliver();
    const bool ended = readAgain(bench);
    return "box " + std::to_string(from) + " copied over box " + std::to_string(to) + (copied ? "" : " (" + copied.text() + ")") +
           (pasted ? "" : " (" + pasted.text() + ")") + (ended ? "" : " (the read did not end)");
}

// The chain in edit saved as a chain file, another of the program's chains (or the same) chosen and
// read, and the file loaded: the loader sends it to the instrument as chain 0 and leaves the
// editor's chain models as they are. It fills a chain model of its own from the file, and taking a
// base shows its modulation rows in the modulation panel and taking a box shows the box in the
// rack and the chain map, whatever model takes them: after the load the panel shows the file's rows
// beside the chain in edit's bytes, as the loader is given to do, until the chain in edit is shown
// again. So the chain in edit is read again, as the chain editor reads it when it is shown.
std::string chainSaveLoad(const EffectsBench& bench, const Action& a) {
    const std::string file = bench.scratchFile();
    const int saved = editState().Cur_Chain;
    const ZR5_File_Module::FileResult written = ZR5_File_Module::Save_Single_FXChain(&chainInEdit(), 0, 0, false, file);
    if (!written.done) return "not saved: " + written.outcome.text();
    editState().Cur_Chain = kFirstChain + a.n[0] % kChains;
    const bool ended = readAgain(bench);
    const ZR5_File_Module::FileResult loaded = ZR5_File_Module::LoadTo_Single_FXChain_Edit(0, false, file);
    bench.deliver();
    const bool shown = readAgain(bench);
    return "chain " + std::to_string(saved) + " saved, chain " + std::to_string(editState().Cur_Chain) + " chosen" +
           (ended && shown ? "" : " (a read did not end)") + ", the file " +
           (loaded.done ? std::string("loaded") : "not loaded: " + loaded.outcome.text());
}

}  // namespace

std::optional<EditMade> takeLastEdit() { return std::exchange(lastEdit(), std::nullopt); }
std::optional<std::string> takeOtherChainTouched() { return std::exchange(otherChainTouched(), std::nullopt); }

// ---- the sample chains

const std::vector<Algorithm>& algorithms() {
    static const std::vector<Algorithm> all = {
        {10, 0, {{0, 100}, {-50, 50}, {0, 2}}},
        {11, 1, {{0, 127}, {-100, 100}, {0, 1}, {0, 999}, {-12, 12}}},
        {12, 0, {{0, 10}, {-1000, 1000}}},
    };
    return all;
}

std::pair<std::string, std::string> definitionTables() {
    std::string names;
    std::string parameters;
    for (const Algorithm& alg : algorithms()) {
        names += fx_fixture::nameEntry(alg.id, "Alg" + std::to_string(alg.id), static_cast<int>(alg.ranges.size()),
                                       alg.offset, "dly ");
        std::string records;
        int k = 0;
        for (const auto& [min, max] : alg.ranges) {
            records += fx_fixture::record("P" + std::to_string(k++), {min, max, 0, 0}, {min / 2, max / 2, 0, 0});
        }
        const std::string digits = DecimalText::padded(alg.id, 3);
        parameters += "<FXP" + digits + records + ">FXP" + digits;
    }
    return {names, parameters};
}

std::optional<std::size_t> boxParameterByte(const sim::Bytes& box, int index) {
    if (box.size() < static_cast<std::size_t>(ep::kAlgorithmIdByte) + 2 || index < 0) return std::nullopt;
    const int id = box.u16(static_cast<std::size_t>(ep::kAlgorithmIdByte));
    for (const Algorithm& alg : algorithms()) {
        if (alg.id != id) continue;
        if (index >= static_cast<int>(alg.ranges.size())) return std::nullopt;
        return static_cast<std::size_t>(ep::boxParameterByte(alg.offset + index));
    }
    return std::nullopt;
}

sim::EffectChain sampleChain(int seed) {
    const sim::Bytes noise = sim::seededBytes(seed + 1000, 400);
    std::size_t next = 0;
    const auto draw = [&](int below) { return noise.u8(next++ % noise.size()) % below; };
    sim::EffectChain chain;
    chain.name = "Sample " + std::to_string(seed);
    chain.block = sim::Bytes(sim::kChainBlockLength);
    const int boxes = 1 + draw(4);
    for (int b = 0; b < boxes; ++b) {
        const Algorithm& alg = algorithms()[static_cast<std::size_t>(draw(static_cast<int>(algorithms().size())))];
        const int words = alg.offset + static_cast<int>(alg.ranges.size()) + 2;
        sim::Bytes box(ep::boxBlockLength(words));
        box.setU16(ep::kAlgorithmIdByte, static_cast<std::uint16_t>(alg.id));
        box.setU16(ep::kBoxWordCountByte, static_cast<std::uint16_t>(words));
        for (std::size_t k = 0; k < alg.ranges.size(); ++k) {
            const auto [min, max] = alg.ranges[k];
            const int value = min + (draw(256) * 256 + draw(256)) % (max - min + 1);
            box.setU16(static_cast<std::size_t>(ep::boxParameterByte(alg.offset)) + 2 * k,
                       static_cast<std::uint16_t>(value & 0xFFFF));
        }
        chain.boxes.push_back(box);
        chain.block.setU16(static_cast<std::size_t>(ep::kPresetIdsByte + 2 * b), static_cast<std::uint16_t>(100 + b));
    }
    for (const ep::ChainParameter& p : ep::kChainParameters)
        chain.block.setU8(static_cast<std::size_t>(p.number), static_cast<std::uint8_t>(draw(ep::range(p).max + 1)));
    for (int row = 0; row < ep::kModulationRows; ++row) {
        const auto at = static_cast<std::size_t>(ep::modulationByte(row, ep::kBoxColumn));
        const bool used = draw(3) == 0;
        const int box = draw(boxes);
        chain.block.setU8(at, used ? 0 : 255);
        chain.block.setU8(at + 1, used ? static_cast<std::uint8_t>(box) : 255);
        chain.block.setU16(at + 2, used ? static_cast<std::uint16_t>(draw(2)) : 0xFFFF);
        for (const int column : {ep::kAdjustColumn, ep::kSourceColumn, ep::kDepthColumn}) {
            const int value = !used ? 0 : column == ep::kSourceColumn ? draw(256) : draw(41) - 20;
            const auto field = static_cast<std::size_t>(ep::modulationByte(row, column));
            chain.block.setU8(field, value < 0 ? 255 : 0);
            chain.block.setU8(field + 1, static_cast<std::uint8_t>(value & 0xFF));
        }
    }
    return chain;
}

std::vector<StepKind> effectsSteps(const EffectsBench& bench) {
    return {
        {"master edit", 6, [bench](const Action& a) { return masterEdit(bench, a); }},
        {"master received", 2, [bench](const Action& a) { return masterReceived(bench, a); }},
        {"rack edit", 6, [bench](const Action& a) { return rackEdit(bench, a); }},
        {"panel edit", 4, [bench](const Action& a) { return panelEdit(bench, a); }},
        {"modulation edit", 5, [bench](const Action& a) { return modulationEdit(bench, a); }},
        {"chain change", 2, [bench](const Action& a) { return chainChange(bench, a); }},
        {"box copy and paste", 1, [bench](const Action& a) { return boxCopyPaste(bench, a); }},
        {"chain saved and loaded", 1, [bench](const Action& a) { return chainSaveLoad(bench, a); }},
        {"panel of a chain not in edit", 1, [bench](const Action& a) { return otherChainPanel(bench, a); }},
    };
}

}  // namespace model_check::effects_world
