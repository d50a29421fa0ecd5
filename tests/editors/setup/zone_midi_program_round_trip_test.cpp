// A zone's MIDI Program set on the zone page of the setup editor, against the simulated instrument:
// it goes out one lower than the number shown (none, 0, as 255), the instrument's zone keeps the
// number shown, and the zone asked for again shows what was set.

#include "editors/setup/setup_editor_window.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "protocol/protocol_fixture.h"
#include "setup_controls_fixture.h"
#include "support/setup_in_edit_fixture.h"
#include "widgets/widget_events.h"

namespace zone_midi_program_round_trip_test {
namespace {

// The same number picks the page's control in setupControl and the zone's value in SetupValue.
constexpr int kMidiProgram = 12;
constexpr int kMidiProgramThird = 9;  // its address: (0, 0, 9)
// Where the simulated instrument's zone keeps the value; this byte position differs from the
// control number 12 and from the 9 in the address.
constexpr std::size_t kMidiProgramByte = 13;

class ZoneMidiProgramRoundTrip : public protocol_test::ProtocolTest {
protected:
    // The instrument and the editor's edit state both start with a two-zone setup named Duo. The
    // second zone is needed so that the test can leave zone 1 and come back to it.
    void SetUp() override {
        ProtocolTest::SetUp();
        setup_controls_fixture::installSetupControls();
        MIDI_Module::Set_OnOffLine(true);
        sim::SetupParts parts;
        parts.name = "Duo";
        parts.zones = {sim::SetupMemory::emptyZone(), sim::SetupMemory::emptyZone()};
        instrument().store.editSetup = sim::SetupMemory(parts);
        setup_in_edit_fixture::fill(editState().ZR5SET, "Duo",
                                    {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
    }
    void TearDown() override {
        releaseSetupWin();
        New_SetupModule::RemoveSetupPageHandlers();
        ProtocolTest::TearDown();
    }
    // The second delivery passes on what falls due while the clock moves by 100.
    void run() {
        deliver();
        clock.advance(100);
        deliver();
    }
    void choose(SetupEditorWin& w, int zone) {
        widget_events::press(*w.ButZ(zone), {5, 5});
        widget_events::release(*w.ButZ(zone), {5, 5});
        run();
    }
};

TEST_F(ZoneMidiProgramRoundTrip, AMidiProgramSetComesBackAsSet) {
    SetupEditorWin& w = SetupWin();
    w.model().ActivateMe();
    run();
    StSVirPRGCont& control = *New_SetupModule::setupControl(kMidiProgram);
    // Sent is the number shown less one, kept to a byte: 99 goes out as 98, and 0 would be -1, so
    // it goes out as 255. The pair 0 and 1 keeps "none" apart from the lowest program.
    const struct {
        int set, sent;
    } kCases[] = {{99, 98}, {0, 255}, {1, 0}, {127, 126}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.set);
        // Emptied for each case, so that the count of one below covers this value alone.
        instrument().parameterChanges.clear();
        control.PutValue(0, 0, c.set);
        run();
        ASSERT_EQ(instrument().parameterChanges.size(), 1U);
        const sim::ParameterChange& change = instrument().parameterChanges[0];
        EXPECT_EQ(std::vector<int>({change.object, change.sub, change.third, change.value}),
                  std::vector<int>({5, 0, kMidiProgramThird, c.sent}))
            << "zone 1's MIDI Program, as sent";
        EXPECT_EQ(sim::at(instrument().store.editSetup.zone(0), kMidiProgramByte), c.set) << "the instrument's byte";

        // Zones count from 0 here: leaving for the second zone makes the return to the first a new
        // choice.
        choose(w, 1);
        choose(w, 0);  // zone 1 asked for again
        EXPECT_EQ(New_SetupModule::SetupValue(0, kMidiProgram), c.set) << "the zone's value";
        EXPECT_EQ(control.mValue, c.set) << "the zone page's control";
    }
}

}  // namespace
}  // namespace zone_midi_program_round_trip_test
