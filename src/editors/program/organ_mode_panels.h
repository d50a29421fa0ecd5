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
// graph of the editor are its own controls, not these panels: the editor passes them in as
// OrganRowMarks, which the announcement sets too.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "editing/program/pages/program_global_rows.h"
#include "editors/program/layer_page/layer_panels.h"
#include "editors/program/organ_mode_groups.h"
#include "model/core/change_hub.h"

namespace LayerPanels {

// The editor's own controls that follow the Globals switch: the ASR 2 graph's colours and repaint,
// the "GLB:" and "ASR 2" captions, and the "GLOBAL" marker on LFO 2.
class OrganRowMarks {
public:
    virtual ~OrganRowMarks() = default;
    virtual void SetAsr2AltCol(bool alt) = 0;
    virtual void SetGLASRVisible(bool visible) = 0;
    virtual void SetASRCap2Visible(bool visible) = 0;
    virtual void SetGLLFOVisible(bool visible) = 0;
    virtual void PaintAsr2() = 0;
};

class OrganModePanels {
public:
    // The panels become controls of `window`, which owns them; `marks` (may be nullptr) are the
    // editor's controls that follow the Globals switch with them.
    explicit OrganModePanels(QWidget* window, OrganRowMarks* marks = nullptr);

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
    // graph go to the editor's marks.
    void SetAsr2AltCol(bool alt) { if (marks_) marks_->SetAsr2AltCol(alt); }
    void SetGLASRVisible(bool visible) { if (marks_) marks_->SetGLASRVisible(visible); }
    void SetASRCap2Visible(bool visible) { if (marks_) marks_->SetASRCap2Visible(visible); }
    void SetGLLFOVisible(bool visible) { if (marks_) marks_->SetGLLFOVisible(visible); }
    void SetFunctionLabel(int index, const std::string& caption, std::uint32_t colour);
    void PaintAsr2() { if (marks_) marks_->PaintAsr2(); }
    void InitializeC(New_ProgramModule::GlobalRowsPanel panel);
    void InitializeL(New_ProgramModule::GlobalRowsPanel panel);

private:
    QPointer<LRC_LFO1P> lfo1_;
    QPointer<LRC_LFO2P> lfo2_;
    QPointer<LRC_ASRPCon> asr_;
    QPointer<FunWinCon> fun_;
    OrganRowMarks* marks_;
    Subscription globalRows_;
};

}  // namespace LayerPanels
