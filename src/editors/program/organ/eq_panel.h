#pragma once
// QHC_EQCon, the organ-mode editor's equaliser panel: a low shelf, two parametric mid bands and a
// high shelf, each with a gain, a frequency and a width knob (organ 28 to 37, 64, 65; the two shelf
// widths last). It stands right of the tone-wheel panel, so its skin has the frame's right-hand
// pieces only, with the band captions and the separators between the bands; the knobs are drawn on
// their own backgrounds (no glass).
//
// The captions and separators follow the knobs: each band caption stands 10 pixels right of its
// gain knob on the base line 8 pixels above the low-shelf gain knob, and a separator runs 15 pixels
// left of the gain knob of each band but the first, from that base line down to y = 180.

#include <array>
#include <vector>

#include "editors/program/organ/organ_panel.h"
#include "editors/program/organ/organ_skin_text.h"

namespace OrganPanels {

inline constexpr int kEqWidth = 611;
inline constexpr int kEqHeight = 210;

inline constexpr std::array<int, 12> kEqList{28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 64, 65};

// A band: its caption and the organ parameter of its gain knob.
struct EqBand {
    const char* caption;
    int gain;
};
inline constexpr std::array<EqBand, 4> kEqBands{{
    {"Low Shelf", 28},
    {"Para Mid", 30},
    {"Para Mid", 33},
    {"High Shelf", 36},
}};
inline constexpr int kEqCaptionSize = 11;
inline constexpr int kEqCaptionRight = 10;    // a caption's left beyond its gain knob's left
inline constexpr int kEqCaptionAbove = 8;     // the base line above the first gain knob's top
inline constexpr int kEqSeparatorLeft = 15;   // a separator's x before its gain knob's left
inline constexpr int kEqSeparatorBottom = 180;
inline constexpr std::uint32_t kEqSeparatorColour = 0x727272;

// The band captions and separators, placed by the knobs' descriptors as they stand now; a band
// whose gain knob has no descriptor gets neither.
std::vector<SkinText> EqSkinTexts();
std::vector<SkinLine> EqSkinLines();

class QHC_EQCon : public OrganPanelCanvas {
    Q_OBJECT

public:
    explicit QHC_EQCon(QWidget* parent = nullptr);

protected:
    void Punch() override;
};

}  // namespace OrganPanels
