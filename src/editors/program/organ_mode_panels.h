#pragma once
// The organ-mode editor's LFO 1, LFO 2 and ASR panels: made with the editor window as its controls
// LRC_LFO1, LRC_LFO2 and LRC_ASRP, placed at the editor's places with no glass amount, and redrawn
// by the organ-mode panel codes of their rows.
//
// The editor listens for its program-wide rows (New_ProgramModule::PRGGLB_SET_K) for its whole life:
// each announcement loads the set of the program's Globals switch into LFO 2 and ASR before their
// rows are drawn again, so that a press always reaches a row of the set the panel shows. The row
// captions, markers and the ASR 2 graph of the editor are its own controls, not these panels.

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

class OrganModePanels {
public:
    // The panels become controls of `window`, which owns them.
    explicit OrganModePanels(QWidget* window);

    LRC_LFO1P* lfo1() const { return lfo1_; }
    LRC_LFO2P* lfo2() const { return lfo2_; }
    LRC_ASRPCon* asr() const { return asr_; }

    // Redraws layer row id, or program-common row id, on the panel its organ-mode code names;
    // any other code draws nothing here.
    void Par_SetValueL(int id);
    void Par_SetValueC(int id);

    // The program-wide rows (New_ProgramModule::ShowGlobalRows); the captions, markers, function
    // labels and ASR 2 graph are the editor window's own and are not drawn here.
    void SetAsr2AltCol(bool) {}
    void SetGLASRVisible(bool) {}
    void SetASRCap2Visible(bool) {}
    void SetGLLFOVisible(bool) {}
    void SetFunctionLabel(int, const std::string&, std::uint32_t) {}
    void PaintAsr2() {}
    void InitializeC(New_ProgramModule::GlobalRowsPanel panel);
    void InitializeL(New_ProgramModule::GlobalRowsPanel panel);

private:
    QPointer<LRC_LFO1P> lfo1_;
    QPointer<LRC_LFO2P> lfo2_;
    QPointer<LRC_ASRPCon> asr_;
    Subscription globalRows_;
};

}  // namespace LayerPanels
