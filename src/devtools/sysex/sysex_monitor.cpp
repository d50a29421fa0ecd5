/*
 * Keeps the monitor's two lists and the edit state for one byte of the selected message. Each
 * SysEx message, sent or received, goes through list, which adds a row, stores the raw bytes in
 * the slot of the same index and selects it. The position and slider handlers then alter that
 * stored copy, and the send button passes it to the sender. Rows and slots must be reset together,
 * because a row index is used directly as a slot index.
 */
#include "devtools/sysex/sysex_monitor.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "codec/midi_codec.h"
#include "devtools/sysex/sysex_monitor_description.h"

namespace Devtools {

namespace {
constexpr int kLargestTypedNumber = 1000000;  // a longer number reads as this: out of range anyway

std::string hexDigits(unsigned value, bool padded) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // The loop runs at least once so that 0 gives "0". For 247 it puts down 7, then F in front,
    // giving "F7"; 10 gives "A", padded to "0A".
    do {
        text.insert(text.begin(), kDigits[value % 16]);
        value /= 16;
    } while (value != 0);
    if (padded && text.size() < 2) text.insert(text.begin(), '0');
    return text;
}

// The first bytes of a message, at most `count`.
std::span<const std::uint8_t> firstBytes(const platform::ByteBuffer& message, std::size_t count) {
    return {message.data(), std::min(message.size(), count)};
}

// F0, data bytes only, F7: a message that may go to the instrument as it stands.
bool isWholeSysex(const platform::ByteBuffer& message) {
    // The size test comes first: it keeps size() - 1 from wrapping and the range below from
    // running backwards. F0 F7 alone passes, its range being empty.
    if (message.size() < 2 || message.u8(0) != MIDI_codec_Module::kStartOfExclusive || message.u8(message.size() - 1) != MIDI_codec_Module::kEndOfExclusive) return false;
    return std::all_of(message.begin() + 1, message.end() - 1, [](std::uint8_t byte) { return byte < 0x80; });
}

}  // namespace

std::string sysexHexText(const platform::ByteBuffer& message) {
    std::string text;
    for (const std::uint8_t byte : firstBytes(message, SysexMonitor::kHexBytes)) text += hexDigits(byte, true) + ' ';
    if (message.size() > SysexMonitor::kHexBytes) text += "...";
    return text;
}

// Reads blanks, one optional sign, then digits up to the first other character: " 12.7" gives 12
// and "-3" gives -3.
int leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int number = 0;
    // The cast matters because isdigit is undefined for negative char values.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Capping at every digit keeps the next multiplication by ten within int, however long the
        // text is.
        number = std::min(kLargestTypedNumber, number * 10 + (text[i] - '0'));
    }
    return negative ? -number : number;
}

SysexMonitor::SysexMonitor(Sender send) : send_(std::move(send)) {}

void SysexMonitor::RecSysex(const platform::ByteBuffer& message) { list(message, "REC (", true); }

void SysexMonitor::TrnSysex(const platform::ByteBuffer& message) { list(message, "TRN (", false); }

// The message is stored before its row is selected, so that the selection sets the byte position's
// range from this message and not from what its slot held before.
void SysexMonitor::list(const platform::ByteBuffer& message, const char* tag, bool received) {
    const auto header = firstBytes(message, kDescribedBytes);
    SysexRow row{tag + std::to_string(message.size()) + ")", sysexHexText(message),
                 received ? getRecDesc(header) : getTrnDesc(header)};
    // The 52nd message finds 51 rows, clears them and becomes row 0 in slot 0. Older bytes stay in
    // the later slots, but ListSysex_Change accepts no row past the list's end, so they cannot be
    // selected.
    if (rows_.size() > kRowsBeforeReset) {
        rows_.clear();
        Togg_ = 0;
    }
    rows_.push_back(std::move(row));
    SysRRR_.at(Togg_) = message;
    ++Togg_;
    // Also replaces a selection left over from before a reset, and reports the change to the
    // window.
    ListSysex_Change(rows_.size() - 1);
}

void SysexMonitor::PrintNRPN(int channel, int object, int sub, int address1, int address2, int address3, int high,
                             int low) {
    nrpnRows_.push_back({channel, object, sub, address1, address2, address3, high, low});
    changed();
}

void SysexMonitor::ChangeDescription(const std::string& text) {
    if (rows_.empty()) return;
    // Applies to the newest row, whichever row is selected.
    rows_.back().description = text;
    changed();
}

void SysexMonitor::BevelButton3_Action() {
    rows_.clear();
    Togg_ = 0;
    // Without this the old index would still find a filled slot, and a message no longer listed
    // could be edited or sent.
    selected_.reset();
    changed();
}

void SysexMonitor::BevelButton2_Action() {
    nrpnRows_.clear();
    changed();
}

void SysexMonitor::BevelButton6_Action() {
    const platform::ByteBuffer* message = selectedMessage();
    if (message == nullptr || !isWholeSysex(*message)) return;
    const platform::ByteBuffer copy = *message;  // the send's own echo may overwrite the slot
    send_(copy);
}

// The byte position ranges over the data bytes: F0 and F7 stay, so the message stays whole.
void SysexMonitor::ListSysex_Change(std::optional<std::size_t> row) {
    selected_ = row && *row < rows_.size() ? row : std::nullopt;
    if (const platform::ByteBuffer* message = selectedMessage()) {
        // Converted to int before subtracting, so a one-byte message gives -1 rather than a huge
        // number. Twelve bytes give 10, the last place before F7, and a position of 40 is pulled
        // back to 10.
        const int lastDataByte = static_cast<int>(message->size()) - 2;
        positionMaximum_ = std::max(kFirstBytePosition, lastDataByte);
        position_ = std::min(position_, positionMaximum_);
    }
    changed();
}

void SysexMonitor::SB_ValueChanged(int position) {
    // The maximum never falls below the minimum, as clamp requires.
    position_ = std::clamp(position, kFirstBytePosition, positionMaximum_);
}

void SysexMonitor::SliderV_ValueChanged(int value) {
    // The limit keeps the edited byte a data byte, so isWholeSysex still accepts the message. The
    // slider's value is kept even when no message is selected.
    slider_ = std::clamp(value, 0, 127);
    if (selectedMessage() == nullptr) return;
    platform::ByteBuffer& message = SysRRR_.at(*selected_);
    const auto position = static_cast<std::size_t>(position_);
    // Writes strictly between the first and last byte; a two-byte message has position 1 on its
    // last byte and stays unchanged.
    if (position >= 1 && position + 1 < message.size()) message.setU8(position, static_cast<std::uint8_t>(slider_));
    editV_ = hexDigits(static_cast<unsigned>(slider_), false);
    statV_ = std::to_string(slider_);
    changed();
}

void SysexMonitor::EditV_Return(const std::string& text) {
    if (selectedMessage() == nullptr) return;
    const int value = leadingNumber(text);
    // A value equal to the slider's is dropped, so retyping it changes nothing.
    if (value < 0 || value > 126 || value == slider_) return;
    SliderV_ValueChanged(value);
}

// The pointer leads into a slot, not to a copy: the slots are never resized, but list may
// overwrite the contents. An empty stored message counts as none.
const platform::ByteBuffer* SysexMonitor::selectedMessage() const {
    if (!selected_ || *selected_ >= kSlots || SysRRR_[*selected_].empty()) return nullptr;
    return &SysRRR_[*selected_];
}

void SysexMonitor::changed() const {
    if (onChange_) onChange_();
}

}  // namespace Devtools
