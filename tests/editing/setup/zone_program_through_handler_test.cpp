// A zone's program put while the setup page's handler is attached (as in the running program): the
// handler takes the id and sends the zone's MIDI Bank and MIDI Program ahead of it, so each of the
// three is stored, announced and sent once.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "editing/setup/pages/setup_page_handlers.h"
#include "editing/setup/zone/zone_program.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"

namespace zone_program_through_handler_test {

class ZoneProgramThroughHandlerTest : public ::testing::Test {
protected:
    ZoneProgramThroughHandlerTest() {
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        editState().ZR5OBJ = store.get();
        setup_in_edit_fixture::fill(editState().ZR5SET, "S",
                                    {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
        heard = changeHub().subscribe({Subject::SetupInEditZoneValue}, [this](const Change& c) {
            changes.push_back({c.layer, c.parameter, c.value});
        });
    }
    ~ZoneProgramThroughHandlerTest() override {
        editState().ZR5OBJ = nullptr;
        New_SetupModule::RemoveSetupPageHandlers();
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    Subscription heard;
    std::vector<std::array<int, 3>> changes;  // zone, parameter, value
};

TEST_F(ZoneProgramThroughHandlerTest, EachOfTheThreeParametersIsSetAndSentOnce) {
    editState().offline = true;  // on line
    test_support::SentMidi sent;
    ZoneProgram::PutProgram(1, 300);
    EXPECT_EQ(changes, (std::vector<std::array<int, 3>>{{1, 11, 2}, {1, 12, 44}, {1, 93, 300}}));
    std::vector<int> thirds;
    for (const test_support::SentNrpn& m : test_support::readNrpn(sent.messages)) thirds.push_back(m.third);
    EXPECT_EQ(thirds, (std::vector<int>{8, 9, 14})) << "MIDI Bank and MIDI Program, then the program";
    EXPECT_EQ(editState().ZR5SET.ZoneProgram(1), 300);
}

}  // namespace zone_program_through_handler_test
