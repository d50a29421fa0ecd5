#include "model/algorithm/algorithm_model.h"

#include <algorithm>
#include <iterator>

namespace Alg_Fun_Module {

namespace {

// Function ids whose blocks use the parameter layout of function 60.
constexpr int kLayout60[] = {0,  1,  6,  8,  10, 12, 13, 14, 17, 18, 21, 24, 25, 26, 28, 29,  30,  31,
                             32, 33, 35, 44, 46, 47, 48, 49, 50, 52, 53, 54, 55, 56, 57, 58, 59,  60,
                             68, 71, 91, 102, 103, 108};

struct LayoutPair {
    int function;
    int layout;
};

// Other function ids that use another function's parameter layout.
constexpr LayoutPair kLayoutPairs[] = {{5, 2},  {7, 3},   {9, 4},   {11, 51},
                                       {22, 15}, {23, 16}, {34, 45}};

}  // namespace

int AlgFU(int function) {
    if (std::find(std::begin(kLayout60), std::end(kLayout60), function) != std::end(kLayout60)) return 60;
    for (const LayoutPair& pair : kLayoutPairs) {
        if (pair.function == function) return pair.layout;
    }
    return function;
}

}  // namespace Alg_Fun_Module
