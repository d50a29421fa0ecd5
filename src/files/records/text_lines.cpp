/*
 * Copies the lines that forEach finds into owned strings.
 */
#include "files/records/text_lines.h"

namespace TextLines {

std::vector<std::string> split(std::string_view bytes, std::size_t maxLines) {
    std::vector<std::string> lines;
    // The callback stores a line before it tests the count, so a limit of 0 would still let one
    // in.
    if (maxLines == 0) return lines;
    forEach(bytes, [&](std::string_view line) {
        lines.emplace_back(line);
        return lines.size() < maxLines;
    });
    return lines;
}

}  // namespace TextLines
