#pragma once
// What the organ-mode editor asks the instrument for when it becomes active: the program-common
// block of the channel's edit buffer, whose arrival (ProgramDisplay::Display_Common) leads on to
// the organ-mode block, layer 0 and the virtual parameter table. An organ-mode program has no
// layer summary to ask for.

namespace CommandModule {

// Sends the request at once, on line and off line alike (like every request of the navigation
// commands); the frame sent is not needed again.
void Request_QH7_COM(int channel);

}  // namespace CommandModule
