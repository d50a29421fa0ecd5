#pragma once
// What the six drawn master panels hold, as data without Qt: the master controls (MSTPAR numbers)
// each lists, in hit-test and paint order, its size, how it paints, and the captions the skinned
// panels write into their background. The controls' captions, kinds, places, ranges and value texts
// are their rows' (params/tables/pages/master_page_rows.cpp, master_effect_table.h).

#include <array>
#include <cstdint>
#include <span>

#include "widgets/panels/drawn_panel_parts.h"

namespace MasterPanels {

// How a panel paints. A skinned panel paints its skin and captions into its background once, and
// every paint lays that background over the whole buffer before the visible controls; a plain panel
// fills its buffer with the editor colour once and every paint draws its visible controls over what
// the buffer holds.
enum class Background { Skin, Plain };

struct PanelForm {
    int width;
    int height;
    Background background;
};

inline constexpr PanelForm kMidiForm{638, 259, Background::Skin};
inline constexpr PanelForm kTableForm{558, 318, Background::Skin};
inline constexpr PanelForm kEqForm{727, 200, Background::Skin};
inline constexpr PanelForm kCompressorForm{889, 200, Background::Skin};
inline constexpr PanelForm kEqBarForm{817, 22, Background::Plain};
inline constexpr PanelForm kAllocationForm{944, 48, Background::Plain};

// The numbers first, first + 2, ... (N of them).
template <std::size_t N>
constexpr std::array<int, N> numberRun(int first, int step) {
    std::array<int, N> run{};
    for (std::size_t i = 0; i < N; ++i) run[i] = first + step * static_cast<int>(i);
    return run;
}

inline constexpr std::array<int, 16> kMidiList{50, 51, 52, 53, 55, 57, 58, 59, 60, 42, 43, 45, 47, 48, 49, 62};
inline constexpr std::array<int, 22> kTableList{2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 21,
                                                22, 24, 26, 29, 30, 32, 33, 34, 36, 40, 70};
inline constexpr std::array<int, 15> kEqList = numberRun<15>(189, 2);          // 189..217, odd
inline constexpr std::array<int, 25> kCompressorList = numberRun<25>(231, 2);  // 231..279, odd
inline constexpr std::array<int, 2> kEqBarList{282, 283};  // "Mode" 284 is built hidden and not listed
inline constexpr std::array<int, 16> kAllocationList = numberRun<16>(3000, 1);  // channels 1..16

// The order in which each window's full refresh redraws its panel's controls.
inline constexpr std::array<int, 16> kDisplayMTR{42, 43, 47, 48, 49, 50, 51, 52, 53, 57, 58, 59, 60, 62, 45, 55};
inline constexpr std::array<int, 22> kDisplayTAB{16, 40, 24, 26, 33, 34, 36, 30, 70, 4,  6,
                                                 8,  10, 12, 2,  29, 14, 18, 32, 21, 22, 20};

// The captions the skinned panels write into their background (drawn_panel_parts.h; the EQ and
// compressor panels' are the shared kEqCaptions and kCompressorCaptions).
using Caption = ProgramCommonPanels::PanelCaption;
using ProgramCommonPanels::kCompressorCaptions;
using ProgramCommonPanels::kEqCaptions;

inline constexpr std::array<Caption, 2> kMidiCaptions{{{"MIDI Transmit", 128, 25, true}, {"MIDI Receive", 416, 25, true}}};
inline constexpr std::array<Caption, 1> kTableCaptions{{{"Master Table", 22, 20, true}}};

// The skin a skinned panel paints, chosen by its `style` and `kolor`: style 0 the group skin (kolor
// 0) or the full frame (kolor 1), style 1 the left part, style 2 the right part whatever the kolor;
// any other choice paints no skin, only the captions.
enum class SkinChoice { Group, Frame, LeftPart, RightPart, None };
constexpr SkinChoice skinFor(int style, int kolor) {
    if (style == 1) return SkinChoice::LeftPart;
    if (style == 2) return SkinChoice::RightPart;
    if (style == 0 && kolor == 0) return SkinChoice::Group;
    if (style == 0 && kolor == 1) return SkinChoice::Frame;
    return SkinChoice::None;
}

}  // namespace MasterPanels
