#pragma once
// FXMODWin, "FX Mods": the fifteen modulation rows of the chain in edit on one drawn panel
// (FXMODCon) and "OK". The chain editor loads the rows (New_FXModule::APL_FXMOD on the chain's base
// block) and calls ShowMe, which asks the instrument for the chain again and shows the window
// modally. While it is open the window is the effect modulation window of the receive side
// (EffectWindowSends::ModulationWindow): a received chain fills the rows again (UpdateMeFM), and the
// transfer status window that a box change opened is closed then, so a box change never leaves a
// dialog standing over the rows. While open it is also the effect refresh's modulation panel
// (New_FXModule::EffectControlPanel): the store's change of a cell redraws it, and a change of a
// row's Box shows or hides the row's other cells. Every edit goes through the effect controls'
// dispatch; the panel only draws and routes the pointer. The logic without Qt is in
// effect_modulation_model.h.

#include <QImage>
#include <QWidget>

#include <vector>

#include "editing/effects/effect_window_refresh.h"
#include "editing/effects/effect_window_sends.h"
#include "editors/effects/box_dialogs/effect_editor_dialog.h"
#include "editors/effects/box_dialogs/effect_modulation_model.h"
#include "model/core/change_hub.h"

class Button_Class;

// The drawn panel of the fifteen rows: BUFF holds the whole picture (711 x 405); a value change
// redraws one cell into it and repaints only that rectangle.
class FXMODCon : public QWidget {
    Q_OBJECT

public:
    explicit FXMODCon(QWidget* parent = nullptr);
    ~FXMODCon() override;
    FXMODCon(const FXMODCon&) = delete;
    FXMODCon& operator=(const FXMODCon&) = delete;

    const FXMODModel::PanelModel& model() const { return model_; }
    const QImage& buffer() const { return BUFF; }

    // Builds BUFF with the background and the column captions, and the cell list. Runs once.
    void Initialize();
    // Redraws the cell from its current value; a hidden cell is left alone.
    void Par_SetValueF(int index);
    // Shows (drawing it) or hides (blanking its place) one cell.
    void Par_SetVisibleF(int index, bool visible);
    // The same for a cell whose visibility changes, a shown one drawn by the next paint rather than
    // now; a cell already so is left alone.
    void Par_ShowLaterF(int index, bool visible);
    int FindControl(int x, int y) const { return model_.FindControl(x, y); }
    void PaintBack(QImage& picture) const;
    void reDrawRect(int x, int y, int width, int height, bool erase);
    // How many cell pictures have been drawn into BUFF so far: a test reads it before and after an
    // edit to count the panel's redraws.
    long controlsDrawn() const { return controlsDrawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void drawCell(int index);

    FXMODModel::PanelModel model_;
    QImage BUFF;
    long controlsDrawn_ = 0;
};

class FXMODWindow final : public EffectEditorDialog,
                          public EffectWindowSends::ModulationWindow,
                          public New_FXModule::EffectControlPanel {
    Q_OBJECT

public:
    FXMODWindow();
    ~FXMODWindow() override;

    // Asks for the chain in edit again, then shows the window modally; returns when it closed.
    void ShowMe();
    // What ShowMe does before the modal loop: the request, then the window shown (not waiting).
    void OpenMe();
    // Fills the fifteen rows from the chain model: each Box cell redrawn, the row's other cells shown
    // with a box and hidden without.
    void UpdateMeFM() override;

    FXMODCon* FXMOD() const { return panel_; }
    Button_Class* ExitC() const { return exit_; }

    // New_FXModule::EffectControlPanel: a cell redrawn (FXMOD()->Par_SetValueF); a cell shown or
    // hidden, one that becomes shown drawn by the next paint (Par_ShowLaterF), so that a row's
    // fields a new box resets, each redrawn by its own change, are drawn once.
    void Par_SetValueF(int index) override { panel_->Par_SetValueF(index); }
    void Par_SetVisibleF(int index, bool shown) override { panel_->Par_ShowLaterF(index, shown); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void attach();
    void detach();

    FXMODCon* panel_ = nullptr;
    Button_Class* exit_ = nullptr;
    std::vector<Subscription> heard_;
    bool attached_ = false;
};

// The single modulation window, made on first use (not shown).
FXMODWindow& FXMODWin();
// The window while it exists, else nullptr.
FXMODWindow* openFXMODWin();
// Destroys the window where it exists (tests start afresh).
void releaseFXMODWin();
