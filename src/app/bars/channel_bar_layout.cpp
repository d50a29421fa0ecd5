/*
 * Stateless arithmetic that places the channel bar's parts and tests points against it.
 */
#include "app/bars/channel_bar_layout.h"

namespace app::ChannelBarLayout {

int barLeft(int containerWidth) {
    const int centred = static_cast<int>((containerWidth - kBarWidth) / 2.0);
    // Width 800 centres at 266, which is lifted to 320.
    return centred < kBarMinLeft ? kBarMinLeft : centred;
}

int okLeft(int barLeftEdge) { return barLeftEdge + kBarWidth + kOkGap; }

// Channel 15 gives 145 + 75 + 309 = 529.
int buttonTop(int channel) { return 145 + 25 * (channel % 4) + 103 * (channel / 4); }

bool insideBar(int x, int y, int barLeftEdge) {
    return barLeftEdge < x && x < barLeftEdge + kBarWidth && kBarTop < y && y < kBarTop + kBarHeight;
}

}  // namespace app::ChannelBarLayout
