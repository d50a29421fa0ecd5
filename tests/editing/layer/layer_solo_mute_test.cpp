// Solo and mute of layers: the recorded states, what the open views are told, the messages sent,
// and the calls refused because a byte of the message would not be a MIDI data byte.

#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_solo_mute.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"

namespace {


struct Call {
    char what;  // 's' solo, 'm' mute
    int layer;
    int state;
    bool operator==(const Call&) const = default;
};

// A window that listens to the recorded states: the program common page's tiles hear solo and
// mute, the layer mixer's and layer table's LEDs hear solo only.
struct FakeStates {
    std::vector<Call> calls;
    std::vector<Subscription> listening;
    void open(std::initializer_list<std::pair<Subject, char>> subjects) {
        for (const auto& entry : subjects) {
            const char what = entry.second;
            listening.push_back(changeHub().subscribe({entry.first}, [this, what](const Change& c) {
                calls.push_back({what, c.layer, c.value});
            }));
        }
    }
    void close() { listening.clear(); }
};

// The calls that clear every solo LED and then show one layer's state.
std::vector<Call> soloSweep(int layer, int on) {
    std::vector<Call> calls;
    for (int i = 0; i < 32; ++i) calls.push_back({'s', i, 0});
    calls.push_back({'s', layer, on});
    return calls;
}

platform::ByteBuffer message(std::initializer_list<int> bytes) { return test_support::bytes(bytes); }

class LayerSoloMuteTest : public ::testing::Test {
protected:
    void SetUp() override {
        tiles.open({{Subject::LayerSolo, 's'}, {Subject::LayerMute, 'm'}});  // the program common page is open
        editState().offline = true;  // on line: commands are sent
    }

    void openMixer() { mixer.open({{Subject::LayerSolo, 's'}}); }
    void openTable() { table.open({{Subject::LayerSolo, 's'}}); }

    FakeStates tiles;
    FakeStates mixer;
    FakeStates table;
    test_support::SentMidi sent;
};

TEST_F(LayerSoloMuteTest, SoloIsExclusiveWithinTheChannel) {
    openMixer();
    editingState().SoloL_ON[2][5] = 1;
    editingState().SoloL_ON[1][5] = 1;  // another channel keeps its solo
    Layer_Module::SoloLayer(2, 3, 1);

    for (int i = 0; i < 32; ++i) EXPECT_EQ(editingState().SoloL_ON[2][static_cast<std::size_t>(i)], i == 3 ? 1 : 0) << i;
    EXPECT_EQ(editingState().SoloL_ON[1][5], 1);
    EXPECT_EQ(tiles.calls, soloSweep(3, 1));
    EXPECT_EQ(mixer.calls, soloSweep(3, 1));
    EXPECT_TRUE(table.calls.empty());  // the layer table is closed
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], message({0xF0, 0x07, 0x18, 0x00, 0x22, 0x02, 0x03, 0x01, 0xF7}));
    EXPECT_TRUE(sent.copies[0]);

    Layer_Module::SoloLayer(2, 3, 0);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(editingState().SoloL_ON[2][static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(sent.messages.back(), message({0xF0, 0x07, 0x18, 0x00, 0x22, 0x02, 0x03, 0x00, 0xF7}));
}

TEST_F(LayerSoloMuteTest, OnlyOpenRegisteredViewsAreTouched) {
    tiles.close();
    openTable();
    Layer_Module::SoloLayer(4, 7, 1);
    Layer_Module::MuteLayer(4, 7, 2);
    EXPECT_TRUE(tiles.calls.empty());
    EXPECT_TRUE(mixer.calls.empty());
    EXPECT_EQ(table.calls, soloSweep(7, 1));
    EXPECT_EQ(editingState().SoloL_ON[4][7], 1);  // the record is kept for the views built later
    EXPECT_EQ(editingState().MuteL_ON[4][7], 1);

    resetEditingState();
    resetChangeHub();  // nothing open: only the record and the message
    Layer_Module::SoloLayer(4, 8, 1);
    EXPECT_EQ(editingState().SoloL_ON[4][8], 1);
    EXPECT_EQ(sent.messages.size(), 3u);
}

// The LEDs and tiles pass their new state + 1: a lit one asks for 2 (mute), a dark one for 1.
TEST_F(LayerSoloMuteTest, MuteByCodeLeavesSoloAlone) {
    openMixer();
    openTable();
    editingState().SoloL_ON[0][4] = 1;
    editingState().MuteL_ON[0][9] = 1;
    struct Step { int layer, value; int recorded; std::vector<Call> tileCalls; int otherMuted; };
    const std::vector<Step> steps{
        {4, 2, 1, {{'m', 4, 1}}, 1},  // a lit LED mutes the layer
        {4, 1, 0, {{'m', 4, 0}}, 1},  // a dark LED unmutes this layer only
        {4, 2, 1, {{'m', 4, 1}}, 1},
        {4, 5, 1, {}, 1},             // any other code: only the message
    };
    for (const Step& s : steps) {
        tiles.calls.clear();
        Layer_Module::MuteLayer(0, s.layer, s.value);
        EXPECT_EQ(editingState().MuteL_ON[0][static_cast<std::size_t>(s.layer)], s.recorded) << s.value;
        EXPECT_EQ(editingState().MuteL_ON[0][9], s.otherMuted) << s.value;
        EXPECT_EQ(tiles.calls, s.tileCalls) << s.value;
        EXPECT_EQ(sent.messages.back(), message({0xF0, 0x07, 0x18, 0x00, 0x21, 0x00, s.layer, s.value, 0xF7}));
    }

    // Code 0 unmutes every layer of the channel; the message names the layer passed.
    editingState().MuteL_ON[1][9] = 1;
    tiles.calls.clear();
    Layer_Module::MuteLayer(0, 6, 0);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(editingState().MuteL_ON[0][static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(editingState().MuteL_ON[1][9], 1);
    std::vector<Call> allOff;
    for (int i = 0; i < 32; ++i) allOff.push_back({'m', i, 0});
    EXPECT_EQ(tiles.calls, allOff);
    EXPECT_EQ(sent.messages.back(), message({0xF0, 0x07, 0x18, 0x00, 0x21, 0x00, 0x06, 0x00, 0xF7}));

    EXPECT_EQ(editingState().SoloL_ON[0][4], 1);
    EXPECT_TRUE(mixer.calls.empty());
    EXPECT_TRUE(table.calls.empty());
    EXPECT_EQ(sent.messages.size(), steps.size() + 1);
}

TEST_F(LayerSoloMuteTest, CallsWhoseBytesAreNotDataBytesAreRefused) {
    openMixer();
    openTable();
    editingState().SoloL_ON[0][3] = 1;
    const std::vector<std::pair<int, int>> places{{-1, 0}, {16, 0}, {0, -1}, {0, 32}, {0, 0}};
    for (auto [channel, layer] : places) {
        const int value = channel == 0 && layer == 0 ? 128 : 1;
        Layer_Module::SoloLayer(channel, layer, value);
        Layer_Module::MuteLayer(channel, layer, value);
        Layer_Module::COM_SoloLayer(channel, layer, value);
        Layer_Module::COM_MuteLayer(channel, layer, value);
    }
    Layer_Module::MuteLayer(0, 3, -1);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(tiles.calls.empty());
    EXPECT_TRUE(mixer.calls.empty());
    EXPECT_EQ(editingState().SoloL_ON[0][3], 1);
    EXPECT_EQ(editingState().SoloL_ON[16], editingState().SoloL_ON[15]);
    EXPECT_EQ(editingState().MuteL_ON[0][0], 0);
}

TEST_F(LayerSoloMuteTest, MessagesCarryTheModelAndDeviceBytes) {
    codecState().Model_ID = 0x1A;
    codecState().Device_ID = 0x05;
    Layer_Module::COM_MuteLayer(15, 31, 127);
    Layer_Module::COM_SoloLayer(0, 0, 0);
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[0], message({0xF0, 0x07, 0x1A, 0x05, 0x21, 0x0F, 0x1F, 0x7F, 0xF7}));
    EXPECT_EQ(sent.messages[1], message({0xF0, 0x07, 0x1A, 0x05, 0x22, 0x00, 0x00, 0x00, 0xF7}));
}

}  // namespace
