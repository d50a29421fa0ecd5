#pragma once
// The channel bar's arithmetic: where the framed bar of channel buttons and "OK" stand in a shown
// bar of a given width, where each channel button sits on the bar, and which points count as
// inside the bar (a mouse-down anywhere else closes the channel bar).

#include "codec/object_kinds.h"

namespace app::ChannelBarLayout {

inline constexpr int kBarTop = 115;  // the bar, in the channel bar's own coordinates
inline constexpr int kBarWidth = 267;
inline constexpr int kBarHeight = 454;
inline constexpr int kBarDesignLeft = 8;
inline constexpr int kBarMinLeft = 320;
inline constexpr int kOkTop = 517;
inline constexpr int kOkGap = 12;
inline constexpr int kButtonLeft = 15;  // channel buttons and the caption, on the bar
inline constexpr int kButtonWidth = 237;
inline constexpr int kButtonHeight = 20;
using ObjectKinds::kChannels;

// Centred in the width (truncated), but never left of kBarMinLeft.
int barLeft(int containerWidth);
int okLeft(int barLeftEdge);
// The top of channel button 0..15 in the channel bar's coordinates: four groups of four.
int buttonTop(int channel);
// Strictly inside the bar standing at barLeftEdge: its edge lines count as outside.
bool insideBar(int x, int y, int barLeftEdge);

}  // namespace app::ChannelBarLayout
