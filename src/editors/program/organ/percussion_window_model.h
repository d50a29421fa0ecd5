#pragma once
// What the "Percussion and Key Click" window decides without Qt: which organ parameters it draws and
// in which order it draws them whole, whether an edit made in it may go out, and what it does when
// the program or the channel under it changes.
//
// The window edits the organ-mode program of the current channel. When that channel comes to hold a
// program that is not an organ-mode program, or the organ-mode editor closes, the window closes, so
// that no organ parameter change reaches a program it does not belong to; when the current channel's
// organ-mode program is shown again (another program, another channel, a section received), it is
// drawn whole again so that it never shows values of a program it no longer edits.

#include <array>

namespace PercussionWindowModel {

// The organ parameters the window draws whole, in that order: 40 to 63, 9, 66, 81 to 83.
inline constexpr std::array<int, 29> kDisplayOrder{40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,
                                                   55, 56, 57, 58, 59, 60, 61, 62, 63, 9,  66, 81, 82, 83};

// Whether organ parameter n is drawn by the window: its descriptor belongs to the percussion group.
bool Shows(int n);

// Whether an edit may be made in the window: the current channel holds an organ-mode program in
// edit.
bool EditsAllowed();

// What the window does on a change of the program or the channel it edits.
enum class Follow { Nothing, Redraw, Close };

// The program of `channel` was shown again (its common block or its organ-mode parameters arrived):
// for the current channel, redraw while it is an organ-mode program, close otherwise.
Follow OnProgramShown(int channel);
// `channel` became the current channel: redraw while its program is an organ-mode one, close
// otherwise.
Follow OnCurrentChannel(int channel);

}  // namespace PercussionWindowModel
