#pragma once
// Changing the main category of a stored program: the store first, then the whole program is sent.

namespace Write_Module {

// Stored program `id` gets main category `category` and is sent whole through a new send spool
// (small progress window). Nothing happens for a program the store does not hold, nor while another
// transfer is being sent.
void Change_ProgCatMRom(int id, int category);

}  // namespace Write_Module
