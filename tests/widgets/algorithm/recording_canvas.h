#pragma once
// A diagram canvas that keeps what a pass drew, in order, for the algorithm diagram tests.

#include <string>
#include <tuple>
#include <vector>

#include "widgets/algorithm/diagram_canvas.h"

namespace diagram_test {

// One piece: 'H' or 'V' with (x, y, length), or 'B' for a box with (x, y, width) and its height,
// first stage, further stages and caption.
struct Piece {
    char kind = 'H';
    int x = 0;
    int y = 0;
    int length = 0;
    int height = 0;
    int stage = 0;
    int further = 0;
    std::string caption;

    bool operator==(const Piece& o) const {
        return std::tie(kind, x, y, length, height, stage, further, caption) ==
               std::tie(o.kind, o.x, o.y, o.length, o.height, o.stage, o.further, o.caption);
    }
};

inline Piece H(int x, int y, int length) { return {'H', x, y, length, 0, 0, 0, {}}; }
inline Piece V(int x, int y, int length) { return {'V', x, y, length, 0, 0, 0, {}}; }

class RecordingCanvas final : public Alg_Fun_Module::DiagramCanvas {
public:
    void Clear() override {
        ++clears;
        pieces.clear();
    }
    void H(int x, int y, int length) override { pieces.push_back({'H', x, y, length, 0, 0, 0, {}}); }
    void V(int x, int y, int length) override { pieces.push_back({'V', x, y, length, 0, 0, 0, {}}); }
    void Box(int stage, int further, int x, int y, int width, int height, const std::string& caption) override {
        pieces.push_back({'B', x, y, width, height, stage, further, caption});
    }

    // The pipe pieces only (no boxes), in drawing order.
    std::vector<Piece> pipes() const {
        std::vector<Piece> out;
        for (const Piece& p : pieces)
            if (p.kind != 'B') out.push_back(p);
        return out;
    }
    std::vector<Piece> boxes() const {
        std::vector<Piece> out;
        for (const Piece& p : pieces)
            if (p.kind == 'B') out.push_back(p);
        return out;
    }

    int clears = 0;
    std::vector<Piece> pieces;
};

}  // namespace diagram_test

// Readable failures: H(105, 40, 20).
#include <ostream>
namespace diagram_test {
inline std::ostream& operator<<(std::ostream& os, const Piece& p) {
    if (p.kind == 'B')
        return os << "Box(" << p.stage << "+" << p.further << " at " << p.x << "," << p.y << " " << p.length << "x"
                  << p.height << " \"" << p.caption << "\")";
    return os << p.kind << "(" << p.x << ", " << p.y << ", " << p.length << ")";
}
}  // namespace diagram_test
