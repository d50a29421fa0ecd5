/*
 * Cuts a text into owned lines in one forward scan, up to a limit.
 */
#include "files/text_lines.h"

namespace TextLines {

std::vector<std::string> split(std::string_view bytes, std::size_t maxLines) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size() && lines.size() < maxLines) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        lines.emplace_back(bytes.substr(start, end - start));
        // Steps onto the LF of a CR LF pair, so "a\r\nb" gives "a" and "b" without an empty line
        // between.
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

}  // namespace TextLines
