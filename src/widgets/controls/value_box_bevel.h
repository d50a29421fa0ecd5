#pragma once
// The bevelled frame of a parameter control's value box, as a control picture: 32 bits with a
// transparency per pixel (QImage::Format_ARGB32), one image pixel per screen pixel. Grey rows are
// darkest at the top, brightest at row 10 and darker again down to row 20; a dark edge #463E40 runs
// along the top and left, a light edge #76676B along the foot and right, and the four corners are
// transparent. Rows below 20 of a taller frame stay transparent.

#include <QImage>

namespace Widgets {

// The frame of w x h pixels. Each size is drawn once, with one painter, on its first request and
// kept in widgetState() until resetWidgetState(); later requests share that picture (QImage is
// implicitly shared, so drawing into the returned copy leaves the kept one as it is). A size with
// no pixels gives a null picture.
QImage valueBoxBevel(int w, int h);

}  // namespace Widgets
