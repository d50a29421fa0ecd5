#pragma once
// The program effects routing panel (`CMN_FXCon`): insert and aux effects of the program in edit,
// their sends, types, modulation and output routing. Plain look (the common page): the panel colour
// with three captions; skinned look (the organ editor): the group skin with lighter captions.

#include <QImage>

#include "widgets/controls/drawn_panel_canvas.h"

class CMN_FXCon : public ProgramCommonPanels::CommonPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_FXCon(QWidget* parent = nullptr);

    // Sets the look and the parameter list and makes the first buffer; the host calls it once.
    void Initialize(bool skinOn);
    // Redraws parameter n (hidden: nothing) and invalidates its rectangle.
    void Par_SetValue(int n) { redrawValue(ProgramCommonPanels::commonEntry(n)); }
    // Builds the skin picture `Pic` with the three captions.
    void Punch();
    // Draws the background and every visible control into the buffer.
    void PaintBUFF();

    bool SK_ON = false;
    QImage Pic;

protected:
    void paintBuffer() override;
};
