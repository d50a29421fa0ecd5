// The spoken paste window on the offscreen screen, against the simulated instrument: its size,
// title and controls where they stand, Tab in the source list listing the source's layers as the
// instrument answers, Tab in that list pasting the layer once, a request left unanswered told and
// spoken in the window, the spoken focus, and the close 100 ms after OK or Escape with the program
// asked for afresh.

#include "access/roz_paste_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "access/labels/roz_commands.h"
#include "access/roz_class.h"
#include "access/vims_module.h"
#include "editing/core/instrument_link.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "platform/events/timer.h"
#include "platform/notices/speech.h"
#include "protocol/protocol_fixture.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/layer_summary_bytes.h"
#include "support/window_clicks.h"
#include "widgets/windows/answer_status_label.h"
#include "support/write_seam.h"

namespace roz_paste_window_test {
namespace {

using RozPaste::WinCopyROZ;

// Every paste in these tests aims at this channel and layer. SetUp gives the same channel a
// program on both the editor's and the instrument's side.
constexpr int kChannel = 2;
constexpr int kLayer = 0;

// Takes the place of the program's refresh commands and notes which were asked for, in order. The
// closing test compares the whole list, so a missing, doubled or wrong request fails there.
struct RecordingRefresh final : VIMSCommands {
    std::vector<std::string> asked;
    void RequestSetupInEdit() override { asked.emplace_back("setup"); }
    void RequestProgramCommon() override { asked.emplace_back("program"); }
};

// Gives the bytes of a sample program under a chosen name. The rename follows the copy, so the
// given name replaces the one the sample came with.
platform::ByteBuffer programBytes(int seed, int layers, const std::string& name) {
    ObjProgramClass p;
    p.CopyFrom(sim::ProgramMemory(sim::sampleProgram(seed, layers)).bytes());
    p.ReName(platform::ByteBuffer::fromString(name));
    return p.DATA;
}


// Puts a small program store on the editor's side and a simulated instrument on the other. A test
// acts on the window, then calls deliver() to let messages through and clock.advance() to let
// timers run; neither happens by itself, so each step between a key and its result can be checked.
class RozPasteWindowTest : public protocol_test::ProtocolTest {
protected:
    // The base set-up comes first because the lines below already use the instrument it provides.
    // The speech, the store and the refresh recorder are handed over by address and belong to the
    // fixture, so TearDown has to take each of them back.
    void SetUp() override {
        ProtocolTest::SetUp();
        MIDI_Module::Set_OnOffLine(true);
        platform::setSpeech(&speech);
        editState().SpeachON = true;
        editState().ZR5OBJ = &store;
        // The editor and the instrument start from the same two-layer sample, 9, for the target
        // channel; only the editor's copy is renamed.
        ObjProgramClass target;
        target.CopyFrom(programBytes(9, 2, "Target"));
        (void)program().CopyFrom_Obj(test_seam::key, target);
        instrument().store.editPrograms[kChannel] = sim::ProgramMemory(sim::sampleProgram(9, 2));
        // Numbers and names sort in opposite ways here: 5 is Zebra and 300 is Alpha. Row 0 reading
        // "5 Zebra" therefore shows that the source list goes by number.
        store.Program.write(test_seam::key, 5).CopyFrom(programBytes(5, 3, "Zebra"));
        store.Program.write(test_seam::key, 300).CopyFrom(programBytes(6, 2, "Alpha"));
        // The instrument's program 5 is built from seed 50, while the store's is built from seed
        // 5. A pasted layer can thus be traced to the instrument's answer and not to the editor's
        // own copy.
        instrument().store.putProgram(5, sim::ProgramMemory(sim::sampleProgram(50, 3)));
        // The answer to the request for layer names. Its three names become the three rows of the
        // layer list, numbered from 1, so "Brass" at index 1 reads "2 Brass".
        instrument().store.sections[{2, 5, 32, 3, 0}] = sim::layerSummary({"Strings", "Brass", "Choir"});
        VIMS_Module::VIMC().setCommands(&refresh);
        editState().V_M = true;  // the spoken interface is open: its paste window opens
    }
    // The window is released while the recorder, store and speech are still set. The pointers to
    // fixture members are cleared next, since they would otherwise outlive the test, and the base
    // goes last.
    void TearDown() override {
        RozPaste::release();
        VIMS_Module::VIMC().setCommands(nullptr);
        editState().ZR5OBJ = nullptr;
        platform::setSpeech(nullptr);
        ProtocolTest::TearDown();
    }
    ZR5ProgClass& program() { return editProgram(kChannel); }
    // Hands the widget a key press directly, without needing real keyboard focus. sendEvent
    // returns after the widget has handled the press, so effects that need no message or timer can
    // be checked on the next line.
    static void key(QWidget& target, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, code, modifiers);
        QCoreApplication::sendEvent(&target, &press);
    }
    // Qt holds back a deleteLater() until an event loop runs, and these tests run none, so the
    // pending deletions are carried out here first. After a true result, references to the old
    // window must not be used.
    static bool gone() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return RozPaste::existing() == nullptr;
    }

    platform::RecordingSpeech speech;
    RecordingRefresh refresh;
    ZR5Class store;
};

TEST_F(RozPasteWindowTest, OpensWithItsControlsWhereTheyStand) {
    EXPECT_EQ(RozPaste::existing(), nullptr) << "nothing before the first use";
    WinCopyROZ& window = RozPaste::WinCopyROZInstance();
    // "P" opens the window for pasting, with a Cancel button; "A", further down, opens it for
    // importing, without one.
    window.ShowMeP("P", kChannel, kLayer);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(changeHub().view<SetupDisplay::ZoneCopyWindow>(SetupDisplay::kSpokenPaste), &window.model());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Paste Layer From..."));
    EXPECT_EQ(window.size(), QSize(515, 133));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
    EXPECT_EQ(window.SearC()->geometry(), QRect(20, 21, 317, 20));
    EXPECT_EQ(window.SearL()->geometry(), QRect(342, 21, 153, 20));
    EXPECT_EQ(window.VMOK()->geometry(), QRect(435, 85, 60, 22));
    EXPECT_EQ(window.ExitC()->geometry(), QRect(363, 85, 60, 22));
    EXPECT_EQ(window.VMOK()->text(), QStringLiteral("OK"));
    EXPECT_EQ(window.ExitC()->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(window.SearL()->isVisible());
    EXPECT_TRUE(window.ExitC()->isVisible());
    ASSERT_EQ(window.SearC()->count(), 2);
    EXPECT_EQ(window.SearC()->itemText(0), QStringLiteral("5 Zebra"));
    EXPECT_EQ(window.SearC()->currentIndex(), -1) << "no source chosen yet";

    // Choosing a row sends nothing yet. Tab confirms the source and asks for its layers, and the
    // list appears when deliver() brings the answer.
    window.SearC()->setCurrentIndex(0);
    key(*window.SearC(), Qt::Key_Tab);
    EXPECT_FALSE(window.SearL()->isVisible()) << "listed once the instrument answers";
    deliver();
    EXPECT_TRUE(window.SearL()->isVisible());
    ASSERT_EQ(window.SearL()->count(), 3);
    EXPECT_EQ(window.SearL()->itemText(1).toStdString(), "2 Brass");
    window.SearL()->setCurrentIndex(1);
    EXPECT_EQ(window.SearL()->lineEdit()->cursorPosition(), 0) << "the row shows from its start, not its blanks";
    EXPECT_TRUE(window.grab().save(window_clicks::shotPath("roz_paste_window.png")));

    WinCopyROZ& again = RozPaste::WinCopyROZInstance();
    EXPECT_EQ(&again, &window) << "one window";
    // Showing the open window again in the other mode must change its title and take the Cancel
    // button away, since the same object serves both.
    again.ShowMeP("A", kChannel, kLayer);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Import Layer From..."));
    EXPECT_FALSE(window.ExitC()->isVisible());
}

TEST_F(RozPasteWindowTest, TabInTheLayerListPastesTheChosenLayerOnce) {
    WinCopyROZ& window = RozPaste::WinCopyROZInstance();
    window.ShowMeP("A", kChannel, kLayer);
    window.SearC()->setCurrentIndex(0);
    // Qt reports Shift-Tab as a key of its own, Key_Backtab. Moving backwards out of the list must
    // leave FromPN at 0, though a row is selected.
    key(*window.SearC(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.model().FromPN, 0) << "Shift-Tab chooses nothing";
    key(*window.SearC(), Qt::Key_Tab);
    ASSERT_EQ(window.model().FromPN, 5);
    // The answer has to arrive before a layer is chosen: the list is still empty until then, and
    // index 2 would select nothing.
    deliver();
    window.SearL()->setCurrentIndex(2);
    key(*window.SearL(), Qt::Key_Tab);
    deliver();
    // Index 2 is the third layer, "Choir". The target's layer 0 is compared with the instrument's
    // own layer, byte source against byte source, after the second deliver().
    EXPECT_EQ(program().LAY_X[kLayer]->Collect_Layer(kLayer), instrument().store.program(5)->layer(2));
    EXPECT_EQ(instrument().faults.seen(sim::MessageKind::SectionData), 1) << "one layer sent, once";

    // Layers listed for program 5 do not belong to program 300, so the list must go before one of
    // them can be pasted from the wrong source.
    window.SearC()->setCurrentIndex(1);
    EXPECT_FALSE(window.SearL()->isVisible()) << "another source hides the layers";
}

// The instrument silent after a source is chosen: the line between the lists and the buttons says
// so after the answer time-out, whole and inside the window, and speech says it too; the late
// answer takes it back.
TEST_F(RozPasteWindowTest, AnUnansweredSourceIsToldInTheWindowAndSpoken) {
    WinCopyROZ& window = RozPaste::WinCopyROZInstance();
    window.ShowMeP("A", kChannel, kLayer);
    // The answer is held back, not lost, so that it can still be released after the time-out.
    instrument().faults.set(sim::MessageKind::SectionRequest, {sim::FaultAction::Delay});
    window.SearC()->setCurrentIndex(0);
    key(*window.SearC(), Qt::Key_Tab);
    deliver();
    const AnswerStatusLabel& line = *window.AnswerStatus();
    // The two steps pin the limit to the millisecond: nothing at one below the time-out, the line
    // at the time-out itself.
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    EXPECT_FALSE(line.isVisibleTo(&window));
    clock.advance(1);
    ASSERT_TRUE(line.isVisibleTo(&window));
    EXPECT_EQ(line.text().toStdString(), RequestTransaction::kNoAnswerText);
    // Speech goes out by a timer of its own, so the clock must move on a little before the spoken
    // text is there.
    clock.advance(10);
    EXPECT_EQ(speech.spoken.back(), RequestTransaction::kNoAnswerText);
    EXPECT_GE(line.width(), line.fontMetrics().horizontalAdvance(line.text())) << "the text shows whole";
    EXPECT_TRUE(window.rect().contains(line.geometry())) << "inside the window";
    // The layer list is included even while hidden, because a hidden widget keeps its geometry and
    // the line must not lie where the list will appear.
    for (const QWidget* control : {static_cast<QWidget*>(window.SearC()), static_cast<QWidget*>(window.SearL()),
                                   static_cast<QWidget*>(window.VMOK()), static_cast<QWidget*>(window.ExitC())}) {
        EXPECT_FALSE(line.geometry().intersects(control->geometry())) << "over no control";
    }
    EXPECT_TRUE(window.grab().save(window_clicks::shotPath("roz_paste_window_no_answer.png")));
    // A time-out does not end the wait: the late answer still fills the list with its three rows
    // and removes the line.
    instrument().releaseDelayed();
    deliver();
    EXPECT_FALSE(line.isVisibleTo(&window));
    EXPECT_EQ(window.SearL()->count(), 3);
}

// Off line a Tab in the source list lists nothing and the window says, and speaks, that the editor
// is off line: the words whole, inside the window and over no control.
TEST_F(RozPasteWindowTest, OffLineTheWindowSaysSoWholeAndListsNothing) {
    // Undoes the on-line state from SetUp before the window is opened.
    MIDI_Module::Set_OnOffLine(false);
    WinCopyROZ& window = RozPaste::WinCopyROZInstance();
    window.ShowMeP("A", kChannel, kLayer);
    window.SearC()->setCurrentIndex(0);
    key(*window.SearC(), Qt::Key_Tab);
    // Gives any message that was sent the chance to be answered, so the empty list below means
    // that no layers came. The notice needs no answer time-out, only the short speech delay.
    deliver();
    clock.advance(10);
    const AnswerStatusLabel& line = *window.AnswerStatus();
    const std::string says = InstrumentLink::OffLineText("The layers of program 5 are not listed.");
    ASSERT_TRUE(line.isVisibleTo(&window));
    EXPECT_EQ(line.text().toStdString(), says);
    EXPECT_EQ(speech.spoken.back(), says);
    EXPECT_FALSE(window.SearL()->isVisibleTo(&window));
    EXPECT_EQ(window.SearL()->count(), 0);
    // This text may run over several lines, so its height is measured against the height it needs
    // at the label's width.
    EXPECT_GE(line.height(), line.heightForWidth(line.width())) << "the text shows whole";
    EXPECT_TRUE(window.rect().contains(line.geometry())) << "inside the window";
    for (const QWidget* control : {static_cast<QWidget*>(window.SearC()), static_cast<QWidget*>(window.SearL()),
                                   static_cast<QWidget*>(window.VMOK()), static_cast<QWidget*>(window.ExitC())}) {
        EXPECT_FALSE(line.geometry().intersects(control->geometry())) << "over no control";
    }
    EXPECT_TRUE(window.grab().save(window_clicks::shotPath("roz_paste_window_off_line.png")));
}

TEST_F(RozPasteWindowTest, FocusIsSpokenAndOkOrEscapeCloseAfter100Ms) {
    WinCopyROZ& window = RozPaste::WinCopyROZInstance();
    window.ShowMeP("P", kChannel, kLayer);
    // The focus event is sent by hand, so the spoken text does not depend on whether the offscreen
    // window is active.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(window.ExitC(), &focus);
    clock.advance(10);
    EXPECT_EQ(speech.spoken.back(), "Cancel");
    window.SearC()->setCurrentIndex(1);
    clock.advance(10);
    EXPECT_EQ(speech.spoken.back(), "300 Alpha");

    window.VMOK()->click();
    // At 99 ms the window must still exist and nothing may have been asked; the next millisecond
    // brings the close and the request.
    clock.advance(99);
    EXPECT_FALSE(gone());
    EXPECT_TRUE(refresh.asked.empty());
    clock.advance(1);
    // Checked before gone() carries out the deletion, so the window must leave the change hub when
    // it closes and not only when it is destroyed.
    EXPECT_EQ(changeHub().view<SetupDisplay::ZoneCopyWindow>(SetupDisplay::kSpokenPaste), nullptr)
        << "zones are shown again once closed";
    EXPECT_TRUE(gone());
    EXPECT_EQ(refresh.asked, std::vector<std::string>{"program"});

    // The earlier reference is dead by now, so the window is fetched again. Its source list is
    // empty until a show call fills it.
    WinCopyROZ& zones = RozPaste::WinCopyROZInstance();
    EXPECT_EQ(zones.SearC()->count(), 0) << "a new window after a close";
    // Opened for a setup, the window asks for the setup on closing. The recorder still holds the
    // first request, hence two entries in the final list.
    zones.ShowMeS("A", 0);
    key(*zones.SearC(), Qt::Key_Escape);
    clock.advance(100);
    EXPECT_TRUE(gone());
    EXPECT_EQ(refresh.asked, (std::vector<std::string>{"program", "setup"}));
}

}  // namespace
}  // namespace roz_paste_window_test
