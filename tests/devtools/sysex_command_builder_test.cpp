// The SysEx command builder's messages: 6 + k bytes for button member k, the checks of the model,
// device and domain fields and of the data fields a message carries, and the send.

#include "devtools/sysex/sysex_command_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/byte_literals.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"

namespace sysex_command_builder_test {

using SysexCommandBuilder::Selections;
using test_support::bytes;

// Model 24, device 0, domain 2 and the data fields on rows 1 to 6.
Selections countingData() { return {24, 0, 2, {1, 2, 3, 4, 5, 6}}; }

// dataBytes is the index of the pressed button, which equals the number of data fields the message
// carries.
struct CommandCase {
    const char* what;
    Selections fields;
    int dataBytes;
    platform::ByteBuffer message;
};

TEST(SysexCommandBuilder, ComposesTheHeaderTheDomainAndKDataBytes) {
    // Fields left out of a braced list, as in the rows with {} or {5}, have no row at all. Those
    // cases still compose because their dataBytes stops before the first empty field.
    const Selections opened{24, 0, 2, {0, 0, 0, 0, 0, 0}};
    const CommandCase cases[] = {
        {"button 0 just after opening", opened, 0, bytes({0xF0, 0x07, 0x18, 0, 0x02, 0xF7})},
        {"button 6", countingData(), 6, bytes({0xF0, 0x07, 0x18, 0, 0x02, 1, 2, 3, 4, 5, 6, 0xF7})},
        {"button 3 leaves data 4 to 6 out", countingData(), 3, bytes({0xF0, 0x07, 0x18, 0, 0x02, 1, 2, 3, 0xF7})},
        {"button 1", countingData(), 1, bytes({0xF0, 0x07, 0x18, 0, 0x02, 1, 0xF7})},
        {"domain row 0", {24, 0, 0, {}}, 0, bytes({0xF0, 0x07, 0x18, 0, 0, 0xF7})},
        {"a command code as domain", {24, 0, 0x40, {5}}, 1, bytes({0xF0, 0x07, 0x18, 0, 0x40, 5, 0xF7})},
        {"the last row everywhere", {127, 127, 127, {127, 127, 127, 127, 127, 127}}, 6,
         bytes({0xF0, 0x07, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0xF7})},
    };
    for (const CommandCase& c : cases) {
        const auto composed = SysexCommandBuilder::Compose(c.fields, c.dataBytes);
        EXPECT_EQ(composed.message, c.message) << c.what;
        // The fixed six are F0, 07, model, device, domain and F7; button 6 therefore gives 12
        // bytes and button 0 just 6.
        EXPECT_EQ(composed.message.size(), static_cast<std::size_t>(6 + c.dataBytes)) << c.what;
        EXPECT_EQ(composed.refusal, "") << c.what;
    }
}

// An empty refusal means that the case must compose a message.
struct CommandRefusalCase {
    const char* what;
    Selections fields;
    int dataBytes;
    std::string refusal;
};

// A data field without a row would give the byte FF inside the message: it is refused by name,
// but only when the pressed button sends it.
TEST(SysexCommandBuilder, RefusesTheFirstFieldWithoutARow) {
    // Three ways of lacking a usable row are covered: no value, -1 and 128, the first number past
    // the 7-bit range. data counts from 0, so data[1] is reported as Data 2.
    Selections noData2 = countingData();
    noData2.data[1] = std::nullopt;
    Selections data6High = countingData();
    data6High.data[5] = 128;
    Selections noDevice = countingData();
    noDevice.device = std::nullopt;
    Selections noDomain = countingData();
    noDomain.domain = -1;
    const CommandRefusalCase cases[] = {
        {"nothing selected", Selections{}, 0, "Select Model!"},
        {"device", noDevice, 6, "Select Dev!"},
        {"domain", noDomain, 0, "Select Doml!"},
        {"data 2 without a row", noData2, 2, "Select Data 2!"},
        {"data 2 without a row, sent by button 1", noData2, 1, ""},
        {"data 6 past 127", data6High, 6, "Select Data 6!"},
        {"data 6 past 127, sent by button 5", data6High, 5, ""},
        {"no button sends seven data bytes", countingData(), 7, "No such message"},
    };
    for (const CommandRefusalCase& c : cases) {
        const auto composed = SysexCommandBuilder::Compose(c.fields, c.dataBytes);
        EXPECT_EQ(composed.refusal, c.refusal) << c.what;
        // Exactly one of the two results is filled: a refusal comes with no bytes, and a message
        // with no refusal. Callers can rely on either one to decide.
        EXPECT_EQ(composed.message.empty(), !c.refusal.empty()) << c.what;
    }
}

TEST(SysexCommandBuilder, SendsTheComposedBytesOrShowsTheRefusal) {
    test_support::SentMidi sent;
    test_support::ScriptedMenus shown;
    // The return value tells whether the message went out; with two data bytes the remaining four
    // fields are ignored.
    EXPECT_TRUE(SysexCommandBuilder::SendCommand(countingData(), 2));
    ASSERT_EQ(sent.messages.size(), 1U);
    EXPECT_EQ(sent.messages[0], bytes({0xF0, 0x07, 0x18, 0, 0x02, 1, 2, 0xF7}));
    EXPECT_TRUE(sent.copies[0]);

    Selections noModel = countingData();
    // Model and domain are both missing, but only the model is named, since checking ends at the
    // first failure.
    noModel.model = std::nullopt;
    noModel.domain = std::nullopt;
    EXPECT_FALSE(SysexCommandBuilder::SendCommand(noModel, 0));
    // The count is still 1 from the first send, so the refused command left no partial message
    // behind.
    EXPECT_EQ(sent.messages.size(), 1U) << "nothing sent";
    EXPECT_EQ(shown.dialogs.messages, std::vector<std::string>{"Select Model!"});
}

}  // namespace sysex_command_builder_test
