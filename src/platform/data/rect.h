#pragma once
// A rectangle in pixels without Qt, for the layouts and models that place the parts of a window:
// its left and top edges, its width and its height. Brace initialisation follows that order.

namespace platform {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
