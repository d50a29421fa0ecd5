#pragma once
// The tagged-record text of the data files.
//
// Every data file, bank file, single-object file and factory text is one byte string of tagged
// records: a 10-byte start tag, a zero-padded index, the body (bytes, never interpreted here), the
// 10-byte end tag and the same index again. Texts are byte strings: searches compare bytes, and
// positions are 1-based (0 = not found, or "from the first byte" as a starting point).

#include <cstddef>
#include <string>
#include <string_view>

namespace ZR5_File_Module {

// Where the search for an end tag begins: byte 15 of the text (0-based index 14).
inline constexpr std::size_t kEndTagSearchStart = 14;

// The bytes between the first start tag of the text and the first end tag found from byte 15 of the
// text on, when that end tag comes after the start tag; otherwise the empty string. When the start
// tag is the single byte F0 and the end tag the single byte F7, the result is the whole message
// from F0 to F7 inclusive.
std::string GET_DATA_FROM_FILE(std::string_view start, std::string_view end, std::string_view text);
// The same bytes as a view into the text, for readers that copy only what they keep.
std::string_view dataIn(std::string_view start, std::string_view end, std::string_view text);

// The same search, beginning at PosInString (the end tag at PosInString + 15); a hit moves
// PosInString to the end tag found, so that calls with ascending indexes walk through one text.
std::string GET_DATA_FROM_FILE_fast(std::string_view start, std::string_view end, std::string_view text);

// The number in the 4 bytes behind the first occurrence of the tag (digits read from the left);
// 0 when the tag is absent or no digit follows it.
int Get_ID_Nu_File(std::string_view text, std::string_view tag);

// The 3-digit bank number behind the first "Prog*Bank>"; -1 when the text has none.
int Get_File_Bank_No(std::string_view text);

// The copy-buffer wrapper: "D_a_t_a-->" + data + "<--D_a_t_a" for data longer than 20 bytes,
// otherwise the empty string.
std::string Format_DATA(std::string_view data);
// The data inside the first copy-buffer wrapper of the text, or the empty string.
std::string U_Format_DATA(std::string_view text);

}  // namespace ZR5_File_Module
