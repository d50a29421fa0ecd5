#include "editors/program/organ_mode_panels.h"

#include "editors/program/common_panel_model.h"
#include "params/control/parameter_control.h"
#include "params/tables/layer_parameter_table.h"

namespace LayerPanels {

namespace {

using New_ProgramModule::GlobalRowsPanel;

constexpr int kGlassAmt = 0;
constexpr QRect kLfo1Place{945, 62, 467, 103};
constexpr QRect kLfo2Place{945, 169, 467, 103};
constexpr QRect kAsrPlace{945, 276, 467, 210};

template <class P>
P* placed(P* panel, const QRect& place) {
    panel->setGeometry(place);
    panel->setGlassAmt(kGlassAmt);
    return panel;
}

}  // namespace

OrganModePanels::OrganModePanels(QWidget* window)
    : lfo1_(placed(new LRC_LFO1P(window), kLfo1Place)),
      lfo2_(placed(new LRC_LFO2P(window), kLfo2Place)),
      asr_(placed(new LRC_ASRPCon(window), kAsrPlace)),
      globalRows_(changeHub().subscribe({Subject::OrganEditorGlobalRows},
                                        [this](const Change&) { New_ProgramModule::ShowGlobalRows(*this); })) {
    lfo1_->setObjectName(QStringLiteral("LRC_LFO1"));
    lfo2_->setObjectName(QStringLiteral("LRC_LFO2"));
    asr_->setObjectName(QStringLiteral("LRC_ASRP"));
}

void OrganModePanels::Par_SetValueL(int id) {
    const StSVirPRGCont* d = New_ProgramModule::layerControl(id);
    if (!d) return;
    switch (d->Group) {
        case kOrganLfo1Group:
            if (lfo1_) lfo1_->Par_SetValueL(id);
            return;
        case kOrganLfo2Group:
            if (lfo2_) lfo2_->Par_SetValueL(id);
            return;
        case kOrganAsrTriggerModeGroup:
        case kOrganAsr1TimesGroup:
        case kOrganAsr2TimesGroup:
            if (asr_) asr_->Par_SetValueL(id);
            return;
        default: return;
    }
}

void OrganModePanels::Par_SetValueC(int id) {
    const StSVirPRGCont* d = ProgramCommonPanels::commonControl(id);
    if (!d) return;
    switch (d->Group) {
        case kOrganLfo2GlobalGroup:
            if (lfo2_) lfo2_->Par_SetValueC(id);
            return;
        case kOrganAsr2GlobalTriggerModeGroup:
        case kOrganAsr2GlobalTimesGroup:
            if (asr_) asr_->Par_SetValueC(id);
            return;
        default: return;
    }
}

void OrganModePanels::InitializeC(GlobalRowsPanel panel) {
    if (panel == GlobalRowsPanel::LRC_LFO2 && lfo2_) lfo2_->InitializeC();
    if (panel == GlobalRowsPanel::LRC_ASRP && asr_) asr_->InitializeC();
}

void OrganModePanels::InitializeL(GlobalRowsPanel panel) {
    if (panel == GlobalRowsPanel::LRC_LFO2 && lfo2_) lfo2_->InitializeL();
    if (panel == GlobalRowsPanel::LRC_ASRP && asr_) asr_->InitializeL();
}

}  // namespace LayerPanels
