#pragma once
// QHC_MiscCon, the "MISCELLANEOUS" panel of the organ-mode editor: the current layer's sustain and
// sostenuto pedal switches (layer 22, 23) and the organ program's preamp response, leakage, volume
// adjustment, leak mode, speed control, vibrato and chorus control and selection and Leslie pedal
// (organ 5, 12, 24, 67, 68, 69, 70, 87). It stands right of the tone-wheel panel, so its skin has the
// frame's right-hand pieces only; the controls are drawn on their own backgrounds (no glass).

#include <array>

#include "editors/program/organ/organ_panel.h"
#include "editors/program/organ/organ_skin_text.h"
#include "model/core/global_state.h"

namespace OrganPanels {

inline constexpr int kMiscWidth = 611;
inline constexpr int kMiscHeight = 210;

inline constexpr std::array<int, 10> kMiscList{22, 23, 5, 12, 24, 67, 68, 69, 70, 87};

inline const std::array<SkinText, 1> kMiscTexts{{
    {"MISCELLANEOUS", 30, 22, 12, true, Global_Module::GetGrpCaptionColor()},
}};

class QHC_MiscCon : public OrganPanelCanvas {
    Q_OBJECT

public:
    explicit QHC_MiscCon(QWidget* parent = nullptr);

protected:
    void Punch() override;
};

}  // namespace OrganPanels
