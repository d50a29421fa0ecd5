#pragma once
// What the SysEx monitor window shows and does, without the screen. It lists SysEx messages (each
// with its direction and length, its first bytes in hexadecimal and a description of its header)
// and parameter-change messages (their eight fields), keeps the raw bytes of each listed SysEx
// message so that one data byte of the selected one can be changed and the message sent again.
//
// While the window is open the model is attached as the monitor's view (Debug_Module::Debug_Win)
// and hears every SysEx message that passes the transport. A message only appends to the list,
// which starts afresh after 51 rows, and tells the window, which redraws later on the event loop.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/core/instrument/sysex_traffic.h"
#include "platform/data/byte_buffer.h"

namespace Devtools {

// One row of the SysEx list: "REC (n)" or "TRN (n)", the hexadecimal text, the header description.
struct SysexRow {
    std::string tag;
    std::string hex;
    std::string description;
};

// One row of the parameter-change list: channel, object, sub-object, three address parts, value
// high and low.
using NrpnRow = std::array<int, 8>;

// The first 30 bytes as two upper-case hexadecimal digits and a blank each, then "..." when the
// message is longer.
std::string sysexHexText(const platform::ByteBuffer& message);

// The leading decimal number of a typed text, its fraction cut off toward zero; 0 when the text does
// not begin with a number (leading blanks are skipped).
int leadingNumber(const std::string& text);

class SysexMonitor : public Debug_Module::Debug_Win {
public:
    static constexpr std::size_t kSlots = 1001;       // SysRRR
    static constexpr std::size_t kRowsBeforeReset = 50;  // a message to a list of more starts it afresh
    static constexpr std::size_t kHexBytes = 30;
    static constexpr std::size_t kDescribedBytes = 20;
    static constexpr int kFirstBytePosition = 1;  // the byte position's minimum: F0 is never edited

    using Sender = std::function<void(const platform::ByteBuffer& message)>;

    // Sends through `send`; by default the raw SysEx send of the transport.
    explicit SysexMonitor(Sender send = &Debug_Module::SendSysexAgain);

    // Called after each change of what the window shows.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    // The transport's traffic tap.
    void SysexSent(const platform::ByteBuffer& message) override { TrnSysex(message); }
    void SysexReceived(const platform::ByteBuffer& message) override { RecSysex(message); }

    void RecSysex(const platform::ByteBuffer& message);
    void TrnSysex(const platform::ByteBuffer& message);
    void PrintNRPN(int channel, int object, int sub, int address1, int address2, int address3, int high, int low);
    // Replaces the description of the last SysEx row; nothing without rows.
    void ChangeDescription(const std::string& text);

    void BevelButton3_Action();  // "Clear" above the SysEx list
    void BevelButton2_Action();  // "Clear" above the parameter-change list
    void BevelButton6_Action();  // "Send": the selected stored message
    void ListSysex_Change(std::optional<std::size_t> row);  // the selection of the SysEx list
    void SB_ValueChanged(int position);                     // the byte position
    void SliderV_ValueChanged(int value);                   // the new value of that byte
    // Return or Enter typed into the value field holding `text`: 0..126 becomes the slider's value.
    void EditV_Return(const std::string& text);

    const std::vector<SysexRow>& sysexRows() const { return rows_; }
    const std::vector<NrpnRow>& nrpnRows() const { return nrpnRows_; }
    std::optional<std::size_t> selectedRow() const { return selected_; }
    const platform::ByteBuffer& slot(std::size_t index) const { return SysRRR_.at(index); }
    std::size_t Togg() const { return Togg_; }
    int bytePosition() const { return position_; }
    int bytePositionMaximum() const { return positionMaximum_; }
    int sliderValue() const { return slider_; }
    const std::string& editText() const { return editV_; }
    const std::string& statText() const { return statV_; }

private:
    void list(const platform::ByteBuffer& message, const char* tag, bool received);
    const platform::ByteBuffer* selectedMessage() const;
    void changed() const;

    Sender send_;
    std::function<void()> onChange_;
    std::vector<SysexRow> rows_;
    std::vector<NrpnRow> nrpnRows_;
    std::vector<platform::ByteBuffer> SysRRR_ = std::vector<platform::ByteBuffer>(kSlots);
    std::size_t Togg_ = 0;
    std::optional<std::size_t> selected_;
    int position_ = kFirstBytePosition;
    int positionMaximum_ = 100;
    int slider_ = 0;
    std::string editV_;
    std::string statV_ = "0";
};

}  // namespace Devtools
