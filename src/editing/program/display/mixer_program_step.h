#pragma once
// The program step of applying a mixer channel record: in Program mode a program change on the
// channel, in the other editor modes the program of the Multi zone with the channel's number (its
// "Program Assign" control, setup parameter 93).

namespace Mix_Module {

// Gives `channel` (0..15) program `id`. An id below 1 (an empty or zeroed record) or above the
// program ids, or a channel outside 0..15, changes nothing and sends nothing. Returns whether the
// step was taken.
bool AssignChannelProgram(int channel, int id);

// The organ-mode mark of `channel` (0..15): whether the channel plays an organ-mode program, as a
// mixer channel record or the channel's program in edit says. Nothing is sent; a channel outside
// 0..15 changes nothing.
void AssignChannelOrgan(int channel, bool organ);

}  // namespace Mix_Module
