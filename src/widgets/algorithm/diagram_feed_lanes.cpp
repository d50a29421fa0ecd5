#include "widgets/algorithm/diagram_feed_lanes.h"

namespace Alg_Fun_Module {

namespace {

// Input 0: along the upper lane to the drop column, down to the input's row.
void fromInput0(const DiagramGeometry& g, DiagramCanvas& c, int drop, int endRow, bool lineB, int join) {
    const int lane = g.LineTop[0];
    c.H(g.LineLeft[2], lane, drop - g.LineLeft[2]);
    c.V(drop, lane, endRow - lane);
    if (lineB) c.H(drop, endRow, join);
    c.H(g.LineLeft[1], lane, g.LineLeft[2] - g.LineLeft[1]);
}

// Input 1: down the feed column, along the lower lane, up to the input's row.
void fromInput1(const DiagramGeometry& g, DiagramCanvas& c, int drop, int endRow, bool lineB, int join) {
    const int lane = g.LineTop[6];
    c.H(g.LineLeft[1], lane, drop - g.LineLeft[1]);
    c.V(drop, endRow, lane - endRow + g.LineWidth);
    c.V(g.LineLeft[1], g.LineTop[3], lane - g.LineTop[3]);
    if (lineB) c.H(drop, endRow, join);
}

}  // namespace

void DrawFeedLane(const DiagramGeometry& g, DiagramCanvas& canvas, int source, int column, int endRow,
                  FeedLine line) {
    // Line B's vertical stands `join` left of the input point; the join piece closes the gap.
    const bool lineB = line == FeedLine::B;
    const int join = lineB ? g.LineLeft[7] - g.LineLeft[6] : 0;
    const int drop = column - join;
    if (source == 0) fromInput0(g, canvas, drop, endRow, lineB, join);
    if (source == 1) fromInput1(g, canvas, drop, endRow, lineB, join);
}

}  // namespace Alg_Fun_Module
