#pragma once
// The recent-files list "zr5files.log" in the preferences folder: one file path per line. The list
// has always been kept under the name followed by a carriage return; the plain name is read as
// well. The program reads the list at start-up and never writes it.

#include <cstddef>
#include <string>
#include <string_view>

namespace MacModule {

inline constexpr std::string_view kFileHistoryName = "zr5files.log";
// The most entries the list is read to; later lines are left unread, so a huge list cannot slow the
// start.
inline constexpr std::size_t kFileHistoryLimit = 1000;

// "R" (letter case does not matter) replaces editState().ZR5_File_Hist by the non-empty
// lines of the list, in file order: those of the file whose name ends in a carriage return, then
// those of the file with the plain name that are not listed yet, up to kFileHistoryLimit entries.
// Missing files give no entries; any other mode does nothing. Returns "" when all went well, otherwise a message for the user
// (a list file could not be read).
std::string FileHistory(const std::string& mode);

}  // namespace MacModule
