// The steps on the setup in edit: each reads its numbers modulo what it chooses from when it runs,
// so that every part of a sequence runs.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "editing/banks/setup_bank_menus.h"
#include "editing/setup/base/setup_display.h"
#include "editing/setup/zone/zone_edit_menu.h"
#include "editing/setup/zone/zone_key_triggers.h"
#include "editing/setup/zone/setup_zone_editing.h"
#include "editors/setup/frame/setup_editor_layout.h"
#include "files/data_folder/single_object_files.h"
#include "files/records/record_readers.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/drum_pad_description.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/stored_setup.h"
#include "model_check/setup_world.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/setup_values/setup_base_store.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "support/instrument_samples.h"
#include "support/write_seam.h"

namespace model_check::setup_world {

namespace {

namespace sp = setup_parameters;
namespace fx = setup_effects;
using parameter_store::Key;
using parameter_store::parameterStore;

ZR5SetupClass& setup() { return editState().ZR5SET; }

// The zone chosen in the setup editor, as its zone buttons choose it: the zone becomes current, which
// the open editor follows, and shows the editor's own copy of its block at once (the window also asks
// the instrument for it, whose answer is the same block).
void chooseZone(int zone) {
    if (zone == editState().CUR_Zone) return;
    SetupZoneEditing::MakeZoneCurrent(zone);
    SetupDisplay::TakeOwnZone(zone);
}
int zonesInUse() { return std::clamp(setup().NoOfZones.get(), 0, ZR5SetupClass::kMaxZones); }

// The control a page shows a number with, when a table described it.
StSVirPRGCont* controlOf(int number) {
    StSVirPRGCont* control = New_SetupModule::setupControl(number);
    return control != nullptr && control->Group != sp::SetupGroup::kNone ? control : nullptr;
}

template <typename Keep>
std::vector<int> numbersWithControls(const std::vector<int>& numbers, Keep keep) {
    std::vector<int> out;
    for (const int n : numbers) {
        if (const StSVirPRGCont* control = controlOf(n); control != nullptr && keep(*control)) out.push_back(n);
    }
    return out;
}

// The zone values a zone page's control edits (the key triggers are edited by the page's own
// fields), the base values the common page's controls edit and the effects values of the effects
// and EQ panels' controls.
const std::vector<int>& editedZoneNumbers() {
    static const std::vector<int> numbers =
        numbersWithControls(zoneNumbers(), [](const StSVirPRGCont& c) { return sp::SetupGroup::isZoneGroup(c.Group); });
    return numbers;
}
const std::vector<int>& editedBaseNumbers() {
    static const std::vector<int> numbers = numbersWithControls(baseNumbers(), [](const StSVirPRGCont&) { return true; });
    return numbers;
}
const std::vector<int>& editedEffectNumbers() {
    static const std::vector<int> numbers = numbersWithControls(effectNumbers(), [](const StSVirPRGCont&) { return true; });
    return numbers;
}

template <typename Numbers>
int chosen(const Numbers& numbers, int n) {
    return numbers[static_cast<std::size_t>(n) % numbers.size()];
}

// A value of the key's range now, chosen by n (the row's range where the store gives none: a value
// the store holds no byte or cell for, which the control still edits).
std::optional<int> valueIn(const Key& key, std::optional<parameter_facts::Range> otherwise, int n) {
    std::optional<parameter_facts::Range> range = parameterStore().range(key);
    if (!range) range = otherwise;
    if (!range || range->max < range->min) return std::nullopt;
    const long long width = static_cast<long long>(range->max) - range->min + 1;
    return static_cast<int>(range->min + n % width);
}

std::optional<parameter_facts::Range> rowRange(int number) {
    if (const sp::SetupParameter* row = sp::find(number); row != nullptr && row->hasRange()) return row->range;
    return std::nullopt;
}

std::string edit(const SetupBench& bench, int number, int zone, const Key& key, std::optional<parameter_facts::Range> otherwise,
                 int n) {
    StSVirPRGCont* control = controlOf(number);
    if (control == nullptr) return "no control";
    const std::optional<int> value = valueIn(key, otherwise, n);
    if (!value) return "no range";
    control->PutValue(0, zone, *value);
    bench.deliver();
    return "zone " + std::to_string(zone) + " parameter " + std::to_string(number) + " = " + std::to_string(*value);
}

std::string zoneEdit(const SetupBench& bench, const Action& a) {
    if (zonesInUse() == 0) return "no zone";
    const int zone = a.n[0] % zonesInUse();
    chooseZone(zone);
    const int number = chosen(editedZoneNumbers(), a.n[1]);
    return edit(bench, number, zone, parameter_keys::zoneKey(zone, number), rowRange(number), a.n[2]);
}

std::string baseEdit(const SetupBench& bench, const Action& a) {
    const int number = chosen(editedBaseNumbers(), a.n[1]);
    return edit(bench, number, 0, setup_base_store::keyOf(number), rowRange(number), a.n[2]);
}

std::string effectsEdit(const SetupBench& bench, const Action& a) {
    const int number = chosen(editedEffectNumbers(), a.n[1]);
    const fx::RowAtPosition at = fx::rowOfNumber(number);
    const std::optional<parameter_facts::Range> range =
        at.row != nullptr ? std::optional(fx::setupRange(*at.row)) : std::nullopt;
    std::string done = edit(bench, number, 0, effect_block_values::setup().keyOf(number), range, a.n[2]);
    bench.later();  // an EQ, compressor or bar edit sends the whole effects block when its timer runs
    return done;
}

// A key trigger of a zone set as the zone page's key trigger fields set it: its destination
// (-1..177) or its value (0..127).
std::string keyTriggerEdit(const SetupBench& bench, const Action& a) {
    if (zonesInUse() == 0) return "no zone";
    const int zone = a.n[0] % zonesInUse();
    chooseZone(zone);
    const int key = a.n[1] % New_SetupModule::kKeyTriggerKeys;
    const bool destination = a.n[3] % 2 == 0;
    const int value = destination ? New_SetupModule::kNoKeyTrigger + a.n[2] % (New_SetupModule::kLastKeyTriggerDestination + 2)
                                  : a.n[2] % (New_SetupModule::kLastKeyTriggerValue + 1);
    const bool set = destination ? ZoneKeyTriggers::SetDestination(zone, key, value) : ZoneKeyTriggers::SetValue(zone, key, value);
    bench.deliver();
    return "zone " + std::to_string(zone) + " key " + std::to_string(key) + (destination ? " destination " : " value ") +
           std::to_string(value) + (set ? "" : " (refused)");
}

// The instrument's setup in edit becomes another (a Multi change on it), which the editor reads whole.
std::string setupChange(const SetupBench& bench, const Action& a) {
    const int seed = a.n[1] % 32;
    const int zones = 1 + a.n[2] % 4;
    bench.instrument().store.editSetup = sim::SetupMemory(sim::sampleSetup(seed, zones));
    const bool ended = bench.readWholeSetup();
    return "the instrument takes setup " + std::to_string(seed) + " of " + std::to_string(zones) + " zones" +
           (ended ? "" : " (the read did not end)");
}

// One section of the instrument's setup in edit changed and asked for again: a zone, the base (its
// zone count kept) or the effects block of another setup.
std::string sectionReceived(const SetupBench& bench, const Action& a) {
    sim::SetupMemory& held = bench.instrument().store.editSetup;
    const sim::SetupMemory other(sim::sampleSetup(a.n[1] % 32, 4));
    std::string what;
    switch (a.n[2] % 3) {
        case 0: {
            const int zone = a.n[3] % std::max(1, held.zoneCount());
            (void)held.setZone(zone, other.zone(a.n[3] % 4));
            (void)DumpReq_Module::ASK_SETUP_ZONE(0, zone);
            what = "zone " + std::to_string(zone);
            break;
        }
        case 1: {
            sim::Bytes base = other.base();
            base.setU8(ZR5SetupClass::kZoneCountByte, static_cast<std::uint8_t>(held.zoneCount()));
            (void)held.setBase(base);
            (void)DumpReq_Module::ASK_SETUP_BASE(0);
            what = "base";
            break;
        }
        default:
            (void)held.setEffects(other.effects());
            (void)DumpReq_Module::ASK_SETUP_FX(0);
            what = "effects block";
            break;
    }
    bench.deliver();
    return "the setup receives the " + what + " of setup " + std::to_string(a.n[1] % 32);
}

// A zone copied by the zone edit menu and pasted over another zone (which keeps its MIDI channel).
std::string zoneCopyPaste(const SetupBench& bench, const Action& a) {
    if (zonesInUse() == 0) return "no zone";
    const int from = a.n[0] % zonesInUse();
    const int to = a.n[1] % zonesInUse();
    chooseZone(from);
    platform::Outcome copied = Setup_Menu_Module::HandlerPopUpEdit(from, Setup_Menu_Module::kCopyZone);
    bench.deliver();
    chooseZone(to);
    platform::Outcome pasted = Setup_Menu_Module::HandlerPopUpEdit(to, Setup_Menu_Module::kPasteZone);
    bench.deliver();
    return "zone " + std::to_string(from) + " copied onto zone " + std::to_string(to) +
           (copied.ok() && pasted.ok() ? "" : " (" + copied.text() + pasted.text() + ")");
}

// The id a step stores a setup under, chosen by n: every other n one of the setups the setup bank
// panel lists at its top, where it shows them, the others any of the 2048.
int storedSetupId(int n) {
    constexpr int kStoredSetups = 2048;
    return 1 + (n % 2 == 0 ? (n / 2) % kSetupsListedAtTop : (n / 2) % kStoredSetups);
}

// A stored setup chosen for editing (a Multi change by the editor): the instrument and the editor's
// store hold the same setup under the id, the instrument takes it into its setup in edit at the
// command, and the editor brings its stored copy into edit.
std::string storedSetupChosen(const SetupBench& bench, const Action& a) {
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return "no store";
    const int id = storedSetupId(a.n[0]);
    const int seed = a.n[1] % 32;
    const int zones = 1 + a.n[2] % 4;
    const sim::SetupMemory chosen(sim::sampleSetup(seed, zones));
    bench.instrument().store.putSetup(id, chosen);
    store->Setup.write(test_seam::key, id).CopyFrom(chosen.bytes());
    const platform::Outcome brought = Master_Module::COM_ChangeSetup(id);
    bench.deliver();
    return "multi " + std::to_string(id) + " (setup " + std::to_string(seed) + " of " + std::to_string(zones) + " zones) chosen" +
           (brought.ok() ? "" : " (" + brought.text() + ")");
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The setup in edit in its stored form (as the arrangement panel takes it) saved as a single setup
// file, loaded back into the store from the file, and brought into edit as a stored setup chosen.
std::string saveAndLoad(const SetupBench& bench, const Action& a) {
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr) return "no store";
    const int id = storedSetupId(a.n[0]);
    ObjSetupClass stored;
    if (platform::Outcome converted = stored.Convert(setup()); !converted) return "not stored: " + converted.text();
    const StoreValues before = storeValues();
    store->Setup.write(test_seam::key, id) = stored;
    const std::string path = bench.folder + "/multi.5ss";
    const ZR5_File_Module::FileResult saved = ZR5_File_Module::Save_Single_Setup_ROM(id, false, path);
    if (!saved.done) return "not saved: " + saved.outcome.text();
    store->Setup.write(test_seam::key, id).Constructor();
    const Load_Obj_from_File_Module::WalkReport loaded =
        Load_Obj_from_File_Module::loadRecords(ObjectKinds::Kind::Setup, *store, fileText(path), id, id);
    if (!loaded.complete()) return "not loaded: " + loaded.message();
    const platform::Outcome brought = store->Setup[id].Bring_Setup_Obj(id);
    bench.deliver();
    savedValues() = before;
    return "saved as multi " + std::to_string(id) + " and loaded back" + (brought.ok() ? "" : " (" + brought.text() + ")");
}

// The setup bank menu's "Initialize Setup Bank Data", its question answered yes: the stored setups
// are emptied in the editor.
std::string setupBankInitialized(const SetupBench& bench) {
    Menu_Module::InitializeSetupBank();
    bench.deliver();
    return "the setup bank initialized";
}

template <typename Rows>
void appendChannels(std::vector<int>& out, const Rows& rows) {
    for (const fx::EffectParameter& row : rows) {
        for (int c = 1; c <= row.channels; ++c) {
            if (effect_block_values::setup().placed(row.number + c - 1)) out.push_back(row.number + c - 1);
        }
    }
}

}  // namespace

const std::vector<int>& zoneNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> out;
        for (const sp::SetupParameter& row : sp::kSetupParameters) {
            if (!row.isBase()) out.push_back(row.number);
        }
        for (int n = drum_pads::kFirstPadParameter; n <= drum_pads::kLastPadParameter; ++n) {
            if (drum_pads::IsPadValue(n)) out.push_back(n);
        }
        for (int key = 0; key < New_SetupModule::kKeyTriggerKeys; ++key) {
            out.push_back(New_SetupModule::kKeyTriggerDestinations + key);
            out.push_back(New_SetupModule::kKeyTriggerValues + key);
        }
        return out;
    }();
    return numbers;
}

const std::vector<int>& baseNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> out;
        for (const sp::SetupParameter& row : sp::kSetupParameters) {
            if (row.isBase()) out.push_back(row.number);
        }
        return out;
    }();
    return numbers;
}

const std::vector<int>& effectNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> out;
        appendChannels(out, fx::kEffectParameters);
        return out;
    }();
    return numbers;
}

StoreValues storeValues() {
    StoreValues out;
    const auto add = [&out](const Key& key) { out.emplace_back(key, parameterStore().value(key)); };
    for (int zone = 0; zone < zonesInUse(); ++zone) {
        for (const int n : zoneNumbers()) add(parameter_keys::zoneKey(zone, n));
    }
    for (const int n : baseNumbers()) add(setup_base_store::keyOf(n));
    for (const int n : effectNumbers()) add(effect_block_values::setup().keyOf(n));
    return out;
}

std::optional<std::string> firstDifference(const StoreValues& before, const StoreValues& after, const char* what,
                                           const std::function<bool(const Key&)>& skip) {
    if (before.size() != after.size())
        return std::string(what) + ": " + std::to_string(after.size()) + " keys against " + std::to_string(before.size());
    const auto text = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("nothing"); };
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Key& k = before[i].first;
        if (before[i].second == after[i].second || (skip && skip(k))) continue;
        return std::string(what) + ": domain " + std::to_string(k.domain) + " unit " + std::to_string(k.unit) +
               " parameter " + std::to_string(k.parameter) + " gives " + text(after[i].second) + " against " +
               text(before[i].second) + " in the store";
    }
    return std::nullopt;
}

std::optional<StoreValues>& savedValues() {
    static std::optional<StoreValues> values;
    return values;
}

namespace {

// A page of the setup editor shown below the zone page, as its page button shows it.
std::string pageShown(const SetupBench& bench, const Action& a) {
    const SetupEditor::PageSpec& page = SetupEditor::kPages[static_cast<std::size_t>(a.n[0] % SetupEditor::kPageCount)];
    showPage(page.number);
    bench.deliver();  // the page asks for what it shows
    return std::string("the ") + page.title + " page shown";
}

}  // namespace

std::vector<StepKind> setupSteps(const SetupBench& bench) {
    return {
        {"zone edit", 8, [bench](const Action& a) { return zoneEdit(bench, a); }},
        {"key trigger edit", 1, [bench](const Action& a) { return keyTriggerEdit(bench, a); }},
        {"base edit", 3, [bench](const Action& a) { return baseEdit(bench, a); }},
        {"effects edit", 4, [bench](const Action& a) { return effectsEdit(bench, a); }},
        {"setup change", 1, [bench](const Action& a) { return setupChange(bench, a); }},
        {"section received", 3, [bench](const Action& a) { return sectionReceived(bench, a); }},
        {"zone copy and paste", 2, [bench](const Action& a) { return zoneCopyPaste(bench, a); }},
        {"stored setup chosen", 1, [bench](const Action& a) { return storedSetupChosen(bench, a); }},
        {"save and load", 1, [bench](const Action& a) { return saveAndLoad(bench, a); }},
        {"setup bank initialized", 1, [bench](const Action&) { return setupBankInitialized(bench); }},
        {"page shown", 2, [bench](const Action& a) { return pageShown(bench, a); }},
    };
}

}  // namespace model_check::setup_world
