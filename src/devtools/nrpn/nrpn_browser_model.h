#pragma once
// What the parameter message browser (NRPNORAMA, "NRPN-O-RAMA") holds and does, without Qt: one
// parameter-change message composed field by field from a channel list and six bars (object,
// sub-object, the three address parts and the value), with a box beside each bar that mirrors it and
// takes a typed number. The message goes out on Send and each time the value bar moves.
//
// A typed number takes effect when Return is pressed in its box, after the key, so the number is
// read whole: the numbers shown while it is being typed are never applied (nor, in the value row,
// sent). A number outside its row's range changes nothing; text that does not begin with a number
// counts as 0.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "platform/data/rect.h"

namespace NrpnBrowser {

inline constexpr const char* kTitle = "NRPN-O-RAMA";
inline constexpr int kWidth = 530;
inline constexpr int kHeight = 232;
inline constexpr int kRows = 6;
inline constexpr int kValueRow = 5;
using ObjectKinds::kChannels;
inline constexpr int kLineStep = 1;
inline constexpr int kPageStep = 20;

// One field row: its label control and text, the range of its bar.
struct FieldRow {
    const char* labelName;
    const char* label;
    int min;
    int max;
};
inline constexpr std::array<FieldRow, kRows> kFieldRows{{
    {"StaticText6", "Domain", 0, 127},    // object code
    {"StaticText9", "Layer", 0, 127},     // sub-object (layer or zone)
    {"StaticText7", "Struct", 0, 127},    // address part 1
    {"StaticText8", "Inst", 0, 127},      // address part 2
    {"StaticText3", "ParamId:", 0, 127},  // address part 3
    {"StaticText5", "Value:", -127, 255}, // value
}};

// Places (left, top, width, height): the channel list at the top, then one row per field, its
// label left, its box in the middle and its bar right; Send at the lower right.
inline constexpr platform::Rect kChannelLabel{20, 14, 70, 20};
inline constexpr platform::Rect kChnBox{95, 12, 150, 24};
[[nodiscard]] platform::Rect LabelPlace(int row);
[[nodiscard]] platform::Rect BoxPlace(int row);
[[nodiscard]] platform::Rect BarPlace(int row);
inline constexpr platform::Rect kSendButton{440, 192, 70, 26};

// The rows of the channel list: "Channel 1" to "Channel 16"; row k - 1 is MIDI channel k.
[[nodiscard]] std::vector<std::string> ChannelRows();

// The number that typed text stands for: an optional sign, digits and an optional fraction read from
// the start of the text (leading blanks skipped), truncated toward zero; 0 when the text does not
// begin with a number. Numbers too large for any row come out as a value beyond every range.
[[nodiscard]] int LeadingNumber(const std::string& text);

// The two 7-bit parts of a value: w = value + 8192, high = w div 128, low = w mod 128.
struct ValueParts {
    int high;
    int low;
    bool operator==(const ValueParts&) const = default;
};
[[nodiscard]] ValueParts SplitValue(int value);

// The message as the sender takes it.
struct Message {
    int channel = 0;
    int object = 0;
    int sub = 0;
    int a1 = 0;
    int a2 = 0;
    int a3 = 0;
    int high = 0;
    int low = 0;
    bool operator==(const Message&) const = default;
};

class NrpnBrowserModel {
public:
    using Sender = std::function<void(const Message&)>;
    explicit NrpnBrowserModel(Sender send);

    [[nodiscard]] int channel() const { return channel_; }
    [[nodiscard]] int position(int row) const;
    [[nodiscard]] const std::string& text(int row) const;

    // A row of the channel list chosen; a row outside 0..15 keeps the channel.
    void ChnBox_Change(int row);
    // ScrollP(row) asked to stand at v: refused outside the row's range, nothing when it stands
    // there already (answers false then). Otherwise the box shows v and, in the value row, the
    // message goes out. Answers whether the bar moved.
    bool ScrollP_ValueChanged(int row, int v);
    // The box holds text as typed; nothing is applied yet.
    void TP_TextChanged(int row, const std::string& text);
    // Return in a box: its whole text is applied to its bar (LeadingNumber, then as above).
    bool TP_Return(int row);
    // Send.
    void BevelButton1_Action() { PushNRPN(); }
    // Builds the message from the bars and the channel and hands it to the sender.
    Message PushNRPN();

private:
    Sender send_;
    int channel_ = 0;
    std::array<int, kRows> positions_{};
    std::array<std::string, kRows> texts_{};
};

}  // namespace NrpnBrowser
