#pragma once
// The pipes from the two algorithm inputs at the left edge to an input point right of stage 0:
// input 0 along the upper feed lane and down, input 1 down the feed column, along the lower feed
// lane and up. No Qt.

#include "widgets/algorithm/diagram_canvas.h"
#include "widgets/algorithm/diagram_geometry.h"

namespace Alg_Fun_Module {

// Which line of the input point the pipe ends at: the single line, line A or line B (whose
// vertical stands left of the input point and joins it by a short piece).
enum class FeedLine { Single, A, B };

// Draws the pipe from algorithm input `source` (0 or 1; nothing for any other) to the input point
// at x `column` whose line lies on row `endRow`.
void DrawFeedLane(const DiagramGeometry& g, DiagramCanvas& canvas, int source, int column, int endRow,
                  FeedLine line);

}  // namespace Alg_Fun_Module
