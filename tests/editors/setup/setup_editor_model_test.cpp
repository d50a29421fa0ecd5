// The setup editor's logic: the zone buttons its zone count shows, the zone it opens on, what each
// activation asks for (nothing after a zone removal, nothing off line, where it shows the editor's
// own copy instead), the deactivation's summary request, the zone selection and the menu buttons.

#include "editors/setup/setup_editor_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/core/state/received_notes.h"
#include "editing/setup/base/setup_display.h"
#include "editors/setup/setup_editor_fakes.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "support/fakes/recording_command_windows.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/setup_in_edit_fixture.h"

namespace setup_editor_model_test {

using namespace SetupEditor;
using platform::ByteBuffer;
using setup_editor_fakes::FakeEditor;

class SetupEditorModelTest : public ::testing::Test {
protected:
    SetupEditorModelTest() {
        editState().offline = true;  // on line
        setup_in_edit_fixture::fill(setup(), "Stage", {setup_in_edit_fixture::zone(1), setup_in_edit_fixture::zone(2)});
        editState().CUR_SetNo = 42;
        baseRequest = DumpReq_Module::ASK_SETUP_BASE(0);
        zoneRequest = DumpReq_Module::ASK_SETUP_ZONE(0, 0);
        summaryRequest = DumpReq_Module::ASK_SUMMARY_SETUP(0);
        sent.messages.clear();
    }
    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const ByteBuffer& m : sent.messages) {
            if (m == baseRequest) out.push_back("base");
            if (m == zoneRequest) out.push_back("zone 0");
            if (m == summaryRequest) out.push_back("summary");
        }
        return out;
    }
    test_support::SentMidi sent;
    ByteBuffer baseRequest, zoneRequest, summaryRequest;
    FakeEditor editor;
    EditorModel model{editor};
};

TEST_F(SetupEditorModelTest, ZoneCountShowsItsButtonsAndTheChooserOffersTheSetupsZones) {
    const struct {
        int count;
        int shown;
    } cases[] = {{16, 16}, {1, 1}, {0, 0}, {5, 5}, {20, 16}};
    editState().CUR_Zone = 1;
    for (const auto& c : cases) {
        model.SetNoofZones(c.count);
        for (int i = 0; i < kZoneButtons; ++i) EXPECT_EQ(editor.shownButtons[i], i < c.shown) << c.count << " " << i;
        EXPECT_EQ(editor.chooserMin, 0);
        EXPECT_EQ(editor.chooserMax, 1) << "the setup in edit's two zones, whatever the count";
        EXPECT_EQ(editor.chooserValue, 1);
    }
}

TEST_F(SetupEditorModelTest, OpensOnZoneOneWithItsButtonPressed) {
    editState().CUR_Zone = 5;
    std::vector<int> current;
    Subscription zones = changeHub().subscribe({Subject::CurrentZone}, [&](const Change& c) { current.push_back(c.value); });
    model.Event_Open();
    EXPECT_EQ(current, std::vector<int>{0});
    EXPECT_EQ(model.Setup_Win, 1);
    EXPECT_EQ(editState().CUR_Zone, 0);
    EXPECT_TRUE(editor.pressed[0]);
    EXPECT_EQ(model.pages().shownPage(), std::nullopt);
    model.Event_Close();
    EXPECT_EQ(model.Setup_Win, 0);
}

// After a zone removal set the flag, the next activation asks for nothing and clears it; the one
// after asks for the base and the current zone again.
TEST_F(SetupEditorModelTest, ActivationAsksForBaseAndZoneUnlessAZoneRemovalSaidNot) {
    int contexts = 0;
    Subscription context = changeHub().subscribe({Subject::EditContext}, [&](const Change& c) {
        contexts += c.value == 200 ? 1 : 0;
    });
    editingState().SetupWin_NoDump = true;
    model.ActivateMe();
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(editingState().SetupWin_NoDump);
    model.ActivateMe();
    EXPECT_EQ(requests(), (std::vector<std::string>{"base", "zone 0"}));
    EXPECT_EQ(ReceivedNotes::NoteDisplay(), ReceivedNotes::kNotesOnZonePanel);
    EXPECT_EQ(editor.chooserValue, 0);
    EXPECT_EQ(editor.focused, 2);
    EXPECT_EQ(contexts, 2);

    sent.messages.clear();
    model.Event_Deactivate();
    EXPECT_EQ(requests(), (std::vector<std::string>{"summary"}));
    EXPECT_EQ(ReceivedNotes::NoteDisplay(), ReceivedNotes::kNotesNowhere);
}

// Off line no reply comes: the activation asks for nothing and shows the editor's own setup.
TEST_F(SetupEditorModelTest, OffLineActivationShowsTheSetupAsTheEditorHoldsIt) {
    editState().offline = false;
    model.ActivateMe();
    model.Event_Deactivate();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(editor.lcdName, "Stage");
    EXPECT_EQ(editor.lcdLine, "0042   Stage");
    EXPECT_TRUE(editor.shownButtons[1]);
    EXPECT_FALSE(editor.shownButtons[2]);
    EXPECT_EQ(editor.zonePage.arguments, (std::vector<int>{0}));
}

TEST_F(SetupEditorModelTest, SelectingAZoneReleasesEveryOtherButtonAndUpdatesTheShownPage) {
    for (int zone : {0, 3, 9, 15}) editor.pressed[static_cast<std::size_t>(zone)] = true;
    model.pages().DisplayCon(1);
    editState().CUR_Zone = 9;
    model.Select_Zone(9);
    for (int i = 0; i < kZoneButtons; ++i) EXPECT_EQ(editor.pressed[i], i == 9) << i;
    EXPECT_EQ(editor.page(1)->ZIndex, 9);
    EXPECT_EQ(editor.chooserValue, 9);
}

// A zone button or the chooser makes the zone current, also the zone already current; the
// selection then follows the notified current zone.
TEST_F(SetupEditorModelTest, ZoneButtonsAndTheChooserMakeTheZoneCurrent) {
    std::vector<int> current;
    Subscription zones = changeHub().subscribe({Subject::CurrentZone}, [&](const Change& c) { current.push_back(c.value); });
    model.ButZ_Click(1);
    model.ButZ_Click(1);
    model.SwZones_ValueChanged(0);
    EXPECT_EQ(current, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(editState().CUR_Zone, 0);
}

TEST_F(SetupEditorModelTest, BaseAndZoneShownRedrawTheLcdTheButtonsAndTheShownPages) {
    model.pages().DisplayCon(0);
    model.pages().DisplayCon(2);
    const std::size_t sliders = editor.page(2)->arguments.size();
    model.Display_Base();
    EXPECT_EQ(editor.lcdLine, "0042   Stage");
    EXPECT_EQ(editor.page(0)->arguments.size(), 1u);  // hidden: not redrawn
    model.Display_Zone(1);                             // not the current zone
    EXPECT_TRUE(editor.zonePage.arguments.empty());
    model.Display_Zone(0);
    EXPECT_EQ(editor.zonePage.arguments.size(), 1u);
    EXPECT_EQ(editor.page(2)->arguments.size(), sliders + 1);
}

// The menu buttons pop their menus; "Write" opens the Write Setup dialog for the current setup, and
// does nothing with no stored setup current.
TEST_F(SetupEditorModelTest, MenuButtonsPopTheirMenusAndWriteOpensTheWriteDialog) {
    test_support::ScriptedMenus menus;
    test_support::RecordingCommandWindows dialogs;
    ScopedView<WindowOpeners> view{&dialogs};
    for (int button : {kMenuFile, kMenuEdit, kMenuMidi}) model.ButtM_Click(button, 300, 20);
    ASSERT_EQ(menus.dialogs.menus.size(), 3u);
    EXPECT_EQ(menus.dialogs.menus[0][0].text, "Save Stage As...");
    EXPECT_EQ(menus.dialogs.menus[1][0].text, "Copy Zone 1");
    EXPECT_EQ(menus.dialogs.menus[2][0].text, "Receive Current Setup");
    model.ButtM_Click(kMenuWrite, 0, 0);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].rfind("WriteSTP 42 ", 0), 0u) << dialogs.calls[0];
    editState().CUR_SetNo = 0;
    model.ButtM_Click(kMenuWrite, 0, 0);
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_TRUE(menus.dialogs.messages.empty());
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace setup_editor_model_test
