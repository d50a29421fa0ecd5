/*
 * Computes button behaviour without painting: whether a release lands inside, where a caption
 * starts and which face a button's state gives.
 */
#include "widgets/edit/bevel_button_model.h"

namespace Widgets::BevelButtons {
namespace {

constexpr int kNotCenteredLeft = 6;
constexpr double kCaptionByteWidth = 5.5;
constexpr int kLayerCaptionLeft = 4;

}  // namespace

bool Press::up(int x, int y, int w, int h) {
    mDown = false;
    return x >= 0 && x < w && y >= 0 && y < h;
}

int captionLeft(bool notCentered, int width, std::size_t captionBytes) {
    if (notCentered) return kNotCenteredLeft;
    // The text width is estimated at 5.5 a byte: width 60 and 5 bytes leave 32.5, cut to 32, so
    // the left is 16. A longer caption can make it negative.
    const auto spare = static_cast<long long>(width - kCaptionByteWidth * static_cast<double>(captionBytes));
    return static_cast<int>(spare / 2);
}

Face channelFace(bool mDown, bool bold, bool selected, int capLeft, int fontSize) {
    // A pressed or bold button ignores selected and shifts its caption by 1.
    if (mDown || bold) return {true, bold, true, capLeft + 1, fontSize + 3};
    return {false, false, selected, capLeft, fontSize + 2};
}

Face layerFace(bool mValue, bool mDown, int fontSize, int fondOffset) {
    if (mValue || mDown) return {true, false, false, kLayerCaptionLeft + 1, fontSize + fondOffset + 1};
    return {false, false, false, kLayerCaptionLeft, fontSize + fondOffset};
}

}  // namespace Widgets::BevelButtons
