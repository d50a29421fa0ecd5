// Input through the parameter widget: Qt pointer, wheel, key and focus events reach the control in
// host coordinates, and the edits reach the page of the control's domain.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "widgets/controls/parameter_widget.h"

#include "parameter_widget_fixture.h"
#include "params/parameter_state.h"

namespace parameter_widget_test {
namespace {

// The helpers send Qt events straight to the widget with sendEvent, which returns after the event
// is handled, so a test can check page.edits on the next line. No window needs to be shown or to
// hold the focus.
class ParameterWidgetInputTest : public ParameterWidgetTest {
protected:
    void mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A release carries no held button. A move sent with Qt::NoButton is therefore a hover,
        // while one sent with Qt::LeftButton is a drag.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, held, modifiers);
        QApplication::sendEvent(&w, &event);
    }
    void wheel(QWidget& w, int angle) {
        // Only the vertical angle is set and the pixel delta stays empty; 120 is one notch of an
        // ordinary wheel.
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &event);
    }
    void key(QWidget& w, int qtKey) {
        QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    }
};

// A vertical slider 130 pixels high at (50, 20) in its host: its strip of 100 pixels starts at y 14.
TEST_F(ParameterWidgetInputTest, DraggingASliderReportsValuesWithinItsRange) {
    QWidget host;
    StSVirPRGCont slider;
    setUpLayerControl(slider, StSVirPRGCont::kSliderV, 50, 20, 40, 130, 0, 57);
    Widgets::ParameterWidget widget(slider, 0, 0, &host);

    mouse(widget, QEvent::MouseButtonPress, QPoint(20, 40), Qt::LeftButton);
    EXPECT_EQ(slider.DownB, 1);
    mouse(widget, QEvent::MouseMove, QPoint(20, 14 + 21), Qt::LeftButton);
    mouse(widget, QEvent::MouseMove, QPoint(20, 14 + 40), Qt::LeftButton);
    mouse(widget, QEvent::MouseMove, QPoint(20, 400), Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonRelease, QPoint(20, 400), Qt::LeftButton);
    // The press adds no edit of its own; the three values belong to the three moves. From 21 to 40
    // pixels down the strip the value falls by 19, from 57 to 38, and the move to y 400, far below
    // the widget, is held at 0.
    EXPECT_EQ(page.edits, (std::vector<int>{57, 38, 0}));
    EXPECT_EQ(slider.DownB, 0);

    widget.grab();  // the page refresh shows the stored value
    EXPECT_EQ(slider.nValue, 0);
}

TEST_F(ParameterWidgetInputTest, ContextualClickGoesToTheRightClickHandler) {
    StSVirPRGCont knob;
    setUpLayerControl(knob, StSVirPRGCont::kKnob, 0, 0, 60, 80, 0, 127, 33);
    Widgets::ParameterWidget widget(knob, 0, 0);
    mouse(widget, QEvent::MouseButtonPress, QPoint(30, 30), Qt::RightButton);
#ifdef Q_OS_MACOS
    // Qt on macOS reports the physical Control key as MetaModifier, so both branches send a
    // Control-click.
    mouse(widget, QEvent::MouseButtonPress, QPoint(30, 30), Qt::LeftButton, Qt::MetaModifier);
#else
    mouse(widget, QEvent::MouseButtonPress, QPoint(30, 30), Qt::LeftButton, Qt::ControlModifier);
#endif
    mouse(widget, QEvent::MouseMove, QPoint(30, 10), Qt::LeftButton);  // not taken: no drag
    // Both clicks report 33, the parameter index given to setUpLayerControl.
    EXPECT_EQ(page.rightClicks, (std::vector<int>{33, 33}));
    EXPECT_TRUE(page.edits.empty());
}

TEST_F(ParameterWidgetInputTest, WheelTowardTheUserRaisesTheValueByDefault) {
    StSVirPRGCont knob;
    setUpLayerControl(knob, StSVirPRGCont::kKnob, 0, 0, 60, 80, 0, 127);
    knob.mValue = 10;
    Widgets::ParameterWidget widget(knob, 0, 0);
    wheel(widget, -120);
    wheel(widget, 120);
    wheel(widget, 120);
    // Each notch counts on from the value the one before it left: 10 to 11, back to 10, then 9.
    EXPECT_EQ(page.edits, (std::vector<int>{11, 10, 9}));
}

TEST_F(ParameterWidgetInputTest, KeysGoToTheHoveredControl) {
    EXPECT_EQ(Widgets::ParameterWidget::controlKeyCode(Qt::Key_Enter, QString()), 3);
    EXPECT_EQ(Widgets::ParameterWidget::controlKeyCode(Qt::Key_Down, QString()), 31);
    // A printable key answers with its text, not with Qt's key code, which for Key_A is the
    // capital letter.
    EXPECT_EQ(Widgets::ParameterWidget::controlKeyCode(Qt::Key_A, QStringLiteral("a")), 'a');

    StSVirPRGCont knob;
    setUpLayerControl(knob, StSVirPRGCont::kKnob, 0, 0, 60, 80, 0, 127);
    knob.mValue = 10;
    Widgets::ParameterWidget widget(knob, 0, 0);
    key(widget, Qt::Key_Up);  // not hovered yet
    EXPECT_TRUE(page.edits.empty());

    // A move with no button held makes the control the hovered one, which the keys below depend
    // on.
    mouse(widget, QEvent::MouseMove, QPoint(20, 20), Qt::NoButton);
    key(widget, Qt::Key_Up);
    key(widget, Qt::Key_Left);
    key(widget, Qt::Key_Return);
    // Up raises 10 to 11 and Left takes it back to 10. Return adds no edit but makes the one
    // picker request.
    EXPECT_EQ(page.edits, (std::vector<int>{11, 10}));
    EXPECT_EQ(picker.requests.size(), 1U);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    // ACT_READY lives in the shared parameterState(), so leaving the widget has to clear it there.
    EXPECT_FALSE(parameterState().ACT_READY);
}

TEST_F(ParameterWidgetInputTest, FocusDrawsTheCyanFrame) {
    StSVirPRGCont knob;
    setUpLayerControl(knob, StSVirPRGCont::kKnob, 0, 0, 60, 80, 0, 127);
    Widgets::ParameterWidget widget(knob, 0, 0);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&widget, &in);
    // The frame is looked for in the control's own picture, without a grab, so the focus event
    // itself must have redrawn it. In a picture of 60 by 80 the points below lie on the outermost
    // pixels: the top left corner, the right edge and the bottom left corner.
    const QImage& image = imageOf(knob);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0x00FFFF));
    EXPECT_EQ(image.pixelColor(59, 40), QColor(0x00FFFF));
    EXPECT_EQ(image.pixelColor(0, 79), QColor(0x00FFFF));
}

}  // namespace
}  // namespace parameter_widget_test
