// A zone's program choice: the zone's MIDI Bank and MIDI Program follow the program's id (bank =
// id div 128, number = id mod 128, though the program texts count id 128 as the first bank's last),
// the text answered is the program's bank, number and name, the zone page's display follows only for
// the current zone and the mixer's strip only while the mixer is open. And the zone channel, set as
// a user's edit of the zone page's "Channel".

#include "editing/setup/zone/zone_channel.h"
#include "editing/setup/zone/zone_program.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editing/core/views/mixer_views.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/program/program_categories.h"
#include "model/setup/setup_in_edit.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"

namespace zone_program_test {

using Lines = std::array<std::string, 5>;

struct ZonePage : Setup_Menu_Module::ZoneProgramDisplay {
    void ShowZoneProgram(const std::string& name, const Lines& lines) override { shown.emplace_back(name, lines); }
    std::vector<std::pair<std::string, Lines>> shown;
};

struct Mixer : Mix_Module::MixerView {
    void UpChannel(int /*channel*/) override {}
    void SetPrgChannel(int channel, int id) override { strips.push_back(std::to_string(channel) + " " + std::to_string(id)); }
    void UpdateVolp() override {}
    std::vector<std::string> strips;
};

// A zone value heard: zone, parameter, value.
using Heard = std::array<int, 3>;

class ZoneProgramTest : public ::testing::Test {
protected:
    ZoneProgramTest() {
        New_SetupModule::Initialize_STSSTP();
        editState().ZR5OBJ = store.get();
        setup_in_edit_fixture::fill(editState().ZR5SET, "S",
                                    {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
        heard = changeHub().subscribe({Subject::SetupInEditZoneValue}, [this](const Change& c) {
            changes.push_back({c.layer, c.parameter, c.value});
        });
    }
    ~ZoneProgramTest() override { editState().ZR5OBJ = nullptr; }

    void storeProgram(int id, const std::string& name, int main, int sub) {
        std::string bytes = name;
        bytes.resize(40, '\0');
        store->Program.write(test_seam::key, id).CopyFrom(platform::ByteBuffer::fromString(bytes));
        store->Program.write(test_seam::key, id).ReCatM(main);
        store->Program.write(test_seam::key, id).ReCatS(sub);
    }
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    Subscription heard;
    std::vector<Heard> changes;
};

// Both parameters follow every id of the range, the bank first; id 128 is bank 1, number 0, though
// its text counts it as the first bank's 128th.
TEST_F(ZoneProgramTest, MidiBankAndProgramFollowTheId) {
    struct Case {
        int id, bank, number;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{127, 0, 127}, Case{128, 1, 0}, Case{129, 1, 1}, Case{256, 2, 0},
                          Case{300, 2, 44}, Case{5120, 40, 0}}) {
        SCOPED_TRACE(c.id);
        changes.clear();
        (void)Setup_Menu_Module::SelectPrgForSetup(1, c.id);
        EXPECT_EQ(changes, (std::vector<Heard>{{1, 11, c.bank}, {1, 12, c.number}}));
    }
    EXPECT_EQ(Setup_Menu_Module::SelectPrgForSetup(0, 128).substr(0, 8), "BS1: 128");
}

TEST_F(ZoneProgramTest, TheCurrentZonesDisplayShowsIdNameAndCategories) {
    storeProgram(129, "Strings", 3, 2);
    ZonePage page;
    Mixer mixer;
    Subscription pageOpen = Setup_Menu_Module::Listen(page);
    editState().CUR_Zone = 1;

    EXPECT_EQ(Setup_Menu_Module::SelectPrgForSetup(1, 129), "BS2: 001   Strings");
    ASSERT_EQ(page.shown.size(), 1u);
    EXPECT_EQ(page.shown[0].first, "Strings");
    EXPECT_EQ(page.shown[0].second, (Lines{"BS2: 001   Strings", "0129", Program_Banks_Module::CategoryPrg_M(3),
                                           Program_Banks_Module::CategoryPrg_S(3, 2), ""}));
    EXPECT_FALSE(page.shown[0].second[2].empty());

    // Another zone: the parameters and the text follow, the display keeps what it shows.
    EXPECT_EQ(Setup_Menu_Module::SelectPrgForSetup(0, 129), "BS2: 001   Strings");
    EXPECT_EQ(page.shown.size(), 1u);
    EXPECT_EQ(Setup_Menu_Module::ZoneProgramLines(129, false), (Lines{"BS2: 001   Strings", "", "", "", ""}));

    // The mixer's strip follows while the mixer is open.
    {
        const Mix_Module::MixerListening open = Mix_Module::Listen(mixer);
        (void)Setup_Menu_Module::SelectPrgForSetup(0, 129);
        EXPECT_EQ(mixer.strips, (std::vector<std::string>{"0 129"}));
    }
}

TEST_F(ZoneProgramTest, AnEmptyProgramHasNoNameAndTheCategoriesOfNumberZero) {
    EXPECT_EQ(Setup_Menu_Module::ZoneProgramLines(300, true),
              (Lines{"CKS: 044   ", "0300", Program_Banks_Module::CategoryPrg_M(0),
                     Program_Banks_Module::CategoryPrg_S(0, 0), ""}));
}

// The program command stores the zone's bank and program number and then the assignment, each sent.
TEST_F(ZoneProgramTest, PuttingAProgramSetsBankAndProgramThenTheAssignment) {
    editState().offline = true;  // on line
    test_support::SentMidi sent;
    ZoneProgram::PutProgram(0, 300);
    EXPECT_EQ(changes, (std::vector<Heard>{{0, 11, 2}, {0, 12, 44}, {0, 93, 300}}));
    EXPECT_EQ(sent.messages.empty(), false);
    changes.clear();
    ZoneProgram::PutProgram(0, 5121);  // outside the control's range
    ZoneProgram::PutProgram(16, 5);    // no such zone
    EXPECT_TRUE(changes.empty());
}

TEST_F(ZoneProgramTest, TheZoneChannelTakesOnlyChannelsOneToSixteen) {
    editState().offline = true;
    test_support::SentMidi sent;
    Setup_Module::Set_Zone_Channel(1, 0);
    Setup_Module::Set_Zone_Channel(1, 17);
    Setup_Module::Set_Zone_Channel(16, 5);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(sent.messages.empty());
    Setup_Module::ZoneChannelTarget target;
    target.Set_Zone_Channel(1, 16);
    EXPECT_EQ(changes, (std::vector<Heard>{{1, 3, 16}}));
    EXPECT_EQ(editState().ZR5SET.DAT_Z[1].u8(3), 16);
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1u);
}

}  // namespace zone_program_test
