#pragma once
// The canvas every drawn panel of the organ-mode editor is built on: the program pages' panel
// canvas and hit-test model (editors/program/common_panel_*) set up by the panel's row of the organ
// panel forms (organ_panel_lists.h). A panel keeps the list of entries it shows, paints its skin
// (`Pic`) once at the panel's size and keeps the off-screen buffer of skin plus controls; every
// paint rebuilds the buffer from the stored values (hidden controls leave the skin showing). A press
// goes to the first listed control strictly inside whose borders it lies and that control gets the
// drag and release; the wheel acts on the control under the last hover position. The descriptors do
// all editing through their domain's edit path; a panel never stores or sends a value.
//
// A derived panel passes its panel code, size and list of numbers, and paints its skin in Punch.
// The window routes a changed value to Par_SetValueK (organ), Par_SetValueL (layer) or
// Par_SetValueC (program-common) of the panel whose group the descriptor carries; numbers the panel
// does not list are ignored.

#include <QImage>
#include <span>
#include <vector>

#include "editors/program/organ/organ_panel_lists.h"
#include "widgets/controls/drawn_panel_canvas.h"

class StSVirPRGCont;

namespace OrganPanels {

class OrganPanelCanvas : public ProgramCommonPanels::CommonPanelCanvas {
    Q_OBJECT

public:
    OrganPanelCanvas(OrganPanel panel, int width, int height, std::span<const int> numbers, QWidget* parent);

    const OrganPanelForm& form() const { return organFormOf(panel_); }
    // CntP: the listed numbers, in drawing and hit-test order.
    std::vector<int> CntP() const { return model_.CntP(); }
    // The number that took the last press; -1 after a press on no control.
    int Cur_Cnt() const { return model_.Cur_Cnt; }
    int FindControl(int x, int y) const { return model_.FindControl(x, y); }
    // The skin, made at the first paint (or redraw) and again when the panel's size or scale changed.
    const QImage& skin() const { return Pic; }

    void Par_SetValueK(int n);
    void Par_SetValueL(int n);
    void Par_SetValueC(int n);

protected:
    // Paints the panel's skin into `Pic`, a picture already made at the panel's size and filled with
    // the editor colour. The listed controls then get their glass (AddGlass).
    virtual void Punch() = 0;
    // Gives the listed controls the skin under them as their background, by the form's glass rule.
    void AddGlass();
    // Draws the entry's control into the buffer and invalidates its rectangle, or for a hidden one
    // does what `hidden` says.
    void redrawEntry(PanelEntry entry, HiddenRedraw hidden);
    // Makes the skin and the buffer when there are none at the panel's size and scale; answers
    // whether it did (the whole panel is then drawn at the next paint).
    bool ensureOpened();
    // Whether the panel lists the entry.
    bool lists(PanelEntry entry) const { return model_.lists(entry); }

    void paintBuffer() override;

    QImage Pic;

private:
    OrganPanel panel_;
};

}  // namespace OrganPanels
