#pragma once
// The write-object dialog (WriteObj) as the windows reach it: a window hands a small object's whole
// bytes to it through this door, which the app attaches for the whole run. With none attached
// nothing opens.

#include <string>

#include "platform/data/byte_buffer.h"

namespace ObjectWrite {

class WriteDialog {
public:
    virtual ~WriteDialog() = default;
    // Shows the dialog modally for an object of `kind` whose bytes (name first) are `data`,
    // proposing destination `id` and `name`; returns once it is closed.
    virtual void ShowMe(int id, int kind, int target, const platform::ByteBuffer& data, const std::string& name) = 0;
};

// WriteObj.ShowMe through the attached dialog; nothing when none is attached.
void ShowMe(int id, int kind, int target, const platform::ByteBuffer& data, const std::string& name);

}  // namespace ObjectWrite
