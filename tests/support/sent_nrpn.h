#pragma once
// Reads parameter-change messages back out of the controller messages that were sent, the way the
// instrument reads them: address parts that a message leaves out keep the value they last had.

#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/data/byte_buffer.h"

namespace test_support {

struct SentNrpn {
    int channel = 0;
    int object = 0;
    int sub = 0;
    int first = 0;
    int second = 0;
    int third = 0;
    int high = 0;
    int low = 0;

    // The signed value the two 7-bit parts carry.
    int value() const { return high * 128 + low - 8192; }
    bool operator==(const SentNrpn&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SentNrpn& m) {
    return out << "ch " << m.channel << " obj " << m.object << " sub " << m.sub << " (" << m.first << ", "
               << m.second << ", " << m.third << ") " << m.high << "/" << m.low;
}

// One parameter change per value low part (controller 119); other messages are skipped.
inline std::vector<SentNrpn> readNrpn(const std::vector<platform::ByteBuffer>& messages) {
    std::vector<SentNrpn> out;
    SentNrpn current;
    for (const platform::ByteBuffer& message : messages) {
        if (message.size() != 3 || (message.u8(0) & 0xF0) != 0xB0) continue;
        current.channel = message.u8(0) & 0x0F;
        const int value = message.u8(2);
        switch (message.u8(1)) {
            case 110: current.object = value; break;
            case 111: current.sub = value; break;
            case 112: current.first = value; break;
            case 113: current.second = value; break;
            case 114: current.third = value; break;
            case 118: current.high = value; break;
            case 119:
                current.low = value;
                out.push_back(current);
                break;
            default: break;
        }
    }
    return out;
}

// The parameter changes among the messages, which are then emptied for the next step of a test.
inline std::vector<SentNrpn> takeNrpn(std::vector<platform::ByteBuffer>& messages) {
    std::vector<SentNrpn> out = readNrpn(messages);
    messages.clear();
    return out;
}

}  // namespace test_support
