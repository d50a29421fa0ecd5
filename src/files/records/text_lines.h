#pragma once
// The lines of a small text file, whatever its line ends.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace TextLines {

// Hands the lines of the text, without their line ends, to `take` front to back, until `take`
// answers false or the text ends. LF, CR LF and a lone CR each end a line. A line end at the very
// end starts no further line, and the empty text has no lines. The views point into the text.
template <class Take>
void forEach(std::string_view bytes, Take take) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        if (!take(bytes.substr(start, end - start))) return;
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
}

// The lines as forEach gives them, at most maxLines; the rest of the text is ignored.
std::vector<std::string> split(std::string_view bytes, std::size_t maxLines);

}  // namespace TextLines
