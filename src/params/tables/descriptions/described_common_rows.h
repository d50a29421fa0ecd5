#pragma once
// Program-common control rows that show a parameter as its description gives it
// (model/parameters/program_common_description.h): a row states kName, kMin, kMax or kLook
// (params/tables/descriptions/described_layer_rows.h) in place of the caption, the range or the control kind, and
// describedCommon() puts in the description's values of the row's parameter (its xIndex) when the
// program is compiled. A caption a panel gives on purpose is a named override of the description.

#include <array>
#include <cstddef>

#include "model/parameters/program_common_description.h"
#include "params/tables/descriptions/described_layer_rows.h"

namespace ProgramTables {

template <std::size_t N>
constexpr std::array<DescriptorRow, N> describedCommon(std::array<DescriptorRow, N> rows) {
    return describedBy(rows, program_common_parameters::at);
}

}  // namespace ProgramTables
