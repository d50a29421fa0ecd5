#pragma once
// The object librarian's write-to: one object of a buffer bank written into the instrument's bank
// of its kind under another id.
//
// The kinds that write (by object-message kind code): key maps 133, intonation tables 103, effect
// chains 156, shift patterns 163, velocity patterns 164, songs 112, algorithms 149 and sample
// settings 158. For any other kind nothing is written.
//
// Before an object of the instrument's bank is overwritten the user is asked; factory ids (1 to
// 1023) are refused with a message. On line the object is sent by itself on a new spool with the
// small progress window, and the store's object at the destination takes the bytes once the
// instrument has saved them, so a failed transfer leaves the store as it was (the spool says why).
// Off line the store takes the bytes at once, nothing is sent, and the answer tells the user so.
// Whenever the instrument bank may have changed, the kind's data file is written
// (ZR5_File_Module::FILE_OBJ_SAVE; the grids that list the kind follow the store's announcement): at once when nothing is sent, after the save otherwise (a
// problem writing the file then goes to the notice channel).

#include <string>

#include "platform/dialogs/problem.h"

class ZR5Class;

namespace ObjectLibrarianWrite {

// Whether objects of the kind are written.
bool writesKind(int kind);

// The answer when a write was made off line.
std::string offLineText(int destination);
// The refusal of a factory id.
std::string factoryText(int destination);

// Writes object `source` of `image` as object `destination` of the instrument bank. Nothing at all
// for a source or destination below 1 (nothing is asked, repainted or saved). An object without
// data (a song of 100 bytes or fewer) is neither asked about nor sent. Answers the problem or the
// note to show.
[[nodiscard]] platform::Outcome Send_Obj(int kind, const ZR5Class& image, int source, int destination);

}  // namespace ObjectLibrarianWrite
