#pragma once
// The program on a channel, as every window that shows it reads it: the id on the channel
// (editState().CUR_Prg) with the name, categories, layer count and organ mark of the copy that
// came last for that id. Once the channel's program in edit has been shown for the id now on the
// channel (its common block arrived from the instrument, or a stored program was taken into it),
// the program in edit is that copy; before that, and after the channel moved to another id, the
// store's copy of the id stands for it. So the channel bar, the spoken channel names, the program
// browser's display and the mixer's program buttons all show the same program, and a program the
// instrument sent wins over the local copy of its id.

#include <string>

#include "editing/program/display/program_display.h"

namespace ProgramDisplay {

// What the program line shows in place of the layer count for an organ program.
inline constexpr const char* kOrganMark = "-QH7-";

struct ShownProgram {
    int id = 0;
    bool known = false;  // a program in edit or a stored program describes the id
    std::string name;  // as it shows (ShownName::of)
    int mainCategory = 0;
    int subCategory = 0;
    int layers = 0;
    bool organ = false;
};

// Nothing known for a channel outside 0..15, or an id that neither copy describes.
ShownProgram ProgramOnChannel(int channel);
// The store's copy of program `id` (a Multi zone's program, which no channel's program in edit
// holds); nothing known for an id the store does not hold (ids start at 1).
ShownProgram StoredProgram(int id);

// The channel's program in edit has been shown for the id now on the channel (Display_Common).
void ProgramInEditShown(int channel);
// The store announced that stored program `id` changed (a receive, a load, a send the instrument
// took): a channel that showed its program in edit for that id shows what the store holds until
// its program in edit is shown again.
void StoredProgramChanged(int id);

// The program browser's display of the channel's program: its name caption; the bank and number
// text with the name, the main and sub category, and "Layers: " with the layer count, or "-QH7-"
// for an organ-mode program. The bank and number text alone when nothing is known of it.
LcdCaptions ChannelProgramLcd(int channel);

// The title of the channel's program on its button and in the spoken list: the bank and number
// text with the name, followed by "     -QH7-" for an organ-mode program (the bank and number text
// alone when nothing is known of it).
std::string ChannelProgramTitle(int channel);

}  // namespace ProgramDisplay
