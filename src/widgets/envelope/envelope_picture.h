#pragma once
// Drawing of the envelope editors: the envelope picture from the editor's model, and the bevelled
// frame of the control around it.

class QImage;
class QPainter;

namespace Envelope {

class EditorModel;

// Draws the whole envelope into `picture` (EWidth x EHeight screen pixels).
void paintPicture(const EditorModel& model, QImage& picture);
// The one-pixel bevel of a control of w x h pixels.
void paintFrame(QPainter& g, int w, int h);

}  // namespace Envelope
