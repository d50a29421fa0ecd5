// The whole setup in edit read from the instrument, compared byte for byte.

#include "model/objects/edit_state.h"
#include "protocol_fixture.h"

namespace protocol_test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(ProtocolTest, AWholeSetupArrivesAsTheInstrumentHoldsIt) {
    const sim::SetupMemory setup(sim::sampleSetup(3, 3));
    EXPECT_EQ(readSetupInEdit(setup), 1);
    // Five requests for three zones: the last two numbers run 0 0, 1 0, then 2 with 0, 1 and 2,
    // one per zone. The vectors compare in order, so a repeated, missing or reordered request
    // fails here.
    EXPECT_EQ(requestsReceived(instrument()), (Strings{"11 0 0 0 0", "11 0 0 1 0", "11 0 0 2 0", "11 0 0 2 1", "11 0 0 2 2"}));
    const ZR5SetupClass& edit = editState().ZR5SET;
    EXPECT_EQ(edit.SetupName(), "Multi 3");
    EXPECT_EQ(edit.NoOfZones, 3);
    EXPECT_EQ(edit.DAT_B, setup.base());
    EXPECT_EQ(edit.DAT_F, setup.effects());
    for (int z = 0; z < 3; ++z) EXPECT_EQ(edit.DAT_Z[static_cast<std::size_t>(z)], setup.zone(z)) << "zone " << z;
    // A read that succeeds must not put up a message.
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace protocol_test
