#pragma once
// FXFUNWin, "FX Functions": the four function generators of the chain in edit on one drawn panel
// (FXFUNCon: the twelve effect function cells 112..123 and a slider under each input) and "OK". The
// panel has the layer page's function panel look without its frame, on the same drawn panel engine;
// that panel belongs to the program editors, which a window of this folder does not include. The
// chain editor loads the values (New_FXModule::APL_FXFUN on the chain's base block) and calls
// ShowFun. While open the window is the effect refresh's function panel
// (New_FXModule::EffectControlPanel): the store's change of a function cell redraws the cell and
// its slider; every edit goes through the dispatch. The design is data in effect_functions_model.h.

#include "editing/effects/effect_window_refresh.h"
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

class FXFUNWindow final : public EffectEditorDialog, public New_FXModule::EffectControlPanel {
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

    // New_FXModule::EffectControlPanel: the function panel's cell (FunWin()->Par_SetValueF); the
    // cells are always shown.
    void Par_SetValueF(int cell) override { panel_->Par_SetValueF(cell); }
    void Par_SetVisibleF(int /*cell*/, bool /*shown*/) override {}

private:
    void refreshAll();

    FXFUNCon* panel_ = nullptr;
    Button_Class* exit_ = nullptr;
};

// The single function window, made on first use (not shown).
FXFUNWindow& FXFUNWin();
FXFUNWindow* openFXFUNWin();
void releaseFXFUNWin();
