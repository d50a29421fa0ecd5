#pragma once
// The program step of applying a mixer channel record: in Program mode a program change on the
// channel, in the other editor modes the program of the Multi zone with the channel's number (its
// "Program Assign" control, setup parameter 93).

namespace Mix_Module {

// Gives `channel` (0..15) program `id`. An id below 1 (an empty or zeroed record) or above the
// program ids, or a channel outside 0..15, changes nothing and sends nothing. Returns whether the
// step was taken.
bool AssignChannelProgram(int channel, int id);

}  // namespace Mix_Module
