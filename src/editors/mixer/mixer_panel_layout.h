#pragma once
// The face of the mixer panel as data: its 74 controls in creation (and tab) order with their
// places, the guide lines and frames of its background, and the two faces of the channel-number
// tabs. No Qt: the panel builds and paints from these tables, and tests read them.

#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "platform/data/rect.h"

namespace MixerPanelLayout {

constexpr int kPanelWidth = 986;
constexpr int kPanelHeight = 682;
using ObjectKinds::kChannels;
constexpr int kFirstToolButton = 2;  // the toolbar's indexes are 2 to 7
constexpr int kLastToolButton = 7;

enum class Kind { ChnV, ChanBut, ToolB, ButCH, pbAR, MixCat, ButFX, ButEQ, ButCN };

using Rect = platform::Rect;

struct Control {
    Kind kind = Kind::ChnV;
    int index = 0;  // 0 for the single controls
    Rect place;
};

// The control's name as the panel's accessors call it ("ChnV", "ToolB", ...).
const char* nameOf(Kind kind);
// Whether the kind is one control rather than a set.
bool isSingle(Kind kind);

// The 74 controls in creation order, which is also the tab order.
const std::vector<Control>& Controls();
// The place of one control; nullptr for an index that has no control.
const Control* find(Kind kind, int index);

// The left edge of strip i (0 to 15): 6 + 61 i.
constexpr int stripLeft(int i) { return 6 + 61 * i; }

// The captions of the three function buttons.
const char* functionCaption(Kind kind);

// One straight line of the background or of a tab face, from (x1, y1) to (x2, y2).
struct Line {
    int x1, y1, x2, y2;
    unsigned colour;
};

constexpr unsigned kBackgroundColour = 0x141618;
constexpr int kLogoLeft = 620;
constexpr int kLogoTop = 10;
constexpr unsigned kGuideColour = 0x5B5B5B;
constexpr unsigned kFrameColour = 0x777777;
constexpr int kFrameCorner = 8;

// The sixteen guide lines from the channel tabs down the strips' top.
std::vector<Line> GuideLines();
// The two rounded frames of the top band: the toolbar's and the function buttons'.
std::vector<Rect> Frames();

// One face of channel-number tab `index` (0 to 15), 59 x 15: its fill, its four bevel lines and its
// text at its baseline.
struct TabFace {
    unsigned fill = 0x242424;
    std::vector<Line> bevel;
    std::string text;
    int textLeft = 0;
    int baseline = 0;
    unsigned textColour = 0;
    int fontSize = 10;
};
constexpr int kTabWidth = 59;
constexpr int kTabHeight = 15;
TabFace Paint_UP(int index);
TabFace Paint_Dn(int index);

}  // namespace MixerPanelLayout
