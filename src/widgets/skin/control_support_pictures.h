#pragma once
// The small pictures that the drawn controls of every editor share, made once at start-up so that no
// control loads or builds them itself: six LED picture sets of three cells each (0 off, 1 on,
// 2 pressed), a table of value-field backgrounds, and the bevelled frame of a small value field.
//
// Pictures are painted for Skin::screenScale(); Skin::naturalSize gives their size in screen
// pixels (the sizes below), which at scale 1 is also their width() and height(). Draw them with
// QPainter at a point and they cover that size.

#include <QImage>

#include <array>

namespace Visual_Par_Module {

inline constexpr int kValueBackKinds = 11;  // ContrLabSurf(0) to ContrLabSurf(10)
inline constexpr int kLedCells = 3;

using LedSet = std::array<QImage, kLedCells>;

// The pictures themselves (ContrLabSurf, the value-field backgrounds by kind, and the LED sets LedRd,
// LedYe, LedGr, LedPi, LedRdm, LedYem) are members of widgetState() (widgets/skin/widget_state.h).

// Fills the LED sets and the value-field backgrounds: LoadLEDs, LoadValueBack(0), LoadValueBack(1).
// A picture the skin cannot make throws std::runtime_error; what was stored before that stays.
void LoadAllControlSupport();
// Stores the three cells of LedRdm, LedYem, LedRd, LedYe, LedGr and LedPi, in this order, from the
// skin's pictures (the same picture objects every other user of those names gets).
void LoadLEDs();
// The LED sets as LoadLEDs makes them, made now unless they were made before (since the start or
// the last resetWidgetState). Every control that shows or measures an LED calls it first: the
// program's start-up makes only the value-field backgrounds, since its main window shows no LED.
// Where the skin cannot make a picture, the sets keep what was stored and nothing else changes.
void EnsureLEDs();
// Kind 0: ContrLabSurf(0) becomes a new 60 x 14 strip of the value-label texture Backgrd1, drawn at
// (0, 0) and at (40, 0). Any other kind changes nothing.
void LoadValueBack(int kind);

// A new bevelled frame of width x height pixels (the caller keeps it): grey rows darkest at the top,
// brightest at row 10 and darker again down to row 20, a dark edge #463E40 along the top and left, a
// light edge #76676B along the foot and right, and transparent corners. Rows below 20 of a taller
// frame are the darkest grey of the rows above.
QImage DrawBevelGlobal(int width, int height);
QImage DrawBevelGlobal(int width, int height, qreal scale);

}  // namespace Visual_Par_Module
