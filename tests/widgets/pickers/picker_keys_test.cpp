// The value pickers' keys as the user presses them: each key goes to the widget that has the focus
// in the active picker window, as the window system delivers it. Typing completes to the row that
// Return takes; Return and Enter apply it and close the picker; Escape and a click into another
// window apply nothing and put nothing back; the picker closes with the editor window it opened
// for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <string>
#include <vector>

#include "app/composition/run_doors.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "platform/events/timer.h"
#include "widgets/pickers/picker_fakes.h"
#include "widgets/pickers/picker_windows.h"
#include "widgets/windows/current_editor_window.h"

namespace picker_keys_test {
namespace {

constexpr int kZeroDbRow = 96;  // rows "-96 dB" .. "48 dB" with values 0 .. 144

// Runs the event loop until `done` holds, for at most a second.
template <typename Done>
bool settle(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done();
}

// A key pressed and let go where the window system sends it: the focus widget.
void press(Qt::Key k, const QString& text = {}) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &down);
    QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, text);
    if (QWidget* still = QApplication::focusWidget()) QApplication::sendEvent(still, &up);
}

void type(const std::string& text) {
    for (const char c : text) {
        const Qt::Key k = c == '-' ? Qt::Key_Minus : c == ' ' ? Qt::Key_Space : static_cast<Qt::Key>(c);
        press(k, QString(QChar(c)));
    }
}

bool pickerShown() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == "Value") return true;
    }
    return false;
}

class PickerKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        app::attachPickerWindows();
        PickerLists::setDomainBuilder(ParameterDomains::kOrganMode,
                                      [](const StSVirPRGCont&, int, int, PickerValueList& list) {
                                          for (int db = -96; db <= 48; ++db) (void)list.add(std::to_string(db) + " dB", db + 96);
                                          return true;
                                      });
        descriptor.DomainType = ParameterDomains::kOrganMode;
        descriptor.Max = 144;
        descriptor.mValue = kZeroDbRow;
        editor = new QWidget;
        editor->setWindowTitle("Editor");
        editor->setGeometry(100, 100, 400, 300);
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(settle([this] { return editor->isActiveWindow(); }));
    }
    void TearDown() override {
        delete editor.data();
        PickerWindows::reset();
        platform::setTimerFactory(nullptr);
    }

    // Opens Cnt_POP for the descriptor as the control does, from the active editor window.
    Cnt_POP* open() {
        descriptor.CEXE_PopCnt(0, 0, 0, descriptor.mValue);
        Cnt_POP* picker = Cnt_POP::existing();
        EXPECT_TRUE(picker != nullptr && settle([picker] { return picker->isActiveWindow(); }));
        return picker;
    }

    platform::ManualClock clock;
    StSVirPRGCont descriptor;
    QPointer<QWidget> editor;
};

TEST_F(PickerKeysTest, TypingCompletesToTheRowReturnTakesAndReturnAppliesItAndCloses) {
    Cnt_POP* picker = open();
    ASSERT_NE(picker, nullptr);
    type("-6");
    const QLineEdit& box = *picker->Combo->lineEdit();
    EXPECT_EQ(box.text(), "-6 dB");
    EXPECT_EQ(box.selectedText(), " dB") << "what was completed stays selected";
    EXPECT_EQ(descriptor.mValue, kZeroDbRow) << "typing applies nothing";
    press(Qt::Key_Return);
    EXPECT_EQ(descriptor.mValue, kZeroDbRow - 6);
    EXPECT_TRUE(settle([] { return !pickerShown(); }));

    // Typed on, the text completes to the longer number.
    picker = open();
    type("-69");
    EXPECT_EQ(picker->Combo->lineEdit()->text(), "-69 dB");
    press(Qt::Key_Return);
    EXPECT_EQ(descriptor.mValue, kZeroDbRow - 69);
}

TEST_F(PickerKeysTest, EnterAppliesAndClosesAsReturnDoes) {
    open();
    type("12");
    press(Qt::Key_Enter);
    EXPECT_EQ(descriptor.mValue, kZeroDbRow + 12);
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
}

TEST_F(PickerKeysTest, EscapeAppliesNothingAndPutsNothingBack) {
    open();
    type("-6");
    press(Qt::Key_Escape);
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
    EXPECT_EQ(descriptor.mValue, kZeroDbRow) << "the typed text is not applied";

    open();
    type("-6");
    press(Qt::Key_Return);
    open();
    press(Qt::Key_Escape);  // right after a value was taken
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
    EXPECT_EQ(descriptor.mValue, kZeroDbRow - 6) << "the value before the picker is not sent again";
}

TEST_F(PickerKeysTest, UpAndDownMoveInTheListWithoutApplying) {
    Cnt_POP* picker = open();
    type("4");
    press(Qt::Key_Down);
    EXPECT_EQ(picker->Combo->currentText(), "5 dB");
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(picker->Combo->currentText(), "3 dB");
    EXPECT_EQ(descriptor.mValue, kZeroDbRow);
    press(Qt::Key_Return);
    EXPECT_EQ(descriptor.mValue, kZeroDbRow + 3);
}

TEST_F(PickerKeysTest, AClickIntoAnotherWindowHidesThePickerAndAppliesNothing) {
    Cnt_POP* picker = open();
    type("-6");
    editor->activateWindow();
    ASSERT_TRUE(settle([this] { return editor->isActiveWindow(); }));
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
    EXPECT_EQ(descriptor.mValue, kZeroDbRow);
    clock.advance(ValuePickerWindow::kTimerPeriodMs);
    EXPECT_EQ(descriptor.mValue, kZeroDbRow);
    EXPECT_EQ(Cnt_POP::existing(), picker) << "hidden, not closed";
}

// The picker belongs to the editor window it opened for: it closes when that window hides or
// closes, and goes with it when the window is destroyed; no "Value" box is left on the screen.
TEST_F(PickerKeysTest, ThePickerClosesWithItsEditorWindow) {
    open();
    type("-6");
    editor->hide();
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
    EXPECT_EQ(descriptor.mValue, kZeroDbRow);

    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(settle([this] { return editor->isActiveWindow(); }));
    const QPointer<Cnt_POP> picker = open();
    ASSERT_TRUE(picker);
    delete editor.data();
    EXPECT_TRUE(picker.isNull());
    EXPECT_FALSE(pickerShown());
}

// The layer and setup controls' picker answers the same keys, and closes with its host.
TEST_F(PickerKeysTest, TheLayerControlsPickerTakesReturnAndClosesWithItsHost) {
    picker_fakes::RecordingTarget target;
    target.max = 144;
    PickerLists::setKindBuilder("LMX", [](const LayerPickerOpening&, PickerValueList& list) {
        for (int db = -96; db <= 48; ++db) (void)list.add(std::to_string(db) + " dB", db + 96);
        return true;
    });
    auto* knob = new QWidget(editor);
    knob->setGeometry(20, 50, 65, 80);
    const auto openOverKnob = [&] {
        EXPECT_TRUE(CntCnt::PopCnt(knob, target, PickerOpener::LayerControl, StSVirPRGCont::kKnob, 40, 218, editor));
        EXPECT_TRUE(settle([] { return CntCnt::existing() && CntCnt::existing()->isActiveWindow(); }));
    };
    openOverKnob();
    type("-6");
    press(Qt::Key_Return);
    EXPECT_EQ(target.puts, (std::vector<std::int64_t>{kZeroDbRow - 6}));
    EXPECT_TRUE(settle([] { return !pickerShown(); }));

    openOverKnob();
    type("-6");
    editor->close();
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
    EXPECT_EQ(target.puts.size(), 1U);
}

}  // namespace
}  // namespace picker_keys_test
