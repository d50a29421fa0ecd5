// An entry change of a channel's virtual parameter table goes out as one parameter change addressed
// to the entry's subsystem; an entry the table does not hold, a value its field cannot carry and
// an edit off line send nothing. The plain controller send of an entry's value.

#include "midi/transfer/sections/virtual_parameter_sends.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

#include "midi/protocol/exchange/nrpn_encoder.h"
#include "model/objects/edit_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

namespace {

using platform::ByteBuffer;
using VP_Module::Send_NRPN_VPT;
using VP_Module::VPTClass;

// A table block of version 3 whose entries have these subsystems (control id 6, value 0, controller 0).
ByteBuffer table(std::initializer_list<int> subsystems, int count) {
    ByteBuffer block{0, 3, static_cast<std::uint8_t>(count / 256), static_cast<std::uint8_t>(count % 256)};
    for (int s : subsystems) {
        for (int byte : {s, 6, 0, 0}) block.append(static_cast<std::uint8_t>(byte));
    }
    return block;
}

class VirtualParameterSendsTest : public ::testing::Test {
protected:
    VirtualParameterSendsTest() {
        editState().offline = true;  // on line
        (void)holder.Decode_VP(table({0, 1, 2, 5, 3}, 5));
        NRPN_Module::Send_NRPN(2, 4, 0, 0, 0, 0, 0, 0);  // a message to another object
        sent.messages.clear();
    }

    test_support::SentMidi sent;
    VPTClass holder;
};

TEST_F(VirtualParameterSendsTest, EntryValueGoesToTheEntrysSubsystemWithTheValueOffset) {
    Send_NRPN_VPT(holder, 2, 203, 0, VP_Module::kEntryValue);
    const std::vector<ByteBuffer> expected{{0xB2, 110, 1}, {0xB2, 111, 5}, {0xB2, 112, 9}, {0xB2, 113, 3},
                                           {0xB2, 114, 1}, {0xB2, 118, 64}, {0xB2, 119, 0}};
    EXPECT_EQ(sent.messages, expected);
}

TEST_F(VirtualParameterSendsTest, ValuesAndFieldsSplitIntoTwoHalves) {
    struct Case {
        int control, value, field;
        test_support::SentNrpn expected;
    };
    const Case cases[] = {
        {203, 127, VP_Module::kEntryValue, {2, 1, 5, 9, 3, 1, 64, 127}},
        {203, -1, VP_Module::kEntryValue, {2, 1, 5, 9, 3, 1, 63, 127}},  // the control's "no value"
        {200, 74, VP_Module::kEntryController, {2, 1, 0, 9, 0, 2, 64, 74}},
    };
    std::size_t count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Send_NRPN_VPT(holder, 2, c.control, c.value, c.field);
        const auto all = test_support::readNrpn(sent.messages);  // earlier parts carry over
        ASSERT_EQ(all.size(), ++count);
        EXPECT_EQ(all.back(), c.expected);
    }
}

TEST_F(VirtualParameterSendsTest, SubsystemIsTheEntrysAtTheMomentOfSending) {
    Send_NRPN_VPT(holder, 0, 201, 10, VP_Module::kEntryValue);
    (void)holder.Decode_VP(table({0, 7}, 2));
    Send_NRPN_VPT(holder, 0, 201, 10, VP_Module::kEntryValue);
    const auto sentChanges = test_support::readNrpn(sent.messages);
    ASSERT_EQ(sentChanges.size(), 2u);
    EXPECT_EQ(sentChanges[0].sub, 1);
    EXPECT_EQ(sentChanges[1].sub, 7);
}

TEST_F(VirtualParameterSendsTest, EntryOutsideTheTableSendsNothing) {
    struct Case {
        const char* what;
        ByteBuffer block;
        int control;
    };
    const Case cases[] = {
        {"control below the entries", table({1}, 1), 199},
        {"entry at the count", table({1, 1}, 2), 202},
        {"count promises more than the block holds", table({1, 1}, 9), 203},
        {"block too short to hold a table", ByteBuffer{0, 3, 0, 1, 4}, 200},
        {"entry byte out of the data range", table({200}, 1), 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)holder.Decode_VP(c.block);
        Send_NRPN_VPT(holder, 0, c.control, 5, VP_Module::kEntryValue);
        EXPECT_TRUE(sent.messages.empty());
    }
    EXPECT_TRUE(VPTClass{}.vp_subsystem(0) == std::nullopt) << "no table decoded yet";
}

TEST_F(VirtualParameterSendsTest, ValueItsFieldCannotCarryOrOffLineSendsNothing) {
    struct Case {
        const char* what;
        int value, field;
    };
    const Case cases[] = {
        {"entry value below no value", -2, VP_Module::kEntryValue},
        {"entry value above 127", 128, VP_Module::kEntryValue},
        {"controller below 0", -1, VP_Module::kEntryController},
        {"controller above 127", 128, VP_Module::kEntryController},
        {"no such field", 5, 3},
        {"field 0", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Send_NRPN_VPT(holder, 2, 203, c.value, c.field);
        EXPECT_TRUE(sent.messages.empty());
    }
    editState().offline = false;  // off line
    Send_NRPN_VPT(holder, 2, 203, 10, VP_Module::kEntryValue);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(VirtualParameterSendsTest, EntryValueOnItsOwnControllerOnlyWhenAsked) {
    struct Case {
        const char* what;
        int channel;
        std::optional<int> controller;
        int value, flag;
        std::vector<ByteBuffer> expected;
    };
    const Case cases[] = {
        {"entry 2 with controller 74", 0, 74, 100, 1, {{0xB0, 74, 100}}},
        {"highest channel, bounds of the value", 15, 127, 0, 1, {{0xBF, 127, 0}}},
        {"flag 0", 0, 74, 100, 0, {}},
        {"flag 2", 0, 74, 100, 2, {}},
        {"entry without controller", 0, 0, 100, 1, {}},
        {"entry outside the table", 0, std::nullopt, 100, 1, {}},
        {"no value", 0, 74, -1, 1, {}},
        {"value above 127", 0, 74, 128, 1, {}},
        {"controller above 127", 0, 200, 5, 1, {}},
        {"channel out of range", 16, 74, 5, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.messages.clear();
        VP_Module::Send_VP_CC(c.channel, c.controller, c.value, c.flag);
        EXPECT_EQ(sent.messages, c.expected);
    }
    sent.messages.clear();
    editState().offline = false;  // off line
    VP_Module::Send_VP_CC(0, 74, 100, 1);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(VirtualParameterSendsTest, EntryValueOnTheControllerTheHolderGivesTheEntry) {
    (void)holder.Decode_VP(ByteBuffer{0, 3, 0, 3, 1, 6, 0, 0, 1, 13, 0, 0, 1, 22, 0, 74});
    VP_Module::Send_VP_CC(holder, 0, 202, 100, 1);
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{{0xB0, 74, 100}}));
    sent.messages.clear();
    VP_Module::Send_VP_CC(holder, 0, 201, 100, 1);  // controller 0
    VP_Module::Send_VP_CC(holder, 0, 203, 100, 1);  // past the entries
    VP_Module::Send_VP_CC(holder, 0, 199, 100, 1);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
