// Programs read from the instrument's edit buffers are shown as they arrive: the common page and
// its layer summary for a standard program, and for an organ-mode program the chain of requests
// (organ section, layer 0, virtual parameter table) that ends in the organ-mode editor.

#include <algorithm>

#include "editing/program/display/program_display.h"
#include "protocol_fixture.h"
#include "support/fakes/program_display_views.h"

namespace protocol_test {
namespace {

using Strings = std::vector<std::string>;

// Places the real receive display between the protocol and recording views, so a test can read a
// program from the instrument and then check, as text, which view calls came out. The display has
// to be registered and the views opened before a read starts. TearDown lets both go while the base
// fixture's event loop and transport still exist.
class ProgramDisplayProtocolTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        putReceiveDisplay(&display);
        views.open();
    }
    void TearDown() override {
        views.closeAll();
        takeReceiveDisplay(&display);
        ProtocolTest::TearDown();
    }
    // The first delivery brings the answers in, moving the clock by 1 lets the caller's timer
    // (period 1) fire, and the second delivery runs whatever was posted meanwhile. True means the
    // timer fired exactly once.
    bool readWholeProgram(int channel) {
        CompletionTimer done;
        fifo().StartRec(RequestTransaction::kWholeProgram, 0, channel, &label, &bar, done.get());
        deliver();
        clock.advance(1);
        deliver();
        return done.fired == 1;
    }
    // A sample program whose layers are named "Layer 1", "Layer 2", ... (bytes 290 on, NUL-padded).
    static sim::ProgramParts namedLayers(sim::ProgramParts parts) {
        for (std::size_t k = 0; k < parts.layers.size(); ++k) {
            const std::string name = "Layer " + std::to_string(k + 1);
            // The full field is written, not just the name: "Layer 1" has 7 characters, so the
            // bytes from 297 on become 0 and no tail of the sample's own name remains.
            for (int i = 0; i < ObjectKinds::kNameLength; ++i) {
                const auto at = static_cast<std::size_t>(i);
                parts.layers[k].setU8(LayerIntClass::kNameOffset + at,
                                      at < name.size() ? static_cast<std::uint8_t>(name[at]) : 0);
            }
        }
        return parts;
    }

    ProgramDisplay::ProgramReceiveDisplay display;
    test_support::RecordingProgramViews views;
    RecordingLabel label;
    RecordingBar bar;
};

TEST_F(ProgramDisplayProtocolTest, AStandardProgramFillsTheCommonPageAndOneTilePerLayer) {
    editState().CUR_CHANNEL = 4;
    const sim::ProgramMemory program(namedLayers(sim::sampleProgram(5, 3)));
    instrument().store.editPrograms[4] = program;

    ASSERT_TRUE(readWholeProgram(4));

    ASSERT_EQ(views.starting("common lcd").size(), 1u);
    EXPECT_NE(views.starting("common lcd")[0].find("|Layers:3|"), std::string::npos);
    EXPECT_EQ(views.starting("summary"), Strings{"summary Set_BLayers 2"});
    for (int k = 0; k < 3; ++k) {
        const std::string name = "tile " + std::to_string(k) + " name ";
        EXPECT_EQ(views.starting(name), Strings{name + "Layer " + std::to_string(k + 1)});
    }
    EXPECT_TRUE(views.starting("tile 3").empty());
    EXPECT_EQ(views.starting("channel 4 05:  ").size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ProgramDisplayProtocolTest, AnOrganProgramFollowsItsChainOfRequestsToTheOrganEditor) {
    editState().CUR_CHANNEL = 2;
    const sim::ProgramMemory organ(sim::sampleProgram(9, 1, true));
    instrument().store.editPrograms[2] = organ;

    ASSERT_TRUE(readWholeProgram(2));
    // An answer in the chain can lead to the next request, so clock and loop are run in turns
    // until the chain has ended.
    for (int i = 0; i < 4; ++i) {
        clock.advance(1000);
        deliver();
    }

    const Strings asked = requestsReceived(instrument());
    // Read as domain 2, id 0, channel 2, then the segment: 2 for the organ section, 1 for a layer
    // (instance 0), 5 for the parameter table. The search checks presence, not order.
    for (const char* request : {"2 0 2 2 0", "2 0 2 1 0", "2 0 2 5 0"})
        EXPECT_NE(std::find(asked.begin(), asked.end(), request), asked.end()) << request;
    ZR5ProgClass& edit = editProgram(2);
    EXPECT_TRUE(editState().QH7_MODE[2]);
    EXPECT_EQ(edit.DAT_K, organ.organ());
    EXPECT_EQ(edit.DAT_VPS, organ.table());
    EXPECT_EQ(views.starting("common"), Strings{"common close"});
    EXPECT_FALSE(views.starting("organ DisplayKB").empty()) << "the table's arrival shows layer 0 in the organ editor";
    EXPECT_TRUE(views.starting("tile").empty());
}

}  // namespace
}  // namespace protocol_test
