// The mixer panel's commands installed on the panel: a strip action reaches the program-common
// edit path, the toolbar codes open their menus, the push buttons and program buttons reach their
// services.

#include "editors/mixer/mixer_panel_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/mixer/mixer_panel.h"
#include "mixer_commands_fixture.h"
#include "support/scripted_menus.h"
#include "widgets/mixer/mix_comp.h"
#include "widgets/mixer/mix_comp_model.h"

namespace {

// Installs the panel's commands with recording lambdas in place of the window services, then fires
// the panel's handlers directly. The effect shows up in the held program-common values, in a
// scripted menu, or as a string in calls, whose order the last test compares. The lambdas capture
// this, so the installed commands must not run after the fixture is gone.
class MixerPanelCommands : public mixer_commands_fixture::MixerCommandsTest {
protected:
    MixerPanelCommands() {
        Mix_Module::PanelServices s;
        s.showMasterFx = [this] { calls.push_back("fx"); };
        s.showMasterEqComp = [this] { calls.push_back("eq"); };
        s.showSliders = [this](int c) { calls.push_back("sliders " + std::to_string(c)); };
        s.chooseProgram = [this](int c) { calls.push_back("CMix " + std::to_string(c)); };
        s.editProgram = [this](int c) { calls.push_back("edit " + std::to_string(c)); };
        s.beforeOtherWindow = [this] { calls.push_back("LoadON"); };
        Mix_Module::installPanelCommands(panel, std::move(s));
    }
    MixerZR5Class panel;
    std::vector<std::string> calls;
};

TEST_F(MixerPanelCommands, AStripToggleGoesThroughTheProgramCommonControlOfItsChannel) {
    Widgets::Mixer::MixCompModel strip;
    strip.ChanNo = 3;
    // Call type 4 with parameter 2 leads to program-common element 83, so the 1 in slot 2 must end
    // as the single change {3, 83, 1}.
    strip.CallType = 4;
    strip.Param = 2;
    strip.Par_mValue[2] = 1;
    panel.handlers.ChnV_StsMixCompAct(strip);
    EXPECT_EQ(held(3, 83), 1);
    EXPECT_EQ(takeChanges(), (std::vector<std::array<int, 3>>{{3, 83, 1}}));
}

TEST_F(MixerPanelCommands, TheToolbarCodesOpenTheirMenus) {
    test_support::ScriptedMenus menus;
    // One answer is used per opened menu, in order: codes 82 to 84 are dismissed with nullopt and
    // only 85 gets a choice.
    menus.dialogs.menuAnswers = {std::nullopt, std::nullopt, std::nullopt,
                                 static_cast<int>(Mix_Module::MenuAction::InitChannel)};
    // Starts nonzero so that the final 0 shows the Init choice was carried out.
    setHeld(0, 86, 30);
    for (int code : {82, 83, 84, 85, 86}) panel.handlers.ToolB_StsButAct(0, code, 0, 0);
    ASSERT_EQ(menus.dialogs.menus.size(), 4u);  // 86 is no toolbar code
    EXPECT_EQ(menus.dialogs.menus[0][17].text, "Copy All Channels ");
    EXPECT_EQ(menus.dialogs.menus[1][0].text, "Paste to Channel 1");
    EXPECT_EQ(menus.dialogs.menus[2][0].text, "Receive All Channels");
    EXPECT_EQ(menus.dialogs.menus[3][0].text, "Initialize Channel 1");
    EXPECT_EQ(held(0, 86), 0);
}

TEST_F(MixerPanelCommands, TheButtonsReachTheirWindows) {
    test_support::ScriptedMenus menus;
    // SelectChannel is the base of a run of channel answers: adding 2 picks channel 2 and gives
    // "sliders 2".
    menus.dialogs.menuAnswers = {static_cast<int>(Mix_Module::MenuAction::SelectChannel) + 2, std::nullopt};
    panel.handlers.ButFX_Click();
    panel.handlers.ButEQ_Click();
    panel.handlers.ButCN_Click();
    panel.handlers.ButCN_Click();  // dismissed
    panel.handlers.ChanBut_showPRBanks(5);
    panel.handlers.ChanBut_showEdit(6);
    // The dismissed ButCN leaves no entry, not even "LoadON", so beforeOtherWindow runs only once
    // a channel is chosen. The two program buttons reach their services without it.
    EXPECT_EQ(calls, (std::vector<std::string>{"LoadON", "fx", "LoadON", "eq", "LoadON", "sliders 2", "CMix 5", "edit 6"}));
}

}  // namespace
