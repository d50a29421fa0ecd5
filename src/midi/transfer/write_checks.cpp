/*
 * Checks an object's id and cleans its name before a write. The name functions replace bytes one
 * for one, so a cleaned name fits exactly where the old one stood.
 */
#include "midi/transfer/write_checks.h"

#include <algorithm>
#include <cstdint>

#include "midi/transfer/object_writes.h"

namespace WriteChecks {

platform::Outcome IdAccepted(int id, int lastId) {
    if (id < 1) return platform::Outcome::failed(Write_Module::kIdZeroText);
    if (id > lastId) return platform::Outcome::failed("Cannot save object with ID# " + std::to_string(id) + "!");
    return {};
}

std::string PrintableName(const std::string& name) {
    std::string printable = name;
    for (char& c : printable) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte != 0 && (byte < 0x20 || byte > 0x7E)) c = '?';
    }
    return printable;
}

// The name is taken to fill the first length bytes. A shorter payload is cleaned only as far as it
// goes, the bytes after the name are copied unchanged, and NUL padding survives.
platform::ByteBuffer WithPrintableName(const platform::ByteBuffer& payload, std::size_t length) {
    platform::ByteBuffer out = payload;
    const std::size_t n = std::min(length, out.size());
    const std::string name = PrintableName(out.str(0, n));
    for (std::size_t i = 0; i < n; ++i) out.setU8(i, static_cast<std::uint8_t>(name[i]));
    return out;
}

}  // namespace WriteChecks
