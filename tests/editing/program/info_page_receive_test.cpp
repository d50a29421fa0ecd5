// Received info pages and tables reach the channel's holder, and a block the holder cannot read
// whole is told once on the notice channel.

#include <gtest/gtest.h>

#include "editing/program/display/program_display.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/notices/notices.h"

namespace {

// Differs from 0 because the first test also checks that channel 0's holder stays empty.
constexpr int kReceiveChannel = 9;

class InfoPageReceiveTest : public ::testing::Test {
protected:
    InfoPageReceiveTest() {
        New_ProgramModule::Initialize_STSCOM_zr5();
        platform::setNotices(&notices);
    }
    // The notice channel was given a pointer to a member, so it is unset before that member is
    // destroyed.
    ~InfoPageReceiveTest() override { platform::setNotices(nullptr); }

    static VP_Module::VPTClass& holder() { return *parameterState().INFOVP[kReceiveChannel]; }

    platform::RecordingNotices notices;
    ProgramDisplay::ProgramReceiveDisplay received;
};

TEST_F(InfoPageReceiveTest, PagesAndTableGoToTheChannelsHolder) {
    received.Decode_IP(kReceiveChannel, {0, 0, 0, 1, 0, 0, 0, 6, 0, 9, 0, 8, 'F', 'i', 'l', 't', 'e', 'r', ' ', 'A'});
    received.Decode_VP(kReceiveChannel, {0, 3, 0, 1, 1, 6, 40, 0});
    EXPECT_EQ(holder().Item_Count_IP, 1);
    EXPECT_EQ(holder().ip_String[0], "Filter A");
    EXPECT_EQ(holder().Item_Count_VP, 1);
    EXPECT_EQ(holder().MostCount, 1);
    EXPECT_EQ(holder().Description_Info(0), "Filter A");
    EXPECT_EQ(parameterState().INFOVP[0]->Item_Count_IP, 0) << "other channels keep theirs";
    EXPECT_TRUE(notices.log.notices().empty());
}

TEST_F(InfoPageReceiveTest, ABlockCutShortIsToldOnce) {
    // Compared with the block above, the second pair is 9 instead of 1, yet the four leading bytes
    // are followed by one whole row, 1 6 40 0, and just two bytes of a next one. The whole row is
    // kept, giving a count of 1, and the shortfall gives one notice.
    received.Decode_VP(kReceiveChannel, {0, 3, 0, 9, 1, 6, 40, 0, 1, 13});
    EXPECT_EQ(holder().Item_Count_VP, 1);
    EXPECT_EQ(notices.log.notices().size(), 1u);
}

}  // namespace
