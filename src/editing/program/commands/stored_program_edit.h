#pragma once
// Copying a stored program into the program in edit of a channel and showing it there: the model
// first, then the views.

#include "platform/dialogs/problem.h"

class ObjProgramClass;

namespace ObjProgramEditing {

// Copies the program into the program in edit of the channel (0-15) and shows it: name and common
// block, then the organ block and layer 0 of an organ program, or every layer. The id is not used.
// Nothing for an empty program. A layer block the program in edit refuses is answered as the
// problem; the other layers are still taken.
platform::Outcome Mod_Program_Obj(const ObjProgramClass& program, int channel, int id);
// The same while off line (Model_Module::OFF_LINE); then, when the program common page is open on
// that channel, shows layer summary rows 0 to the last layer and hides the rest of rows 0-15.
platform::Outcome Bring_Program_Obj(const ObjProgramClass& program, int channel, int id);

// Sets organ-mode parameter n of the stored program (ObjProgramClass::PAR_SET_QH7) and, when
// send is true and the editor is on line, sends the value that carries on the current channel.
// Off line the stored program changes and nothing is sent.
void PAR_SET_QH7(ObjProgramClass& program, int n, int value, bool send);

}  // namespace ObjProgramEditing
