#pragma once
// FXFUNWin, "FX Functions": the four function generators of the chain in edit on the shared
// function panel (FunWinCon) in its effect mode, and "OK". The chain editor loads the values
// (New_FXModule::APL_FXFUN on the chain's base block) and calls ShowFun. While open the window
// redraws a function cell and its slider when the effect dispatch announces it
// (Subject::EffectFunctionShown); every edit goes through the dispatch. The places are data in
// effect_functions_model.h.

#include <QDialog>

#include <vector>

#include "model/change_hub.h"

class Button_Class;
namespace LayerPanels {
class FunWinCon;
}

class FXFUNWindow final : public QDialog {
    Q_OBJECT

public:
    FXFUNWindow();
    ~FXFUNWindow() override;

    // Brings the twelve cells and eight sliders up to date from the effect values, then shows the
    // window modally; returns when it closed.
    void ShowFun();
    // ShowFun without the modal loop: brought up to date and shown, not waiting.
    void OpenMe();

    LayerPanels::FunWinCon* FunWin() const { return panel_; }
    Button_Class* ExitC() const { return exit_; }

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshAll();

    LayerPanels::FunWinCon* panel_ = nullptr;
    Button_Class* exit_ = nullptr;
    std::vector<Subscription> heard_;
};

// The single function window, made on first use (not shown).
FXFUNWindow& FXFUNWin();
FXFUNWindow* openFXFUNWin();
void releaseFXFUNWin();
