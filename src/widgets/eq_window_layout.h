#pragma once
// The size the EQ and compressor windows of the master and of the setup share.

namespace EqWindowLayout {

inline constexpr int kWidth = 901;
inline constexpr int kHeight = 447;

}  // namespace EqWindowLayout
