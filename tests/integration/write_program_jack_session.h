#pragma once
// What the two programs of the JACK Write Program test share: the editor's client name, the id
// written, the name typed, and the name the instrument stores (one "?" for the one non-ASCII
// character).

namespace write_program_jack {

inline constexpr const char* kEditorClient = "zr5-write-editor";
inline constexpr int kWrittenId = 1100;          // number 76 of "User A"
inline constexpr const char* kTypedName = "Jack \xC3\x89lectric";  // 14 characters, 15 bytes
inline constexpr const char* kStoredName = "Jack ?lectric";
inline constexpr int kSeed = 6;                  // of the instrument's program in edit on channel 1

}  // namespace write_program_jack
