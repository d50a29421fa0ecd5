#pragma once
// The short commands a window sends to drive the instrument's state: its mode, the program of a
// channel, the setup, the channel it plays on, and the store of its master settings.

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace InstrumentCommands {

// Mode 0 (program) or 1 (setup); any other mode sends nothing.
void ChangeMode(int mode);
// Asks the instrument for its current channel; the answer is taken on receipt.
void AskChannel();
// Selects program `id` on `channel`: the channel's selected program becomes id, the command is
// sent, and the main window shows the program when the channel is the current one.
void ChangeProgram(int channel, int id);
// Selects setup `id`; off line the stored setup of that id is brought into the setup in edit (the
// answer is the problem when it could not be brought whole).
platform::Outcome ChangeSetup(int id);
// Makes the instrument store its master settings; answers the frame sent.
platform::ByteBuffer StoreMaster();

}  // namespace InstrumentCommands
