#include "params/tables/pages/received_program_sections.h"

#include <cstddef>
#include <optional>
#include <string>

#include "model/objects/edit_state.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/parameters/program_common_description.h"
#include "params/tables/descriptions/drawbar_positions.h"
#include "params/tables/descriptions/organ_virtual_entries.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/tables_state.h"

// Holds the key to the program values' writers (model/core/value_write_keys.h).
class value_writers::ReceivedSections {
public:
    static value_write_keys::ProgramValues key() { return {}; }
};

namespace New_ProgramModule {

namespace {

struct Run {
    int first, last;
};

bool insideSection(int i, int size) { return i >= 0 && i < size; }

// ---- common block ----

// The common parameters a common block carries, in the order they are applied ("Monophonic" twice).
constexpr Run kCommonOrder[] = {
    {8, 8},     {37, 38},   {40, 40},   {53, 53},   {55, 55},   {57, 58},   {83, 84},   {86, 87},
    {90, 91},   {95, 96},   {102, 102}, {102, 105}, {199, 199}, {107, 108}, {176, 177}, {186, 187},
    {100, 100}, {61, 65},   {71, 75},   {67, 69},   {77, 79},   {41, 51},   {52, 52},
};

// ---- layer ----

using layer_parameters::kTimbreShift;
using layer_parameters::kXPose;
constexpr Run kLayerHead = {0, 76};
constexpr Run kLayerTail[] = {
    {79, 80},   {83, 90},   {91, 95},   {101, 105}, {96, 100},  {106, 107}, {280, 281}, {277, 277},
    {275, 275}, {290, 291}, {278, 278}, {292, 292}, {279, 279}, {293, 293}, {282, 283}, {320, 320},
    {323, 323}, {325, 326}, {112, 144}, {300, 301}, {218, 218}, {210, 217}, {219, 228},
};

// ---- organ section ----

using organ_parameters::Encoding;
using organ_parameters::EntryCoding;
using organ_parameters::OrganParameter;

constexpr int kOn = 255;                 // a switch that is on, as the section holds it

// Where a value comes from: the section's byte, or the virtual-parameter entry that plays it.
enum class Source { Section, Entries };

// The value of the entry that plays a parameter, in the channel's own table (entry m is the key of
// program-common control kFirstEntryElement + m); nothing where the table has no such entry.
std::optional<int> entryValue(int channel, const OrganParameter& p) {
    return parameter_store::parameterStore().value(parameter_keys::entryKey(channel, kFirstEntryElement + p.entry.slot));
}

class OrganSection {
public:
    OrganSection(int channel, const platform::ByteBuffer& section) : channel_(channel), section_(section) {}

    // Mode and Steps first: the drawbars are read by Steps. Then every other parameter the section
    // holds, in number order.
    void apply(Source source) const {
        using organ_parameters::kMode;
        using organ_parameters::kSteps;
        for (const int n : {kMode, kSteps}) fromByte(organ_parameters::at(n));
        for (const OrganParameter& p : organ_parameters::kOrganParameters) {
            if (p.encoding == Encoding::None || p.number == kMode || p.number == kSteps) continue;
            if (source == Source::Entries && p.entry.exists()) {
                fromEntry(p);
            } else {
                fromByte(p);
            }
        }
    }

private:
    int byte(int n) const { return section_.u8(static_cast<std::size_t>(n)); }
    int signedByte(int n) const { return byte(n) >= 128 ? byte(n) - 256 : byte(n); }
    // Through the setter the edit path stores with too.
    void set(int n, int value) const { PRG_QH7_SET(value_writers::ReceivedSections::key(), channel_, n, value); }
    int steps() const { return tablesState().PRG_QH7[channel_][organ_parameters::kSteps]; }

    // The byte by the parameter's encoding.
    void fromByte(const OrganParameter& p) const {
        const int n = p.number;
        switch (p.encoding) {
            case Encoding::None: break;
            case Encoding::Unsigned: set(n, byte(n)); break;
            case Encoding::Signed: set(n, signedByte(n)); break;
            case Encoding::Switch: set(n, byte(n) == kOn ? 1 : 0); break;
            case Encoding::KeyClickSwitch:
                if (byte(n) == kOn) set(n, 1);
                if (byte(n) == 0) set(n, 0);
                break;
            case Encoding::InvertedSwitch: set(n, byte(n) == kOn ? 0 : 1); break;
            case Encoding::UpsideDown:
                if (steps() == 1) set(n, organ_parameters::kStepDrawbarTop - Drawbar_8_Value_Get(byte(n)));
                if (steps() == 0) set(n, organ_parameters::kContinuousDrawbarTop - byte(n));
                break;
        }
    }

    // The entry's value, the right way up, by the entry's coding; a parameter whose entry the
    // channel's table does not hold takes the section's byte.
    void fromEntry(const OrganParameter& p) const {
        const int n = p.number;
        const std::optional<int> entry = entryValue(channel_, p);
        if (!entry) return fromByte(p);
        const int v = *entry;
        switch (p.entry.coding) {
            case EntryCoding::None: break;
            case EntryCoding::Drawbar:
                if (steps() == 1) set(n, Drawbar_8_Value_Get(v));
                if (steps() == 0) set(n, v);
                break;
            case EntryCoding::Value: set(n, v); break;
            case EntryCoding::Switch: set(n, v >= organ_parameters::kEntrySwitchOnFrom ? 1 : 0); break;
            case EntryCoding::Selector: set(n, QH7_Module::VibChorSelect_get(v)); break;
        }
    }

    int channel_;
    const platform::ByteBuffer& section_;
};

platform::Outcome applyOrgan(int channel, const platform::ByteBuffer& section, Source source) {
    if (!insideSection(channel, kChannels))
        return platform::Outcome::failed("Organ-mode section for channel " + std::to_string(channel + 1) +
                                         ", which does not exist: not shown.");
    if (section.size() < kOrganSectionBytesRead)
        return platform::Outcome::failed("Organ-mode section of " + std::to_string(section.size()) +
                                         " bytes is too short (at least " +
                                         std::to_string(kOrganSectionBytesRead) + "): not shown.");
    OrganSection(channel, section).apply(source);
    return {};
}

}  // namespace

void APL_PrgCom(ProgramValueKey, int channel, const std::array<int, kCommonParameters>& values) {
    if (!insideSection(channel, kChannels)) return;
    layOutForChannel(channel);
    // Each value as the editor shows it, through the setter the edit path stores with too. No aux
    // type resets its send level here: the block carries both.
    for (const Run& run : kCommonOrder) {
        for (int n = run.first; n <= run.last; ++n)
            PRG_COM_SET(value_writers::ReceivedSections::key(), channel, n, program_common_parameters::shownValue(n, values[static_cast<std::size_t>(n)]));
    }
}

void APL_StdLayer(int channel, int layer, const std::array<int, 501>& values) {
    if (!insideSection(channel, kChannels) || !insideSection(layer, kLayerCells)) return;
    const bool organ = editState().QH7_MODE[static_cast<std::size_t>(channel)];
    const auto apply = [&](int n) {
        const int held = values[static_cast<std::size_t>(n)];
        PRG_LAY_SET(value_writers::ReceivedSections::key(), channel, layer, n, organ && n == kXPose ? held - organ_parameters::kLayerXPoseOffset : held, held);
    };
    apply(kTimbreShift);
    for (int n = kLayerHead.first; n <= kLayerHead.last; ++n) apply(n);
    for (const Run& run : kLayerTail) {
        for (int n = run.first; n <= run.last; ++n) apply(n);
    }
}

platform::Outcome APL_QH7Layer(int channel, const platform::ByteBuffer& section) {
    return applyOrgan(channel, section, Source::Section);
}

platform::Outcome APL_QH7Layer_VP(int channel, const platform::ByteBuffer& section) {
    return applyOrgan(channel, section, Source::Entries);
}

}  // namespace New_ProgramModule
