#pragma once
// Opening an object of the loader's object list. A Multi or a program gets a new arrangement,
// gathered from the all-data image: a Multi with the program of each zone (at most 16) and each
// program's effect chains and algorithms, a program with its own effect chains and algorithms (no
// row for the program itself). Every row is ticked but those of missing objects ("!"). The Multi
// display shows the Multi's name; the program display its name, main category, an empty label and
// "Layers:" with the layer count, or "QH7" for an organ-mode program. An FX chain or an algorithm
// only records its id and shows the send button. The image is only read.

#include <array>

#include "loaders/arrangement/loader_view_state.h"

class ZR5Class;

namespace LoaderDependencies {

// Where "Send Selected" sits for a Multi, a program, and an FX chain or algorithm.
inline constexpr LoaderView::Position kMultiSendAt{552, 0};
inline constexpr LoaderView::Position kProgramSendAt{608, 10};
inline constexpr LoaderView::Position kObjectSendAt{290, 30};

// The dependency list's layout after a build: column 0 is the Send check box, aligned right;
// columns 2, 3 and 5 ("Curr ID", "New ID", the status) are centred.
inline constexpr int kCheckColumn = 0;
inline constexpr std::array<int, 3> kCentredColumns{2, 3, 5};

// Opens object `id` of the kind ModeP. An id below 1, or another ModeP, changes nothing.
void LoadObject(LoaderView::State& state, const ZR5Class& image, int id);
// A new arrangement of Multi mSetID. An empty Multi stops the build with the list and the options
// button hidden and the display as it was.
void Internal_Load_SETUP(LoaderView::State& state, const ZR5Class& image);
// A new arrangement of program mPrgId in the slot of the current MIDI channel, SetNo and PrgId
// being the program's id. An empty program stops the build as an empty Multi does.
void Internal_Load_PROGRAM(LoaderView::State& state, const ZR5Class& image);

}  // namespace LoaderDependencies
