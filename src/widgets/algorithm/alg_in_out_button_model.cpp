/*
 * Picks the picture name from mode, value and pressed flag, and toggles the value when a release
 * falls inside the button.
 */
#include "widgets/algorithm/alg_in_out_button_model.h"

namespace Widgets {

namespace {

struct Faces {
    const char* up;
    const char* down;
};

// [OutMod][Value]
constexpr Faces kFaces[2][2] = {
    {{"AlgInOut1up", "AlgInOut1dn"}, {"AlgInOut2up", "AlgInOut2dn"}},
    {{"AlgInOutModeN", "AlgInOutModeNdn"}, {"AlgInOutModeS", "AlgInOutModeSdn"}},
};

}  // namespace

std::string AlgInOutButtonModel::pictureName() const {
    // Value indexes the table below, so anything outside 0 and 1 must leave first.
    if (Value != 0 && Value != 1) return {};
    const Faces& faces = kFaces[OutMod ? 1 : 0][Value];
    return mDown ? faces.down : faces.up;
}

std::optional<int> AlgInOutButtonModel::MouseUp(int x, int y, int w, int h) {
    // Cleared before the position test, so a release outside also ends the pressed look.
    mDown = false;
    if (x < 0 || x > w || y < 0 || y > h) return std::nullopt;
    Value = Value == 0 ? 1 : 0;
    return Value;
}

}  // namespace Widgets
