#pragma once
// What each drawn panel of the layer page looks like before its controls are drawn: its size, its
// own title (drawn when the page gives no caption) and caption place, the list it starts with, and
// the fixed labels of the envelope controls, functions and DSP control panels.

#include <array>
#include <cstdint>
#include <span>

#include "editors/program/layer_page/layer_page_routing.h"
#include "editors/program/layer_page/layer_panel_lists.h"

namespace LayerPanels {

struct PanelLook {
    LayerPage::Panel panel;
    int width;
    int height;
    const char* title;  // empty: the panel draws no title of its own
    int capLeft;
    int capTop;
};

// The look of a panel.
const PanelLook& lookOf(LayerPage::Panel panel);

// How a panel builds its picture: the whole group skin with the glass and the caption, the same
// without the glass, or without the caption, or the group skin whatever the frame choice says; or
// the frame and caption without glass, after which every listed control, shown or hidden, takes its
// glass from the finished picture (the panel whose set changes with the Globals switch).
enum class PunchForm { Full, WithoutGlass, WithoutCaption, GroupSkinOnly, GlassAfterCaption };

// A panel's frame and press feedback. `style` is the frame shape (0 the whole frame, its skin
// chosen by `kolor`: 0 the group skin, 1 the button skin, any other none; 1 the left piece, 2 the
// right piece, any other value no frame). `pictureFeedback`: a press that an LED or a picture
// button takes is shown at once.
inline constexpr int kNoFrame = -1;  // a `style` that draws no frame

struct PanelForm {
    int style = 0;
    int kolor = 0;
    PunchForm punch = PunchForm::Full;
    bool pictureFeedback = true;
};

// The form of a panel; the default form for a panel that has no row of its own.
PanelForm formOf(LayerPage::Panel panel);
// Whether the panel's picture gives the listed visible controls their glass before the caption:
// only the group skin does, and not in the forms without glass or with the glass after the caption.
bool givesGlass(const PanelForm& form);
// Whether its frame is the group skin.
bool usesGroupSkin(const PanelForm& form);
// The fixed set a panel starts with (key map, output, amplitude envelope, layer effects, LFO 1; ASR,
// LFO 2 and functions: the layer's own); empty for the panels whose list follows the routing.
std::span<const PanelEntry> DefaultSet(LayerPage::Panel panel);

inline constexpr int kDspPanelWidth = 944;   // the DSP control panel once shown

inline constexpr std::uint32_t kLabelColour = 0xD4D4D4;
inline constexpr std::uint32_t kDspLabelColour = 0xD8D8D8;
inline constexpr std::uint32_t kDspLineColour = 0x525252;

// A label's box and text style; the text is centred in the box or starts at its left.
struct LabelPlace {
    int left;
    int top;
    int width;
    int height;
    int size;
    bool bold;
    bool centred;
};

struct FixedLabel {
    const char* text;
    LabelPlace place;
};

// Envelope controls panel: the row names and the column heads, each written from x on baseline y
// in the caption's font.
struct BaselineLabel {
    const char* text;
    int x;
    int y;
};
inline constexpr std::array<BaselineLabel, 9> kEnvControlLabels{{
    {"ATTACK", 30, 70},
    {"DECAY", 30, 97},
    {"RELEASE", 30, 124},
    {"IMPACT", 30, 151},
    {"Adjust", 121, 50},
    {"Key Track", 197, 50},
    {"Vel Track", 285, 50},
    {"Source", 402, 50},
    {"Depth", 514, 50},
}};

// The functions panel's labels and sliders are widgets/panels/function_panel_labels.h and
// widgets/controls/function_sliders.h.

// DSP control panel: the Pitch and Level column headings, the places of the four block headings
// (the main parameter label of each block's function), the row labels, and the row separators.
inline constexpr std::array<FixedLabel, 2> kDspColumnHeadings{{
    {"Pitch", {158, 10, 100, 15, 12, true, true}},
    {"Level", {284, 10, 100, 15, 12, true, true}},
}};
inline constexpr std::array<LabelPlace, 4> kDspBlockHeadingPlaces{{
    {410, 10, 100, 15, 12, true, true},
    {536, 10, 100, 15, 12, true, true},
    {662, 10, 100, 15, 12, true, true},
    {788, 10, 100, 15, 12, true, true},
}};
inline constexpr std::array<FixedLabel, 11> kDspRowLabels{{
    {"Fine", {75, 61, 74, 16, 12, false, false}},
    {"KeyTrack", {75, 88, 74, 16, 12, false, false}},
    {"Vel Track", {75, 115, 74, 16, 12, false, false}},
    {"Source 1", {75, 142, 74, 16, 12, false, false}},
    {"Depth", {75, 169, 74, 16, 12, false, false}},
    {"Source 2", {75, 196, 74, 16, 12, false, false}},
    {"Depth Ctl", {75, 223, 74, 16, 12, false, false}},
    {"Depth Min", {75, 250, 74, 16, 12, false, false}},
    {"Depth Max", {75, 277, 74, 16, 12, false, false}},
    {"Pad / Drive", {75, 304, 74, 16, 12, false, false}},
    {"Tune Hz", {75, 331, 74, 16, 12, false, false}},
}};
inline constexpr int kDspLineLeft = 20;
inline constexpr int kDspLineRight = 904;
inline constexpr int kDspFirstLine = 53;
inline constexpr int kDspLinePitch = 27;
inline constexpr int kDspLines = 11;

}  // namespace LayerPanels
