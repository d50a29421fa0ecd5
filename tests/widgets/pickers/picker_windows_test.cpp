/*
 * Opens both value pickers directly, without a click on a control, and checks where they stand,
 * which texts and keys apply a value, and when they hide. The base fixture supplies numbered rows,
 * a recording target and a hand-driven clock; the derived one adds a descriptor and its domain
 * list for Cnt_POP. A value travels from the text in the combo box through the matching row to the
 * target's puts or the descriptor's mValue. Windows, list builders and the timer factory are
 * reached through static functions, so they are set before each test and the windows are reset
 * before the clock goes away.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QLineEdit>

#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "platform/events/timer.h"
#include "widgets/pickers/picker_fakes.h"
#include "widgets/pickers/picker_windows.h"
#include "widgets/widget_events.h"
#include "widgets/windows/current_editor_window.h"

namespace {

using picker_fakes::RecordingTarget;

// Delivers the press straight to the given widget, so no test here depends on which window has the
// focus. No release follows.
void key(QWidget* to, Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
}

// The whole text arrives as one change before the key. CntCnt waits for the key, whereas Cnt_POP
// has already applied the text by then.
void typeAndPress(QComboBox& combo, const QString& text, Qt::Key k) {
    combo.setEditText(text);
    key(combo.lineEdit(), k);
}

class PickerWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        stub.rows = picker_fakes::numbered(12);
        PickerLists::setKindBuilder("LMX", stub.builder());
        PickerLists::setKindBuilder("STP", stub.builder());
        host.setGeometry(300, 200, 400, 300);
        knob.setParent(&host);
        knob.setGeometry(20, 50, 65, 80);
        target.value = 4;
    }
    // The factory points at the fixture's own clock, so it has to be cleared before the fixture is
    // destroyed; the windows go first, while the clock still exists.
    void TearDown() override {
        PickerWindows::reset();
        platform::setTimerFactory(nullptr);
    }

    // Opens CntCnt over the knob (value text 40 wide) for layer parameter 218.
    bool openOverKnob() {
        return CntCnt::PopCnt(&knob, target, PickerOpener::LayerControl, StSVirPRGCont::kKnob, 40, 218, &host);
    }

    platform::ManualClock clock;
    picker_fakes::ListStub stub;
    QWidget host;
    // Must stay declared after host: members are destroyed in reverse order, so the knob leaves
    // its parent first. The other way round, host would delete a child that was not allocated with
    // new.
    QWidget knob;
    RecordingTarget target;
};

TEST_F(PickerWindowsTest, CntCntOpensOverTheControlWithAnEmptyTextAndTheRows) {
    ASSERT_TRUE(openOverKnob());
    CntCnt* window = CntCnt::existing();
    ASSERT_NE(window, nullptr);
    const QPoint hostAt = host.mapToGlobal(QPoint(0, 0));
    // The left edge is the knob's 20 plus a fixed 40, and the width is the value text's 40 plus
    // 40, so 60 and 80. The two 40s are separate: a wider value text widens the box but does not
    // move it.
    EXPECT_EQ(window->geometry(), QRect(hostAt.x() + 60, hostAt.y() + 50, 80, 20));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Value");
    EXPECT_EQ(window->Combo->geometry(), QRect(0, 0, 80, 20));
    EXPECT_EQ(window->Combo->count(), 12);
    EXPECT_TRUE(window->Combo->currentText().isEmpty());
    // at() throws if no list was asked for, so a missing opening fails the test instead of reading
    // past the end.
    EXPECT_EQ(stub.openings.at(0).index, 218);

    // Gives the picture something to draw, since a blank box could come out in a single colour.
    // CntCnt applies nothing on a text change, so the target is not touched.
    window->Combo->setEditText("1");
    const QImage shot = window->grab().toImage();
    shot.save("/tmp/pick_cntcnt.png");
    EXPECT_EQ(shot.size(), QSize(80, 20));
    EXPECT_GT(widget_events::colourCount(shot), 1U);
}

TEST_F(PickerWindowsTest, ReturnAppliesTheFirstMatchAndClosesEscapeAppliesNothing) {
    ASSERT_TRUE(openOverKnob());
    const QPointer<CntCnt> first = CntCnt::existing();
    // The leading blank is ignored, and "1" is the start of rows "1", "10" and "11"; the first of
    // them wins, giving 1.
    typeAndPress(*first->Combo, " 1", Qt::Key_Return);
    EXPECT_EQ(target.puts, (std::vector<std::int64_t>{1}));
    // Deferred deletions wait for the event loop, which does not run here, so they are flushed by
    // hand before the QPointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());  // closed: a new hidden window with the same layout stands in
    ASSERT_NE(CntCnt::existing(), nullptr);
    EXPECT_FALSE(CntCnt::existing()->isVisible());
    EXPECT_EQ(CntCnt::existing()->windowTitle(), "Value");

    ASSERT_TRUE(openOverKnob());
    typeAndPress(*CntCnt::existing()->Combo, "7", Qt::Key_Escape);
    EXPECT_EQ(target.puts, (std::vector<std::int64_t>{1}));
    EXPECT_FALSE(CntCnt::existing() && CntCnt::existing()->isVisible());

    ASSERT_TRUE(openOverKnob());  // the same keys reaching the window itself
    CntCnt::existing()->Combo->setEditText("3");
    EXPECT_TRUE(CntCnt::existing()->Event_KeyDown(PickerComboBox::kKeyEscape));
    EXPECT_FALSE(CntCnt::existing()->isVisible());
    ASSERT_TRUE(openOverKnob());
    CntCnt::existing()->Combo->setEditText("3");
    EXPECT_FALSE(CntCnt::existing()->Event_KeyDown(PickerComboBox::kKeyEnter));
    // Escape also had "3" in the box, so a single 3 after the earlier 1 shows that only Enter
    // applied it. Enter does so although its call returns false.
    EXPECT_EQ(target.puts, (std::vector<std::int64_t>{1, 3}));
}

TEST_F(PickerWindowsTest, NoWindowForAnLedAMissingHostOrAKindWithoutAList) {
    EXPECT_FALSE(CntCnt::PopCnt(&knob, target, PickerOpener::LayerControl, StSVirPRGCont::kLed, 40, 1, &host));
    EXPECT_FALSE(CntCnt::PopCnt(&knob, target, PickerOpener::LayerControl, StSVirPRGCont::kKnob, 40, 1, nullptr));
    EXPECT_FALSE(CntCnt::existing() && CntCnt::existing()->isVisible());
    PickerLists::setKindBuilder("STP", nullptr);
    EXPECT_FALSE(CntCnt::PopCnt(&knob, target, PickerOpener::SetupControl, StSVirPRGCont::kValueBox, 40, 93, &host));
    EXPECT_FALSE(CntCnt::existing()->isVisible());
}

TEST_F(PickerWindowsTest, AValueForAControlThatHasClosedIsDropped) {
    auto* field = new QWidget(&host);
    ASSERT_TRUE(CntCnt::PopCnt(field, target, PickerOpener::SetupControl, StSVirPRGCont::kValueBox, 40, 3, &host));
    // The target outlives the field and "5" is a valid row, so only the loss of the control can
    // keep the value from being put.
    delete field;
    typeAndPress(*CntCnt::existing()->Combo, "5", Qt::Key_Return);
    EXPECT_TRUE(target.puts.empty());
}

TEST_F(PickerWindowsTest, DeactivationHidesAndGivesTheActivationBackAfter100Ms) {
    host.show();
    ASSERT_TRUE(openOverKnob());
    CntCnt::existing()->Event_Deactivate();
    host.hide();  // to see it come back
    EXPECT_FALSE(CntCnt::existing()->isVisible());
    EXPECT_TRUE(target.puts.empty());
    // 99 ms and then 1 ms pin the delay to exactly 100: at 99 the host must still be hidden.
    clock.advance(99);
    EXPECT_FALSE(host.isVisible());
    clock.advance(1);
    EXPECT_TRUE(host.isVisible());

    {
        // This host is destroyed at the end of the block with the 100 ms still running, so the
        // pending step must cope with a host that no longer exists.
        QWidget gone;
        gone.setGeometry(10, 10, 100, 100);
        ASSERT_TRUE(CntCnt::PopCnt(&knob, target, PickerOpener::LayerControl, StSVirPRGCont::kKnob, 40, 1, &gone));
        CntCnt::existing()->Event_Deactivate();
    }
    clock.advance(100);  // the host has closed, and its picker with it: nothing to bring back
    EXPECT_FALSE(CntCnt::existing() && CntCnt::existing()->isVisible());
}

class Cnt_POPTest : public PickerWindowsTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it installs the clock before any picker opens.
        PickerWindowsTest::SetUp();
        descriptor.DomainType = ParameterDomains::kOrganMode;
        descriptor.Max = 11;
        descriptor.mValue = 2;
        PickerLists::setDomainBuilder(ParameterDomains::kOrganMode,
                                      [](const StSVirPRGCont&, int, int, PickerValueList& list) {
                                          list = picker_fakes::numbered(12);
                                          return true;
                                      });
    }
    DescriptorRef ref() {
        return [this] { return &descriptor; };
    }
    StSVirPRGCont descriptor;
};

TEST_F(Cnt_POPTest, OpensAtThePlaceGivenAndTakesEachTextAndPickedRowThatEscapeLeaves) {
    ASSERT_TRUE(Cnt_POP::instance().Show_Me(ref(), 3, 1, 2, 500, 400, 100));
    Cnt_POP* window = Cnt_POP::existing();
    EXPECT_EQ(window->geometry(), QRect(500, 400, 100, 20));
    EXPECT_EQ(window->Combo->width(), 100);
    EXPECT_TRUE(window->isVisible());

    window->Combo->setEditText("7");  // a text change applies at once
    EXPECT_EQ(descriptor.mValue, 7);
    window->Combo->setCurrentIndex(9);  // as a row picked from the drop-down list
    EXPECT_EQ(descriptor.mValue, 9);
    key(window->Combo->lineEdit(), Qt::Key_Escape);
    // Had Escape restored the value from before the opening, this would be 2.
    EXPECT_EQ(descriptor.mValue, 9);

    ASSERT_TRUE(Cnt_POP::instance().Show_Me(ref(), 3, 1, 2, 500, 400, 100));
    Cnt_POP::existing()->Combo->setEditText("1");
    const QImage shot = Cnt_POP::existing()->grab().toImage();
    shot.save("/tmp/pick_cntpop.png");
    EXPECT_EQ(shot.size(), QSize(100, 20));
    EXPECT_GT(widget_events::colourCount(shot), 1U);
    // The text change alone already sets 11, so the check below shows the final value, not that
    // Return applied it.
    typeAndPress(*Cnt_POP::existing()->Combo, "11", Qt::Key_Return);
    EXPECT_EQ(descriptor.mValue, 11);
}

// The box at the pointer near each edge of the screen's available area (an 800 x 600 screen in the
// run on one): its corner where the box fits, else just inside, at the edge it would cross.
TEST_F(Cnt_POPTest, TheValueBoxStandsAtThePointerWhereItFitsElseJustInsideTheScreenAtAnyScale) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect's right() and bottom() name the last pixel inside, so 1 is added to get the edge
    // itself. With a right edge at 800, a box 292 wide fits up to 508; a pointer at 700 would take
    // it to 992, so it stands at 508.
    const int right = area.right() + 1;
    const int bottom = area.bottom() + 1;
    const struct {
        const char* name;
        QPoint pointer;
        QPoint corner;
    } cases[] = {
        {"room all round", {area.left() + 40, area.top() + 30}, {area.left() + 40, area.top() + 30}},
        {"fits to the pixel", {right - 292, bottom - 20}, {right - 292, bottom - 20}},
        {"near the right edge", {right - 100, area.top() + 30}, {right - 292, area.top() + 30}},
        {"near the bottom edge", {area.left() + 40, bottom - 5}, {area.left() + 40, bottom - 20}},
        {"in the bottom-right corner", {right - 1, bottom - 1}, {right - 292, bottom - 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QCursor::setPos(c.pointer);
        // Stops the test where the platform does not move the pointer, as the expected corners
        // would then mean nothing.
        ASSERT_EQ(QCursor::pos(), c.pointer);
        // Nothing closes the box between cases, so from the second case on it is opened while
        // already visible and has to move.
        Cnt_POP::instance().openAtPointer(descriptor, 0, 0, 2, 292);
        const Cnt_POP* window = Cnt_POP::existing();
        ASSERT_TRUE(window != nullptr && window->isVisible());
        EXPECT_EQ(window->geometry(), QRect(c.corner, QSize(292, 20)));
        EXPECT_TRUE(area.contains(window->frameGeometry()));
    }
}

TEST_F(Cnt_POPTest, NoWindowWithoutADescriptorOrAList) {
    EXPECT_FALSE(Cnt_POP::instance().Show_Me(nullptr, 0, 0, 0, 10, 10, 100));
    // The fixture registers a list for the organ-mode domain only, so this descriptor is valid but
    // has no rows to show.
    descriptor.DomainType = ParameterDomains::kInfoPage;
    EXPECT_FALSE(Cnt_POP::instance().Show_Me(ref(), 0, 0, 0, 10, 10, 100));
    EXPECT_FALSE(Cnt_POP::existing()->isVisible());
}

TEST_F(Cnt_POPTest, DeactivationGivesTheActivationBackToTheLastEditorWindow) {
    auto* editor = new QWidget;
    // Show_Me takes no host, so the window to bring back comes from Cur_Form. The editor is never
    // shown by the test itself; if it is visible after 100 ms, the picker did it.
    New_ProgramModule::Cur_Form() = editor;
    ASSERT_TRUE(Cnt_POP::instance().Show_Me(ref(), 0, 0, 2, 10, 10, 100));
    Cnt_POP::existing()->Event_Deactivate();
    clock.advance(100);
    EXPECT_TRUE(editor->isVisible());

    ASSERT_TRUE(Cnt_POP::instance().Show_Me(ref(), 0, 0, 2, 10, 10, 100));
    Cnt_POP::existing()->Event_Deactivate();
    delete editor;
    clock.advance(100);  // the editor has closed meanwhile
    // Cur_Form has to drop a deleted window by itself; a stale pointer here would be used by the
    // next deactivation.
    EXPECT_EQ(New_ProgramModule::Cur_Form(), nullptr);
}

}  // namespace
