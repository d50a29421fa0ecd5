#pragma once
// QHC_ToneWhCon, the "TONE WHEEL" panel of the organ-mode editor: the current layer's upper key map
// and transposition (layer 0, 2), the organ program's tone wheels, organ map, wheel volume map,
// upper volume and lower transposition (organ 3, 13, 23, 25, 85), and the bend ranges and the
// Globals switch (program-common 37, 53, 100). Bend range down and up are listed twice more at the
// end: drawn twice, they never change what a press hits. The skin is the group frame painted for a
// picture 30 pixels wider than the panel, so that only the frame's left part shows, with the caption
// and the glass under every listed control.

#include <array>

#include "editors/program/organ/organ_panel.h"
#include "editors/program/organ/organ_skin_text.h"
#include "model/core/global_state.h"

namespace OrganPanels {

inline constexpr int kToneWheelWidth = 327;
inline constexpr int kToneWheelHeight = 210;
inline constexpr int kToneWheelGroup = 254;
inline constexpr int kToneWheelSkinOverhang = 30;  // the frame is painted this much wider than the panel

inline constexpr std::array<int, 12> kToneWheelList{0, 2, 3, 13, 23, 25, 85, 37, 53, 100, 53, 37};

inline const std::array<SkinText, 1> kToneWheelTexts{{
    {"TONE WHEEL", 26, 21, 12, true, Global_Module::GetGrpCaptionColor()},
}};

class QHC_ToneWhCon : public OrganPanelCanvas {
    Q_OBJECT

public:
    explicit QHC_ToneWhCon(QWidget* parent = nullptr);
    int Group() const { return kToneWheelGroup; }

protected:
    void Punch() override;
};

}  // namespace OrganPanels
