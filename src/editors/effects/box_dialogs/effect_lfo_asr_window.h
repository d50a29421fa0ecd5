#pragma once
// FXALFO, "FX ASR and LFO": the two LFOs and two ASR generators of the chain in edit on one drawn
// panel (FXLFOCon, 486 x 405) and "OK". The chain editor loads the values (New_FXModule::APL_FXLFO
// on the chain's base block) and calls ShowMeF. The panel draws the twenty effect controls on the
// drawn panel engine, redraws one on the store's change of its index while the window is open (the
// window is then the effect refresh's LFO/ASR panel, New_FXModule::EffectControlPanel), and keeps the two ASR envelope graphics in step with the six ASR times both
// ways: an edited time moves its handle, and a dragged handle puts the time into its control (and
// so through the effect dispatch to the chain and the instrument). The tables are in
// effect_lfo_asr_model.h.

#include <QImage>

#include <array>

#include "editing/effects/effect_window_refresh.h"
#include "editors/effects/box_dialogs/effect_editor_dialog.h"
#include "widgets/controls/drawn_panel_canvas.h"

class Button_Class;
class EnvASRClass;
class QLabel;

class FXLFOCon : public ProgramCommonPanels::CommonPanelCanvas {
    Q_OBJECT

public:
    explicit FXLFOCon(QWidget* parent = nullptr);

    EnvASRClass* EnvASR(int index) const;  // 0 ASR 1, 1 ASR 2; nullptr otherwise
    QWidget* ASRLab(int index) const;      // 1 "ASR 1", 2 "ASR 2"; nullptr otherwise

    // Builds the background with its three sections and the list of the twenty controls.
    void Initialize();
    // Redraws the control of the index and, for an ASR time, moves its envelope handle.
    void Par_SetValueF(int index);
    // A handle of envelope `control` (0, 1) dragged: point 1 delay, 2 attack, 3 release.
    void EnvASR_ValueChangedX(int control, int point, int value);

protected:
    void paintBuffer() override;

private:
    QImage background_;
    std::array<EnvASRClass*, 2> env_{};
    std::array<QWidget*, 2> labels_{};
};

class FXALFOWindow final : public EffectEditorDialog, public New_FXModule::EffectControlPanel {
    Q_OBJECT

public:
    FXALFOWindow();
    ~FXALFOWindow() override;

    // Redraws every control from the effect values, then shows the window modally; returns when it
    // closed.
    void ShowMeF();
    // ShowMeF without the modal loop.
    void OpenMe();

    FXLFOCon* FXLFO() const { return panel_; }
    Button_Class* ExitC() const { return exit_; }

    // New_FXModule::EffectControlPanel: the panel's control (FXLFO()->Par_SetValueF); the controls
    // are always shown.
    void Par_SetValueF(int index) override { panel_->Par_SetValueF(index); }
    void Par_SetVisibleF(int /*index*/, bool /*shown*/) override {}

private:
    void refreshAll();

    FXLFOCon* panel_ = nullptr;
    Button_Class* exit_ = nullptr;
};

// The single LFO and ASR window, made on first use (not shown).
FXALFOWindow& FXALFO();
FXALFOWindow* openFXALFO();
void releaseFXALFO();
