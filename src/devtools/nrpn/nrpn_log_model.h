#pragma once
// The parameter message log ("NRPNs", DebNRPN) without Qt: one text row per parameter-change
// message, appended at the end or all cleared together. The log is bounded: past kMaxRows the oldest
// row goes, so that a flood of messages never grows it without end.

#include <cstddef>
#include <deque>
#include <string>

namespace NrpnLog {

inline constexpr std::size_t kMaxRows = 10000;

// The row of one message: "DOM: " object, " LAY: " sub, " SEG: " address1, " INS: " address2,
// " PAG: " address3 in decimal, " Param Value Sent MSB: " high and " LSB: " low in upper-case
// hexadecimal without leading zeros.
std::string Row(int object, int sub, int address1, int address2, int address3, int high, int low);

class Model {
public:
    // Appends the row of one message; the channel is not shown.
    void ShowMe(int channel, int object, int sub, int address1, int address2, int address3, int high, int low);
    void Clear();

    const std::deque<std::string>& rows() const { return rows_; }
    // How many rows the bound has dropped since the last Clear.
    std::size_t dropped() const { return dropped_; }
    // The rows as text for the clipboard, each ended by a line feed.
    std::string ClipboardText() const;

private:
    std::deque<std::string> rows_;
    std::size_t dropped_ = 0;
};

}  // namespace NrpnLog
