#pragma once
// The painting of the list grid: the header strip with its shaded lines and caption, the row area in
// one of three styles (0 text columns with grid lines, 1 text and host pictures, 2 text and shaded
// button cells) and the scroll strip with its track and thumb. Each piece is drawn in its own place
// and clipped to its own size; captions and pictures are asked of the host on every paint.
// Computed colour components outside 0..255 are held to that range.

#include <QPainter>
#include <QRect>

#include "widgets/grid/grid_host.h"
#include "widgets/grid/grid_model.h"

namespace GridPainting {

using Widgets::GridHost;
using Widgets::GridModel;

// The control's pieces: the header, the row area (up to the scroll strip's left edge) and the
// scroll strip, in control coordinates.
QRect headerRect(const GridModel& m);
QRect rowAreaRect(const GridModel& m);
QRect stripRect(const GridModel& m);
// The control's pieces that meet `dirty` (control coordinates), the rows of the row area that meet
// it alone; brings Max up to date first.
void DrawMe(QPainter& g, GridModel& m, GridHost* host, const QRect& dirty);
void HeaderPaint(QPainter& g, const GridModel& m);
// Only the row area of the model's style (RePaint0, RePaint1 or RePaint2), its rows that meet
// `dirty`.
void RePaint(QPainter& g, const GridModel& m, GridHost* host, const QRect& dirty);
void RePaint0(QPainter& g, const GridModel& m, GridHost* host, const QRect& dirty);
void RePaint1(QPainter& g, const GridModel& m, GridHost* host, const QRect& dirty);
void RePaint2(QPainter& g, const GridModel& m, GridHost* host, const QRect& dirty);
void Paint_Scroll(QPainter& g, const GridModel& m);
// The scroll strip's track at the painter's origin, h pixels high: 17 shaded lines from (53, 53, 62)
// at the left to (5, 5, 14) at the right under a rounded outline 16 pixels wide. Both grids share it.
void ScrollTrack(QPainter& g, int h);
// The thumb picture at (0, top) of the painter.
void ScrollThumb(QPainter& g, int top);
// A raised or a sunken button cell shaded from the base colour in row r of RGB_C.
void PicUp(QPainter& g, const GridModel& m, int r, int x, int y, int w, int h);
void PicDn(QPainter& g, const GridModel& m, int r, int x, int y, int w, int h);
// The visible row that shows the value, straight onto the control, without pictures or lines.
void PaintRow(QPainter& g, const GridModel& m, GridHost* host, int value);

// The name of the scroll thumb picture of the skin.
inline constexpr const char* kThumbPicture = "SuvTmb";

}  // namespace GridPainting
