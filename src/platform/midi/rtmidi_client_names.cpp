/*
 * Hands out client names by role and remembers which are held, freeing each when its last holder
 * lets go.
 */
#include "platform/midi/rtmidi_client_names.h"

#include <algorithm>

namespace platform::rtmidi {

std::string roleClientName(const std::string& program, const std::string& role, int copy) {
    const std::string suffix = copy > 1 ? " " + std::to_string(copy) : "";
    std::string name = role.empty() ? program : program + " " + role;
    // The cut leaves room for the copy number: a 40-character base with copy 2 is cut to 30, and "
    // 2" brings it to 32.
    name.resize(std::min(name.size(), kClientNameMax - suffix.size()));
    return name + suffix;
}

bool ownClientName(const std::string& program, const std::string& client) {
    // Without this, an endpoint with an empty model would count as the program's own.
    if (program.empty()) return false;
    return client == program || client.rfind(program + " ", 0) == 0;
}

std::shared_ptr<const std::string> ClientNames::take(const std::string& role) {
    std::string name;
    for (int copy = 1;; ++copy) {
        name = roleClientName(program_, role, copy);
        if (!held_.contains(name)) break;
    }
    held_.insert(name);
    // Held weakly, so a name may outlive the registry; its deleter then just frees the string.
    std::weak_ptr<ClientNames> names = weak_from_this();
    return std::shared_ptr<const std::string>(new std::string(name), [names](const std::string* held) {
        if (const auto living = names.lock()) living->held_.erase(*held);
        delete held;
    });
}

}  // namespace platform::rtmidi
