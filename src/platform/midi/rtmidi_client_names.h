#pragma once
// The client name of each RtMidi object of the program.
//
// RtMidi makes every input and output object a client of its own on the MIDI service: with JACK,
// each is a JACK client, and JACK renames a client whose name is taken ("ZR5N Editor-05"), so the
// names, and with them the port names, would change from start to start. Each object is named
// instead by the program's name and its role ("ZR5N Editor outport"): fixed, distinct names that
// other programs and saved connections find again.

#include <memory>
#include <set>
#include <string>

namespace platform::rtmidi {

// JACK refuses client names longer than this.
inline constexpr std::size_t kClientNameMax = 32;

// "<program> <role>", with " <copy>" after it for copy 2 and up; the program and role are cut so
// that the whole fits kClientNameMax characters. An empty role gives the program's name alone.
std::string roleClientName(const std::string& program, const std::string& role, int copy);

// Whether client is a client name of the program's own: the program's name alone, or followed by a
// blank and more (a role, a copy number), as roleClientName makes them for a program whose name
// fits. The MIDI clients leave the ports of such clients out of the endpoints they list, so that the
// program is never wired to itself.
bool ownClientName(const std::string& program, const std::string& client);

class ClientNames : public std::enable_shared_from_this<ClientNames> {
public:
    explicit ClientNames(std::string program) : program_(std::move(program)) {}

    // The first name for the role, by copy number, that no living object holds; the object holds
    // it while it keeps the answer.
    std::shared_ptr<const std::string> take(const std::string& role);

    // ownClientName for this program.
    bool own(const std::string& client) const { return ownClientName(program_, client); }

private:
    std::string program_;
    std::set<std::string> held_;
};

}  // namespace platform::rtmidi
