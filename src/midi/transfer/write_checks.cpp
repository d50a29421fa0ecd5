#include "midi/transfer/write_checks.h"

#include "midi/transfer/object_writes.h"
#include "platform/dialogs.h"

namespace WriteChecks {

bool IdAccepted(int id, int lastId) {
    if (id < 1) {
        platform::dialogs().message(Write_Module::kIdZeroText);
        return false;
    }
    if (id > lastId) {
        platform::dialogs().message("Cannot save object with ID# " + std::to_string(id) + "!");
        return false;
    }
    return true;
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
