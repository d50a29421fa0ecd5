#pragma once
// The canvas of the drawn panels of the setup's effect windows (the EQ, compressor and EQ bar
// panels, the effect allocation panel): the drawn parameter panel engine (widgets/drawn_panel_*)
// over a list of setup controls, with the panel's form (setup_eq_panel_lists.h). A press goes to
// the first listed visible control strictly inside whose borders it lies, and that control gets the
// drag and the release wherever they happen; a move over no control leaves no control active for
// the keys; the wheel acts on the control under the last move's position and is never taken. The
// controls draw themselves from the setup values (zone 0) and do all editing through the setup
// page handler; a panel never stores or sends a value.
//
// The buffer (and a skinned panel's skin, `Pic`) is made at the first paint or redraw, once.

#include <QImage>
#include <span>
#include <vector>

#include "editors/setup/effects/setup_eq_panel_lists.h"
#include "widgets/controls/drawn_panel_canvas.h"

namespace SetupEffectPanels {

class SetupPanelCanvas : public ProgramCommonPanels::CommonPanelCanvas {
    Q_OBJECT

public:
    SetupPanelCanvas(const PanelForm& form, std::span<const int> numbers, QWidget* parent);

    const PanelForm& form() const { return form_; }
    // CntP: the listed numbers, in drawing and hit-test order; CntPCount the index of the last.
    std::vector<int> CntP() const { return model_.CntP(); }
    int CntPCount() const { return static_cast<int>(model_.CntP().size()) - 1; }
    // The number that took the last press; -1 after a press on no control.
    int Cur_Cnt() const { return model_.Cur_Cnt; }
    int FindControl(int x, int y) const { return model_.FindControl(x, y); }
    const QImage& skin() const { return Pic; }

    // Redraws control n into the buffer from its stored value and invalidates its rectangle;
    // numbers the panel does not list are ignored.
    void Par_SetValueS(int n);

protected:
    // A skinned panel paints its skin and captions into `Pic` (already made at the panel's size and
    // filled with the editor colour); the glass under the visible controls follows.
    virtual void Punch() {}
    // Makes the buffer (and skin) once; answers whether it did.
    bool ensureOpened();
    bool listsNumber(int n) const { return model_.lists(ProgramCommonPanels::setupEntry(n)); }

    void paintBuffer() override;

    QImage Pic;

private:
    void AddGlass();

    const PanelForm& form_;
};

// Draws the captions into a skinned panel's picture.
using ProgramCommonPanels::drawCaptions;

}  // namespace SetupEffectPanels
