// The "Percussion and Key Click" window: it opens once with its panel and "Close" in place, redraws
// a percussion edit, draws itself whole again when its program is shown again or another organ-mode
// channel becomes current, closes with the organ-mode editor and when the current channel comes to
// hold a standard program, and an edit made while it is closed does not open it; one screenshot.

#include "editors/program/organ/percussion_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "editing/program/organ/organ_value_handlers.h"
#include "editors/program/organ/organ_pages_fixture.h"
#include "editors/program/organ/percussion_panel.h"
#include "editors/program/organ/percussion_window_model.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace percussion_window_test {

constexpr int kStandardChannel = 2;
constexpr int kOtherOrganChannel = 7;

class PercussionWindowTest : public organ_pages_fixture::OrganPagesFixture {
protected:
    PercussionWindowTest() {
        ShowPercussionWindow();
        (void)PercWinWindow().grab();
    }
    static QImage shownArea(const QRect& area) { return rgb(PercWinWindow().QHC_Perc()->buffer().copy(area)); }
    // Lets a closed window go.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(PercussionWindowTest, OpensOnceWithItsPanelAndCloseButton) {
    PercWin& window = PercWinWindow();
    EXPECT_TRUE(PercWin_Win());
    EXPECT_EQ(window.windowTitle(), "Percussion and Key Click");
    EXPECT_EQ(window.size(), QSize(710, 351));
    EXPECT_EQ(window.QHC_Perc()->geometry(), QRect(0, 0, 710, 351));
    Button_Class* exit = window.ExitC();
    EXPECT_EQ(exit->parentWidget(), window.QHC_Perc());
    EXPECT_EQ(exit->geometry(), QRect(608, 313, 52, 18));
    EXPECT_EQ(exit->Caption, "Close");
    EXPECT_EQ(exit->toolTip(), "Esc Key");

    ShowPercussionWindow();
    EXPECT_EQ(&PercWinWindow(), &window);

    const QImage shot = window.grab().toImage();
    shot.save("/tmp/percussion_window.png");
    EXPECT_GT(widget_events::colourCount(shot), 50U);
}

TEST(PercussionWindowOrder, DrawsTheParametersInItsOrder) {
    std::vector<int> expected;
    for (int n = 40; n <= 63; ++n) expected.push_back(n);
    expected.insert(expected.end(), {9, 66, 81, 82, 83});
    EXPECT_EQ(std::vector<int>(PercussionWindowModel::kDisplayOrder.begin(), PercussionWindowModel::kDisplayOrder.end()),
              expected);
}

// An edit of a percussion parameter is drawn at once; "Close" closes the window.
TEST_F(PercussionWindowTest, RedrawsAPercussionEditAndClosesOnClose) {
    const StSVirPRGCont& d = organ(52);
    const QRect area(d.Left, d.Top, d.width, d.Height);
    ASSERT_TRUE(New_ProgramModule::ApplyOrganValue(kOrganChannel, 52, 0));
    const QImage before = shownArea(area);
    ASSERT_TRUE(New_ProgramModule::ApplyOrganValue(kOrganChannel, 52, 240));
    EXPECT_NE(shownArea(area), before);

    widget_events::press(*PercWinWindow().ExitC(), {20, 9});
    widget_events::release(*PercWinWindow().ExitC(), {20, 9});
    EXPECT_FALSE(PercWin_Win());
}

// The organ-mode editor's close closes it; an edit made afterwards does not open it again.
TEST_F(PercussionWindowTest, ClosesWithTheOrganEditorAndStaysClosed) {
    ClosePercussionWindow();
    settle();
    EXPECT_FALSE(PercWin_Win());
    ASSERT_TRUE(New_ProgramModule::ApplyOrganValue(kOrganChannel, 43, 1));
    EXPECT_FALSE(PercWin_Win());
}

// A standard program shown on the current channel, or a channel with one made current, closes it;
// another organ-mode channel made current draws that channel's values.
TEST_F(PercussionWindowTest, FollowsTheProgramAndChannelItEdits) {
    const StSVirPRGCont& d = organ(60);
    const QRect area(d.Left, d.Top, d.width, d.Height);
    New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kOtherOrganChannel, 60, 120);
    ASSERT_TRUE(New_ProgramModule::ApplyOrganValue(kOrganChannel, 60, -120));
    const QImage own = shownArea(area);

    editState().QH7_MODE[kOtherOrganChannel] = true;
    editState().CUR_CHANNEL = kOtherOrganChannel;
    changeHub().notify({Subject::CurrentChannel, kOtherOrganChannel, kAny, kAny, kOrganChannel});
    EXPECT_TRUE(PercWin_Win());
    EXPECT_NE(shownArea(area), own);

    changeHub().notify({Subject::ProgramShown, kOrganChannel});  // not the current channel: nothing
    EXPECT_TRUE(PercWin_Win());
    // The current channel's organ-mode values shown again are drawn, though no edit announced them.
    const QImage other = shownArea(area);
    New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, kOtherOrganChannel, 60, 0);
    changeHub().notify({Subject::OrganLayerShown, kOtherOrganChannel});
    EXPECT_NE(shownArea(area), other);

    editState().QH7_MODE[kOtherOrganChannel] = false;
    changeHub().notify({Subject::ProgramShown, kOtherOrganChannel});
    EXPECT_FALSE(PercWin_Win());

    settle();
    editState().CUR_CHANNEL = kOrganChannel;
    ShowPercussionWindow();
    editState().CUR_CHANNEL = kStandardChannel;
    changeHub().notify({Subject::CurrentChannel, kStandardChannel, kAny, kAny, kOrganChannel});
    EXPECT_FALSE(PercWin_Win());
}

// The arrows step the control under the pointer only while the current channel holds an
// organ-mode program.
TEST_F(PercussionWindowTest, KeysStepTheActiveControlOnlyForAnOrganModeProgram) {
    PercWin& window = PercWinWindow();
    setOrganValue(50, 10);
    window.Par_SetValueK(50);
    widget_events::hover(*window.QHC_Perc(), {670, 129});
    const auto pressUp = [&window] {
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(&window, &up);
    };
    editState().QH7_MODE[kOrganChannel] = false;
    pressUp();
    EXPECT_EQ(organValue(50), 10);
    editState().QH7_MODE[kOrganChannel] = true;
    pressUp();
    EXPECT_EQ(organValue(50), 11);
}

}  // namespace percussion_window_test
