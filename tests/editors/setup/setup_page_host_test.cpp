// The setup editor's page host: a page is made once and then kept, hidden or shown; at most one is
// shown; the shown page's button changes nothing; the effect pages open their windows; a number
// with no page empties the page area; a zone change updates only the shown page; a new host starts
// with every page absent.

#include "editors/setup/frame/setup_page_host.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editors/setup/setup_editor_fakes.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "platform/data/byte_buffer.h"
#include "support/sent_midi.h"

namespace setup_page_host_test {

using namespace SetupEditor;
using setup_editor_fakes::FakeCommands;
using setup_editor_fakes::FakeEditor;

class SetupPageHostTest : public ::testing::Test {
protected:
    SetupPageHostTest() {
        editState().offline = true;  // on line
        masterMidiRequest = DumpReq_Module::ASK_MASTER_MIDI();
        sent.messages.clear();
    }
    int masterMidiRequests() const {
        int n = 0;
        for (const platform::ByteBuffer& m : sent.messages) n += m == masterMidiRequest ? 1 : 0;
        return n;
    }
    test_support::SentMidi sent;
    platform::ByteBuffer masterMidiRequest;
    FakeEditor editor;
    FakeCommands commands;
    ScopedView<EditorCommands> commandsView{&commands};
    PageHost host{editor};
};

TEST_F(SetupPageHostTest, EveryPageIsMadeOnceAndShownAloneForTheCurrentZone) {
    editState().CUR_Zone = 3;
    const struct {
        int page;
        int argument;  // of its update: the riff page takes the current zone
    } pages[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}, {7, 3}, {20, 0}, {22, 0}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& p : pages) {
            host.DisplayCon(p.page);
            EXPECT_EQ(host.shownPage(), std::optional<int>(p.page));
            const auto* page = editor.page(p.page);
            ASSERT_NE(page, nullptr) << p.page;
            EXPECT_EQ(host.slot(p.page), page);
            EXPECT_TRUE(page->visible);
            EXPECT_EQ(page->ZIndex, 3);
            EXPECT_EQ(page->arguments.back(), p.argument) << p.page;
            EXPECT_EQ(page->restores, round + 1);
        }
    }
    EXPECT_EQ(editor.made, (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 20, 22}));
    int visible = 0;
    for (const auto& page : editor.pages) visible += page->visible ? 1 : 0;
    EXPECT_EQ(visible, 1);
}

// The common page is made once; each time it is shown it is updated, restored and the master MIDI
// section is asked for; its button while it is shown changes and sends nothing.
TEST_F(SetupPageHostTest, CommonShownAgainIsUpdatedAndAsksForTheMasterMidiSection) {
    host.DisplayCon(0);
    host.DisplayCon(1);
    host.DisplayCon(0);
    EXPECT_EQ(editor.made, (std::vector<int>{0, 1}));
    EXPECT_EQ(editor.page(0)->arguments.size(), 2u);
    EXPECT_EQ(masterMidiRequests(), 2);

    host.DisplayCon(0);
    EXPECT_EQ(editor.page(0)->arguments.size(), 2u);
    EXPECT_EQ(editor.page(0)->restores, 2);
    EXPECT_EQ(masterMidiRequests(), 2);

    editState().offline = false;  // off line no answer would come
    host.DisplayCon(1);
    host.DisplayCon(0);
    EXPECT_EQ(masterMidiRequests(), 2);
}

TEST_F(SetupPageHostTest, EffectPagesOpenTheirWindowsAndOtherNumbersEmptyThePageArea) {
    const struct {
        int page;
        std::vector<std::string> windows;
    } cases[] = {
        {8, {"Setup_AFX"}}, {9, {"Master_AFX"}}, {10, {"SetupEQCOMP"}}, {5, {}}, {-1, {}}, {21, {}},
    };
    for (const auto& c : cases) {
        commands.windows.clear();
        host.DisplayCon(7);
        host.DisplayCon(c.page);
        EXPECT_EQ(commands.windows, c.windows) << c.page;
        EXPECT_EQ(host.shownPage(), std::nullopt) << c.page;
        EXPECT_FALSE(editor.page(7)->visible);
    }
    EXPECT_EQ(editor.made, (std::vector<int>{7}));
}

// A zone change updates the shown riff page for the new zone; the hidden controls page catches up
// when it is shown again.
TEST_F(SetupPageHostTest, AZoneChangeUpdatesOnlyTheShownPage) {
    host.DisplayCon(1);
    host.DisplayCon(7);
    const std::size_t controlsUpdates = editor.page(1)->arguments.size();
    editState().CUR_Zone = 5;
    host.Select_Zone(5);
    EXPECT_EQ(editor.page(7)->ZIndex, 5);
    EXPECT_EQ(editor.page(7)->arguments.back(), 5);
    EXPECT_EQ(editor.page(1)->arguments.size(), controlsUpdates);
    EXPECT_EQ(editor.page(1)->ZIndex, 0);

    host.DisplayCon(1);
    EXPECT_EQ(editor.page(1)->ZIndex, 5);
    EXPECT_EQ(editor.page(1)->arguments.size(), controlsUpdates + 1);
}

TEST_F(SetupPageHostTest, TheArpeggiatorPageHidesWhenAskedAndANewHostStartsEmpty) {
    host.DisplayCon(6);
    host.HidePage(1);  // not shown: nothing
    EXPECT_TRUE(host.shown(6));
    host.HidePage(6);
    EXPECT_FALSE(host.shown(6));
    EXPECT_FALSE(editor.page(6)->visible);
    EXPECT_NE(host.slot(6), nullptr);

    PageHost fresh{editor};
    EXPECT_EQ(fresh.slot(6), nullptr);
    fresh.DisplayCon(6);
    EXPECT_EQ(editor.made, (std::vector<int>{6, 6}));
}

// What the display redraws: the zone page always, the other pages only while shown.
TEST_F(SetupPageHostTest, RefreshesTheZonePageAndOnlyShownPages) {
    using Shown = SetupDisplay::SetupPage;
    host.DisplayCon(2);
    EXPECT_TRUE(host.showing(Shown::Zone));
    EXPECT_TRUE(host.showing(Shown::Sliders));
    EXPECT_FALSE(host.showing(Shown::Controls));
    host.Refresh({Shown::Zone, 4});
    host.Refresh({Shown::Sliders, 4});
    host.Refresh({Shown::Controls, 4});
    EXPECT_EQ(editor.zonePage.arguments, (std::vector<int>{4}));
    EXPECT_EQ(editor.zonePage.ZIndex, 4);
    EXPECT_EQ(editor.page(2)->arguments.size(), 2u);
    EXPECT_EQ(editor.page(1), nullptr);
}

}  // namespace setup_page_host_test
