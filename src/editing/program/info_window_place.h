#pragma once
// The info-page window as the core keeps it: whether it is open, and its place and size on screen.

namespace InfoWindowPlace {

void SetOpen(bool open);
void Remember(int left, int top, int width, int height);

}  // namespace InfoWindowPlace
