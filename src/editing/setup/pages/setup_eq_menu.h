#pragma once
// The EQ menu of the setup and master EQ and compressor windows: reset, copy and paste the EQ,
// compressor and bar settings of an effects block. Mode "sfx" works on the setup in edit's
// effects, "mfx" on the master's; both share one copy buffer (editingState().Copy_SetEQ), which
// holds the whole effects block of the window it was copied in, packed as it is sent.
//
// Paste and Reset change only the EQ and compressor area and the bar fields of the window's own
// block (from the first EQ byte to the last compressor byte of setup_effects' rows, and the EqBar
// rows' bytes, which the setup's and the master's blocks lay out alike) and keep every other byte,
// its length included; the joined block goes to
// the instrument and into the editor's copy (off line only into the copy). Reset takes the fields
// from the stored initial setup (id 128). A source that holds no data, or a block too short to hold
// every field, changes and sends nothing and says why.

#include <optional>
#include <string>
#include <vector>

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace Setup_Menu_Module {

inline constexpr int kCopyEq = 1;
inline constexpr int kPasteEq = 2;
inline constexpr int kResetEq = 3;

inline constexpr const char* kSetupEqMode = "sfx";
inline constexpr const char* kMasterEqMode = "mfx";

// "Reset ", a separator, "Copy EQ + Comp ", then "Paste EQ + Comp" while the buffer holds a copy,
// else an entry with no caption tagged 0.
std::vector<platform::MenuItem> EqItems();

// `own` with its EQ and compressor area and bar fields taken from `source` (both plain effects blocks);
// nothing when either is too short to hold them.
std::optional<platform::ByteBuffer> JoinEqCompressor(const platform::ByteBuffer& own, const platform::ByteBuffer& source);

// The action of a tag in a mode; another mode or tag does nothing.
[[nodiscard]] platform::Outcome HandlerPopUpEQ(const std::string& mode, int code);

// Pops the menu up and runs the chosen entry.
[[nodiscard]] platform::Outcome PopUpEQ(const std::string& mode, int x, int y);

}  // namespace Setup_Menu_Module
