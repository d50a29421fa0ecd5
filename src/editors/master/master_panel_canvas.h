#pragma once
// The canvas every drawn master panel is built on: the drawn parameter panel engine
// (widgets/drawn_panel_*) over a list of master controls (MSTPAR), with the panel's form
// (master_panel_lists.h). A press goes to the first listed visible control strictly inside whose
// borders it lies, and that control gets the drag and the release wherever they happen; a move over
// no control leaves no control active for the keys; the wheel acts on the control under the last
// move's position and answers what that control answers. The controls draw themselves from the
// master values (MST_PAR) and do all editing through the master page handler; a panel never stores
// or sends a value.
//
// The buffer (and a skinned panel's background, `Pic`) is made once, when the panel is made.

#include <QImage>
#include <span>
#include <vector>

#include "editors/master/master_panel_lists.h"
#include "widgets/controls/drawn_panel_canvas.h"

namespace MasterPanels {

class MasterPanelCanvas : public ProgramCommonPanels::CommonPanelCanvas {
    Q_OBJECT

public:
    const PanelForm& form() const { return form_; }
    // CntP: the listed numbers, in drawing and hit-test order; CntPCount the index of the last.
    std::vector<int> CntP() const { return model_.CntP(); }
    int CntPCount() const { return static_cast<int>(model_.CntP().size()) - 1; }
    // The number hit by the last press; -1 after a press on no control.
    int Cur_Cnt() const { return model_.Cur_Cnt; }
    int FindControl(int x, int y) const { return model_.FindControl(x, y); }
    int msX() const { return model_.msX; }
    int msY() const { return model_.msY; }
    const QImage& background() const { return Pic; }

    // Redraws master control n into the buffer from its value, at its own place, and repaints that
    // rectangle; any control named is drawn, listed or not, visible or not (on the master table panel
    // Par_SetValueMT leaves a hidden one alone).
    void Par_SetValueM(int n);

protected:
    MasterPanelCanvas(const PanelForm& form, std::span<const int> numbers, QWidget* parent);

    // Makes the buffer (and, for a skinned panel, the background with its skin and captions);
    // the panels call it once their own fields are set.
    void Initialize();
    // A skinned panel's background: the skin `style` and `kolor` choose, then its captions.
    void Punch(int width, int height);
    virtual std::span<const Caption> captions() const { return {}; }

    void paintBuffer() override;

    QImage Pic;
    int style = 0;
    int kolor = 0;

private:
    const PanelForm& form_;
};

}  // namespace MasterPanels
