/*
 * Holds the channel, the field positions and the typed texts of a parameter message browser, and
 * works out where its rows are placed. Typing changes a text alone; Return turns the text into a
 * number and sends it down the same path as a scroll bar move. That path checks the range, stores
 * the position, rewrites the text and, for the value row, builds and sends a message from the
 * current fields.
 */
#include "devtools/nrpn/nrpn_browser_model.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

#include "codec/midi_codec.h"

namespace NrpnBrowser {

namespace {

constexpr int kFirstRowTop = 50;
constexpr int kRowStep = 24;
constexpr int kTooLarge = 1'000'000;  // beyond every row's range, far from int's limits

bool validRow(int row) { return row >= 0 && row < kRows; }
const FieldRow& rowOf(int row) { return kFieldRows[static_cast<std::size_t>(row)]; }

}  // namespace

// Label and bar sit 2 below the top of their box: for row 2 the box is at 50 + 48 = 98 and the
// other two at 100.
platform::Rect LabelPlace(int row) { return {20, kFirstRowTop + kRowStep * row + 2, 80, 18}; }
platform::Rect BoxPlace(int row) { return {105, kFirstRowTop + kRowStep * row, 64, 22}; }
platform::Rect BarPlace(int row) { return {180, kFirstRowTop + kRowStep * row + 2, 330, 18}; }

std::vector<std::string> ChannelRows() {
    std::vector<std::string> rows;
    for (int k = 1; k <= kChannels; ++k) rows.push_back("Channel " + std::to_string(k));
    return rows;
}

// Reads a whole number from the front of the text: " -12.7" gives -12, and text without a leading
// number gives 0.
int LeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int whole = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        // Capping after each digit keeps the next step within int: at most 1,000,000 * 10 + 9. A
        // longer number stays too large and is refused by the range check.
        whole = std::min(whole * 10 + (text[i] - '0'), kTooLarge);
        ++i;
    }
    // The fraction, if any, is cut off by the truncation toward zero.
    return negative ? -whole : whole;
}

ValueParts SplitValue(int value) {
    const int w = value + MIDI_codec_Module::kNrpnValueOffset;
    // A shifted value w of 300 splits into high 2 and low 44, as 2 * 128 + 44 = 300.
    return {w / 128, w % 128};
}

NrpnBrowserModel::NrpnBrowserModel(Sender send) : send_(std::move(send)) { texts_.fill("0"); }

int NrpnBrowserModel::position(int row) const { return validRow(row) ? positions_[static_cast<std::size_t>(row)] : 0; }

const std::string& NrpnBrowserModel::text(int row) const {
    // The function returns a reference, so the empty text for an invalid row has to outlive the
    // call.
    static const std::string none;
    return validRow(row) ? texts_[static_cast<std::size_t>(row)] : none;
}

void NrpnBrowserModel::ChnBox_Change(int row) {
    // Stored 0-based: row 0 is "Channel 1". Rows outside the list, such as -1 for no selection,
    // keep the earlier channel.
    if (row >= 0 && row < kChannels) channel_ = row;
}

bool NrpnBrowserModel::ScrollP_ValueChanged(int row, int v) {
    // A refused number leaves both the position and the typed text as they were.
    if (!validRow(row) || v < rowOf(row).min || v > rowOf(row).max) return false;
    int& at = positions_[static_cast<std::size_t>(row)];
    // An unchanged position ends here, so nothing is sent again and the text is not rewritten:
    // "5.0" typed at position 5 stays "5.0".
    if (at == v) return false;
    at = v;
    texts_[static_cast<std::size_t>(row)] = std::to_string(v);
    // The other rows just store their positions, which go out with the next message. The value has
    // to be stored before this call, because PushNRPN reads it from positions_.
    if (row == kValueRow) PushNRPN();
    return true;
}

void NrpnBrowserModel::TP_TextChanged(int row, const std::string& text) {
    if (validRow(row)) texts_[static_cast<std::size_t>(row)] = text;
}

bool NrpnBrowserModel::TP_Return(int row) {
    if (!validRow(row)) return false;
    return ScrollP_ValueChanged(row, LeadingNumber(texts_[static_cast<std::size_t>(row)]));
}

Message NrpnBrowserModel::PushNRPN() {
    const ValueParts parts = SplitValue(positions_[kValueRow]);
    const Message m{channel_, positions_[0], positions_[1], positions_[2], positions_[3], positions_[4], parts.high, parts.low};
    // Calling an empty std::function throws, so without a sender the message is just built and
    // returned.
    if (send_) send_(m);
    return m;
}

}  // namespace NrpnBrowser
