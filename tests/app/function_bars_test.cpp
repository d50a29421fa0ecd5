// The function bars of the bank views: each button acts by its action code alone, every click hides
// the view's search box first, and the File and MIDI pop-ups open just below the pressed button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <string>
#include <vector>

#include "app/banks/function_bars.h"
#include "app/bars/main_bar_actions.h"
#include "app/shell/app_windows.h"
#include "editing/core/views/navigation_views.h"
#include "editing/program/commands/stored_object_commands.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "support/setup_in_edit_fixture.h"
#include "support/store_fixtures.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace {

using Texts = std::vector<std::string>;

// One log of everything the bars reach, in order.
struct Log {
    // Entries stay until a test clears them, so an expectation covers everything since the last
    // clear, in order across all the recorders.
    Texts calls;
    void add(const std::string& call) { calls.push_back(call); }
};

// Like the recorders below, it holds a reference to the shared log, so the log must outlive it.
struct RecordingWindows : app::AppWindows {
    explicit RecordingWindows(Log& log) : log(log) {}
    void Show(const std::string& window) override { log.add("show " + window); }
    Log& log;
};

struct RecordingEditors : WindowOpeners {
    explicit RecordingEditors(Log& log) : log(log) {}
    // The layer is left out of the entry; the window is logged as its enum number, so the expected
    // "editor 0 channel 3" means window 0 on channel 3.
    void ShowEditor(CommandModule::EditorWindow window, int channel, int /*layer*/) override {
        log.add("editor " + std::to_string(static_cast<int>(window)) + " channel " + std::to_string(channel));
    }
    void FXWin_ShowMe(int /*layer*/) override {}
    Log& log;
};

// A second receiver of the same interface as the editors' recorder. Each overrides only the calls
// it logs or silences, which works because the interface gives the others a default body.
struct RecordingWriteDialogs : WindowOpeners {
    explicit RecordingWriteDialogs(Log& log) : log(log) {}
    void WritePRG_ShowMe(int id, int, const std::string&, int) override { log.add("write program " + std::to_string(id)); }
    void WriteSTP_ShowMe(int id, int, const std::string& name, int) override {
        // The name is added only when there is one, so an entry without "named" shows that an
        // empty name was proposed.
        log.add("write setup " + std::to_string(id) + (name.empty() ? "" : " named \"" + name + "\""));
    }
    void WriteAlg_ShowMe(int) override {}
    bool VinfoP_Open() const override { return false; }
    void VinfoP_Close() override {}
    void VinfoP_ShowMeObj(int) override {}
    void RenameProgramHere() override {}
    void RenameSetupHere() override {}
    void LAYR_RenameMe() override {}
    Log& log;
};

// Puts recorders in place of the application's windows, so that a click on a bar can be checked as
// a list of log entries. The base fixture is set up first and torn down last, with the recorders
// attached only in between.
class FunctionBarsTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Program_Banks_Module::MakeEditPrograms();
        changeHub().attach<app::AppWindows>(&windows);
        changeHub().attach<WindowOpeners>(&editors);
        changeHub().attach<WindowOpeners>(&writes);
        // The "channel 3" in the expected entries comes from here.
        editState().CUR_CHANNEL = 3;
    }
    void TearDown() override {
        // Detached in the reverse order of attaching, before the base fixture goes, so the hub
        // keeps no pointer to a recorder that is about to be destroyed.
        changeHub().detach<WindowOpeners>(&writes);
        changeHub().detach<WindowOpeners>(&editors);
        changeHub().detach<app::AppWindows>(&windows);
        StoreTest::TearDown();
    }

    // The callbacks a program bar needs from its surroundings: one to hide the search box, one to
    // open a numbered view at a point. They capture the fixture, so a bar made with them must not
    // outlive the test.
    app::FunctionBars::ProgramBarHost programHost() {
        return {[this] { log.add("hide"); },
                [this](int n, int x, int y) {
                    log.add("view " + std::to_string(n) + " at " + std::to_string(x) + "," + std::to_string(y));
                }};
    }
    app::FunctionBars::SetupBarHost setupHost() {
        // Captured by value in the callbacks below, because they are called after this function
        // has returned and its local is gone.
        auto at = [](int x, int y) { return " at " + std::to_string(x) + "," + std::to_string(y); };
        return {[this] { log.add("hide"); }, [this, at](int x, int y) { log.add("setup file" + at(x, y)); },
                [this, at](int x, int y) { log.add("setup midi" + at(x, y)); }};
    }

    // Declared before the recorders because members are constructed in order of declaration and
    // destroyed in reverse: the log exists for as long as they refer to it.
    Log log;
    RecordingWindows windows{log};
    RecordingEditors editors{log};
    RecordingWriteDialogs writes{log};
};

TEST_F(FunctionBarsTest, TheProgramBarActsByItsActionCode) {
    // The view numbers are not the codes: code 0 opens view 5 and code 2 opens view 1. Codes 6 and
    // -1 stand for values outside the known range, which still hide the search box and do nothing
    // more.
    const std::vector<std::pair<int, Texts>> cases{
        {0, {"hide", "view 5 at 7,9"}},
        {1, {"hide", "editor 0 channel 3"}},
        {2, {"hide", "view 1 at 7,9"}},
        {3, {"hide", "view 2 at 7,9"}},
        {4, {"hide", "write program 1"}},
        {5, {"hide", "view 4 at 7,9"}},
        {6, {"hide"}},
        {-1, {"hide"}},
    };
    for (const auto& [type, expected] : cases) {
        log.calls.clear();
        // The point 7,9 is passed through unchanged to the view; codes that open no view ignore
        // it.
        app::FunctionBars::ProgramBarClick(programHost(), type, 7, 9);
        EXPECT_EQ(log.calls, expected) << "type " << type;
    }
}

// The channel bar's Write opens the Write Program dialog for the current channel's program, as the
// editor pages' Write does; in song mode it does nothing.
TEST_F(FunctionBarsTest, TheChannelBarsWriteOpensTheWriteProgramDialog) {
    // Index 3 is the current channel set by the fixture, so 130 is the program the dialog should
    // be asked for.
    editState().CUR_Prg[3] = 130;
    app::ChannelBarActions::BarButClick(3);
    EXPECT_EQ(log.calls, Texts{"write program 130"});
    editState().ZR5_Mode = 2;
    app::ChannelBarActions::BarButClick(3);
    // The log was not cleared, so the same single entry means the second click added nothing.
    EXPECT_EQ(log.calls, Texts{"write program 130"});
    editState().ZR5_Mode = 0;
    editState().CUR_Prg[3] = 0;
}

// Code 4 depends on the current setup number: with 129 it asks for the dialog, with 0 it stops
// after hiding the search box.
TEST_F(FunctionBarsTest, TheSetupBarActsByItsActionCodeAndWritesOnlyARealSetup) {
    editState().CUR_SetNo = 129;
    const std::vector<std::pair<int, Texts>> cases{
        {0, {"hide"}},
        {1, {"hide", "editor 3 channel 3"}},
        {2, {"hide", "setup file at 7,9"}},
        {3, {"hide", "setup midi at 7,9"}},
        {4, {"hide", "write setup 129"}},
        {5, {"hide"}},
    };
    for (const auto& [type, expected] : cases) {
        log.calls.clear();
        app::FunctionBars::SetupBarClick(setupHost(), type, 7, 9);
        EXPECT_EQ(log.calls, expected) << "type " << type;
    }
    log.calls.clear();
    editState().CUR_SetNo = 0;
    app::FunctionBars::SetupBarClick(setupHost(), 4, 7, 9);
    EXPECT_EQ(log.calls, Texts{"hide"}) << "no setup: no dialog";
}

// The Write dialog proposes the name of the setup in edit, the one it writes, not the name the
// destination holds; with no setup received into edit that name is empty.
TEST_F(FunctionBarsTest, TheSetupBarsWriteProposesTheNameOfTheSetupInEdit) {
    editState().CUR_SetNo = 1;
    // Slot 1 now holds a setup with a name of its own. If the dialog took its name from the
    // destination, the first click would log "Piano Over Strings" instead of no name.
    editState().ZR5OBJ->Setup.write(test_seam::key, 1).DATA = setup_in_edit_fixture::storedSetup("Piano Over Strings", 1, 1);
    app::FunctionBars::SetupBarClick(setupHost(), 4, 7, 9);
    setup_in_edit_fixture::fill(editState().ZR5SET, "Warm Split", {setup_in_edit_fixture::zone(1)});
    app::FunctionBars::SetupBarClick(setupHost(), 4, 7, 9);
    EXPECT_EQ(log.calls, (Texts{"hide", "write setup 1", "hide", "write setup 1 named \"Warm Split\""}));
}

// Each left edge is 65 times the index, so the six buttons cover 390 of the bar's 508 pixels.
TEST_F(FunctionBarsTest, TheProgramBarsButtonsSitSideBySideWithTheirCodes) {
    app::FunctionPrgBarControl bar(nullptr, programHost());
    EXPECT_EQ(bar.size(), QSize(508, 18));
    EXPECT_EQ(bar.objectName(), "FunctionBar");
    struct Member {
        int index;
        int left;
        const char* caption;
        const char* tooltip;
        bool focus;
    };
    for (const Member& m : {Member{1, 0, "EDIT", "Edit Current Program", true},
                            Member{0, 65, "Channel", "Select Program Channel", true}, Member{2, 130, "File", "", true},
                            Member{3, 195, "MIDI", "", true},
                            Member{4, 260, "Write", "Save/Write Current Program", false},
                            Member{5, 325, "INFO", "Show Program Info Page", true}}) {
        Button_Class* b = bar.ButFun(m.index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->geometry(), QRect(m.left, 0, 65, 18)) << m.caption;
        EXPECT_EQ(b->Caption.toStdString(), m.caption);
        EXPECT_EQ(b->FunctionType, m.index) << "in the program bar the code is the index";
        EXPECT_EQ(b->toolTip().toStdString(), m.tooltip);
        // Compares two truth values: Write, the one entry with false, must not have the strong
        // focus policy, and the others must.
        EXPECT_EQ(b->focusPolicy() == Qt::StrongFocus, m.focus) << m.caption;
        EXPECT_EQ(b->Bold, m.index == 1);
        EXPECT_EQ(b->Style, 1);
        EXPECT_EQ(b->FontSize, 10);
    }
    EXPECT_EQ(bar.ButFun(6), nullptr);
}

// The codes run from 1 to 4, so no button of this bar carries code 0, which as a click only hides
// the search box.
TEST_F(FunctionBarsTest, TheSetupBarsCodesAreTheIndexPlusOne) {
    app::FunctionStpBarControl bar(nullptr, setupHost());
    EXPECT_EQ(bar.size(), QSize(282, 18));
    const std::vector<std::pair<int, const char*>> byLeft{{0, "EDIT"}, {65, "File"}, {130, "Write"}, {195, "MIDI"}};
    for (int index = 0; index < 4; ++index) {
        Button_Class* b = bar.ButFun(index);
        EXPECT_EQ(b->FunctionType, index + 1);
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    }
    for (const auto& [left, caption] : byLeft) {
        bool found = false;
        for (int index = 0; index < 4; ++index) {
            Button_Class* b = bar.ButFun(index);
            // Looked up by left edge, so the check does not depend on which index stands where. If
            // no button starts at that edge, found stays false and the caption is reported.
            if (b->x() == left) found = b->Caption == caption;
        }
        EXPECT_TRUE(found) << caption;
    }
    EXPECT_EQ(bar.ButFun(0)->toolTip(), "Edit Current Setup");
}

// The pop-up opens at the screen point just below the pressed button's lower left corner, wherever
// the bar stands; the action follows the code even when it is changed on a member.
TEST_F(FunctionBarsTest, AClickActsAtThePointBelowTheButtonByItsCode) {
    QWidget window;
    window.resize(600, 100);
    window.move(40, 60);
    app::FunctionPrgBarControl bar(&window, programHost());
    bar.move(16, 30);
    window.show();
    Button_Class* file = bar.ButFun(2);
    // The button is 18 pixels high, rows 0 to 17, so row 18 is the first one beneath it.
    const QPoint below = file->mapToGlobal(QPoint(0, 18));
    // Pressed at 5,5 inside the button, away from the corner, so the logged point shows that the
    // pop-up's place comes from the button and not from the pointer.
    widget_events::press(*file, {5, 5});
    widget_events::release(*file, {5, 5});
    EXPECT_EQ(log.calls,
              (Texts{"hide", "view 1 at " + std::to_string(below.x()) + "," + std::to_string(below.y())}));
    // The same point worked out from the layout: 146,48 in the window, from the bar at 16,30, the
    // button's left edge 130 and its height 18.
    EXPECT_EQ(below, window.mapToGlobal(QPoint(16 + 130, 30 + 18)));

    log.calls.clear();
    // Code 9 has no action, so the button that opened view 1 a moment ago now only hides the
    // search box, although its index and caption are unchanged.
    file->FunctionType = 9;
    widget_events::press(*file, {5, 5});
    widget_events::release(*file, {5, 5});
    EXPECT_EQ(log.calls, Texts{"hide"});

    const QImage shot = window.grab().toImage();
    // More than five colours in the grab means the buttons were really painted, not left as a
    // blank area.
    EXPECT_GT(widget_events::colourCount(shot), 5u);
}

}  // namespace
