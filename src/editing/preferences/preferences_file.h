#pragma once
// The preferences file "vzr5nmc.ini" in the preferences folder: 57 lines, one setting per line,
// each identified by its line number (preferences_lines.h). Read once at start-up and written once
// at shut-down.
//
// Reading is tolerant: lines the file lacks, and lines whose value is not a number or lies outside
// its setting's range, give the setting's start value; lines past the 57th are ignored; LF, CR LF
// and CR line ends are all accepted. A missing file is a first run and changes nothing. A file that
// exists but cannot be read leaves every setting as it is and is never written over in that run.
// The file is written atomically, so a failed write leaves the old file whole.

#include <filesystem>
#include <string>
#include <string_view>

namespace MacModule {

inline constexpr std::string_view INI_FILE = "vzr5nmc.ini";

// The preferences file in the preferences folder.
std::filesystem::path preferencesFile();

// "R" reads the file into the settings, "W" writes the settings into it (letter case does not
// matter); any other mode does nothing. Returns "" when all went well, otherwise a message for
// the user: the file could not be read, held unusable values (which then start from their
// defaults), or could not be written.
[[nodiscard]] std::string ReadWriteIni(const std::string& mode);

}  // namespace MacModule
