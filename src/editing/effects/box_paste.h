#pragma once
// A paste of one effect box into the chain in edit at a position, as the box picker does it: on
// line through the box transfer dialog's clipboard (the dialog asks for the base, then sends box
// and base as the instrument takes them); off line the chain model takes box and base and nothing
// leaves.

#include <string>

#include "platform/data/byte_buffer.h"

namespace BoxPaste {

// The box to paste: the number it had in its chain, its effect id, its name and its block.
struct Box {
    int from = 0;
    int fxid = 0;
    std::string name;
    platform::ByteBuffer block;
};

// Either way the chain in edit counts as changed. On line the clipboard carries the box while the
// paste runs and gets back what it held; a clipboard that held nothing keeps the box, so that a
// later paste of it sends a whole box. Returns once the transfer dialog has closed; without a
// transfer dialog nothing happens.
void PasteOnLine(Box box, int target);
// Off line: the chain model takes the box at the target position.
void PasteOffLine(Box box, int target);

}  // namespace BoxPaste
