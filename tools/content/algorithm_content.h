#pragma once
// The layer algorithms: for each of the eight block structures (how the four DSP blocks are joined
// into stages) one algorithm with a single output and one with two. Each runs its stages in a
// line: the first stage takes the layer's input (source 1), every later stage the first output of
// the stage before it, and the algorithm's output takes the last stage's output A (and B).
//
// They are the factory algorithms (algorithm_content ids in factory_ids.h) and the sixteen templates
// of the algorithm window: "algtempN<i>.5ag" with one output, "algtempS<i>.5ag" with two.

#include <string>
#include <utility>
#include <vector>

#include "model/small_objects/small_objects_alg.h"
#include "platform/data/byte_buffer.h"

namespace content {

// The 24 algorithm bytes of structure 0 to 7; an input point with one input holds 0 in its input B
// byte.
platform::ByteBuffer algorithmBytes(int structure, bool twoOutputs);

// The template file: the algorithm record of id 0 holding the algorithm as the instrument takes it
// (28 packed bytes and F7), followed by the block of the four DSP blocks' modulation sources (all 0).
std::string algorithmTemplate(int structure, bool twoOutputs);

std::vector<std::pair<int, ObjAlgClass>> factoryAlgorithms();

}  // namespace content
