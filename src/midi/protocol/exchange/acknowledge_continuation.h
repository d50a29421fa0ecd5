#pragma once
// The continuation armed to run once the instrument has acknowledged a command.
//
// A command arms a code (and the values its continuation needs) just before it sends; arming
// overwrites a pending code. The acknowledgement that answers the armed command runs the
// continuation and clears the code. An acknowledgement answers the command when it repeats the
// command's bytes 4 to 9 (as far as the command has them before its F7); acknowledgements of other
// messages leave the continuation armed and go on to the send spool. A command that is not
// acknowledged within RequestTransaction::kAnswerTimeoutMs drops its continuation.
//
// A code written into ACK_OPCODE directly, without Arm, carries no command to match: it runs on
// the next acknowledgement of any message and does not expire.
//
// Codes:
//   1301        ask the instrument again for the effect chain ACK_LayerPlus of the current channel
//               (an inserted or removed effect box);
//   2000        give zone ACK_VALUE[0] of the setup in edit the MIDI channel ACK_VALUE[1] (a zone
//               import), on the acknowledgement of a setup zone section;
//   3000 + type read the object now stored under the acknowledged id back from the instrument
//               (a delete): type 2 programs, 11 setups, 13 effect chains; other types do nothing.

#include <array>
#include <string>

#include "model/views/continuation_targets.h"
#include "platform/data/byte_buffer.h"

namespace Opcode_Module {

constexpr int kSurvivesDataReplies = 2000;

constexpr int kRequestChain = 1301;
constexpr int kZoneChannel = 2000;
constexpr int kReadDeleted = 3000;  // + the SysEx type of the deleted object
constexpr int kReadDeletedLast = 4000;

// Arms `code` for `command`, the complete message about to be sent, and starts its time-out.
void Arm(int code, const platform::ByteBuffer& command);
// True when an acknowledgement with these fields answers the armed command; always true for a
// code written into ACK_OPCODE without Arm.
bool Answers(int id, int type, int c, int d, int e);
// Runs the armed continuation with the fields of its acknowledgement (id = bank * 128 + number,
// type, c, d, e, status) and clears the code (code 2000 stays armed for an acknowledgement of a
// setup section other than base or zone).
void ACK_ACTION(int id, int type, int c, int d, int e, int status);

// The name bytes of an object-info reply as a printable name: every byte below 20 or above 127 in
// the block itself becomes a space, and the block is padded with spaces to at least 20 bytes.
std::string TrimSpaceName(platform::ByteBuffer& block);

using ContinuationTargets = ::ContinuationTargets;

}  // namespace Opcode_Module
