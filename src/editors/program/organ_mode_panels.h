#pragma once
// The organ-mode editor's LFO 1, LFO 2, ASR and functions panels: made with the editor window as its
// controls LRC_LFO1, LRC_LFO2, LRC_ASRP and LRC_Fun, placed at the editor's places with no glass
// amount, and redrawn by the organ-mode panel codes of their rows. The functions panel stays parked
// until HideFun shows it.
//
// The editor listens for its program-wide rows (New_ProgramModule::PRGGLB_SET_K) for its whole life:
// each announcement loads the set of the program's Globals switch into LFO 2, ASR and the functions
// panel, and labels functions 2 and 4, before their rows are drawn again, so that a press or a
// slider always reaches a row of the set the panel shows. The row captions, markers and the ASR 2
// graph of the editor are its own controls, not these panels.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "editing/program/program_global_rows.h"
#include "editors/program/layer_panels.h"
#include "model/change_hub.h"

namespace LayerPanels {

// Organ-mode panel codes of the rows these panels show.
inline constexpr int kOrganLfo1Group = 357;
inline constexpr int kOrganLfo2Group = 361;
inline constexpr int kOrganLfo2GlobalGroup = 123;
inline constexpr int kOrganAsrTriggerModeGroup = 311;
inline constexpr int kOrganAsr1TimesGroup = 313;
inline constexpr int kOrganAsr2TimesGroup = 315;
inline constexpr int kOrganAsr2GlobalTriggerModeGroup = 115;
inline constexpr int kOrganAsr2GlobalTimesGroup = 116;
inline constexpr int kOrganFunctionGroup = 349;
inline constexpr int kOrganFunctionGlobalGroup = 119;

class OrganModePanels {
public:
    // The panels become controls of `window`, which owns them.
    explicit OrganModePanels(QWidget* window);

    LRC_LFO1P* lfo1() const { return lfo1_; }
    LRC_LFO2P* lfo2() const { return lfo2_; }
    LRC_ASRPCon* asr() const { return asr_; }
    FunWinCon* fun() const { return fun_; }

    // Shows the functions panel at left 331, 611 wide, its top at `toneWheelTop` (the top of the
    // editor's tone-wheel panel), initialising it the first time; or hides it, 10 wide at (-50, -400).
    void HideFun(bool show, int toneWheelTop);

    // Redraws layer row id, or program-common row id, on the panel its organ-mode code names;
    // any other code draws nothing here.
    void Par_SetValueL(int id);
    void Par_SetValueC(int id);

    // The program-wide rows (New_ProgramModule::ShowGlobalRows); the captions, markers and ASR 2
    // graph are the editor window's own and are not drawn here.
    void SetAsr2AltCol(bool) {}
    void SetGLASRVisible(bool) {}
    void SetASRCap2Visible(bool) {}
    void SetGLLFOVisible(bool) {}
    void SetFunctionLabel(int index, const std::string& caption, std::uint32_t colour);
    void PaintAsr2() {}
    void InitializeC(New_ProgramModule::GlobalRowsPanel panel);
    void InitializeL(New_ProgramModule::GlobalRowsPanel panel);

private:
    QPointer<LRC_LFO1P> lfo1_;
    QPointer<LRC_LFO2P> lfo2_;
    QPointer<LRC_ASRPCon> asr_;
    QPointer<FunWinCon> fun_;
    Subscription globalRows_;
};

}  // namespace LayerPanels
