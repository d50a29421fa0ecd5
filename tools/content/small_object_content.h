#pragma once
// The factory songs, key maps, shift and velocity patterns and intonation tables.
//
// The editor shows these by name only, except the patterns, whose steps its pattern editor reads.
// So a key map is its name and two zero bytes (the shape of the store's own key map 0), a song its
// name and four zero bytes (short enough never to be sent as song data), an intonation table its
// name and the offsets of the twelve pitch classes in cents (signed bytes), and a pattern its name
// and steps in the pattern editor's byte form: 0, 1, 1, 0, 0, the step count, one signed byte per
// step, 0, 0, 0.

#include <utility>
#include <vector>

#include "model/small_objects/small_objects.h"
#include "model/small_objects/small_objects_song.h"

namespace content {

std::vector<std::pair<int, ObjSongClass>> factorySongs();
std::vector<std::pair<int, ObjKeyMapClass>> factoryKeyMaps();
std::vector<std::pair<int, ObjPatShiftClass>> factoryShiftPatterns();
std::vector<std::pair<int, ObjPatVelClass>> factoryVelocityPatterns();
std::vector<std::pair<int, ObjPatIntClass>> factoryIntonationTables();

}  // namespace content
