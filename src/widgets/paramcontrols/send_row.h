#pragma once
// The row of aux send knobs the setup's and the master's aux effects windows share, made from its
// design values (send_row_design.h), the value buttons under and beside it, and the plain label both
// windows write their captions with.

#include <QColor>
#include <QRect>

#include "widgets/paramcontrols/shared/send_row_design.h"

class ButtonComClass;
class QLabel;
class QWidget;

namespace ParamControls {

class ParControlRow;

// A send row on `parent` at `place` with the design. It answers its MakeEraser with a picture of
// `eraser` and takes the keyboard focus; the window connects its other events, then starts it with
// Initialize.
ParControlRow* makeSendRow(QWidget* parent, const QRect& place, const SendRowDesign& design, QRgb eraser);

// A send point or output button of kind `typeX` (ButtonComClass) at `place` in its parent, on its
// first choice, never taking the focus.
ButtonComClass* makeStateButton(QWidget* parent, const QRect& place, int typeX);

// A caption label of an effects window: `size` pixels high, bold or not, in `colour`, left aligned,
// neither selectable nor taking the mouse.
QLabel* makeCaptionLabel(QWidget* parent, const QRect& place, const char* text, int size, bool bold, QRgb colour);

}  // namespace ParamControls
