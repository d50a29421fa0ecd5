#pragma once
// The continuation armed to run on the next acknowledgement of the dump family.

namespace Opcode_Module {

// Code of the armed continuation; 0 = none. A data reply clears codes below
// kSurvivesDataReplies; codes from it upwards stay armed until an acknowledgement runs them.
extern int ACK_OPCODE;
constexpr int kSurvivesDataReplies = 2000;

void reset();

}  // namespace Opcode_Module
