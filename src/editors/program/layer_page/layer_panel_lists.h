#pragma once
// The elements each drawn panel of the layer page lists. Most panels list every layer element whose
// descriptor's panel code the page routes to them, in element order, so that one table decides both
// where a value is redrawn and what a panel draws and hit-tests; the lists are worked out at each
// use because the standard and organ-mode layouts give some rows other codes. The key map, output,
// amplitude envelope and layer effects panels list a fixed set in an order of their own instead:
// where two of their controls share a pixel row the earlier one takes the press and the later one
// is drawn on top. The rows a program can make program-wide (ASR 2, LFO 2, functions 2 and 4) come
// in two fixed sets each: the layer's own and the program's.

#include <array>
#include <vector>

#include "editors/program/layer_page/layer_page_routing.h"
#include "widgets/panels/drawn_panel_model.h"

namespace LayerPanels {

// The group of the layer page's level and modulation rows.
inline constexpr int kGroupLevelAndModRows = 365;

using ProgramCommonPanels::commonEntry;
using ProgramCommonPanels::layerEntry;
using ProgramCommonPanels::effectEntry;
using ProgramCommonPanels::PanelEntry;

// The layer elements that the page routes to the panel. Code 365 holds the output level (76, on the
// level panel) and the pitch and level modulation rows (on the DSP control and modulation panel).
std::vector<PanelEntry> RoutedList(LayerPage::Panel panel);
// Whether RoutedList(panel) holds the entry, found from the entry's own descriptor.
bool RoutesTo(LayerPage::Panel panel, PanelEntry entry);

// KEYMAP: the Stereo switch first, then the key maps, transposition and timbre shift, the playback
// mode and alternative control, the key and velocity tracking and the alternative method.
inline constexpr std::array<PanelEntry, 10> kKeyMapSet{layerEntry(6), layerEntry(0), layerEntry(1), layerEntry(2),
                                                       layerEntry(7), layerEntry(8), layerEntry(9), layerEntry(3),
                                                       layerEntry(4), layerEntry(5)};

// OUTPUT: its own level control (302, parameter 76) first, the pans, then the four value fields in
// the order Cross Fade, Pan Table, XFade Sense, Pan Mode (not the order on screen).
inline constexpr std::array<PanelEntry, 7> kOutputSet{layerEntry(302), layerEntry(79), layerEntry(80), layerEntry(83),
                                                      layerEntry(84),  layerEntry(85), layerEntry(320)};

// AMP ENVELOPE: the seven times, the six levels, Mode, Loop and the field beside it (28..43). Its
// seventh level (144) has no control on the panel: only the envelope graphic shows it.
inline constexpr std::array<PanelEntry, 16> kAmpEnvelopeSet{
    layerEntry(28), layerEntry(29), layerEntry(30), layerEntry(31), layerEntry(32), layerEntry(33),
    layerEntry(34), layerEntry(35), layerEntry(36), layerEntry(37), layerEntry(38), layerEntry(39),
    layerEntry(40), layerEntry(41), layerEntry(42), layerEntry(43)};

// LAYER FX: the mode, the layer it borrows from, the insert chain, the output switch, the two send
// types, each aux send with its pre/post switch, the two modulations, then the output gain, pan
// mode and pan.
inline constexpr std::array<PanelEntry, 15> kLayerFxSet{
    layerEntry(280), layerEntry(281), layerEntry(277), layerEntry(275), layerEntry(290),
    layerEntry(291), layerEntry(278), layerEntry(292), layerEntry(279), layerEntry(293),
    layerEntry(282), layerEntry(283), layerEntry(323), layerEntry(325), layerEntry(326)};

// ASR: ASR 1 and ASR 2 from the layer, or ASR 2 from the program.
inline constexpr std::array<PanelEntry, 10> kAsrLayerSet{
    layerEntry(86), layerEntry(87), layerEntry(88), layerEntry(89), layerEntry(90),
    layerEntry(91), layerEntry(92), layerEntry(93), layerEntry(94), layerEntry(95)};
inline constexpr std::array<PanelEntry, 10> kAsrGlobalSet{
    layerEntry(86),  layerEntry(87),  layerEntry(88),  layerEntry(89),  layerEntry(90),
    commonEntry(61), commonEntry(62), commonEntry(63), commonEntry(64), commonEntry(65)};

// LFO 1, always from the layer.
inline constexpr std::array<PanelEntry, 5> kLfo1Set{layerEntry(96), layerEntry(97), layerEntry(98), layerEntry(99),
                                                    layerEntry(100)};

// LFO 2 from the layer or from the program.
inline constexpr std::array<PanelEntry, 5> kLfo2LayerSet{layerEntry(101), layerEntry(102), layerEntry(103),
                                                         layerEntry(104), layerEntry(105)};
inline constexpr std::array<PanelEntry, 5> kLfo2GlobalSet{commonEntry(71), commonEntry(72), commonEntry(73),
                                                          commonEntry(74), commonEntry(75)};

// The function cells column by column (inputs a, inputs b, functions); in the program's set
// functions 2 and 4 come from the program.
inline constexpr std::array<PanelEntry, 12> kFunLayerSet{
    layerEntry(112), layerEntry(113), layerEntry(114), layerEntry(115), layerEntry(116), layerEntry(117),
    layerEntry(118), layerEntry(119), layerEntry(120), layerEntry(121), layerEntry(122), layerEntry(123)};
inline constexpr std::array<PanelEntry, 12> kFunGlobalSet{
    layerEntry(112), commonEntry(68), layerEntry(114), commonEntry(78), layerEntry(116), commonEntry(69),
    layerEntry(118), commonEntry(79), layerEntry(120), commonEntry(67), layerEntry(122), commonEntry(77)};
// The effect chain's function cells, in the same order.
inline constexpr std::array<PanelEntry, 12> kFunEffectSet{
    effectEntry(112), effectEntry(113), effectEntry(114), effectEntry(115), effectEntry(116), effectEntry(117),
    effectEntry(118), effectEntry(119), effectEntry(120), effectEntry(121), effectEntry(122), effectEntry(123)};

// The program's function rows 2 and 4 in the place of the layer's: layer number, program number.
struct GlobalFunctionPair {
    int layer;
    int common;
};
inline constexpr std::array<GlobalFunctionPair, 6> kFunGlobalPairs{{
    {113, 68}, {115, 78}, {117, 69}, {119, 79}, {121, 67}, {123, 77}}};

}  // namespace LayerPanels
