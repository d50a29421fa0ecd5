// The deferred-action timers: a burst of changes or selections gives one action, for the state when
// the timer fires.

#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/transfer/sections/clock_win.h"
#include "receive_fixture.h"
#include "support/write_seam.h"

namespace receive_test {
namespace {

// Lets a test ask what was sent since it last looked. The variable seen is the number of messages
// already handed out, so these tests must not clear sent.messages, or the next slice would start
// past its end.
class DeferredTimersTest : public ReceiveTest {
protected:
    // The requests sent since the last call.
    std::vector<ByteBuffer> newlySent() {
        std::vector<ByteBuffer> out(sent.messages.begin() + static_cast<std::ptrdiff_t>(seen), sent.messages.end());
        seen = sent.messages.size();
        return out;
    }
    // The request builders send as they build: what they sent here is not the code's.
    std::vector<ByteBuffer> expected(std::vector<ByteBuffer> frames) {
        (void)newlySent();
        // The frames were built, and thereby sent, while the argument was evaluated, before this
        // body ran. Moving the mark first keeps them out of the next newlySent(), so expectations
        // have to be built before the action under test.
        return frames;
    }
    std::vector<ByteBuffer> layerAndAlgorithm(int channel, int layer) {
        // A braced list is evaluated from left to right, so the layer request comes before the
        // algorithm request, the order the tests expect.
        return expected({DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer), DumpReq_Module::ASK_ALG(0, channel, layer)});
    }
};

// The timer runs for 100. It is armed at 0, 40 and 80, and each arming starts the wait again.
TEST_F(DeferredTimersTest, BurstOfRearmsGivesOneAlgorithmRequestForTheLastLayer) {
    const auto lastLayer = expected({DumpReq_Module::ASK_ALG(0, 0, 2)});
    for (int layer : {0, 1, 2}) {
        editState().CUR_LAYER = layer;
        ClockWin::A_ALG().setMode(platform::Timer::Mode::Single);
        clock.advance(40);
    }
    // The clock stands at 120 here. The first arming would have fired at 100 if the later ones had
    // not replaced it.
    EXPECT_TRUE(newlySent().empty());
    // Reaches 180, which is 100 after the last arming, when layer 2 is current.
    clock.advance(60);
    EXPECT_EQ(newlySent(), lastLayer);
    // Single mode fires once; a repeating timer would send again in this stretch.
    clock.advance(1000);
    EXPECT_TRUE(newlySent().empty());
}

// The first selection asks at once, and a second one that follows closely is held back until the
// timer fires.
TEST_F(DeferredTimersTest, SecondLayerSelectionWaitsForTheTimerAndAsksForTheLayerCurrentThen) {
    const auto first = layerAndAlgorithm(1, 2);
    const auto second = layerAndAlgorithm(1, 3);
    editState().CUR_CHANNEL = 1;
    editState().CUR_LAYER = 2;
    ClockWin::LayerSelected();
    EXPECT_EQ(newlySent(), first);
    editState().CUR_LAYER = 3;
    ClockWin::LayerSelected();
    EXPECT_TRUE(newlySent().empty());
    clock.advance(100);
    EXPECT_EQ(newlySent(), second);
    // The flag must be down again after the timer has fired.
    EXPECT_FALSE(transport().A_CPL_ON);
}

// Zones follow the same pattern as layers: zone 4 is asked for at once, zone 6 only when 100 has
// passed.
TEST_F(DeferredTimersTest, SecondZoneSelectionWaitsForTheTimer) {
    const auto first = expected({DumpReq_Module::ASK_SETUP_ZONE(0, 4)});
    const auto second = expected({DumpReq_Module::ASK_SETUP_ZONE(0, 6)});
    ClockWin::ZoneSelected(4);
    EXPECT_EQ(newlySent(), first);
    editState().CUR_Zone = 6;
    ClockWin::ZoneSelected(6);
    EXPECT_TRUE(newlySent().empty());
    clock.advance(100);
    EXPECT_EQ(newlySent(), second);
    EXPECT_FALSE(transport().A_CSZ_ON);
}

TEST_F(DeferredTimersTest, ProgramCommonIsSentOnceAfterTheLastChangeAndOnlyOnLine) {
    // Gives the program on channel 0 a common block, so there is something to send.
    ProgramInEditWrites::putCommonBlock(test_seam::key, *editState().ZR5EDIT[0], commonBlock(1));
    ClockWin::PrgCOMM_snd().setMode(platform::Timer::Mode::Single);
    clock.advance(300);
    EXPECT_TRUE(newlySent().empty());  // off line: nothing goes out

    MIDI_Module::Set_OnOffLine(true);
    ClockWin::PrgCOMM_snd().setMode(platform::Timer::Mode::Single);
    // Arming again after 200 restarts the full wait of 300. The first arming would have fired 100
    // into the next stretch of 299, so silence there proves the restart, and the last step of 1
    // hits the exact moment.
    clock.advance(200);
    ClockWin::PrgCOMM_snd().setMode(platform::Timer::Mode::Single);
    clock.advance(299);
    EXPECT_TRUE(newlySent().empty());
    clock.advance(1);
    const std::vector<ByteBuffer> common = newlySent();
    ASSERT_EQ(common.size(), 1U);
    EXPECT_EQ(common[0].u8(4), 2);  // program domain
    EXPECT_EQ(common[0].u8(8), 0);  // common section
}

}  // namespace
}  // namespace receive_test
