#include "midi/transfer/write_checks.h"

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

}  // namespace WriteChecks
