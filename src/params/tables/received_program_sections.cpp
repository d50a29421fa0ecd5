/*
 * Copies a received common, layer or organ-mode section into a channel's edit values by walking
 * tables of parameter runs. The order of the runs matters, since some values are needed before
 * others can be converted. Common and layer values go through their setters; organ values go
 * through a rule per run, which converts the byte or a control's value and either calls the setter
 * or writes the table element. Both organ functions share the checks and the head steps and differ
 * in the tail.
 */
#include "params/tables/received_program_sections.h"

#include <cstddef>
#include <span>
#include <string>

#include "model/edit_state.h"
#include "params/control/control_state.h"
#include "params/tables/tables_state.h"
#include "params/tables/drawbar_positions.h"
#include "params/tables/organ_virtual_entries.h"
#include "params/tables/program_layouts.h"

namespace New_ProgramModule {

namespace {

struct Run {
    int first, last;
};

bool inside(int i, int size) { return i >= 0 && i < size; }

// ---- common block ----

// The common parameters a common block carries, in the order they are applied ("Monophonic" twice).
constexpr Run kCommonOrder[] = {
    {8, 8},     {37, 38},   {40, 40},   {53, 53},   {55, 55},   {57, 58},   {83, 84},   {86, 87},
    {90, 91},   {95, 96},   {102, 102}, {102, 105}, {199, 199}, {107, 108}, {176, 177}, {186, 187},
    {100, 100}, {61, 65},   {71, 75},   {67, 69},   {77, 79},   {41, 51},   {52, 52},
};
constexpr int kPitchBendDown = 53;  // received as a size, shown as a downward range
constexpr Run kControllerEntries = {41, 51};
constexpr int kNoController = 129;  // this value and above mean no controller

// Converts a received common value to the one the editor holds. For parameter 53 a received 2
// becomes -2; for 41..51 a received 128 stays 128, while 129 becomes -1.
int commonValue(int parameter, int received) {
    if (parameter == kPitchBendDown) return -received;
    if (parameter >= kControllerEntries.first && parameter <= kControllerEntries.last && received >= kNoController)
        return -1;
    return received;
}

// ---- layer ----

constexpr int kTimbreShift = 7;
constexpr int kXPose = 2;
constexpr int kOrganXPoseOffset = 40;  // an organ-mode program holds its XPose 40 higher
// Includes XPose (2) and Timbre Shift (7), so both are written by this run as well as by their own
// calls in APL_StdLayer.
constexpr Run kLayerHead = {0, 76};
// Applied in the order written, which is not ascending: 101..105 come before 96..100. Numbers in
// neither table, such as 77 and 78, are not written.
constexpr Run kLayerTail[] = {
    {79, 80},   {83, 90},   {91, 95},   {101, 105}, {96, 100},  {106, 107}, {280, 281}, {277, 277},
    {275, 275}, {290, 291}, {278, 278}, {292, 292}, {279, 279}, {293, 293}, {282, 283}, {320, 320},
    {323, 323}, {325, 326}, {112, 144}, {300, 301}, {218, 218}, {210, 217}, {219, 228},
};

// ---- organ section ----

enum class Rule {
    Signed,       // b - 256 for a byte of 128 or more (setter)
    Unsigned,     // the byte (setter)
    Switch,       // 255 is 1, anything else 0 (setter)
    Drawbars,     // upside down in the section; by Steps (direct)
    PreAmp,       // 255 is 0, anything else 1 (direct)
    KeyClick,     // 255 is 1, 0 is 0, anything else leaves the value (setter)
    ByteDirect,   // the byte (direct)
    VpDrawbars,   // the entry, the right way up; by Steps (direct)
    VpValue,      // the entry's value (direct)
    VpSwitch,     // 1 when the entry is 64 or more (direct)
    VpSelector,   // the vibrato/chorus selector of the entry (direct)
    SignedTwice,  // as Signed, stored twice
};

struct Step {
    Rule rule;
    Run run;
};

constexpr int kSteps = 8;
constexpr Run kDrawbars = {72, 80};

// Applied before either tail. The last step sets Steps (8), which the drawbar rules of the tail
// read back, so it can't move behind them.
constexpr Step kOrganHead[] = {
    {Rule::Signed, {28, 37}},  {Rule::Signed, {64, 65}},   {Rule::Signed, {85, 85}},
    {Rule::Signed, {25, 25}},  {Rule::Unsigned, {3, 3}},   {Rule::Unsigned, {13, 13}},
    {Rule::Unsigned, {23, 23}}, {Rule::Switch, {7, 8}},
};

constexpr Step kOrganFromSection[] = {
    {Rule::Drawbars, kDrawbars}, {Rule::Signed, {14, 22}},   {Rule::PreAmp, {5, 5}},
    {Rule::Unsigned, {12, 12}},  {Rule::Unsigned, {67, 70}}, {Rule::Signed, {24, 24}},
    {Rule::Signed, {87, 87}},    {Rule::Unsigned, {40, 59}}, {Rule::Signed, {60, 63}},
    {Rule::KeyClick, {9, 9}},    {Rule::Unsigned, {66, 66}}, {Rule::Unsigned, {81, 83}},
};

// Covers the same parameters as kOrganFromSection, but not all from entries: 5, 14..22 and 67, for
// instance, still use the section's byte. The run 40..59 is split because only 43..46 take an
// entry's value.
constexpr Step kOrganFromEntries[] = {
    {Rule::VpDrawbars, kDrawbars}, {Rule::Signed, {14, 22}},     {Rule::PreAmp, {5, 5}},
    {Rule::VpValue, {12, 12}},     {Rule::ByteDirect, {67, 67}}, {Rule::VpSwitch, {68, 69}},
    {Rule::VpSelector, {70, 70}},  {Rule::VpSwitch, {9, 9}},     {Rule::VpSwitch, {43, 46}},
    {Rule::SignedTwice, {24, 24}}, {Rule::Signed, {87, 87}},     {Rule::Unsigned, {40, 42}},
    {Rule::Unsigned, {47, 59}},    {Rule::Signed, {60, 63}},     {Rule::Unsigned, {66, 66}},
    {Rule::Unsigned, {81, 83}},
};

constexpr int kOn = 255;              // a switch that is on, as the section holds it
constexpr int kEntryOn = 64;          // an entry value from which a switch is on
constexpr int kDrawbarTop = 127;
constexpr int kTopPosition = 8;
constexpr int kFirstEntryElement = 200;  // entry m is program-common descriptor 200 + m

// Reads what the shared program-common control holds at this moment; no channel is involved. Those
// controls must therefore carry the wanted values before APL_QH7Layer_VP runs. An entry of 4 is
// read from control 204.
int entryValue(int parameter) {
    const int entry = QH7_Module::VP_QH7_Map(parameter);
    return controlState().STSCOM[static_cast<std::size_t>(kFirstEntryElement + entry)].mValue;
}

class OrganSection {
public:
    // The section is kept by reference, so it must outlive this object; applyOrgan uses it within
    // a single call.
    OrganSection(int channel, const platform::ByteBuffer& section) : channel_(channel), section_(section) {}

    // Runs are inclusive at both ends, and each step is finished before the next, so a later step
    // can rely on values set by an earlier one.
    void apply(std::span<const Step> steps) const {
        for (const Step& step : steps) {
            for (int n = step.run.first; n <= step.run.last; ++n) apply(step.rule, n);
        }
    }

private:
    int byte(int n) const { return section_.u8(static_cast<std::size_t>(n)); }
    // Two's complement reading of the byte: 127 stays 127, 128 becomes -128 and 255 becomes -1.
    int signedByte(int n) const { return byte(n) >= 128 ? byte(n) - 256 : byte(n); }
    void set(int n, int value) const { PRG_QH7_SET(channel_, n, value); }
    // Writes the element itself, bypassing PRG_QH7_SET, so the value is kept exactly as the rule
    // computed it.
    void store(int n, int value) const { tablesState().PRG_QH7[channel_][n] = value; }
    int steps() const { return tablesState().PRG_QH7[channel_][kSteps]; }

    void apply(Rule rule, int n) const {
        switch (rule) {
            case Rule::Signed: set(n, signedByte(n)); break;
            case Rule::SignedTwice: set(n, signedByte(n)); set(n, signedByte(n)); break;
            case Rule::Unsigned: set(n, byte(n)); break;
            case Rule::Switch: set(n, byte(n) == kOn ? 1 : 0); break;
            case Rule::Drawbars:
                // With Steps on, the byte is first reduced to a drawbar position and then
                // mirrored: position 3 is stored as 5.
                if (steps() == 1) store(n, kTopPosition - Drawbar_8_Value_Get(byte(n)));
                // With Steps off, the full range is mirrored: a byte of 27 is stored as 100.
                if (steps() == 0) store(n, kDrawbarTop - byte(n));
                break;
            case Rule::PreAmp: store(n, byte(n) == kOn ? 0 : 1); break;
            case Rule::KeyClick:
                // Unlike Rule::Switch, a byte between the two ends, say 100, calls no setter and
                // the earlier value remains.
                if (byte(n) == kOn) set(n, 1);
                if (byte(n) == 0) set(n, 0);
                break;
            case Rule::ByteDirect: store(n, byte(n)); break;
            case Rule::VpDrawbars:
                // No mirroring here, because the entry already runs in the direction the editor
                // shows.
                if (steps() == 1) store(n, Drawbar_8_Value_Get(entryValue(n)));
                if (steps() == 0) store(n, entryValue(n));
                break;
            case Rule::VpValue: store(n, entryValue(n)); break;
            // An entry of 63 gives 0 and one of 64 gives 1, whereas the switches in the section
            // count as on only at 255.
            case Rule::VpSwitch: store(n, entryValue(n) >= kEntryOn ? 1 : 0); break;
            case Rule::VpSelector: store(n, QH7_Module::VibChorSelect_get(entryValue(n))); break;
        }
    }

    int channel_;
    const platform::ByteBuffer& section_;
};

// Both checks come before the first write, so a refused section leaves the channel's values as
// they were. The length check also covers the byte reads of the rules, which test nothing
// themselves. The message counts channels from 1: index 16 is reported as 17.
platform::Outcome applyOrgan(int channel, const platform::ByteBuffer& section, std::span<const Step> tail) {
    if (!inside(channel, kChannels))
        return platform::Outcome::failed("Organ-mode section for channel " + std::to_string(channel + 1) +
                                         ", which does not exist: not shown.");
    if (section.size() < kOrganSectionBytesRead)
        return platform::Outcome::failed("Organ-mode section of " + std::to_string(section.size()) +
                                         " bytes is too short (at least " +
                                         std::to_string(kOrganSectionBytesRead) + "): not shown.");
    const OrganSection organ(channel, section);
    organ.apply(kOrganHead);
    organ.apply(tail);
    return {};
}

}  // namespace

void APL_PrgCom(int channel, const std::array<int, kCommonParameters>& values) {
    if (!inside(channel, kChannels)) return;
    layOutForChannel(channel);
    for (const Run& run : kCommonOrder) {
        for (int n = run.first; n <= run.last; ++n)
            PRG_COM_SET(channel, n, commonValue(n, values[static_cast<std::size_t>(n)]));
    }
}

void APL_StdLayer(int channel, int layer, const std::array<int, 501>& values) {
    if (!inside(channel, kChannels) || !inside(layer, kLayerCells)) return;
    const auto value = [&](int n) { return values[static_cast<std::size_t>(n)]; };
    PRG_LAY_SET(channel, layer, kTimbreShift, value(kTimbreShift));
    for (int n = kLayerHead.first; n <= kLayerHead.last; ++n) PRG_LAY_SET(channel, layer, n, value(n));
    // The head run has just stored XPose as received; for an organ-mode program this second call
    // replaces it with the lowered value, so a received 45 ends as 5. It has to follow the head
    // run, which would otherwise overwrite it.
    if (editState().QH7_MODE[static_cast<std::size_t>(channel)])
        PRG_LAY_SET(channel, layer, kXPose, value(kXPose) - kOrganXPoseOffset);
    for (const Run& run : kLayerTail) {
        for (int n = run.first; n <= run.last; ++n) PRG_LAY_SET(channel, layer, n, value(n));
    }
}

platform::Outcome APL_QH7Layer(int channel, const platform::ByteBuffer& section) {
    return applyOrgan(channel, section, kOrganFromSection);
}

platform::Outcome APL_QH7Layer_VP(int channel, const platform::ByteBuffer& section) {
    return applyOrgan(channel, section, kOrganFromEntries);
}

}  // namespace New_ProgramModule
