// The menu command table: what each item name does, how a chosen name finds its action, and the
// speech and message-monitor switches.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/main_window/menu_commands.h"
#include "app_fixture.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"

namespace {

using app_test::AppTest;

// The fixture works on the calls recorded in windows: a chosen item leaves a text such as "Show
// VPiano" in windows.calls, and the tests compare that text instead of looking at a screen.
class MenuCommandsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The application object has to exist before the handlers are added;
        // ApplicationAddMenuHandlers throws std::logic_error without it.
        app::NewAppInstance(false);
        app::ApplicationAddMenuHandlers();
    }

    // Chooses the item and answers the windows' calls it made.
    std::vector<std::string> choose(const std::string& name, bool expectedResult = true) {
        // Earlier calls are dropped so that the answer holds this choice's calls alone. Questions
        // and spoken texts are not cleared here and add up over a whole test.
        windows.calls.clear();
        // A wrong result is reported but does not stop the helper, so the caller still gets the
        // calls to compare.
        EXPECT_EQ(app::App().HandleMenu(name), expectedResult) << name;
        return windows.calls;
    }
};

TEST_F(MenuCommandsTest, ItemsReachTheirWindowsWithTheirCodes) {
    // A call text is the name of the call followed by its arguments. Receive and transmit items
    // for the same kind of data carry the same code: songs give "M_REC 405 0 0" and "M_TRN 405 0".
    const struct {
        const char* item;
        const char* call;
    } cases[] = {
        {"ReceiveProgramBank", "M_REC 3 0 0"},         {"ReceiveSetupBank", "M_REC 8 0 0"},
        {"ReceiveDataFXData", "M_REC 13 0 0"},         {"ReceiveDataAlgorithms", "M_REC 200 0 0"},
        {"ReceiveDataSongs", "M_REC 405 0 0"},         {"ReceiveDataPatternsShift", "M_REC 455 0 0"},
        {"ReceiveDataPatternsVelocity", "M_REC 465 0 0"}, {"ReceiveDataPatternIntonation", "M_REC 475 0 0"},
        {"ReceiveDataKeyMaps", "M_REC 480 0 0"},       {"ReceiveDataSamples", "M_REC 481 0 0"},
        {"ReceiveDataFXPresets", "M_REC 1313 0 0"},    {"TransmitDataProgramBanks", "M_TRN 3 0"},
        {"TransmitDataSetups", "M_TRN 8 0"},           {"TransmitDataFXChains", "M_TRN 13 0"},
        {"TransmitDataAlgorithms", "M_TRN 200 0"},     {"TransmitDataSongs", "M_TRN 405 0"},
        {"TransmitDataShiftPatterns", "M_TRN 455 0"},  {"TransmitDataVelocityPatterns", "M_TRN 465 0"},
        {"TransmitDataIntonationTable", "M_TRN 475 0"}, {"TransmitDataKeyMaps", "M_TRN 480 0"},
        {"TransmitDataSamples", "M_TRN 481 0"},        {"EditCopy", "FRM_Function c"},
        {"EditPaste", "FRM_Function p"},               {"EditWrite", "FRM_Function w"},
        {"EditRename", "FRM_Function r"},              {"EditUndo", "FRM_Function u"},
        {"EditRedo", "FRM_Function d"},                {"ModePROGRAM", "Change_Mode 0"},
        {"ModeSETUP", "Change_Mode 1"},                {"ModeSONG", "Change_Mode 2"},
        {"SETUPEDITZones", "Edit_Setup 1"},            {"FileSaveZR5as", "Save_All_As 1 Untitled"},
        {"MIDIMidiSetup", "Show MIDI_IO"},             {"OptionsVPiano", "Show VPiano"},
        {"FilePreferences", "Show PrefWin"},           {"HelpVersion", "Show PrefWin"},
        {"HelpAbout", "Show AboutWin"},                {"FileLoadZR5", "Show ZR5_Loader"},
        {"ZR5forROZ", "Show VIMS"},                    {"DebugTemplateKit", "Show TKit"},
        {"ModeMASTER", "Show MasterTab"},              {"ModeMIDISETTINGS", "Show MasterMid"},
        {"SETUPEDITMixer", "Show MixerP"},             {"EffectsEffectSettings", "Show Master_AFX"},
        {"EffectsEQCompressor", "Show MasterEQCOMP"},  {"OptionsCCSliders", "Show CCSliders"},
        {"DebugToolsMaster", "Show Debug"},            {"DebugDebugWindow", "Show Debug"},
        {"DebugNRPNSliders", "NRPNSliders 2"},         {"DebugQPNIOTest", "Show TestQPN"},
        {"HelpHelpOnLine", "OpenURL https://www.velmarin.example/zr5"},
        {"HelpUsersGuide", "OpenURL https://www.velmarin.example/zr5/manual/"},
    };
    // Comparing with a list of one text also catches an item that makes a second call or none.
    for (const auto& c : cases) EXPECT_EQ(choose(c.item), std::vector<std::string>{c.call}) << c.item;
}

TEST_F(MenuCommandsTest, ProgramEditItemsOpenTheCurrentChannelAndLayer) {
    // The channel and layer differ from each other and from zero, so swapped or defaulted
    // arguments would show: 5 and 31 must come out as "Edit_Layer 5 31 1".
    editState().CUR_CHANNEL = 5;
    editState().CUR_LAYER = 31;
    EXPECT_EQ(choose("PROGRAMEDITCommon"), std::vector<std::string>{"Edit_Program 5 1"});
    EXPECT_EQ(choose("PROGRAMEDITLayer"), std::vector<std::string>{"Edit_Layer 5 31 1"});
}

TEST_F(MenuCommandsTest, ExitAsksToQuitAndAnswersNotHandled) {
    // The quit call is made and the answer is still false, so a false result does not mean that
    // nothing ran.
    EXPECT_EQ(choose("FileExit", false), std::vector<std::string>{"Quit 0"});
}

// "Prompt on exit" of the preferences: checked (entry below 1) asks first, and Cancel keeps the
// program running; unchecked quits without a question.
TEST_F(MenuCommandsTest, ExitAsksFirstWhenThePreferenceSaysSo) {
    editState().Pref_StartUp[2] = 0;
    // One answer is scripted, and 1 is Cancel. It serves the first question only; the second
    // choice below asks again and goes on to quit.
    dialogs.questionAnswers = {1};
    // A cancelled exit answers true, the default that choose expects, while an exit that goes
    // ahead answers false.
    EXPECT_TRUE(choose("FileExit").empty()) << "cancelled";
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(choose("FileExit", false), std::vector<std::string>{"Quit 0"});
    EXPECT_EQ(dialogs.questions.size(), 2u);

    editState().Pref_StartUp[2] = 1;
    EXPECT_EQ(choose("FileExit", false), std::vector<std::string>{"Quit 0"});
    // The count stays at the 2 questions asked earlier in this test, which shows that the third
    // exit asked nothing.
    EXPECT_EQ(dialogs.questions.size(), 2u) << "no question";
}

TEST_F(MenuCommandsTest, ExpansionItemsChangeNothing) {
    for (const char* item : {"ModelVESK32Installed", "OptionsOpalPakInstalled"}) {
        EXPECT_TRUE(choose(item).empty());
        // Both flags are checked after each item, so neither item may set its own flag or the
        // other's.
        EXPECT_FALSE(editState().VESK32 || editState().OPALPAK);
    }
    // The Model items have no handler anywhere.
    EXPECT_FALSE(app::App().HandleMenu("ModelZR5W"));
}

TEST_F(MenuCommandsTest, NamesMatchWithoutRegardToLetterCase) {
    // The lookup ignores case for choosing and for hasMenuHandler alike, so two spellings that
    // differ only in case name the same command.
    EXPECT_EQ(choose("midimidisetup"), std::vector<std::string>{"Show MIDI_IO"});
    EXPECT_TRUE(app::App().hasMenuHandler("MIDIMidiSetup"));
}

TEST_F(MenuCommandsTest, RegistrationFollowsTheTableAndEveryRowRunsHarmlesslyWithoutWindows) {
    const auto& handlers = app::App().menuHandlers();
    // This has to stop the test on a mismatch, because the loop below uses the handlers' index to
    // read the command table.
    ASSERT_EQ(handlers.size(), app::menuCommands().size());
    for (std::size_t i = 0; i < handlers.size(); ++i) EXPECT_EQ(handlers[i].first, app::menuCommands()[i].name);
    EXPECT_EQ(handlers.front().first, "FileExit");
    EXPECT_EQ(handlers.back().first, "DebugToolsMaster");

    // With the windows detached, the actions have nobody to call. They are run straight from the
    // table, without the name lookup, and must still return their usual answers: false for
    // FileExit, true for the others.
    changeHub().detach<app::AppWindows>(&windows);  // no windows
    for (const auto& command : app::menuCommands()) {
        EXPECT_EQ(command.action(), command.name != "FileExit") << command.name;
    }
}

TEST_F(MenuCommandsTest, AFrontmostWindowsOwnActionRunsInstead) {
    // An empty optional means that the window has no action for this name and the application's
    // handler should run; a value is the answer to the choice itself.
    struct Window : app::WindowMenuHandlers {
        std::optional<bool> HandleMenuItem(const std::string& name) override {
            if (name != "ModePROGRAM") return std::nullopt;
            ++own;
            return true;
        }
        int own = 0;
    } front;
    // HandleMenu is called directly here because choose has no way to pass the front window, so
    // the calls are cleared by hand.
    windows.calls.clear();
    EXPECT_TRUE(app::App().HandleMenu("ModePROGRAM", &front));
    EXPECT_TRUE(app::App().HandleMenu("FileSaveZR5as", &front));
    EXPECT_EQ(front.own, 1);
    // The list covers both choices. A "Change_Mode 0" in it would mean that the application's own
    // ModePROGRAM ran as well.
    EXPECT_EQ(windows.calls, std::vector<std::string>{"Save_All_As 1 Untitled"});
}

TEST_F(MenuCommandsTest, SpeechSwitchTicksTheBarsItemAndAnnouncesEveryChange) {
    // The bar must be set first, since the switch ticks its item in the bar the application holds.
    app::App().setMenuBar(app::MenuBarAppZRN());
    // Starting from off, three choices go on, off, on; the fourth, further down, switches off
    // again and must clear the tick too.
    for (int i = 0; i < 3; ++i) choose("OptionsSpeachEnable");
    EXPECT_EQ(speech.spoken, (std::vector<std::string>{"Speach enabled", "Speach disabled", "Speach enabled"}));
    EXPECT_TRUE(editState().SpeachON);
    EXPECT_TRUE(app::MenuBarAppZRN().find("OptionsSpeachEnable")->checked);
    choose("OptionsSpeachEnable");
    EXPECT_FALSE(editState().SpeachON);
    EXPECT_FALSE(app::MenuBarAppZRN().find("OptionsSpeachEnable")->checked);
    EXPECT_FALSE(app::MenuBarAppDeb().find("OptionsSpeachEnable")->checked);
}

TEST_F(MenuCommandsTest, MessageMonitorSwitchTogglesItsFlagOnly) {
    // The empty list shows that the switch opens no window; only the transport's flag tells that
    // it ran.
    EXPECT_TRUE(choose("DebugNRPNStaturONOFF").empty());
    EXPECT_TRUE(transport().DEBUGNRPN_WIN);
    choose("DebugNRPNStaturONOFF");
    EXPECT_FALSE(transport().DEBUGNRPN_WIN);
    EXPECT_FALSE(app::MenuBarAppDeb().find("DebugNRPNStaturONOFF")->checked);
}

TEST_F(MenuCommandsTest, ShortCutEditorShowsOnlyItsTwoKinds) {
    // Zero, a positive and a negative kind are tried, and each must be ignored without a window
    // call. The editor is called directly, not through a menu item.
    for (int kind : {0, 3, -1}) ShortCut_Module::Editor(kind, 0, 0);
    EXPECT_TRUE(windows.calls.empty());
}

// This is a plain TEST because the fixture's SetUp would create the application object and nothing
// would be thrown. It also relies on no such object being left over from an earlier test in the
// same process.
TEST(MenuCommandsRegistration, NeedsTheApplicationObject) {
    EXPECT_THROW(app::ApplicationAddMenuHandlers(), std::logic_error);
}

}  // namespace
