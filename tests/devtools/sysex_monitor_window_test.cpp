// The SysEx monitor window "Debug": its size and control places (the byte editor inside the window),
// its switch while it is open, the transport's traffic drawn on the event loop, and its controls
// reaching the monitor.

#include "devtools/sysex_monitor_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>

#include "devtools/developer_windows.h"
#include "midi/ports/inbound_entry.h"
#include "model/core/change_hub.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"
#include "support/window_clicks.h"

namespace {

using platform::ByteBuffer;
using test_support::bytes;

// Fourteen bytes from F0 at index 0 to F7 at index 13. The tests below depend on that shape: the
// length shows up as "(14)", the last data byte is index 12, and byte 3 starts at 0 so that an
// edit to 64 can be seen.
const ByteBuffer kSetupZone = bytes({0xF0, 0x07, 0x18, 0x00, 0x0B, 0x00, 0x03, 0x00, 0x02, 0x05, 0x01, 0x10, 0x20, 0xF7});

// The window is looked up again on each call instead of being kept in a member, because closing it
// destroys it and a stored reference would dangle.
class SysexMonitorWindowTest : public ::testing::Test {
protected:
    Devtools::SysexMonitorWindow& window() {
        return *static_cast<Devtools::SysexMonitorWindow*>(Devtools::developerWindow("Debug"));
    }
    template <class Control>
    Control& control(const char* name) {
        // A missing control is reported by name, but the test does not stop there: ASSERT_NE
        // returns void and cannot be used in a function that returns a reference. The name must
        // therefore match the control's object name, and Control its type.
        auto* found = window().findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Runs the queued events. Drawing is deferred to the event loop, so a check of drawn text or
    // row counts has to come after this call.
    static void drawn() { QCoreApplication::processEvents(); }

    test_support::SentMidi sent;
};

TEST_F(SysexMonitorWindowTest, OpensWithItsSizeAndEveryControlInsideIt) {
    Devtools::showDeveloperWindow("Debug");
    QWidget& w = window();
    EXPECT_EQ(w.windowTitle(), "Debug");
    EXPECT_EQ(w.size(), QSize(930, 442));
    EXPECT_EQ(w.minimumSize(), QSize(565, 427));
    const struct {
        const char* name;
        QRect place;
    } places[] = {
        {"BevelButton3", {14, 6, 60, 22}},   {"ListSysex", {14, 34, 502, 388}}, {"BevelButton2", {528, 6, 60, 22}},
        {"ListNRPN", {528, 34, 382, 388}},   {"BevelButton6", {410, 6, 44, 22}}, {"BevelButton1", {458, 6, 58, 22}},
        {"SB", {134, 9, 72, 16}},            {"SliderV", {262, 6, 72, 22}},     {"StaticText2", {82, 6, 50, 22}},
        {"StaticText3", {226, 6, 34, 22}},   {"STNo", {208, 6, 14, 22}},        {"EditV", {338, 6, 36, 22}},
        {"StatV", {378, 6, 28, 22}},
    };
    for (const auto& row : places) {
        auto* child = w.findChild<QWidget*>(row.name);
        // ASSERT rather than EXPECT, since the lines after it dereference the child.
        ASSERT_NE(child, nullptr) << row.name;
        EXPECT_EQ(child->geometry(), row.place) << row.name;
        EXPECT_TRUE(w.rect().contains(child->geometry())) << row.name << " lies inside the window";
        EXPECT_TRUE(child->isVisible()) << row.name;
    }
    EXPECT_EQ(control<QPushButton>("BevelButton6").text(), "Send");
    EXPECT_EQ(control<QPushButton>("BevelButton1").text(), "Copy text");
    EXPECT_EQ(control<QLabel>("StaticText2").text(), "Byte No.");
    EXPECT_EQ(control<QTableWidget>("ListNRPN").horizontalHeaderItem(7)->text(), "Ls:  ");
    EXPECT_EQ(control<QSlider>("SliderV").maximum(), 127);

    w.resize(700, 500);
    // The lists start at y 34 and leave 20 pixels below them, so their height follows the window:
    // 442 - 34 - 20 = 388 at the opening size, as in the table above, and 446 here.
    EXPECT_EQ(control<QTableWidget>("ListSysex").height(), 500 - 34 - 20);
    EXPECT_EQ(control<QTableWidget>("ListNRPN").height(), 500 - 34 - 20);
}

TEST_F(SysexMonitorWindowTest, TheSwitchIsOnWhileOpenAndClosingDiscardsTheWindow) {
    EXPECT_FALSE(Debug_Module::Listening());
    Devtools::showDeveloperWindow("Debug");
    EXPECT_TRUE(Debug_Module::Listening());
    // Gives the first window a row, so that the empty list at the end of the test shows the
    // history went with the window.
    window().model().RecSysex(kSetupZone);
    QPointer<QWidget> first = &window();
    first->close();
    // The switch goes off during close() itself, before the window object is deleted.
    EXPECT_FALSE(Debug_Module::Listening());
    // Deletion is only posted by the close. Deferred deletes are delivered here explicitly, after
    // which the QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    ZR5_MIDI_Module::SysexFilter(kSetupZone);  // closed: heard by nobody
    Devtools::showDeveloperWindow("Debug");
    EXPECT_TRUE(Debug_Module::Listening());
    // Covers two things at once: the row from the first window is gone, and the message that
    // arrived while no window was open was not kept for later.
    EXPECT_TRUE(window().model().sysexRows().empty());
}

TEST_F(SysexMonitorWindowTest, TrafficIsDrawnOnTheEventLoopAndTheControlsReachTheMonitor) {
    Devtools::showDeveloperWindow("Debug");
    auto& list = control<QTableWidget>("ListSysex");
    // One message received and one sent again give the two rows, REC and TRN. The second call also
    // puts the first entry into sent.messages, which the count after the Send click includes.
    ZR5_MIDI_Module::SysexFilter(kSetupZone);
    Debug_Module::SendSysexAgain(kSetupZone);
    EXPECT_EQ(list.rowCount(), 0) << "drawn later, not from inside the MIDI path";
    drawn();
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.item(0, 0)->text(), "REC (14)");
    EXPECT_EQ(list.item(0, 1)->text(), "F0 07 18 00 0B 00 03 00 02 05 01 10 20 F7 ");
    EXPECT_EQ(list.item(0, 2)->text(), "    Mlt   BUF Zone  no.5  ");
    EXPECT_EQ(list.item(1, 0)->text(), "TRN (14)");
    EXPECT_EQ(list.currentRow(), 1);

    list.selectRow(0);
    // The selection reaches the model at once, while the scroll bar's range only follows with the
    // next draw.
    EXPECT_EQ(window().model().selectedRow(), 0u);
    drawn();
    EXPECT_EQ(control<QScrollBar>("SB").maximum(), 12) << "the last data byte of the selected message";
    // The scroll bar picks the byte and the slider sets its value: byte 3 becomes 127, shown as 7F
    // in the edit field and 127 in the label. The list row keeps the message as it was recorded.
    control<QScrollBar>("SB").setValue(3);
    control<QSlider>("SliderV").setValue(127);
    drawn();
    EXPECT_EQ(control<QLineEdit>("EditV").text(), "7F");
    EXPECT_EQ(control<QLabel>("StatV").text(), "127");
    EXPECT_EQ(list.item(0, 1)->text(), "F0 07 18 00 0B 00 03 00 02 05 01 10 20 F7 ");

    auto& field = control<QLineEdit>("EditV");
    // Typed text is read as decimal but shown as hexadecimal: "64" moves the slider to 64, and the
    // field then reads "40".
    field.setText("64");
    // Emits the signal directly, so the test needs neither keyboard focus nor an active window.
    QMetaObject::invokeMethod(&field, "returnPressed");
    drawn();
    EXPECT_EQ(control<QSlider>("SliderV").value(), 64);
    EXPECT_EQ(field.text(), "40");

    window_clicks::click(control<QPushButton>("BevelButton6"));
    // Send transmits the selected message with the edit applied, so the expected bytes are the
    // recorded ones with only byte 3 changed to 64.
    ByteBuffer edited = kSetupZone;
    edited.setU8(3, 64);
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[1], edited);

    window().model().PrintNRPN(1, 2, 3, 4, 5, 6, 7, 8);
    drawn();
    auto& nrpn = control<QTableWidget>("ListNRPN");
    ASSERT_EQ(nrpn.rowCount(), 1);
    EXPECT_EQ(nrpn.item(0, 7)->text(), "8");
    EXPECT_EQ(nrpn.item(0, 0)->textAlignment(), Qt::AlignCenter);

    EXPECT_TRUE(window().grab().save(window_clicks::shotPath("Debug.png")));

    window_clicks::click(control<QPushButton>("BevelButton3"));
    window_clicks::click(control<QPushButton>("BevelButton2"));
    drawn();
    // Checked after both clicks and a draw, as emptied lists also reach the screen through the
    // event loop.
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(nrpn.rowCount(), 0);
}

}  // namespace
