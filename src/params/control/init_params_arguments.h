#pragma once
// Values that every caller of StSVirPRGCont::InitParams passes and that no reader uses.

namespace InitParamsArguments {

inline constexpr int kIgnoredArgument = 5555;  // the seventh argument
inline constexpr int kParamType = 0;
inline constexpr int kQpn = 1111;

}  // namespace InitParamsArguments
