// The setup in edit read from the instrument is shown as it arrives: the setup browser's lines,
// the open editor's current zone, and the setup values decoded from the received blocks.

#include "editing/setup/base/setup_display.h"
#include "model/objects/edit_state.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "protocol_fixture.h"
#include "support/fakes/setup_windows.h"

namespace protocol_test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(ProtocolTest, AReceivedSetupIsShownInTheBrowserAndTheEditorsCurrentZone) {
    const sim::SetupMemory setup(sim::sampleSetup(3, 3));
    SetupDisplay::Install();
    editState().CUR_SetNo = 130;
    editState().CUR_Zone = 1;
    test_support::SetupLog log;
    test_support::RecordingSetupBrowser browser(log);
    test_support::RecordingSetupEditor editor(log);

    ASSERT_EQ(readSetupInEdit(setup), 1);
    EXPECT_EQ(log, (Strings{"browser name Multi 3", "browser lines [0130   Multi 3] [] [Zones: 3]",
                            "editor caption -1 Multi 3", "editor caption 0 0130   Multi 3", "zones 3",
                            "zone page 1"}));
    EXPECT_EQ(New_SetupModule::SetupValue(0, 1015), setup.base().u8(15));
    EXPECT_EQ(New_SetupModule::SetupValue(0, 2284), setup.effects().u8(284));
    for (int z = 0; z < 3; ++z) {
        EXPECT_EQ(New_SetupModule::SetupValue(z, 2), static_cast<std::int8_t>(setup.zone(z).u8(2))) << "zone " << z;
    }
}

}  // namespace
}  // namespace protocol_test
