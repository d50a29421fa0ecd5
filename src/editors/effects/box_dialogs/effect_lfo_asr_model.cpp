/*
 * Both lookups read the one table kEnvelopeTimes, so they stay inverse: index 31 gives envelope 1,
 * point 2, and that pair gives 31 again.
 */
#include "editors/effects/box_dialogs/effect_lfo_asr_model.h"

#include <cstddef>

namespace FXALFOModel {

std::optional<Handle> HandleOf(int index) {
    for (std::size_t e = 0; e < kEnvelopeTimes.size(); ++e) {
        for (std::size_t p = 0; p < kEnvelopeTimes[e].size(); ++p) {
            if (kEnvelopeTimes[e][p] == index) return Handle{static_cast<int>(e), static_cast<int>(p) + 1};
        }
    }
    return std::nullopt;
}

std::optional<int> IndexOf(int envelope, int point) {
    if (envelope < 0 || envelope >= static_cast<int>(kEnvelopeTimes.size()) || point < 1 || point > 3) {
        return std::nullopt;
    }
    // Points count from 1 and columns from 0, so point 3 reads column 2.
    return kEnvelopeTimes[static_cast<std::size_t>(envelope)][static_cast<std::size_t>(point - 1)];
}

}  // namespace FXALFOModel
