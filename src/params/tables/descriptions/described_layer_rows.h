#pragma once
// Layer control rows that show a layer parameter as its description gives it
// (model/parameters/layer_parameter_description.h): a row states kName, kMin, kMax or kLook in place of the
// caption, the range or the control kind, and described() puts in the description's values of the
// row's parameter (its xIndex) when the program is compiled. A caption, range or kind a panel gives
// on purpose is either the panel's own (its grid labels) or a named override of the description.

#include <array>
#include <cstddef>

#include "model/parameters/layer_parameter_description.h"
#include "params/control/control_looks.h"
#include "params/tables/descriptions/descriptor_rows.h"

namespace ProgramTables {

inline constexpr const char* kName = nullptr;  // the parameter's name
inline constexpr int kMin = -0x7ffffff0;       // the parameter's lowest value
inline constexpr int kMax = 0x7ffffff0;        // the parameter's highest value
using ControlLooks::kLook;

// The control kind of a look.
using ControlLooks::controlKind;

// The rows with the name, range and look of the description row `at` gives for each row's xIndex.
template <std::size_t N, typename At>
constexpr std::array<DescriptorRow, N> describedBy(std::array<DescriptorRow, N> rows, At at) {
    for (DescriptorRow& row : rows) {
        const bool fromDescription = row.caption == kName || row.min == kMin || row.max == kMax || row.cntType == kLook;
        if (!fromDescription) continue;
        const auto& p = at(row.xIndex);
        if (row.caption == kName) row.caption = p.name;
        if (row.min == kMin) row.min = p.range.min;
        if (row.max == kMax) row.max = p.range.max;
        if (row.cntType == kLook) row.cntType = controlKind(p.look);
    }
    return rows;
}

template <std::size_t N>
constexpr std::array<DescriptorRow, N> described(std::array<DescriptorRow, N> rows) {
    return describedBy(rows, layer_parameters::at);
}

}  // namespace ProgramTables
