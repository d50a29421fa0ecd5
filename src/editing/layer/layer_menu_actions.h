#pragma once
// The layer menus: the File, Edit and MIDI pop-ups of the layer page and the pop-up on one layer
// of the layer summary, each built afresh at every showing (platform menus as data), and their
// handlers. Other windows call the handlers directly with an item of their choosing (the program
// common page's Add, Remove and Duplicate buttons, the layer mixer), so the item numbers below are
// part of this interface. Layers are 0-based; the menus show them counted from 1.
//
// Handlers ignore items they have no row for, and answer the problem an action meets for the
// caller to show once. Off line a change goes into the editor's copy and nothing is sent.

#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace Layer_Menu_Module {

// Items of the File and MIDI menus.
inline constexpr int kSaveLayer = 1;
inline constexpr int kLoadLayer = 2;
inline constexpr int kReceiveLayer = 1;
inline constexpr int kSendLayer = 2;

// Items of the per-layer menu (the Edit menu's items are in layer_edit_menu.h).
inline constexpr int kOneCopy = 1;
inline constexpr int kOnePaste = 2;
inline constexpr int kOnePasteFrom = 3;
inline constexpr int kOneAddNew = 4;
inline constexpr int kRemoveLayer = 5;
inline constexpr int kOneInitialize = 6;
inline constexpr int kOnePasteAdd = 7;
inline constexpr int kAddLayer = 8;  // "Import Layer", also the program common page's Add button
inline constexpr int kDuplicateLayer = 9;

// Progress-window operation that reads a layer from the instrument and appends it as a new layer,
// and its read: layer c of the program in edit of channel b (not the whole program, which would
// name the channel by the layer number).
inline constexpr int kDuplicateLayerCode = 4011;
inline constexpr int kLayerKind = 206;

std::vector<platform::MenuItem> FileItems(int layer);
std::vector<platform::MenuItem> EditItems(int layer);
std::vector<platform::MenuItem> MIDIItems(int layer);
std::vector<platform::MenuItem> OneLayerItems(int layer);

[[nodiscard]] platform::Outcome HandlerPopUpFile(int channel, int layer, int item);
[[nodiscard]] platform::Outcome HandlerPopUpMIDI(int channel, int layer, int item);
// Runs item `item` of the per-layer menu for `layer` of the channel's program in edit. Paste from
// (kOnePasteFrom) opens a layer paste window in paste mode on the layer; import (kAddLayer)
// appends a new default layer and opens one in import mode on it (OpenLayerPaste: the spoken
// interface's while one of its flags is set); with 32 layers import is refused ("Cannot insert more
// layers!") and nothing opens. The layer argument is not used there.
[[nodiscard]] platform::Outcome HandlerPopUpOne(int channel, int layer, int item);

// The pop-ups; (x, y) is where the caller opens them. PopOneLayer acts on the current channel.
[[nodiscard]] platform::Outcome PopUpFile(int channel, int layer, int x, int y);
[[nodiscard]] platform::Outcome PopUpEdit(int channel, int layer, int x, int y);
[[nodiscard]] platform::Outcome PopUpMIDI(int channel, int layer, int x, int y);
[[nodiscard]] platform::Outcome PopOneLayer(int layer, int x, int y);

}  // namespace Layer_Menu_Module
