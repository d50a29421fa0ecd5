// The menu request of a program-common control: switches and three-way choices step without a menu,
// the choosers open with the channel's value, borrowed layer lists apply the choice to the common
// parameter; and a Globals edit asks for the common section again.

#include "editing/program/pages/program_common_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editing/program/display/program_common_dispatch.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/control/choosers.h"
#include "params/labels/layer_value_menus.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/events/timer.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace {

using namespace New_ProgramModule;

// Not 0, so a channel that got lost on the way would show: the chooser log spells it out as "ch5".
constexpr int kMenuChannel = 5;

// Keeps one text line per opening, in order of the calls. The unnamed int argument of each method
// is left out of the line, so no expectation here covers it.
struct ChooserLog : ::Choosers {
    std::vector<std::string> calls;
    void FXSelect_ShowMe(int kind, int channel, int, int chain) override {
        calls.push_back("fx " + std::to_string(kind) + " ch" + std::to_string(channel) + " " + std::to_string(chain));
    }
    void SongSelect_ShowMe(const std::string& purpose, int channel, int) override {
        calls.push_back("song " + purpose + " ch" + std::to_string(channel));
    }
};

// The timer factory and the change hub are handed the addresses of members, so TearDown takes both
// back before the members are destroyed.
class ProgramCommonMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        Program_Banks_Module::MakeEditPrograms();
        test_seam::renew(parameterState().PRG_COM);
        Initialize_STSCOM_zr5();
        Initialize_STSLAY();
        InstallProgramCommonDispatch();
        changeHub().attach<::Choosers>(&choosers);
    }
    void TearDown() override {
        changeHub().detach<::Choosers>(&choosers);
        RemoveProgramCommonDispatch();
        platform::setTimerFactory(nullptr);
    }
    static int prgCom(int n) { return parameterState().PRG_COM[kMenuChannel][static_cast<std::size_t>(n)]; }
    static void setPrgCom(int n, int value) { New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, kMenuChannel, n, value); }
    // The control table is indexed by parameter alone, while the values are kept per channel, so a
    // control's own value can differ from the channel's.
    static StSVirPRGCont& control(int n) { return parameterState().STSCOM[static_cast<std::size_t>(n)]; }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    test_support::ScriptedMenus menus;
    ChooserLog choosers;
};

TEST_F(ProgramCommonMenuTest, SwitchesAndThreeWayChoicesStepFromTheChannelsValue) {
    const int three = 40;  // "Drum Remap": its range in the store is 0..2
    struct Case {
        int before, after;
    };
    // Each case stores its own start value, so the cases don't depend on each other. The value
    // goes up by one and wraps from 2 to 0; 5 lies outside the range and must stay as it is.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 0}, Case{5, 5}}) {
        SCOPED_TRACE(c.before);
        setPrgCom(three, c.before);
        PCMN_ShowMenu(kMenuChannel, three, 0, 0);
        EXPECT_EQ(prgCom(three), c.after);
    }
    control(100).mValue = 1;  // the channel's value decides, not the control's
    // The channel still holds 0 here. Stepping from the control's 1 would give 0, so the expected
    // 1 tells the two sources apart.
    PCMN_ShowMenu(kMenuChannel, 100, 0, 0);
    EXPECT_EQ(prgCom(100), 1);
    PCMN_ShowMenu(kMenuChannel, 100, 0, 0);
    EXPECT_EQ(prgCom(100), 0);
    EXPECT_TRUE(menus.dialogs.menus.empty());
}

TEST_F(ProgramCommonMenuTest, ChoosersOpenForSongAndEffectChains) {
    // Only 96 gets a value, and its 12 must come back as the last number of the "fx 501" line; 84
    // and 108 were not set and report 0.
    setPrgCom(96, 12);
    PCMN_ShowMenu(kMenuChannel, 8, 0, 0);
    PCMN_ShowMenu(kMenuChannel, 84, 0, 0);
    PCMN_ShowMenu(kMenuChannel, 96, 0, 0);
    PCMN_ShowMenu(kMenuChannel, 108, 0, 0);
    EXPECT_EQ(choosers.calls,
              (std::vector<std::string>{"song PRGR ch5", "fx 503 ch5 0", "fx 501 ch5 12", "fx 502 ch5 0"}));
}

TEST_F(ProgramCommonMenuTest, AuxModOffersTheControlSourcesAndAppliesTheChoice) {
    // The answer has to be queued before the request, which uses it up while it runs.
    menus.dialogs.menuAnswers.push_back(3);
    PCMN_ShowMenu(kMenuChannel, 90, 0, 0);
    // Stops the test if no menu opened, since the next line reads the first one.
    ASSERT_EQ(menus.dialogs.menus.size(), 1u);
    EXPECT_EQ(menus.dialogs.menus[0].size(), Layer_Module::LayerValueMenu(0, 14, control(90).Min, control(90).Max).size());
    EXPECT_EQ(prgCom(90), 3);

    // The 3 stored before is not 0, so a dismissal that wrote 0 would show.
    menus.dialogs.menuAnswers.push_back(999);  // dismissed
    PCMN_ShowMenu(kMenuChannel, 90, 0, 0);
    EXPECT_EQ(prgCom(90), 3);
}

TEST_F(ProgramCommonMenuTest, GlobalsEditAsksForTheEditedChannelsCommonSection) {
    PCMN_ValueChanged(kMenuChannel, 100, 1);
    // Copied before the expected request is built, because building it also sends it; a later look
    // at the sent messages would find it in any case.
    const auto asked = sent.messages;
    const auto expected = DumpReq_Module::ASK_PROGRAM_COMM(0, kMenuChannel);
    EXPECT_NE(std::find(asked.begin(), asked.end(), expected), asked.end());

    editState().offline = false;
    // Removes both the first edit's request and the one sent while building the expected bytes.
    sent.messages.clear();
    PCMN_ValueChanged(kMenuChannel, 100, 0);
    EXPECT_EQ(std::find(sent.messages.begin(), sent.messages.end(), expected), sent.messages.end());
}

}  // namespace
