// The layer maker's receive against the simulated instrument: it reads the current channel's program
// in edit through the wait window's "LMix" read; a read the instrument does not answer keeps the
// layers' levels, and the knob's snapshot, as they were and says why.

#include <memory>
#include <string>
#include <vector>

#include "editing/program/commands/wait_transaction.h"
#include "editors/program/layer_mixer/layer_maker_model.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "protocol/protocol_fixture.h"
#include "support/fakes/recording_window_view.h"
#include "support/write_seam.h"

namespace layer_maker_receive_test {
namespace {

using sim::Fault;
using sim::FaultAction;
using sim::MessageKind;

constexpr int kReceiveChannel = 4;
constexpr int kLevelNumber = 76;

using WaitWindowView = test_support::RecordingWindowView;

// The application's receive: the wait window's read of the program in edit for "LMix".
struct WaitWindowReceive : LayerMaker::Commands {
    // Each receive builds a new wait window on the same view, so the view's closed count runs over
    // all of them. The outcome is kept here because this call returns nothing to the model.
    void ReceiveProgram(int channel) override {
        wait = std::make_unique<WaitTransaction::Window>(view);
        outcome = wait->ShowMe(WaitTransaction::kLayerMixer, 205, channel, 0, 0, 0, 0);
    }
    void ShowLayerTable(int, int, int) override {}
    // Declared before wait, so it is destroyed after the window that was built on it.
    WaitWindowView view;
    std::unique_ptr<WaitTransaction::Window> wait;
    platform::Outcome outcome;
};

class KnobValues : public LayerMaker::Knob {
public:
    int paramType() const override { return kLevelNumber; }
    void SetValue(int v) override { value = v; }
    GroupedLayerValues& layerValues() override { return values; }
    void SetGroups() override { values.SetGroups(value); }
    // Empty, so the knob moves no level in this test and a changed level would point to the
    // receive.
    void GroupChange() override {}
    int value = 0;
    GroupedLayerValues values;
};

class LayerMakerReceiveTest : public protocol_test::ProtocolTest {
protected:
    // The base set-up comes first, because the instrument and the edit programs filled below
    // belong to that fixture. The local program gets three layers, as many as the instrument's.
    void SetUp() override {
        ProtocolTest::SetUp();
        instrument().store.editPrograms[kReceiveChannel] = sim::ProgramMemory(sim::sampleProgram(31, 3));
        editState().offline = true;  // on line
        editState().CUR_CHANNEL = kReceiveChannel;
        ZR5ProgClass& p = editProgram(kReceiveChannel);
        p.SetLayerCount(test_seam::key, 3);
        for (int i = 0; i < 3; ++i) p.LAY_X[static_cast<std::size_t>(i)]->DAT_L.write(test_seam::key)[kLevelNumber] = levels[i];
        changeHub().attach<LayerMaker::Commands>(&receive);
    }
    void TearDown() override {
        // Detached first so that no command can start another wait window, which then goes before
        // the fixture it ran on is torn down.
        changeHub().detach<LayerMaker::Commands>(&receive);
        receive.wait.reset();
        ProtocolTest::TearDown();
    }
    // Delivers what is queued, lets one answer timeout run out on the manual clock, then delivers
    // what that set off. One call covers one timeout.
    void settle() {
        deliver();
        clock.advance(RequestTransaction::kAnswerTimeoutMs);
        deliver();
    }
    int level(int layer) { return editProgram(kReceiveChannel).LAY_X[static_cast<std::size_t>(layer)]->DAT_L[kLevelNumber]; }

    // Serves both as the levels stored at set-up and as those expected after the failed read.
    const int levels[3] = {-10, 0, 20};
    WaitWindowReceive receive;
    KnobValues knob;
    // Takes knob in its initializer, so it must stay declared below it: members are constructed in
    // declaration order.
    LayerMaker::Model model{knob};
};

TEST_F(LayerMakerReceiveTest, AReadWithoutAnAnswerKeepsTheLevelsAndSaysWhy) {
    // Set before ShowSelf, because ShowSelf itself starts the read.
    instrument().faults.set(MessageKind::SectionRequest, Fault{FaultAction::Drop, 2, -1, 2});  // layer 0
    std::vector<int> rebuilt;
    const Subscription mixer =
        changeHub().subscribe({Subject::LayerMixerColumn}, [&](const Change& c) { rebuilt.push_back(c.layer); });
    model.ShowSelf(2);
    ASSERT_NE(receive.wait, nullptr);
    // Starting the read succeeds; the failure shows only once the answer has timed out.
    EXPECT_TRUE(receive.outcome) << receive.outcome.text();
    EXPECT_EQ(receive.wait->ChanX, kReceiveChannel);
    settle();
    settle();
    EXPECT_EQ(receive.wait->state(), TransactionWindows::State::Closed);
    EXPECT_EQ(receive.view.closed, 1) << "the window ends";
    ASSERT_EQ(notices.log.notices().size(), 1u) << "and says why in the Notices window";
    EXPECT_EQ(notices.log.notices()[0].text, RequestTransaction::kNoAnswerText);
    EXPECT_TRUE(rebuilt.empty()) << "no step after a failure";
    // Level and snapshot are checked separately, since a kept level with a changed snapshot would
    // make the next turn of the knob start from the wrong value.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(level(i), levels[i]) << "layer " << i;
        EXPECT_EQ(knob.values.HSMem(i), levels[i]) << "layer " << i;
    }
}

}  // namespace
}  // namespace layer_maker_receive_test
