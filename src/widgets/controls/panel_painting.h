#pragma once
// The painting the editor panels share on the dark scheme: the two background painters, the dimmer
// picture laid over a panel's area to darken what lies under it, and the copy of a panel's background
// into a parameter control so that the control looks transparent over the panel, and the pane of
// the overlays' skinned bars and panels. The glass sheen is in glass.h, the colours in
// model/core/global_state.h and envelope_colours.h.

#include <QImage>
#include <QWidget>

class QPainter;
class StSVirPRGCont;

namespace Global_Module {

// Fills (0, 0, width, height) with the editor colour.
void PaintBackground_MAIN(QPainter& g, int width, int height);
// Fills (left, top, width, height) with the editor colour.
void PaintBackground_EDIT(QPainter& g, int left, int top, int width, int height);

// A new width x height picture of the editor colour through which `level`/255 of what lies under it
// shows: level 0 is opaque, 255 fully transparent (levels outside 0..255 are taken as the nearer end).
// A size of 0 or less gives a null picture.
QImage MakeDimmer(int width, int height, int level);

// Draws the area (Left, Top, width, Height) of the panel's picture into the control's own picture at
// (0, 0), unscaled, then has the control draw its caption again over that background.
void SetParamGlass(const QImage& panelPicture, StSVirPRGCont& control);

}  // namespace Global_Module

namespace Widgets {

// A pane that shows its backdrop unscaled at its top left: the group-panel skin of an overlay's bar
// or panel, behind the overlay's controls.
class SkinnedBackdrop final : public QWidget {
public:
    using QWidget::QWidget;

    // Makes the backdrop anew at `width` x `height`: transparent, with the group-panel skin punched
    // in (the two integers are handed to the skin painter), and has the pane painted again.
    void punchGroupSkin(int width, int height, int first, int second);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage backdrop_;
};

}  // namespace Widgets
