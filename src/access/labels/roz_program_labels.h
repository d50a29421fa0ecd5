#pragma once
// The headings of the spoken interface's program-common parameter pages, in the order of the
// program edit page's rows "Program Common", "Program FX" and "Program Controls".

#include <array>
#include <string_view>

namespace RozProgramLabels {

inline constexpr std::array<std::string_view, 3> kCommonHeadings{"Program Common Parameter", "Program FX Parameter",
                                                                 "Program Controls Parameter"};

}  // namespace RozProgramLabels
