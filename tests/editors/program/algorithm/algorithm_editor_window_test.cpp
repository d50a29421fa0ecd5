// The algorithm editor window offscreen: its controls at the places of its layout, the stage
// columns the structure shows, a toggle click that reaches its handler, sends and redraws the
// diagram, a received layer shown on the toggles, Escape closing it with the end of editing, the
// arrows doing nothing; and a screenshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>

#include <functional>
#include <string>
#include <vector>

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/views/window_keys.h"
#include "editors/program/algorithm/algorithm_editor_window.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/installed.h"
#include "support/sent_nrpn.h"
#include "support/store_fixtures.h"
#include "widgets/algorithm/alg_cell.h"
#include "widgets/algorithm/alg_grid.h"
#include "widgets/algorithm/alg_in_out_button.h"
#include "widgets/algorithm/algorithm_boxes.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/widget_events.h"
#include "widgets/windows/answer_status_label.h"
#include "support/write_seam.h"

namespace algorithm_editor_window_test {
namespace {

using test_support::SentNrpn;

// Keeps the text of each key it is told to play, so the key test can see which presses the window
// passes on. Note-offs are dropped, since no test here sends a key release.
struct RecordingAlgPiano : Key_Piano_Module::KeyPiano {
    void PlayNoteON(const std::string& key) override { played.push_back(key); }
    void PlayNoteOFF(const std::string&) override {}
    std::vector<std::string> played;
};

// The fixture does not open the window. The first AlgWinWindow() call in a test does, which leaves
// the test free to change the shared edit state beforehand; later calls hand back the window
// already open.
class AlgorithmEditorWindowTest : public store_fixtures::StoreTest {
protected:
    // The channel and layer chosen here come back in the expected messages: in {4, 11, 0, ...} the
    // 4 is the channel and the 0 after the 11 is the layer.
    void SetUp() override {
        StoreTest::SetUp();
        Program_Banks_Module::MakeEditPrograms();
        editState().CUR_CHANNEL = 4;
        editState().CUR_LAYER = 0;
        // The edit state is shared between tests, so the algorithm goes back to its defaults here;
        // a type set by one test could otherwise decide the stages that the next one sees.
        editState().AlgCnt = Alg_Fun_Module::AlgControl{};  // 1+1+1+1: every stage present
        MIDI_Module::Set_OnOffLine(true);
    }
    // The window closes and queued events are delivered before the base fixture is taken down, so
    // that they do not run against state that has already gone.
    void TearDown() override {
        closeAlgWin();
        QApplication::processEvents();
        StoreTest::TearDown();
    }
    // geometry() is relative to the direct parent, which for the controls lying on a canvas is not
    // the window. Mapping the corner gives window coordinates for those too.
    static QRect inWindow(const QWidget* c) { return {c->mapTo(&AlgWinWindow(), QPoint(0, 0)), c->size()}; }
    static void key(QWidget& w, int code, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &press);
    }
    // The point is local to the widget and must lie inside it: (5, 5) fits even the 17 by 12
    // toggles.
    static void click(QWidget& w) {
        widget_events::press(w, {5, 5});
        widget_events::release(w, {5, 5});
    }

    // Constructed before SetUp and before the window opens, so the message of the opening is in
    // the list. A test that checks later messages has to clear it first.
    test_support::SentMidi sent;
};

TEST_F(AlgorithmEditorWindowTest, OpensWithEveryControlAtItsPlace) {
    AlgWin& w = AlgWinWindow();
    EXPECT_TRUE(AlgWinOpen());
    EXPECT_EQ(w.windowTitle(), "Algorithm Edit");
    EXPECT_EQ(w.size(), QSize(640, 310));
    // The last two numbers are the value in 7-bit halves with 8192 added: 64 * 128 + 0 = 8192, so
    // the value sent is 0.
    EXPECT_EQ(test_support::readNrpn(sent.messages), (std::vector<SentNrpn>{{4, 11, 0, 0, 0, 6, 64, 0}}))
        << "algorithm editing starts";
    EXPECT_EQ(w.Canvas1()->geometry(), QRect(11, 9, 509, 175));
    EXPECT_EQ(inWindow(w.AlgC()), QRect(33, 16, 464, 90));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(inWindow(w.INNO(i)), QRect(92 + 120 * i, 139, 17, 12));
        EXPECT_EQ(inWindow(w.OUTNO(i)), QRect(92 + 120 * i, 159, 17, 12));
        EXPECT_EQ(inWindow(w.Sti(i)), QRect(39 + 120 * i, 139, 54, 16));
        EXPECT_EQ(inWindow(w.Sto(i)), QRect(39 + 120 * i, 159, 54, 16));
        // These left edges come from a table because their steps are uneven (121, 119, 121),
        // unlike the even 120 of the toggles above.
        const int left = std::array<int, 4>{37, 158, 277, 398}[static_cast<std::size_t>(i)];
        EXPECT_EQ(w.Stc(i)->geometry(), QRect(left, 186, 67, 15));
        EXPECT_EQ(w.Stc(i)->text(), "Connections:");
        EXPECT_EQ(w.CSS0(i)->geometry(), QRect(left, 205, 80, 23));
        EXPECT_EQ(w.CSS1(i)->geometry(), QRect(left, 236, 80, 23));
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(inWindow(w.AlgB(i)), QRect(33 + 59 * i, 113, 50, 16)) << i;
    EXPECT_EQ(w.CSS0(0)->maximum(), 1);
    EXPECT_EQ(w.CSS1(0)->maximum(), 1);
    EXPECT_EQ(w.CSS0(4)->geometry(), QRect(530, 75, 90, 23));
    EXPECT_EQ(w.CSS1(4)->geometry(), QRect(530, 106, 90, 23));
    EXPECT_EQ(w.INNO(4)->geometry(), QRect(539, 31, 60, 12));
    // Index 4 is the output mode, not a stage. It has an input toggle but no output toggle, and an
    // index without a control gives nullptr.
    EXPECT_TRUE(w.INNO(4)->button().OutMod);
    EXPECT_EQ(w.INNO(5), nullptr);
    EXPECT_EQ(w.OUTNO(4), nullptr);
    EXPECT_EQ(w.Stoc()->geometry(), QRect(532, 9, 76, 18));
    EXPECT_EQ(w.Stoc()->text(), "Output Mode:");
    EXPECT_EQ(w.StcOutput()->geometry(), QRect(532, 51, 82, 18));
    EXPECT_EQ(w.ButOK()->geometry(), QRect(556, 241, 52, 18));
    EXPECT_EQ(w.ButOK()->Caption, "OK");
    // Outside the window or hidden above it.
    EXPECT_EQ(w.AlgGrid()->geometry(), QRect(683, 27, 185, 240));
    EXPECT_EQ(w.StatA()->geometry(), QRect(863, 15, 263, 64));
    const int buttonLefts[] = {185, 239, 293, 401, 347};
    const char* captions[] = {"File", "Edit", "MIDI", "Write", "Receive"};
    for (int i = 0; i < 5; ++i) {
        // A top of -55 with a height of 17 ends well above the window's upper edge, so these
        // buttons stay out of sight whatever their visibility flag says.
        EXPECT_EQ(w.ButA(i)->geometry(), QRect(buttonLefts[i], -55, 52, 17)) << i;
        EXPECT_EQ(w.ButA(i)->Caption, captions[i]);
        EXPECT_FALSE(w.ButA(i)->isVisible());
    }
    EXPECT_FALSE(w.Edited());

    w.AlgC()->DisplayAlg();  // as the first received algorithm does
    QApplication::processEvents();
    const QImage shot = w.grab().toImage();
    shot.save("/tmp/algorithm_editor_window.png");
    // The grabbed image is measured in device pixels: at a ratio of 2 the 640 by 310 window gives
    // 1280 by 620. The result of save() is not checked, so an unwritable path does not fail the
    // test.
    EXPECT_EQ(shot.size(), w.size() * shot.devicePixelRatio());
}

TEST_F(AlgorithmEditorWindowTest, AToggleClickReachesItsHandlerSendsAndRedrawsTheDiagram) {
    AlgWin& w = AlgWinWindow();
    w.AlgC()->DisplayAlg();
    QApplication::processEvents();
    // isVisibleTo asks whether the control would show if the window did, so the answer depends on
    // the control's own hiding and not on the state of the window.
    EXPECT_FALSE(w.CSS1(1)->isVisibleTo(&w));
    // Taken after DisplayAlg, so that the later difference comes from the toggle and not from the
    // diagram being drawn for the first time.
    const QImage before = w.AlgC()->grab().toImage();
    sent.messages.clear();

    click(*w.INNO(1));
    QApplication::processEvents();
    EXPECT_EQ(w.INNO(1)->Value(), 1);
    EXPECT_EQ(editState().AlgCnt.NoIns[1], 1);
    // The value is 64 * 128 + 1 = 8193, which is 1 after taking off 8192: the toggle's new state.
    EXPECT_EQ(test_support::readNrpn(sent.messages), (std::vector<SentNrpn>{{4, 11, 0, 0, 2, 1, 64, 1}}));
    EXPECT_TRUE(w.CSS1(1)->isVisibleTo(&w)) << "the stage's second slider shows";
    EXPECT_NE(w.AlgC()->grab().toImage(), before) << "the diagram shows the second input";
    EXPECT_TRUE(w.Edited());
}

TEST_F(AlgorithmEditorWindowTest, APressOnAStageBoxGoesToItsFunctionMenuThenAsksForTheLayerAndItsAlgorithm) {
    AlgWin& w = AlgWinWindow();
    sent.messages.clear();
    const Alg_Fun_Module::DiagramBox box = Alg_Fun_Module::DiagramBoxes(0).at(2);
    // Box coordinates start at (4, 3) inside the widget, so that offset is added to reach the
    // middle of the box. The press alone is enough; no release follows.
    widget_events::press(*w.AlgC(), QPoint(4 + box.left + box.width / 2, 3 + box.top + box.height / 2));
    // No DSP function catalogue is installed here, so no function fits and no menu shows: the
    // layer and its algorithm are asked for all the same.
    int requests = 0;
    // 0xF0 starts a system exclusive message. Counting just those keeps parameter changes, which
    // are control changes, out of the number of requests.
    for (const platform::ByteBuffer& m : sent.messages) requests += m.u8(0) == 0xF0 ? 1 : 0;
    EXPECT_EQ(requests, 2);
    sent.messages.clear();
    widget_events::press(*w.AlgC(), QPoint(2, 2));  // on the frame, no box
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(AlgorithmEditorWindowTest, TheStructureDecidesTheColumnsAndTheSlidersSources) {
    AlgWin& w = AlgWinWindow();
    // The first flag goes with stage 1, which stays, and the second with stage 2, whose toggles,
    // captions and slider must all disappear together.
    w.AlgC_SetEvent(true, false, true);
    EXPECT_TRUE(w.INNO(1)->isVisibleTo(&w));
    EXPECT_FALSE(w.INNO(2)->isVisibleTo(&w));
    EXPECT_FALSE(w.OUTNO(2)->isVisibleTo(&w));
    EXPECT_FALSE(w.CSS0(2)->isVisibleTo(&w));
    EXPECT_FALSE(w.Sti(2)->isVisibleTo(&w));
    EXPECT_FALSE(w.Stc(2)->isVisibleTo(&w));
    EXPECT_TRUE(w.CSS0(4)->isVisibleTo(&w));
    EXPECT_FALSE(w.CSS1(4)->isVisibleTo(&w)) << "output mode N";
    EXPECT_EQ(w.CSS0(4)->maximum(), 4);
    EXPECT_FALSE(w.model().GON);
    // The list was not cleared in this test, so the single message is the one from opening:
    // applying a structure must not send anything.
    EXPECT_TRUE(test_support::readNrpn(sent.messages).size() == 1) << "only the start of editing";
}

// Opening shows the shared algorithm as it stands, before any reply: off line none comes.
TEST_F(AlgorithmEditorWindowTest, OpeningShowsTheSharedAlgorithmsStagesAndToggles) {
    // The shared algorithm has to be set before AlgWinWindow() is called, because opening is the
    // moment at which the window takes it over.
    Alg_Fun_Module::AlgControl& shared = editState().AlgCnt;
    shared.AlgTypeNo = 6;  // 1+3: stages 0 and 1
    // The first four entries belong to the stages and the fifth to the output mode. A 1 means a
    // second input, and so a second slider: here for stage 0 and for the output.
    shared.NoIns = {1, 0, 0, 0, 1};
    AlgWin& w = AlgWinWindow();
    EXPECT_TRUE(w.CSS0(1)->isVisibleTo(&w));
    EXPECT_FALSE(w.CSS0(2)->isVisibleTo(&w));
    EXPECT_FALSE(w.CSS0(3)->isVisibleTo(&w));
    EXPECT_TRUE(w.CSS1(0)->isVisibleTo(&w)) << "stage 0 has two inputs";
    EXPECT_TRUE(w.CSS1(4)->isVisibleTo(&w)) << "output mode S";
    EXPECT_EQ(w.INNO(0)->Value(), 1);
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1u) << "only the start of editing";
}

TEST_F(AlgorithmEditorWindowTest, AReceivedLayerShowsOnTheTogglesWithoutSending) {
    AlgWin& w = AlgWinWindow();
    sent.messages.clear();
    LayerIntClass layer;
    // Five inputs but four outputs, since the output mode has no output toggle. The mixed pattern
    // would show an index that is off by one.
    layer.NoIns.write(test_seam::key) = {1, 0, 1, 0, 1};
    layer.NoOuts.write(test_seam::key) = {0, 1, 0, 1};
    w.ShowLayer(layer);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.INNO(i)->Value(), layer.NoIns[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(w.OUTNO(i)->Value(), layer.NoOuts[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(w.INNO(4)->Value(), 1);
    // Setting the toggles from received data must not run the path of a user's click, or the
    // window would send the layer straight back to the instrument.
    EXPECT_TRUE(sent.messages.empty());
}

// On line each request of the layer's algorithm is awaited: an activation and an edit that stay
// unanswered are told in the window's status place, and the algorithm received takes it back.
TEST_F(AlgorithmEditorWindowTest, AnUnansweredAlgorithmIsToldUntilOneArrives) {
    platform::ManualClock clock;
    // Installed before the window opens, so that the waiting time runs on the manual clock and
    // moves when the test advances it.
    platform::setTimerFactory(&clock);
    AlgWin& w = AlgWinWindow();
    const AnswerStatusLabel& line = *w.AnswerStatus();
    // A hidden label counts as no message, so text left over in it does not matter.
    const auto told = [&] { return line.isVisibleTo(&w) ? line.text().toStdString() : std::string(); };
    for (const auto& ask : std::vector<std::function<void()>>{[&] { w.model().Event_Activate(); },
                                                                [&] { w.model().OUTNO_ChangeValue(1, 1); }}) {
        ask();
        // Stops one millisecond short of the limit, then takes the last one, which pins the
        // message to exactly the timeout. ShowLayer ends the wait, so the second request starts
        // from a clear status.
        clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
        EXPECT_EQ(told(), "");
        clock.advance(1);
        EXPECT_EQ(told(), RequestTransaction::kNoAnswerText);
        w.ShowLayer(LayerIntClass{});  // the algorithm received
        EXPECT_EQ(told(), "");
    }
    // The clock is a local object, so the window is closed and the factory removed here. Left to
    // TearDown, the window would outlive the clock it was given.
    closeAlgWin();
    platform::setTimerFactory(nullptr);
}

TEST_F(AlgorithmEditorWindowTest, EscapeClosesAndEndsEditingTheArrowsDoNothingOtherKeysPlay) {
    RecordingAlgPiano piano;
    // Declared after the piano, so it is destroyed first and the piano is still alive for as long
    // as it is installed.
    test_support::Installed<Key_Piano_Module::KeyPiano> pianoOn(Key_Piano_Module::installKeyPiano, piano);
    AlgWin& w = AlgWinWindow();
    sent.messages.clear();
    key(w, Qt::Key_Left);
    key(w, Qt::Key_Up);
    key(w, Qt::Key_Z, "z");
    EXPECT_EQ(piano.played, std::vector<std::string>{"z"});
    EXPECT_TRUE(AlgWinOpen());
    EXPECT_TRUE(sent.messages.empty());
    InstrumentSends::SendFullAddressNext();  // so that the message carries its whole address
    key(w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(AlgWinOpen());
    // Same address as the start of editing except for its last number, 8 in place of 6; the value
    // is again 0.
    EXPECT_EQ(test_support::readNrpn(sent.messages), (std::vector<SentNrpn>{{4, 11, 0, 0, 0, 8, 64, 0}}));

    // A new opening starts unedited and tells the instrument again.
    sent.messages.clear();
    // The window was closed above, so this call opens it anew, and the edited mark and the message
    // both start over.
    EXPECT_FALSE(AlgWinWindow().Edited());
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1U);
}

}  // namespace
}  // namespace algorithm_editor_window_test
