// What the code outside the mixer tells the mixer panel while it is open: the end of a channel's
// program-common display refreshes that channel's strip, a program selected on a channel or given
// to a Multi zone shows on that channel's program button, a master volume block refreshes every
// program button. While no mixer is attached, none of them reaches it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/core/views/mixer_views.h"
#include "editing/program/display/program_display.h"
#include "editing/program/display/program_selection_display.h"
#include "editing/setup/zone/zone_program.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "platform/data/byte_buffer.h"
#include "platform/notices/notices.h"
#include "support/write_seam.h"

namespace mixer_view_callers_test {
namespace {

using Log = std::vector<std::string>;

struct RecordingMixer final : Mix_Module::MixerView {
    explicit RecordingMixer(Log& log) : log(log) {}
    void UpChannel(int channel) override { log.push_back("UpChannel " + std::to_string(channel)); }
    void SetPrgChannel(int channel, int id) override {
        log.push_back("SetPrgChannel " + std::to_string(channel) + " " + std::to_string(id));
    }
    void UpdateVolp() override { log.push_back("UpdateVolp"); }
    Log& log;
};

class MixerViewCallers : public ::testing::Test {
protected:
    MixerViewCallers() {
        Program_Banks_Module::MakeEditPrograms();
        editState().ZR5OBJ = store.get();
        platform::setNotices(&notices);
        for (int channel : {0, 3, 15}) {
            platform::ByteBuffer common(133);
            common.setU8(35, 1);  // one layer
            editState().ZR5EDIT[static_cast<std::size_t>(channel)]->CopyFrom_Common(test_seam::key, "P" + std::to_string(channel), common);
        }
    }
    ~MixerViewCallers() override {
        platform::setNotices(nullptr);
        editState().ZR5OBJ = nullptr;
    }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    platform::RecordingNotices notices;
    ProgramDisplay::ProgramReceiveDisplay receiveDisplay;
    Log log;
    RecordingMixer mixer{log};
};

struct Case {
    const char* what;
    std::function<void(ProgramDisplay::ProgramReceiveDisplay&)> call;
    Log whileOpen;  // what the mixer hears while attached; nothing while it is not
};

TEST_F(MixerViewCallers, EachCallerReachesTheOpenMixerOnlyAndWithItsChannelAndId) {
    const std::vector<Case> cases = {
        {"common display of channel 3", [](auto&) { ProgramDisplay::Display_Common(3); }, {"UpChannel 3"}},
        {"common display of channel 15", [](auto& d) { d.Display_Common(15); }, {"UpChannel 15"}},
        {"common display of a channel with no program", [](auto&) { ProgramDisplay::Display_Common(16); }, {}},
        {"program selected on channel 2",
         [](auto&) { ZR5_Program_Setup_Module::Select_Prg_Program(2, 300); },
         {"SetPrgChannel 2 300"}},
        {"program id outside the store", [](auto&) { ZR5_Program_Setup_Module::Select_Prg_Program(2, 5121); }, {}},
        {"program given to zone 5", [](auto&) { (void)Setup_Menu_Module::SelectPrgForSetup(5, 1030); },
         {"SetPrgChannel 5 1030"}},
        {"program given to no zone", [](auto&) { (void)Setup_Menu_Module::SelectPrgForSetup(16, 1030); }, {}},
        {"master volume block taken", [](auto& d) { d.Master_VOLP_Taken(); }, {"UpdateVolp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        c.call(receiveDisplay);
        EXPECT_TRUE(log.empty()) << "the mixer is closed";
        {
            const Mix_Module::MixerListening open = Mix_Module::Listen(mixer);
            c.call(receiveDisplay);
        }
        EXPECT_EQ(log, c.whileOpen);
    }
}

// The strip is refreshed last, after every other view heard of the program shown: the read's
// progress marker moves on that change, and the strip reads what the display put in place.
TEST_F(MixerViewCallers, TheStripIsRefreshedAfterTheProgramWasAnnounced) {
    Subscription shown = changeHub().subscribe(
        {Subject::ProgramShown}, [this](const Change& change) { log.push_back("shown " + std::to_string(change.channel)); });
    const Mix_Module::MixerListening open = Mix_Module::Listen(mixer);
    ProgramDisplay::Display_Common(0);
    EXPECT_EQ(log, (Log{"shown 0", "UpChannel 0"}));
}

}  // namespace
}  // namespace mixer_view_callers_test
