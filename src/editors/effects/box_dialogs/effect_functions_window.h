#pragma once
// FXFUNWin, "FX Functions": the four function generators of the chain in edit on one drawn panel
// (FXFUNCon: the twelve effect function cells 112..123 and a slider under each input) and "OK". The
// panel has the layer page's function panel look without its frame, on the same drawn panel engine;
// that panel belongs to the program editors, which a window of this folder does not include. The
// chain editor loads the values (New_FXModule::APL_FXFUN on the chain's base block) and calls
// ShowFun. While open the window redraws a function cell and its slider on the store's change of
// that cell (Subject::EffectPanel); every edit goes through the dispatch. The design is data in
// effect_functions_model.h.

#include "editors/effects/box_dialogs/effect_editor_dialog.h"
#include "widgets/controls/drawn_panel_canvas.h"
#include "widgets/controls/function_sliders.h"

class Button_Class;
namespace Widgets {
class HSlider;
}

class FXFUNCon : public ProgramCommonPanels::CommonPanelCanvas {
    Q_OBJECT

public:
    explicit FXFUNCon(QWidget* parent = nullptr);

    // The slider under input cell `cell` (112..119); nullptr for any other cell.
    Widgets::HSlider* SliD(int cell) const;
    // A slider moved by the user to `value`: the input cell above it takes the value through its
    // control (and so the dispatch).
    void SliD_Change(int cell, int value);
    // Redraws the cell from its value and moves the slider under an input to it (clamped to the
    // slider's range, no change reported).
    void Par_SetValueF(int cell);

protected:
    void paintBuffer() override;

private:
    void buildBackground();

    QImage background_;
    Widgets::FunctionSliders::Row sliders_{};
};

class FXFUNWindow final : public EffectEditorDialog {
    Q_OBJECT

public:
    FXFUNWindow();
    ~FXFUNWindow() override;

    // Brings the twelve cells and eight sliders up to date from the effect values, then shows the
    // window modally; returns when it closed.
    void ShowFun();
    // ShowFun without the modal loop: brought up to date and shown, not waiting.
    void OpenMe();

    FXFUNCon* FunWin() const { return panel_; }
    Button_Class* ExitC() const { return exit_; }

private:
    void refreshAll();

    FXFUNCon* panel_ = nullptr;
    Button_Class* exit_ = nullptr;
};

// The single function window, made on first use (not shown).
FXFUNWindow& FXFUNWin();
FXFUNWindow* openFXFUNWin();
void releaseFXFUNWin();
