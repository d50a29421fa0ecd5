#pragma once
// What the arrangement panels ask of the instrument: the stored objects a fill or a reload takes
// into the editor's store again (through the progress window that reads one whole object), and the
// program in edit of a channel (through the wait window, whose "LoadToPrgLoader" step hands it to
// the program loader). The panels reach the instrument only through here.
//
// Off line nothing is asked and nothing is said: the fill goes on with what the store holds. An id
// or a channel out of range asks nothing and answers why.

#include <string>

#include "platform/dialogs/problem.h"

namespace Arrangement {

// Object kind codes of the rows an arrangement lists.
inline constexpr int kReloadAlgorithm = 149;
inline constexpr int kReloadEffectChain = 156;
inline constexpr int kReloadProgram = 138;

// The wait window reading the program in edit of a channel, as the application installs it for the
// run; with none installed the program in edit is not asked for.
class ProgramInEditReader {
public:
    virtual ~ProgramInEditReader() = default;
    // Shows the wait window modally for record type `code` on `channel` with the step `action`;
    // returns when the window has closed.
    virtual void ShowMeModal(const std::string& action, int code, int channel) = 0;
};
// The reader from now on (nullptr: none).
void installProgramInEditReader(ProgramInEditReader* reader);

// The record type of the program in edit of a channel.
inline constexpr int kProgramInEditRecord = 205;

// Asks the instrument for stored object `id` of kind 149 (algorithm), 156 (effect chain) or 138
// (program); another kind asks nothing. Then, for any id but 0, the main window's zone summary is
// drawn again from the Multi in edit. An id of 0 does nothing at all; an id beyond the kind's
// store (5120, chains 7000) or below 0 is refused and nothing is drawn.
[[nodiscard]] platform::Outcome ReloadObj(int kind, int id);

// The stored program or Multi `id` into the editor's store; an id of 0 asks nothing.
[[nodiscard]] platform::Outcome RequestProgram(int id);
[[nodiscard]] platform::Outcome RequestSetup(int id);
// The program in edit of `channel` (0 to 15) through the wait window (record type 205, step
// "LoadToPrgLoader"); returns when the window has closed.
[[nodiscard]] platform::Outcome RequestProgramInEdit(int channel);

}  // namespace Arrangement
