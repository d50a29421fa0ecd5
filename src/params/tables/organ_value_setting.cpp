/*
 * Stores organ-mode values in the shared parameter state and converts panel choices into the
 * numbers the instrument is controlled with. Only the setter touches that state, where a write to
 * "Steps" also moves the channel's drawbar bound. The other functions are lookups in constant
 * tables, depend on no earlier call and answer unknown input with a fallback instead of throwing.
 */
#include "params/tables/organ_value_setting.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "params/parameter_state.h"
#include "params/tables/program_value_arrays.h"

namespace New_ProgramModule {

namespace {

// Indexed by drawbar position 0 to 7. Position 8 has no entry because Drawbar_8_Value_Set returns
// 127 for whatever falls outside the array.
constexpr std::array<int, 8> kDrawbarValues{0, 21, 35, 49, 63, 77, 92, 107};

}  // namespace

void PRG_QH7_SET(int channel, int parameter, int value) {
    // Both indexes are checked before the first write, so a throw leaves the state as it was. The
    // value itself is stored without a range check.
    if (channel < 0 || channel >= kChannels || parameter < 0 || parameter >= kOrganParameters) {
        throw std::out_of_range("PRG_QH7_SET: index outside the program values");
    }
    const auto c = static_cast<std::size_t>(channel);
    parameterState().PRG_QH7[c][static_cast<std::size_t>(parameter)] = value;
    // The bound depends on "Steps" alone. Setting parameter 8 to 1 on channel 2 stores the 1 and
    // makes PRG_QH7_MAX_8[2] 8; drawbar values already stored are not converted.
    if (parameter != kOrganSteps) return;
    if (value == 1) parameterState().PRG_QH7_MAX_8[c] = 8;
    if (value == 0) parameterState().PRG_QH7_MAX_8[c] = 127;
}

int Drawbar_8_Value_Set(int position) {
    if (position < 0 || position >= static_cast<int>(kDrawbarValues.size())) return 127;
    return kDrawbarValues[static_cast<std::size_t>(position)];
}

}  // namespace New_ProgramModule

namespace QH7_Module {

namespace {

struct SlotRow {
    int parameter, slot;
};
// The slots follow no formula: drawbars 72, 73 and 74 take 1, 3 and 5, then 75 to 80 take 6 to 11,
// so each pair has to be listed.
constexpr std::array<SlotRow, 18> kSlots{{{9, 20},  {12, 21}, {43, 19}, {44, 18}, {45, 17}, {46, 16},
                                          {68, 25}, {69, 26}, {70, 24}, {72, 1},  {73, 3},  {74, 5},
                                          {75, 6},  {76, 7},  {77, 8},  {78, 9},  {79, 10}, {80, 11}}};

}  // namespace

std::optional<int> VP_QH7_Map(int parameter) {
    for (const SlotRow& row : kSlots) {
        if (row.parameter == parameter) return row.slot;
    }
    return std::nullopt;
}

int VibChorSelect_set(int choice) {
    constexpr std::array<int, 5> kValues{25, 50, 75, 100, 127};
    // Choice 0 belongs to the panel's range 0 to 5 and yields 0 here, as does anything out of
    // range; the check also keeps choice - 1 inside the array.
    if (choice < 1 || choice > 5) return 0;
    return kValues[static_cast<std::size_t>(choice - 1)];
}

}  // namespace QH7_Module
