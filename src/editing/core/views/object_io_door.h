#pragma once
// The object I/O debugger's doors to the instrument: the open-object message it sends by hand, and
// the view the receive side hands each program, setup or effect chain received whole while the
// debugger is open (DebugObjectView, attached to the change hub by the window).

#include <string>

#include "model/views/debug_object_view.h"

namespace ObjectIoDoor {

// The highest kind or id the two 7-bit groups of the open-object message hold.
constexpr int kLargestKindOrId = 16383;

// Sends the open-object message of `kind` and `id` (each 0..kLargestKindOrId; the caller checks)
// at once and answers its bytes as hex text, each byte as two digits and two blanks.
std::string OpenObjectTest(int kind, int id);

}  // namespace ObjectIoDoor
