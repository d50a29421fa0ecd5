/*
 * Passes the hand-sent open-object request straight to the transport's object-message engine.
 */
#include "editing/core/views/object_io_door.h"

#include "midi/transport.h"

namespace ObjectIoDoor {

std::string OpenObjectTest(int kind, int id) { return transport().I_O_I.Open_Object_Test(kind, id); }

}  // namespace ObjectIoDoor
