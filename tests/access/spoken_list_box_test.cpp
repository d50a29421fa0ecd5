// The spoken list: what the focus, a selection, a cleared selection, the Blocked flag and ResetMe
// speak and report, and the list box widget that shows one list and hands it the user's events.

#include "access/labels/spoken_list_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access/labels/roz_lists.h"
#include "model/objects/edit_state.h"
#include "platform/events/timer.h"
#include "platform/notices/speech.h"
#include "support/window_clicks.h"

namespace {

class SpokenListTest : public ::testing::Test {
protected:
    SpokenListTest() {
        platform::setTimerFactory(&clock);
        platform::setSpeech(&speech);
        editState().SpeachON = true;
        list.rows = {"Program Mode", "Setup Mode", "Midi Config"};
        list.Changed = [this](VIMSListClass& l) { reported.push_back(l.ListIndex); };
    }
    ~SpokenListTest() override {
        resetEditState();  // the speech timer goes before its clock
        platform::setSpeech(nullptr);
        platform::setTimerFactory(nullptr);
    }

    // What was spoken once the speech delay has passed.
    std::vector<std::string> heard() {
        clock.advance(20);
        std::vector<std::string> said = speech.spoken;
        speech.spoken.clear();
        return said;
    }

    platform::ManualClock clock;
    platform::RecordingSpeech speech;
    VIMSListClass list;
    std::vector<int> reported;
};

using Texts = std::vector<std::string>;

TEST_F(SpokenListTest, TheFocusSelectsTheFirstRowOnceAndSpeaksIt) {
    list.GotFocus();
    EXPECT_EQ(list.ListIndex, 0);
    EXPECT_EQ(reported, std::vector<int>{0});
    EXPECT_EQ(heard(), Texts{"Program Mode"});

    // Focus again on a list with a selected row: spoken, not reported.
    list.SelectRow(2);
    EXPECT_EQ(heard(), Texts{"Midi Config"});
    list.GotFocus();
    EXPECT_EQ(reported, (std::vector<int>{0, 2}));
    EXPECT_EQ(editState().SpeakText, "Midi Config");

    VIMSListClass empty;
    empty.Changed = [this](VIMSListClass&) { reported.push_back(-9); };
    empty.GotFocus();
    EXPECT_EQ(empty.ListIndex, -1);
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_EQ(heard(), Texts{});
}

TEST_F(SpokenListTest, EachNewRowIsSpokenThenReportedAndNoRowIsNeither) {
    struct Step {
        int row;
        std::vector<int> reported;
        Texts heard;
    };
    const Step steps[] = {
        {0, {0}, {"Program Mode"}},
        {1, {0, 1}, {"Setup Mode"}},
        {1, {0, 1}, {}},  // the same row again changes nothing
        {-1, {0, 1}, {}},
        {7, {0, 1}, {}},  // out of range: no row
        {2, {0, 1, 2}, {"Midi Config"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.row);
        list.SelectRow(step.row);
        EXPECT_EQ(reported, step.reported);
        EXPECT_EQ(heard(), step.heard);
    }
}

TEST_F(SpokenListTest, BlockedSelectsSilentlyButTheFocusStillSpeaks) {
    list.Blocked = true;
    list.SelectRow(1);
    EXPECT_EQ(list.ListIndex, 1);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(heard(), Texts{});
    list.GotFocus();
    EXPECT_EQ(heard(), Texts{"Setup Mode"});
}

TEST_F(SpokenListTest, ResetMeHidesAndEmptiesTheListButKeepsItsTitle) {
    list.Visible = true;
    list.Mode = "Edit Program";
    list.EditType = "Program Mode";
    list.SelectRow(1);
    list.ResetMe();
    EXPECT_FALSE(list.Visible);
    EXPECT_TRUE(list.rows.empty());
    EXPECT_TRUE(list.Mode.empty());
    EXPECT_EQ(list.ListIndex, -1);
    EXPECT_EQ(list.EditType, "Program Mode");
}

TEST_F(SpokenListTest, TheWidgetShowsItsListAndHandsItTheUsersEvents) {
    QWidget parent;
    parent.resize(200, 100);
    parent.show();
    SpokenListBox box(list, &parent);
    int afterEvents = 0;
    box.afterUserEvent = [&] {
        ++afterEvents;
        box.syncFromModel();
    };
    list.Visible = true;
    list.Blocked = true;
    list.SelectRow(1);
    list.Blocked = false;
    box.syncFromModel();  // the engine's own selection: shown, not reported again
    EXPECT_TRUE(box.isVisible());
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.item(2)->text(), "Midi Config");
    EXPECT_EQ(box.currentRow(), 1);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(afterEvents, 0);

    box.setCurrentRow(2);  // as a click or an arrow key
    EXPECT_EQ(list.ListIndex, 2);
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_EQ(heard(), Texts{"Midi Config"});
    EXPECT_EQ(afterEvents, 1);

    list.SelectRow(-1);
    box.syncFromModel();
    EXPECT_EQ(box.currentRow(), -1);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &focus);
    EXPECT_EQ(list.ListIndex, 0);
    EXPECT_EQ(box.currentRow(), 0);
    EXPECT_EQ(reported, (std::vector<int>{2, 0}));
    EXPECT_EQ(heard(), Texts{"Program Mode"});

    list.ResetMe();
    box.syncFromModel();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.count(), 0);
}

// A program's page ends in empty places for the layers the program does not have: the box shows
// its rows up to the last with text (an empty program name before it stays), and neither a key nor
// a click below the rows chooses an empty place; a layer row written later shows.
TEST_F(SpokenListTest, TheWidgetShowsTheRowsUpToTheLastWithText) {
    QWidget parent;
    parent.resize(200, 400);
    parent.show();
    list.rows = {"", "Program Common", "Program FX", "Program Controls", "Layer 1 Hammer L", "Layer 2 Hammer R",
                 "", "", ""};
    list.Visible = true;
    SpokenListBox box(list, &parent);
    box.setGeometry(0, 0, 180, 300);  // room for every row
    box.syncFromModel();
    std::vector<bool> hidden;
    for (int i = 0; i < box.count(); ++i) hidden.push_back(box.item(i)->isHidden());
    EXPECT_EQ(hidden, (std::vector<bool>{false, false, false, false, false, false, true, true, true}));

    box.setCurrentRow(4);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
    }
    const QRect last = box.visualItemRect(box.item(5));
    window_clicks::clickAt(*box.viewport(), {last.center().x(), last.bottom() + last.height()});
    EXPECT_EQ(list.ListIndex, 5);
    EXPECT_EQ(reported, (std::vector<int>{4, 5}));

    list.rows[6] = "Layer 3 Bells";
    box.syncFromModel();
    EXPECT_FALSE(box.item(6)->isHidden());
    EXPECT_TRUE(box.item(7)->isHidden());
}

}  // namespace
