#pragma once
// What the drawn panels of the setup's and the master's effect windows share beside the panel
// engine: a panel's entry list made from its parameter numbers, and the captions a skinned panel
// writes into its background (the EQ and compressor panels' own among them, which both EQ windows
// show alike).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "widgets/panels/drawn_panel_model.h"

class QImage;

namespace ProgramCommonPanels {

// The entries of the numbers, in their order, each made by `entry` (setupEntry, masterEntry, ...).
std::vector<PanelEntry> entriesOf(std::span<const int> numbers, PanelEntry (*entry)(int n));

// A caption of a skinned panel: its text, its left end and base line, and whether it is the panel's
// title (drawn in the group caption colour) or a section caption (light grey). All are bold 12-pixel
// Arial.
struct PanelCaption {
    const char* text;
    int x;
    int y;
    bool title;
};
inline constexpr int kCaptionSize = 12;
inline constexpr std::uint32_t kSectionCaptionColour = 0xE1E1E1;

// The five-band EQ panel's and the three-band compressor panel's captions.
inline constexpr std::array<PanelCaption, 6> kEqCaptions{{
    {"EQ", 22, 20, true}, {"Bass", 138, 20, false}, {"Treble", 218, 20, false},
    {"Mid 1", 336, 20, false}, {"Mid 2", 486, 20, false}, {"Mid 3", 636, 20, false},
}};
inline constexpr std::array<PanelCaption, 4> kCompressorCaptions{{
    {"Compressor", 31, 20, true}, {"Low Band", 344, 20, false}, {"Mid Band", 554, 20, false},
    {"High Band", 764, 20, false},
}};

// Draws the captions into a skinned panel's picture (nothing into a null picture).
void drawCaptions(QImage& picture, std::span<const PanelCaption> captions);

}  // namespace ProgramCommonPanels
