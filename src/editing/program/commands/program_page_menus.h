#pragma once
// The File and Edit pop-up menus of the program common page and of the organ-mode editor: they
// act on the whole program in edit of a channel. The File menus save and load the program as an
// arrangement and select the initial program; the Edit menus copy and paste the program or its
// common section through the copy buffers and add the program to the program library.
//
// Each menu is built afresh at each showing (platform menus as data); a chosen entry runs its
// action, a dismissed pop-up or an entry tagged 0 does nothing. Answers the problem a chosen entry
// meets, for the caller to show once. Off line a paste changes the editor's copy and sends nothing.

#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace Program_Menu_Module {

// Tags of the File menus.
inline constexpr int kSaveProgram = 1;
inline constexpr int kLoadProgram = 2;
inline constexpr int kInitialProgram = 3;
// Tags of the Edit menus.
inline constexpr int kCopyCommon = 1;
inline constexpr int kPasteCommon = 2;
inline constexpr int kCopyProgram = 3;
inline constexpr int kPasteProgram = 4;
inline constexpr int kAddToLibrary = 10;

// The stored program that "Initial Program " selects.
inline constexpr int kInitialProgramId = 999;

std::vector<platform::MenuItem> ProgComFileItems(int channel);
std::vector<platform::MenuItem> ProgComEditItems();
std::vector<platform::MenuItem> ProgComQh7FileItems(int channel);
std::vector<platform::MenuItem> ProgComQh7EditItems();

// The actions behind the tags; a tag without an action does nothing.
[[nodiscard]] platform::Outcome HandlerFile(int channel, int tag);
[[nodiscard]] platform::Outcome HandlerEdit(int channel, int tag);

// Copy Program: the progress window reads the channel's program in edit from the instrument into
// the program copy buffer; off line, or without that window, the editor's own copy goes there.
void CopyProgram(int channel);
// Paste the buffered program whole into the channel's edit buffer, on a new send spool. Refused
// while a transfer runs (the running transfer goes on); an empty buffer does nothing.
[[nodiscard]] platform::Outcome PasteProgram(int channel);
// The buffered common section goes into the channel's edit buffer, keeping the target's name and
// its number of layers. An empty buffer does nothing.
[[nodiscard]] platform::Outcome PasteEditProg(int channel);

// The pop-ups; (x, y) is where the caller opens them.
[[nodiscard]] platform::Outcome PopProgComFile(int channel, int x, int y);
[[nodiscard]] platform::Outcome PopProgComEdit(int channel, int x, int y);
[[nodiscard]] platform::Outcome PopProgComQh7File(int channel, int x, int y);
[[nodiscard]] platform::Outcome PopProgComQh7Edit(int channel, int x, int y);

}  // namespace Program_Menu_Module
