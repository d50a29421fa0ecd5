#pragma once
// Pipes of the algorithm diagram written as rows of segments over named measures (the output
// point, the input point, a port level, the gap ...), so that one row draws at both sizes: the
// measures are worked out from the geometry at the moment of drawing, the rows never hold a pixel
// number. No Qt.

#include <array>
#include <cstddef>
#include <span>

#include "widgets/algorithm/diagram_canvas.h"

namespace Alg_Fun_Module {

// A sum of up to four measures, each given by its index (1 and up) into a table of measures; a
// negative index subtracts the measure. The empty sum is 0 (the left edge of the picture).
using MeasureSum = std::array<int, 4>;

// One pipe piece: 'H' (horizontal, length along x) or 'V' (vertical, length along y); kind 0 marks
// an unused place in a fixed-size row.
struct Segment {
    char kind = 0;
    MeasureSum x{};
    MeasureSum y{};
    MeasureSum length{};
};

// The value of `sum` over `measures` (index 0 of `measures` is unused). An index outside the table
// counts as 0.
inline int Evaluate(const MeasureSum& sum, std::span<const int> measures) {
    int value = 0;
    for (int term : sum) {
        const int index = term < 0 ? -term : term;
        if (index == 0 || static_cast<std::size_t>(index) >= measures.size()) continue;
        const int measure = measures[static_cast<std::size_t>(index)];
        value += term < 0 ? -measure : measure;
    }
    return value;
}

// Draws the pieces of `segments` in order, sizes passed as computed.
inline void DrawSegments(std::span<const Segment> segments, std::span<const int> measures, DiagramCanvas& canvas) {
    for (const Segment& s : segments) {
        const int x = Evaluate(s.x, measures);
        const int y = Evaluate(s.y, measures);
        const int length = Evaluate(s.length, measures);
        if (s.kind == 'H') canvas.H(x, y, length);
        if (s.kind == 'V') canvas.V(x, y, length);
    }
}

}  // namespace Alg_Fun_Module
