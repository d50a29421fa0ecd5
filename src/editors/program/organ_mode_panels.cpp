/*
 * Places the LFO, ASR and function panels in the organ-mode editor's window and routes each redraw
 * to the panel showing that parameter. The route is the descriptor's Group, looked up at each
 * call, with separate entry points for layer and program-common numbers because the same number
 * can stand in both tables. The function panel starts parked and hidden, and gets its shown size
 * from HideFun before it is initialised.
 */
#include "editors/program/organ_mode_panels.h"

#include "params/control/parameter_control.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "widgets/panels/drawn_panel_model.h"

namespace LayerPanels {

namespace {

using New_ProgramModule::GlobalRowsPanel;

constexpr int kGlassAmt = 0;
constexpr QRect kLfo1Place{945, 62, 467, 103};
constexpr QRect kLfo2Place{945, 169, 467, 103};
constexpr QRect kAsrPlace{945, 276, 467, 210};
// Top -247 plus height 210 ends at -37, so the panel lies wholly above the window's top edge. Its
// height is also the shown height; its width of 11 is not.
constexpr QRect kFunParked{41, -247, 11, 210};
constexpr QRect kFunHidden{-50, -400, 10, 210};
constexpr int kFunShownLeft = 331;
constexpr int kFunShownWidth = 611;

// Returns the panel in its own type, so that the constructor can create, place and store it in one
// initialiser.
template <class P>
P* placed(P* panel, const QRect& place) {
    panel->setGeometry(place);
    panel->setGlassAmt(kGlassAmt);
    return panel;
}

}  // namespace

OrganModePanels::OrganModePanels(QWidget* window, OrganRowMarks* marks)
    : lfo1_(placed(new LRC_LFO1P(window), kLfo1Place)),
      lfo2_(placed(new LRC_LFO2P(window), kLfo2Place)),
      asr_(placed(new LRC_ASRPCon(window), kAsrPlace)),
      fun_(placed(new FunWinCon(window), kFunParked)),
      marks_(marks),
      globalRows_(changeHub().subscribe({Subject::OrganEditorGlobalRows},
                                        [this](const Change&) { New_ProgramModule::ShowGlobalRows(*this); })) {
    lfo1_->setObjectName(QStringLiteral("LRC_LFO1"));
    lfo2_->setObjectName(QStringLiteral("LRC_LFO2"));
    asr_->setObjectName(QStringLiteral("LRC_ASRP"));
    fun_->setObjectName(QStringLiteral("LRC_Fun"));
    fun_->setVisible(false);
}

// The flag works against the name: true shows the panel level with the tone-wheel panel's top,
// false hides it and moves it out of the window.
void OrganModePanels::HideFun(bool show, int toneWheelTop) {
    if (!fun_) return;
    if (!show) {
        fun_->setVisible(false);
        fun_->setGeometry(kFunHidden);
        return;
    }
    fun_->setGeometry(kFunShownLeft, toneWheelTop, kFunShownWidth, kFunParked.height());
    // Comes after setGeometry, so that the panel is initialised at its width of 611 and not at the
    // parked 11, and before it becomes visible. Later shows skip it once Initialized() is true.
    if (!fun_->Initialized()) fun_->Initialize();
    fun_->setVisible(true);
}

void OrganModePanels::SetFunctionLabel(int index, const std::string& caption, std::uint32_t colour) {
    if (fun_) fun_->SetLabel(index, QString::fromStdString(caption), colour);
}

// A number without a descriptor, or in a group none of these panels shows, is dropped silently, so
// the caller need not sort numbers first. A control in group 313, for example, goes to the ASR
// panel.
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
        case kOrganFunctionGroup:
            if (fun_) fun_->Par_SetValueL(id);
            return;
        default: return;
    }
}

// The same routing over the program-common table. The LFO 1 panel has no global group, so it has
// no case here.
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
        case kOrganFunctionGlobalGroup:
            if (fun_) fun_->Par_SetValueC(id);
            return;
        default: return;
    }
}

// The panel value matches one test at most, so a call initialises a single panel. InitializeL
// below makes the same choice for the layer counterpart.
void OrganModePanels::InitializeC(GlobalRowsPanel panel) {
    if (panel == GlobalRowsPanel::LRC_LFO2 && lfo2_) lfo2_->InitializeC();
    if (panel == GlobalRowsPanel::LRC_ASRP && asr_) asr_->InitializeC();
    if (panel == GlobalRowsPanel::LRC_Fun && fun_) fun_->InitializeC();
}

void OrganModePanels::InitializeL(GlobalRowsPanel panel) {
    if (panel == GlobalRowsPanel::LRC_LFO2 && lfo2_) lfo2_->InitializeL();
    if (panel == GlobalRowsPanel::LRC_ASRP && asr_) asr_->InitializeL();
    if (panel == GlobalRowsPanel::LRC_Fun && fun_) fun_->InitializeL();
}

}  // namespace LayerPanels
