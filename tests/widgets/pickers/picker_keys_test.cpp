// The value pickers' keys as the user presses them: each key goes to the widget that has the focus
// in the active picker window, as the window system delivers it. Typing completes to the row that
// Return takes. The virtual parameter control's picker applies every change of its text at once;
// the layer controls' picker applies on Return or Enter only. Return and Enter close the picker;
// Escape and a click into another window apply nothing more and put nothing back; the picker
// closes with the editor window it opened for.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <cctype>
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

PickerValueList decibels() {
    PickerValueList list;
    for (int db = -96; db <= 48; ++db) (void)list.add(std::to_string(db) + " dB", db + 96);
    return list;
}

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
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const Qt::Key k = c == '-' ? Qt::Key_Minus : c == ' ' ? Qt::Key_Space : static_cast<Qt::Key>(upper);
        press(k, QString(QChar(c)));
    }
}

bool pickerShown() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == "Value") return true;
    }
    return false;
}

// The organ-mode page: every value the descriptor reports, as it goes to the instrument.
class RecordingPage : public ParameterDomains::DomainPage {
public:
    std::vector<int> values;
    void ValueChanged(const ParameterDomains::ParameterEvent& event) override { values.push_back(event.value); }
};

class PickerKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        app::attachPickerWindows();
        ParameterDomains::attachPage(&page, ParameterDomains::kOrganMode);
        useRows(decibels());
        descriptor.DomainType = ParameterDomains::kOrganMode;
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
        ParameterDomains::detachPage(&page, ParameterDomains::kOrganMode);
        platform::setTimerFactory(nullptr);
    }

    // The list the descriptor's picker opens with; the descriptor's range covers its values.
    void useRows(PickerValueList list) {
        rows = std::move(list);
        descriptor.Max = static_cast<int>(rows.Count());
        PickerLists::setDomainBuilder(ParameterDomains::kOrganMode,
                                      [this](const StSVirPRGCont&, int, int, PickerValueList& into) {
                                          into = rows;
                                          return true;
                                      });
    }

    // Opens Cnt_POP for the descriptor as the control does, from the active editor window.
    Cnt_POP* open() {
        descriptor.CEXE_PopCnt(0, 0, 0, descriptor.mValue);
        Cnt_POP* picker = Cnt_POP::existing();
        EXPECT_TRUE(picker != nullptr && settle([picker] { return picker->isActiveWindow(); }));
        return picker;
    }

    platform::ManualClock clock;
    RecordingPage page;
    PickerValueList rows;
    StSVirPRGCont descriptor;
    QPointer<QWidget> editor;
};

// The virtual parameter control's picker: the value follows every change of the text while the
// user types, once a change, and Return applies it once more and closes. With the rows "0" .. "11",
// "1" gives 1 (row "1" comes before row "10"), "10" gives 10, and deleting the "0" gives 1 again.
TEST_F(PickerKeysTest, TheValueFollowsEachTypedCharacterWhileThePickerIsOpen) {
    useRows(picker_fakes::numbered(12));
    open();
    type("1");
    EXPECT_EQ(page.values, std::vector<int>{1});
    EXPECT_EQ(descriptor.mValue, 1);
    EXPECT_TRUE(pickerShown()) << "applied while the user is still typing";
    type("0");
    EXPECT_EQ(page.values, (std::vector<int>{1, 10}));
    press(Qt::Key_Backspace);
    EXPECT_EQ(page.values, (std::vector<int>{1, 10, 1}));
    type("x");  // "1x" matches no row: nothing changes
    EXPECT_EQ(page.values, (std::vector<int>{1, 10, 1}));
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    EXPECT_EQ(page.values, (std::vector<int>{1, 10, 1, 1, 1}));
    EXPECT_EQ(descriptor.mValue, 1);
    EXPECT_TRUE(settle([] { return !pickerShown(); }));

    // With the rows "Off" and "On", "o" gives the value of "Off" and "ON" that of "On".
    PickerValueList offOn;
    (void)offOn.add("Off", 0);
    (void)offOn.add("On", 1);
    useRows(offOn);
    page.values.clear();
    Cnt_POP* picker = open();
    type("o");
    EXPECT_EQ(picker->Combo->currentText(), "Off") << "completed to the row";
    EXPECT_EQ(page.values, std::vector<int>{0});
    type("N");
    EXPECT_EQ(page.values, (std::vector<int>{0, 1}));
}

// Each completion applies the row it completes to: "-" completes to the first row, "-96 dB", and
// "-6" to "-6 dB", the caption that is the typed number as a whole, not "-69 dB".
TEST_F(PickerKeysTest, EachCompletionAppliesTheRowItCompletesTo) {
    Cnt_POP* picker = open();
    ASSERT_NE(picker, nullptr);
    type("-");
    EXPECT_EQ(picker->Combo->currentText(), "-96 dB");
    EXPECT_EQ(page.values, std::vector<int>{0});
    type("6");
    const QLineEdit& box = *picker->Combo->lineEdit();
    EXPECT_EQ(box.text(), "-6 dB");
    EXPECT_EQ(box.selectedText(), " dB") << "what was completed stays selected";
    EXPECT_EQ(page.values, (std::vector<int>{0, kZeroDbRow - 6}));
    type("9");
    EXPECT_EQ(box.text(), "-69 dB");
    EXPECT_EQ(descriptor.mValue, kZeroDbRow - 69);
    press(Qt::Key_Return);
    EXPECT_EQ(descriptor.mValue, kZeroDbRow - 69);
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
}

TEST_F(PickerKeysTest, EnterAppliesAndClosesAsReturnDoes) {
    open();
    type("12");
    press(Qt::Key_Enter);
    EXPECT_EQ(descriptor.mValue, kZeroDbRow + 12);
    EXPECT_EQ(page.values.back(), kZeroDbRow + 12);
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
}

// Escape closes the picker and applies nothing more: what was applied while typing stays, and the
// value from before the picker opened is not sent back.
TEST_F(PickerKeysTest, EscapeAppliesNothingMoreAndPutsNothingBack) {
    open();
    type("-6");
    const std::vector<int> typed = page.values;
    press(Qt::Key_Escape);
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
    EXPECT_EQ(page.values, typed);
    EXPECT_EQ(descriptor.mValue, kZeroDbRow - 6);

    open();
    press(Qt::Key_Escape);  // nothing typed
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
    EXPECT_EQ(page.values, typed);
}

TEST_F(PickerKeysTest, UpAndDownMoveInTheListAndTheValueFollows) {
    Cnt_POP* picker = open();
    type("4");
    EXPECT_EQ(descriptor.mValue, kZeroDbRow + 4);
    press(Qt::Key_Down);
    EXPECT_EQ(picker->Combo->currentText(), "5 dB");
    EXPECT_EQ(descriptor.mValue, kZeroDbRow + 5);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(picker->Combo->currentText(), "3 dB");
    EXPECT_EQ(page.values, (std::vector<int>{kZeroDbRow + 4, kZeroDbRow + 5, kZeroDbRow + 4, kZeroDbRow + 3}));
}

// A row picked from the drop-down list applies its value as it is picked.
TEST_F(PickerKeysTest, ARowPickedFromTheDropDownListApplies) {
    Cnt_POP* picker = open();
    picker->Combo->showPopup();
    QAbstractItemView* list = picker->Combo->view();
    ASSERT_TRUE(settle([list] { return list->isVisible(); }));
    list->setCurrentIndex(list->model()->index(kZeroDbRow + 3, 0));
    QKeyEvent pick(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list, &pick);
    EXPECT_EQ(picker->Combo->currentText(), "3 dB");
    EXPECT_EQ(page.values, std::vector<int>{kZeroDbRow + 3});
    EXPECT_TRUE(pickerShown()) << "the picker stays open until Return, Escape or a click elsewhere";
}

TEST_F(PickerKeysTest, AClickIntoAnotherWindowHidesThePickerAndAppliesNothingMore) {
    Cnt_POP* picker = open();
    type("-6");
    const std::vector<int> typed = page.values;
    editor->activateWindow();
    ASSERT_TRUE(settle([this] { return editor->isActiveWindow(); }));
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
    clock.advance(ValuePickerWindow::kTimerPeriodMs);
    EXPECT_EQ(page.values, typed);
    EXPECT_EQ(descriptor.mValue, kZeroDbRow - 6);
    EXPECT_EQ(Cnt_POP::existing(), picker) << "hidden, not closed";
}

// The picker belongs to the editor window it opened for: it closes when that window hides or
// closes, and goes with it when the window is destroyed; no "Value" box is left on the screen.
TEST_F(PickerKeysTest, ThePickerClosesWithItsEditorWindow) {
    open();
    type("-6");
    const std::vector<int> typed = page.values;
    editor->hide();
    EXPECT_TRUE(settle([] { return !pickerShown(); }));
    EXPECT_EQ(page.values, typed);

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
        list = decibels();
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
    EXPECT_TRUE(target.puts.empty()) << "this picker takes a value only on Return or Enter";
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
