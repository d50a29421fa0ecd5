#pragma once
// The program common parameters panel (`CMN_ComCon`): song, pitch-bend ranges, portamento, drum
// remap, output gain and pan, globals and monophonic play, on the plain panel colour. The host shows
// and hides rows by the monophonic and portamento settings.

#include "widgets/controls/drawn_panel_canvas.h"

class CMN_ComCon : public ProgramCommonPanels::CommonPanelCanvas {
    Q_OBJECT

public:
    // Sets the parameter list and a 10 x 10 first buffer; the first paint makes one of the panel's
    // size.
    explicit CMN_ComCon(QWidget* parent = nullptr);

    // Redraws parameter n (hidden: nothing) and invalidates its rectangle.
    void Par_SetValue(int n) { redrawValue(ProgramCommonPanels::commonEntry(n)); }
    // Draws (shown) or fills with the panel colour (hidden) the rectangle of parameter n, once the
    // caller has set the descriptor's Visible flag, and repaints it at once.
    void Par_SetVisible(int n, bool visible);

protected:
    void paintBuffer() override;
};
