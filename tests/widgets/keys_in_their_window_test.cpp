// A key works a parameter control only in the window that has the keyboard: the control under the
// pointer in a window behind is not the window's to open or step, however long the pointer stays.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "params/parameter_state.h"
#include "widgets/controls/parameter_widget.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_keys_everywhere.h"

#include "parameter_widget_fixture.h"

namespace parameter_widget_test {
namespace {

// An editor window that hands its keys to the shared window key handler.
class KeyedWindow final : public QWidget {
public:
    explicit KeyedWindow(const QString& title) {
        setWindowTitle(title);
        resize(300, 200);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { WindowKeyEvents::keyDown(*this, 0, 0, *event); }
};

class KeysInTheirWindowTest : public ParameterWidgetTest {
protected:
    KeysInTheirWindowTest() { Widgets::answerKeysInEveryWindow(); }
    ~KeysInTheirWindowTest() override {
        delete QCoreApplication::instance()->findChild<QObject*>("keysInEveryWindow", Qt::FindDirectChildrenOnly);
    }

    static void pointerOver(QWidget& part) {
        const QPoint at(10, 10);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(part.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&part, &move);
    }
    static void press(QWidget& window, Qt::Key key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&window, &down);
    }
};

// Program Common's knob under the pointer while Key Zones has the keyboard: Return, Enter and the
// arrows pressed in Key Zones open no "Value" box and send no value; in Program Common they do.
TEST_F(KeysInTheirWindowTest, AKeyWorksOnlyTheControlOfTheWindowThatGotIt) {
    KeyedWindow common("Program Common");
    KeyedWindow zones("Key Zones");
    StSVirPRGCont pan;
    setUpLayerControl(pan, StSVirPRGCont::kKnob, 20, 30, 60, 80, 0, 127);
    pan.mValue = 64;
    Widgets::ParameterWidget knob(pan, 0, 0, &common);
    common.show();
    zones.show();

    pointerOver(knob);
    ASSERT_EQ(parameterState().STSACT, &pan);
    ASSERT_TRUE(parameterState().ACT_READY);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
        press(zones, key);
    }
    EXPECT_TRUE(picker.requests.empty()) << "a Value box opened for the window behind";
    EXPECT_TRUE(page.edits.empty()) << "a value was sent for the window behind";
    EXPECT_EQ(pan.mValue, 64);

    press(common, Qt::Key_Right);
    EXPECT_EQ(page.edits, std::vector<int>{65});
    press(common, Qt::Key_Return);
    ASSERT_EQ(picker.requests.size(), 1u);
    EXPECT_EQ(picker.requests[0].descriptor, &pan);
}

}  // namespace
}  // namespace parameter_widget_test
