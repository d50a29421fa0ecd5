#pragma once
// Loading an effect chain, algorithm or layer file into what is being edited and sending it to the
// instrument's edit buffer.
//
// What the file gives is checked before anything changes or is sent: a chain must be complete, an
// algorithm section 28 data bytes of 0..127 and F7, a layer one whole layer block; a channel 0..15
// and a layer 0..31. A file that fails is refused with the problem and changes nothing. A cancelled
// dialog or an empty file is refused without one. The sends follow the off-line rule of their door.

#include <string>

#include "files/opening/file_open_save.h"

namespace ZR5_File_Module {

// A chain file sent through a new send spool as chain 0; the editor's chain models are not changed.
// `number` is handed to the send, which does not use it.
FileResult LoadTo_Single_FXChain_Edit(int number, bool withDialog, const std::string& name);
// An algorithm file into `layer` of the channel's program in edit: its modulation sources into the
// channel's DSP block tables (bytes of 128 and more in slots 0 to 13 read as negative values), its
// section sent as the layer's algorithm (no section: the layer's own), then the layer.
FileResult LoadTo_Single_Alg_Edit(int channel, int layer, bool withDialog, const std::string& name);
// A layer file into `layer` of the channel's program in edit, whatever layer it was saved from. While
// the dialog is open the layer page does not ask the instrument for its layer.
FileResult LoadTo_Single_Layer_Edit(int channel, int layer, bool withDialog, const std::string& name);

}  // namespace ZR5_File_Module
