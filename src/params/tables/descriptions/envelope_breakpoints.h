#pragma once
// Which point of which graphic on the layer page a layer row stands for: the times and levels of the
// three envelopes are the breakpoints of their graphics, and the delay, attack and release of the
// two ASR generators the points of theirs. The page moves a point after a row is redrawn or edited,
// and stores a dragged point through the row it names.

#include <optional>

namespace New_ProgramModule {

// The amplitude envelope, envelope 2, envelope 3, ASR 1 and ASR 2.
enum class LayerGraphic { AmpEnvelope, Envelope2, Envelope3, Asr1, Asr2 };
enum class GraphicAxis { Time, Level };

struct GraphicPoint {
    LayerGraphic graphic;
    GraphicAxis axis;
    int point;   // 1 to 7 on an envelope (Attack 1 to Release 3), 1 to 3 on an ASR (Delay, Attack, Release)
    int offset;  // added to the row's value on the graphic: 100 for the levels of envelopes 2 and 3
};

// The point a row moves; nothing for a row that moves none.
std::optional<GraphicPoint> graphicPointOf(int element);

// The row a point of a graphic is stored through; nothing for a point the graphic does not have.
std::optional<int> elementOfGraphicPoint(LayerGraphic graphic, GraphicAxis axis, int point);

}  // namespace New_ProgramModule
