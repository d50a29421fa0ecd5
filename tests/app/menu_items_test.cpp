// Every menu item chosen in the program as it runs: the application's handlers over the program's
// own windows interface, with what each left behind (a window shown, a status text, a question, a
// file dialog, a mode, a spoken text, an opened address).

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "address_catcher.h"
#include "app/main_window/menu_commands.h"
#include "app/main_window/qt_menu_bar.h"
#include "app/shell/status_line.h"
#include "app/start/qt_app_windows.h"
#include "app_fixture.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "model/objects/store/object_store.h"
#include "platform/data/folders.h"
#include "platform/dialogs/file_dialogs.h"
#include "ui/range/range_transfer_windows.h"

namespace menu_items_test {
namespace {

using Traces = std::vector<std::string>;

// Keeps each status text in the order shown, so that choose can list them and a test can see how
// many there were.
class StatusTexts final : public app::StatusLine {
public:
    void ShowStatus(const std::string& text) override { texts.push_back(text); }
    Traces texts;
};

// Unlike the tests on recorded calls, this fixture puts the program's Qt windows behind the
// handlers. File dialogs, questions, speech and opened addresses stay scripted or caught, so no
// test waits for a user.
class MenuItemsTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        store = std::make_unique<ZR5Class>();
        // The edit state gets a plain pointer; the fixture keeps ownership of the store.
        editState().ZR5OBJ = store.get();
        platform::setFileDialogs(&chooser);
        // The recording windows leave the hub before the Qt ones join, so that a command reaches
        // the Qt windows and not the recorder.
        changeHub().detach<app::AppWindows>(&windows);
        changeHub().attach<app::AppWindows>(&qtWindows);
        changeHub().attach<app::StatusLine>(&status);
        app::NewAppInstance(false);
        app::ApplicationAddMenuHandlers();
        app::App().setMenuBar(app::MenuBarAppZRN());
    }
    void TearDown() override {
        // Windows a test left open are hidden while the listeners and the store they may use are
        // still in place.
        hideAll();
        changeHub().detach<app::StatusLine>(&status);
        changeHub().detach<app::AppWindows>(&qtWindows);
        // The recording windows go back so that the base TearDown finds the hub as its own SetUp
        // left it.
        changeHub().attach<app::AppWindows>(&windows);
        platform::setFileDialogs(nullptr);
        // The pointer is cleared while the store still lives; the store itself is freed later,
        // with the fixture.
        editState().ZR5OBJ = nullptr;
        AppTest::TearDown();
    }

    static void hideAll() {
        // Windows are hidden and not deleted, because the program may keep them and show them
        // again for a later item.
        for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    }

    // Chooses the item from a clean slate and answers every trace it left, in a fixed order.
    Traces choose(const std::string& item, bool& handled) {
        // Without this, a window left by the item before would be listed as a trace of this one.
        hideAll();
        status.texts.clear();
        dialogs.questions.clear();
        dialogs.messages.clear();
        chooser.requests.clear();
        speech.spoken.clear();
        addresses.clear();
        // A mode item may choose the mode that is already set. Starting from -1 makes even that
        // visible: ModePROGRAM sets 0 and leaves "mode 0".
        editState().ZR5_Mode = kNoMode;

        handled = app::App().HandleMenu(item);

        Traces traces;
        // Qt does not promise an order for its top-level widgets, so only rows with at most one
        // window compare reliably.
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) traces.push_back("window " + widget->windowTitle().toStdString());
        }
        for (const auto& text : status.texts) traces.push_back("status " + text);
        for (const auto& text : dialogs.questions) traces.push_back("question " + text);
        for (const auto& text : dialogs.messages) traces.push_back("message " + text);
        // The suggested name may be empty, which is why the row for FileLoadZR5 ends in a space:
        // "file dialog ".
        for (const auto& request : chooser.requests) traces.push_back("file dialog " + request.suggestedName);
        for (const auto& text : speech.spoken) traces.push_back("spoken " + text);
        if (!addresses.opened().empty()) traces.push_back("address " + addresses.opened());
        if (editState().ZR5_Mode != kNoMode) traces.push_back("mode " + std::to_string(editState().ZR5_Mode));
        return traces;
    }

    // Must stay outside the modes that the items set, which are 0, 1 and 2.
    static constexpr int kNoMode = -1;
    std::unique_ptr<ZR5Class> store;
    platform::ScriptedFileDialogs chooser;
    app::QtAppWindows qtWindows;
    StatusTexts status;
    app_test::AddressCatcher addresses;
};

// The six Edit items hand their letter to the editor in focus; their rows are the Edit commands'
// own tests. About and Exit follow below.
TEST_F(MenuItemsTest, EveryItemDoesItsRowOrSaysWhatIsMissing) {
    const std::string kNotThere = " is not there yet.";
    const std::string kToBrowser = " was handed to the web browser.";
    struct Row {
        const char* item;
        Traces traces;
    };
    // A row holds the complete list of traces, so an unexpected extra window or message fails it
    // too. Titles must match to the letter, spaces included. An empty list is for items whose
    // effect choose does not look at, such as the DebugNRPNStaturONOFF flag, or that change
    // nothing.
    const Row rows[] = {
        {"FileSaveZR5as", {"file dialog Untitled"}},
        {"FileLoadZR5", {"file dialog "}},  // the all-data open dialog; cancelled, no loader window stays
        {"ZR5forROZ", {"window ZR5 for ROZ"}},
        {"FilePreferences", {"window Preferences"}},
        {"ModePROGRAM", {"mode 0"}},
        {"ModeSETUP", {"mode 1"}},
        {"ModeSONG", {"mode 2"}},
        {"PROGRAMEDITCommon", {"window Program Common"}},
        {"PROGRAMEDITLayer", {"window Layer 1"}},  // titled with its layer as it shows
        {"SETUPEDITZones", {"window Setup"}},
        {"SETUPEDITMixer", {"window Channel Mixer"}},
        {"ModeMASTER", {"window Master Settings"}},
        {"ModeMIDISETTINGS", {"window MIDI Settings"}},
        {"MIDIMIDISetup", {"window MIDI Setup"}},
        {"ReceiveProgramBank", {"window Receive"}},
        {"ReceiveSetupBank", {"window Receive"}},
        {"ReceiveDataFXData", {"window Receive"}},
        {"ReceiveDataSongs", {"window Receive"}},
        {"ReceiveDataAlgorithms", {"window Receive"}},
        {"ReceiveDataPatternsShift", {"window Receive"}},
        {"ReceiveDataPatternsVelocity", {"window Receive"}},
        {"ReceiveDataPatternIntonation", {"window Receive"}},
        {"ReceiveDataKeyMaps", {"window Receive"}},
        {"ReceiveDataSamples", {"window Receive"}},
        {"ReceiveDataFXPresets", {"window Receive"}},
        {"TransmitDataProgramBanks", {"window Transmit"}},
        {"TransmitDataSetups", {"window Transmit"}},
        {"TransmitDataFXChains", {"window Transmit"}},
        {"TransmitDataSongs", {"window Transmit"}},
        {"TransmitDataAlgorithms", {"window Transmit"}},
        {"TransmitDataShiftPatterns", {"window Transmit"}},
        {"TransmitDataVelocityPatterns", {"window Transmit"}},
        {"TransmitDataIntonationTable", {"window Transmit"}},
        {"TransmitDataKeyMaps", {"window Transmit"}},
        {"TransmitDataSamples", {"window Transmit"}},
        {"EffectsEffectSettings", {"window Master FX"}},
        {"EffectsEQCompressor", {"window Master  EQ and Compressor"}},
        {"ModelVESK32Installed", {}},
        {"OptionsOpalPakInstalled", {}},
        {"OptionsVPiano", {"window Piano"}},
        {"OptionsCCSliders", {"window Controller Sliders"}},
        {"DebugTemplateKit", {"window Template Design Kit"}},
        {"OptionsSpeachEnable", {"spoken Speach enabled"}},
        {"HelpUsersGuide",
         {"status " + std::string(app::kUsersGuideAddress) + kToBrowser, "address " + std::string(app::kUsersGuideAddress)}},
        {"HelpHelpOnLine",
         {"status " + std::string(app::kHelpOnLineAddress) + kToBrowser, "address " + std::string(app::kHelpOnLineAddress)}},
        {"HelpVersion", {"window Preferences"}},
        {"DebugDebugFX", {"window Zone deb "}},
        {"DebugNRPNMonitor", {"window NRPNs"}},
        {"DebugNRPNSliders", {"window NRPN Sliders"}},
        {"DebugNRPNORama", {"window NRPN-O-RAMA"}},
        {"DebugNRPNStaturONOFF", {}},
        {"DebugSysExORama", {"window sys-ex-o-rama"}},
        {"DebugSysExComORama", {"window sys-ex-com-o-rama"}},
        {"DebugToolsMaster", {"window Debug"}},
        {"DebugDebugMaster", {"window Untitled"}},
        {"DebugObjectIO", {"window Object IO"}},
        {"DebugQPNIOTest", {"window Test I/O QPN"}},
        {"DebugDebugWindow", {"window Debug"}},
    };
    // The rows share one fixture, so whatever choose does not reset carries over from row to row.
    // The speech switch appears once and therefore speaks "Speach enabled".
    for (const Row& row : rows) {
        bool handled = false;
        EXPECT_EQ(choose(row.item, handled), row.traces) << row.item;
        // Checked apart from the traces, because an unknown name would also leave an empty list.
        EXPECT_TRUE(handled) << row.item;
    }
}

// Without a web browser for its address a Help link says so, in the bottom bar and in a box that
// holds the address to copy.
TEST_F(MenuItemsTest, ALinkNoBrowserOpensSaysSoWithItsAddress) {
    // The windows interface is called directly, since the Help items have fixed addresses. The
    // scheme is a made-up one that no program should open.
    qtWindows.OpenURL("zr5-nowhere:guide");
    EXPECT_EQ(status.texts, Traces{"No web browser could open zr5-nowhere:guide."});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("No web browser could open"), std::string::npos);
    // The address is 17 characters long, so this compares the very end of the message: nothing may
    // follow the address.
    EXPECT_EQ(dialogs.messages[0].substr(dialogs.messages[0].size() - 17), "zr5-nowhere:guide");
}

// The about window may be there or say that it is not; Exit asks first (and is cancelled here, so
// that the test's application keeps running).
TEST_F(MenuItemsTest, TheAboutAndExitItemsLeaveATrace) {
    bool handled = false;
    // Either outcome leaves at least one trace, so the test asks only that the list is not empty.
    EXPECT_FALSE(choose("HelpAbout", handled).empty());
    EXPECT_TRUE(handled);

    editState().Pref_StartUp[2] = 0;
    dialogs.questionAnswers = {1};  // Cancel: the program keeps running
    // The question is the sole trace, and the choice still counts as handled although the user
    // cancelled.
    EXPECT_EQ(choose("FileExit", handled), Traces{"question Quit the ZR5N Editor?"});
    EXPECT_TRUE(handled);
}

TEST_F(MenuItemsTest, SaveAllWritesTheChosenFileAndShowsAFailedWrite) {
    const std::filesystem::path folder = platform::preferencesFolder();
    // The scripted answer has no extension; the file is expected as everything.vz5, so saving has
    // to add it.
    chooser.answers = {(folder / "everything").string()};
    bool handled = false;
    EXPECT_EQ(choose("FileSaveZR5as", handled), Traces{"file dialog Untitled"});
    EXPECT_TRUE(handled);
    EXPECT_TRUE(std::filesystem::exists(folder / "everything.vz5"));

    // The parent folder does not exist, which makes the write fail after the dialog was answered.
    chooser.answers = {(folder / "no such folder" / "everything").string()};
    const Traces traces = choose("FileSaveZR5as", handled);
    // Stops the test on a wrong count, because both entries are read by index below.
    ASSERT_EQ(traces.size(), 2u);
    // Finding the prefix at position 0 checks that this trace is a message, and leaves its wording
    // open.
    EXPECT_EQ(traces[0].rfind("message ", 0), 0u) << traces[0];
    // The dialog came before the failure but is listed second, because choose lists messages ahead
    // of file dialogs whatever their order in time.
    EXPECT_EQ(traces[1], "file dialog Untitled");
    EXPECT_TRUE(handled);
}

// A chosen item goes first to the frontmost window's own action for its name, and to the
// application's only when that window has none.
TEST_F(MenuItemsTest, TheFrontmostWindowsOwnActionRunsInsteadOfTheApplications) {
    // This has to be a real widget as well as a handler, since chooseMenuItem takes no window
    // argument and finds the frontmost one itself.
    struct Window final : QWidget, app::WindowMenuHandlers {
        std::optional<bool> HandleMenuItem(const std::string& name) override {
            if (QString::fromStdString(name).compare("ModePROGRAM", Qt::CaseInsensitive) != 0) return std::nullopt;
            own.push_back(name);
            return true;
        }
        Traces own;
    } front;
    front.show();
    front.activateWindow();
    // Activation happens asynchronously. Going on before the window is active would send the item
    // to the application and test the wrong path.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&front));

    // Mode 1 differs from the 0 that the application's ModePROGRAM would set, so an unwanted run
    // would show.
    editState().ZR5_Mode = 1;
    app::chooseMenuItem("ModePROGRAM");
    EXPECT_EQ(front.own, Traces{"ModePROGRAM"});
    EXPECT_EQ(editState().ZR5_Mode, 1) << "the application's mode switch did not run";
    app::chooseMenuItem("FileSaveZR5as");
    ASSERT_EQ(chooser.requests.size(), 1u) << "the window has no Save All of its own";
    // The window was asked about Save All too but gave an empty optional, so its own list still
    // holds the one earlier name.
    EXPECT_EQ(front.own.size(), 1u);
}

}  // namespace
}  // namespace menu_items_test
