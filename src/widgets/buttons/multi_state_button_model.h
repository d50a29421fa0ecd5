#pragma once
// The choices of the multi-state value button: by its kind (TypeX) the two or three routing choices
// it offers, the caption and picture of each, and the value a click steps to. Qt-free, so the stepping
// and the picture choice are tested without a window.
//
//   TypeX 0: Main, Sub            TypeX 2: Auto, Main, Sub
//   TypeX 1: Post, Pre            TypeX 3: Program, Post, Pre
//
// A click steps to the next choice and wraps to the first. A value outside the kind's choices (one a
// host set) has no picture, and a click on it goes to the first choice, so a click never hands the
// host a value the kind does not have.

#include <optional>
#include <string>

namespace MultiStateButton {

// The highest value of the kind: 1 for kinds 0 and 1, 2 for kinds 2 and 3, 0 for any other kind.
int highestValue(int typeX);

// Whether the kind has a choice of that value.
bool hasChoice(int typeX, int value);

// The caption of the choice ("Main", "Program", ...), or nothing when the kind has no such choice.
std::optional<std::string> caption(int typeX, int value);

// The name of the skin picture of the choice, released ("ComMainup") or pressed ("ComMaindn"), or
// nothing when the kind has no such choice.
std::optional<std::string> pictureName(int typeX, int value, bool pressed);

// The value a click leaves: the next choice, wrapping to 0; 0 for a value outside the kind's choices.
int nextValue(int typeX, int value);

// Whether a release at (x, y), relative to a button of w x h pixels, counts as a click: inside, or up
// to one pixel right of or below it.
bool releaseCounts(int x, int y, int w, int h);

}  // namespace MultiStateButton
