#pragma once
// The lines of a small text file, whatever its line ends.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace TextLines {

// The lines of the text without their line ends; LF, CR LF and a lone CR each end a line. A line
// end at the very end starts no further line, and the empty text has no lines. At most maxLines
// lines are returned; the rest of the text is ignored.
std::vector<std::string> split(std::string_view bytes, std::size_t maxLines);

}  // namespace TextLines
