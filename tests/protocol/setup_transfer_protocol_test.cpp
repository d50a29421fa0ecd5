// The setup in edit sent whole against the simulated instrument: under a stored id the instrument
// keeps it zone for zone with its effects and base; a section the instrument refuses ends the
// transfer, says why, and leaves the editor's setup as it was.

#include <string>

#include "midi/transfer/sections/setup_in_edit_sends.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "protocol_fixture.h"
#include "support/fakes/spool_progress.h"

namespace protocol_test {
namespace {

class SetupTransferTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        editState().offline = true;  // on line
        changeHub().attach<SpoolProgress>(&progress);
    }

    // The setup in edit read from the instrument's edit buffer, which held `setup`.
    void readIntoEdit(const sim::SetupMemory& setup) { ASSERT_EQ(readSetupInEdit(setup), 1); }

    test_support::RecordingSpoolProgress progress;
};

TEST_F(SetupTransferTest, ASetupIsWrittenUnderItsIdZoneForZone) {
    const sim::SetupMemory setup(sim::sampleSetup(7, 3));
    readIntoEdit(setup);
    instrument().store.putSetup(129, sim::SetupMemory(sim::sampleSetup(40, 3)));

    ASSERT_TRUE(SetupInEditSends::Send(129, true));
    deliver();

    EXPECT_EQ(progress.ended(), "close") << progress.lastStatus();
    const auto held = instrument().store.setup(129);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->name(), setup.name());
    EXPECT_EQ(held->base(), setup.base());
    EXPECT_EQ(held->effects(), setup.effects());
    ASSERT_EQ(held->zoneCount(), 3);
    for (int z = 0; z < 3; ++z) EXPECT_EQ(held->zone(z), setup.zone(z)) << "zone " << z;
}

TEST_F(SetupTransferTest, ARefusedSectionEndsTheTransferAndTheEditorKeepsItsSetup) {
    const sim::SetupMemory setup(sim::sampleSetup(8, 2));
    readIntoEdit(setup);
    const sim::SetupMemory before(sim::sampleSetup(41, 2));
    instrument().store.putSetup(300, before);
    const ZR5SetupClass& edit = editState().ZR5SET;
    const platform::ByteBuffer zoneBefore = edit.DAT_Z[1];
    const platform::ByteBuffer effectsBefore = edit.DAT_F;
    // Zone 0 is taken; zone 1 is refused, so neither the effects nor the base go out.
    instrument().faults.set(sim::MessageKind::SectionData, {sim::FaultAction::Refuse, sim::kErrorBadSection, -1, 1, 1});

    ASSERT_TRUE(SetupInEditSends::Send(300, true));
    deliver();
    clock.advance(60000);
    deliver();

    // The small progress window closes; the notice says why the transfer stopped.
    EXPECT_EQ(progress.ended(), "close");
    EXPECT_NE(progress.lastStatus().find("Error"), std::string::npos) << progress.lastStatus();
    EXPECT_TRUE(notices.log.countOf(Write_Module::kSpoolStoppedText + progress.lastStatus()));
    EXPECT_FALSE(Write_Module::CurrentSpool().Running());
    EXPECT_EQ(edit.DAT_Z[1], zoneBefore);
    EXPECT_EQ(edit.DAT_F, effectsBefore);
    const auto held = instrument().store.setup(300);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->base(), before.base()) << "the base, sent last, never went out";
    EXPECT_EQ(held->effects(), before.effects());
}

}  // namespace
}  // namespace protocol_test
