#pragma once
// QHC_PercCon, the percussion and key click panel, which fills the percussion window: the organ
// program's percussion switch, volume, decay, harmonic, velocity attack and harmonics (left column),
// the level matrix of percussion level, decay time and organ level for loud or soft and fast or slow
// (middle), and the key click settings in their frame (right column): organ 9, 40 to 63, 66, 81 to 83.
//
// The skin is the whole group frame; the visible controls get the bare frame under them as their
// glass before the captions, the matrix's row labels and the key click frame are drawn. A redraw of
// a hidden control draws nothing.
//
// Edits go out only while the current channel holds an organ-mode program: a press, drag or wheel
// turn made while it does not reaches no control.

#include <array>
#include <vector>

#include "editors/program/organ/organ_panel.h"
#include "editors/program/organ/organ_skin_text.h"
#include "model/core/global_state.h"

class QMouseEvent;
class QWheelEvent;

namespace OrganPanels {

inline constexpr int kPercWidth = 710;
inline constexpr int kPercHeight = 351;

inline constexpr std::array<int, 29> kPercList{9,  40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                                               54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 66, 81, 82, 83};

inline const std::array<SkinText, 2> kPercCaptions{{
    {"Percussion", 24, 22, 12, true, Global_Module::GetGrpCaptionColor()},
    {"Key Click", 580, 39, 12, true, Global_Module::GetGrpCaptionColor()},
}};

// The level matrix's row labels: each at a fixed distance left of its row's percussion-level knob
// and below that knob's top.
struct PercRowLabel {
    const char* text;
    int knob;
};
inline constexpr std::array<PercRowLabel, 4> kPercRowLabels{{
    {"Loud+Fast ->", 52},
    {"Loud+Slow ->", 53},
    {"Soft+Fast ->", 54},
    {"Soft+Slow ->", 55},
}};
inline constexpr int kPercRowLabelLeft = 70;   // before the first knob's left
inline constexpr int kPercRowLabelBelow = 50;  // the base line below the row knob's top
inline constexpr int kPercRowLabelSize = 11;
inline constexpr std::uint32_t kPercRowLabelColour = 0xE5E5E5;

// The key click frame: an outline with rounded corners around the right column.
struct RoundFrame {
    int left;
    int top;
    int width;
    int height;
    int arc;  // width and height of the corner arcs
    std::uint32_t colour;
};
inline constexpr RoundFrame kKeyClickFrame{525, 23, 165, 254, 10, 0x035874};

// The row labels placed by the knobs' descriptors as they stand now; a row whose knob has no
// descriptor gets none.
std::vector<SkinText> PercRowLabelTexts();

class QHC_PercCon : public OrganPanelCanvas {
    Q_OBJECT

public:
    explicit QHC_PercCon(QWidget* parent = nullptr);

    // Redraws organ control n, unless it is hidden.
    void Par_SetValue(int n) { Par_SetValueK(n); }

protected:
    void Punch() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool pressed_ = false;  // a press this panel let through, whose drag and release follow
};

}  // namespace OrganPanels
