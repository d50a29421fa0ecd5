#pragma once
// The program controls panel (`CMN_Sliders`): Mod Wheel, Breath, the nine sliders lettered A to I
// and Switch 2, on the group skin with a strip of letters under the lettered sliders. Its host does
// not resize it, so the buffer made when the panel opens serves for its whole life.

#include <QImage>

#include "widgets/controls/drawn_panel_canvas.h"

class CMN_Sliders : public ProgramCommonPanels::CommonPanelCanvas {
    Q_OBJECT

public:
    explicit CMN_Sliders(QWidget* parent = nullptr);

    // Sets the list, builds the skin at the panel's size and makes the buffer from it. Runs once,
    // when the panel is first shown (callable before that).
    void Event_Open();
    // Redraws parameter n (hidden: nothing) and invalidates its rectangle.
    void Par_SetValueC(int n) { redrawValue(ProgramCommonPanels::commonEntry(n)); }
    // Builds `Pic` (skin and letter strip) and gives the lettered sliders a black value-label
    // background.
    void Punch(int w, int h);
    // Copies the skin under each visible control into that control's own picture.
    void AddGlass();
    // Draws `Pic` and every visible control into the buffer.
    void PaintBUFF();

    QImage Pic;

protected:
    void paintBuffer() override;
    void showEvent(QShowEvent* event) override;

private:
    bool opened_ = false;
};
