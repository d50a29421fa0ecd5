#pragma once
// The layer edit menu: a chooser of the layers of a channel's program in edit, then the edit menu of
// the chosen layer (copy into the layer copy buffer, paste the buffer, paste a layer from another
// program, initialise), and the handler that carries out the chosen command. Both menus are built
// afresh on each call from the program and the copy buffer as they are then.

#include <string>
#include <vector>

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace Copy_Module {

// The layer copy buffer takes the name, cut or padded with NUL bytes to 20 bytes, followed by the
// wrapped layer block.
void Copy_Layer_Fun(const std::string& name, const platform::ByteBuffer& block);
// The same into the duplicate-layer buffer.
void Duplicate_Layer_Fun(const std::string& name, const platform::ByteBuffer& block);

}  // namespace Copy_Module

namespace Layer_Menu_Module {

// Edit command codes (the tags of the edit menu); kNoCommand marks an entry that does nothing.
inline constexpr int kNoCommand = 0;
inline constexpr int kCopy = 1;
inline constexpr int kPaste = 2;
inline constexpr int kInitialize = 3;
inline constexpr int kPasteFrom = 4;

// The modes of the layer paste windows: paste a layer of another program over the layer, or fill
// the layer just added (import).
inline constexpr const char* kPasteMode = "P";
inline constexpr const char* kImportMode = "A";

// Opens a layer paste window on `layer` of the channel's program in edit in `mode`: while a flag
// of the spoken interface is set (editState().V_M, V_V) the spoken interface's paste window, once
// for each flag set; else the layer paste dialog.
void OpenLayerPaste(const std::string& mode, int channel, int layer);

// Carries out one command on layer `layer` (0-based) of the channel's program in edit:
// copy fetches the layer from the instrument through the progress window; off line, or with no
// such window, the editor's own copy of the layer goes into the buffer at once;
// paste puts the buffer's layer into the layer (an empty buffer changes nothing);
// initialise puts the initial program's layer into the layer;
// paste from opens a layer paste window in paste mode on the layer (OpenLayerPaste).
// Any other code does nothing. Answers the paste's problem.
[[nodiscard]] platform::Outcome HandlerPopUpEdit(int channel, int layer, int command);

}  // namespace Layer_Menu_Module

namespace GEN_StrLayer_Module {

// One entry "Layer n" per layer of the program in edit, tagged with its 0-based index.
std::vector<platform::MenuItem> layerChooserMenu(int channel);
// "Copy Layer n", the paste entry, "Paste Layer From...", a separator and "Initialize Layer n". The
// paste entry names the buffer's layer (its name field up to the first NUL byte) or, with an empty
// buffer, is a disabled "Paste Layer".
std::vector<platform::MenuItem> layerEditMenu(int layer);

// Shows the layer chooser; a chosen layer opens its edit menu.
[[nodiscard]] platform::Outcome PopUpEditPOP(int channel);
// Shows the edit menu of the layer and hands the chosen command to the handler.
[[nodiscard]] platform::Outcome PopUpEdit(int channel, int layer);

}  // namespace GEN_StrLayer_Module
