#pragma once
// The drawbar panel of the organ-mode editor (QHC_DrawBar, 938 x 280): the output section on the
// left ("OUTPUT": program-common "Out Gain", "OutPan Mode", "Out Pan") and the drawbar section on
// the right ("DRAWBARS": "Mode", "Steps", the nine drawbars 16' to 1' over a dark field with their
// footages above, and the knobs under them). The drawbars are hidden, the field showing in their
// place, while the channel's organ "Mode" is 1.

#include "editors/program/organ/organ_panel.h"

namespace OrganPanels {

inline constexpr int kDrawBarPanelWidth = 938;
inline constexpr int kDrawBarPanelHeight = 280;

class QHC_DrawBarCon : public OrganPanelCanvas {
    Q_OBJECT

public:
    explicit QHC_DrawBarCon(QWidget* parent = nullptr);

    // Shows organ parameter n's control with its current value, or hides it and puts the skin back
    // over its rectangle at once. A hidden control is neither drawn nor hit until it is shown again.
    void Par_SetVisibleK(int n, bool visible);
    // Hides the nine drawbars while organ parameter "Mode" of the current channel is 1, and shows
    // them otherwise (the window does this whenever it redraws "Mode").
    void ShowDrawbarsByMode();

protected:
    void Punch() override;
};

}  // namespace OrganPanels
