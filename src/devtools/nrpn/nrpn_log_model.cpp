#include "devtools/nrpn/nrpn_log_model.h"

#include <cstdlib>

namespace NrpnLog {

namespace {

std::string hex(int value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    unsigned magnitude = static_cast<unsigned>(std::abs(static_cast<long>(value)));
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[magnitude % 16]);
        magnitude /= 16;
    } while (magnitude != 0);
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string Row(int object, int sub, int address1, int address2, int address3, int high, int low) {
    return "DOM: " + std::to_string(object) + " LAY: " + std::to_string(sub) + " SEG: " + std::to_string(address1) +
           " INS: " + std::to_string(address2) + " PAG: " + std::to_string(address3) +
           " Param Value Sent MSB: " + hex(high) + " LSB: " + hex(low);
}

void Model::ShowMe(int /*channel*/, int object, int sub, int address1, int address2, int address3, int high,
                   int low) {
    if (rows_.size() == kMaxRows) {
        rows_.pop_front();
        ++dropped_;
    }
    rows_.push_back(Row(object, sub, address1, address2, address3, high, low));
}

void Model::Clear() {
    rows_.clear();
    dropped_ = 0;
}

std::string Model::ClipboardText() const {
    std::string text;
    for (const std::string& row : rows_) text += row + "\n";
    return text;
}

}  // namespace NrpnLog
