// The envelope editor widgets: opening at the host's size, the picture's colours, the frame, and
// mouse gestures reaching the window's handlers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>

#include <cstdint>
#include <utility>
#include <vector>

#include "widgets/envelope/envelope_editor.h"

namespace envelope_editor_test {
namespace {

// Runs the real widgets without a user: they are sized and opened as a host would do it, painted,
// and then read back pixel by pixel or sent mouse events. Values go in through the widget's
// setters, while scales, colour choice and drag state are set on its model. Pixels come either
// from a grab of the whole control, frame included, or from SLF, the picture alone. Mouse
// positions are in control coordinates, so a point's place in the picture needs the offset of 5
// added.
template <class Editor>
void place(Editor& e, int w, int h, int maxX, int maxY) {
    e.resize(w, h);
    e.model().MaxX = maxX;
    e.model().MaxY = maxY;
    e.Event_Open();
}

void mouse(QWidget& w, QEvent::Type type, QPoint at) {
    // Qt names the button that caused an event separately from those held during it: a move has no
    // causing button but the left one held, and a release has the left one causing it and none
    // held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(w.mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the event may live on the stack and the caller can check the
    // result on the next line.
    QApplication::sendEvent(&w, &event);
}

TEST(EnvelopeEditor, OpensWithThePictureInsideTheFrame) {
    EnvClass env;
    place(env, 446, 100, 255, 200);
    EnvASRClass asr;
    place(asr, 205, 48, 249, 100);
    const auto size = [](const EnvelopeEditorWidget& e) {
        return QRect(static_cast<int>(e.model().Eleft), static_cast<int>(e.model().ETop),
                     static_cast<int>(e.model().EWidth), static_cast<int>(e.model().EHeight));
    };
    // Opening takes 9 pixels off each side length, 446 by 100 giving 437 by 91: 5 at the left and
    // top, 4 at the right and bottom.
    EXPECT_EQ(size(env), QRect(5, 5, 437, 91));
    EXPECT_EQ(size(asr), QRect(5, 5, 196, 39));

    const int times[] = {20, 60, 40, 90, 30, 120, 50};
    const int levels[] = {200, 140, 60, 100, 30, 120, 100};
    for (int i = 1; i <= 7; ++i) env.SetValueX(i, times[i - 1]);
    for (int i = 1; i <= 7; ++i) env.SetValueY(i, levels[i - 1]);
    for (int i = 1; i <= 3; ++i) asr.SetValueX(i, 60 * i);
    env.model().Down = true;  // shows the readout of point 2
    env.model().DownIndex = 2;
    env.Paint_Me(true);
    asr.Paint_Me(true);
    const QImage shot = env.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(446, 100));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(0x131415));
    EXPECT_EQ(shot.pixelColor(1, 50), QColor(0x0C0C0C));
    // Column 445 is the last of 446, so this reads the right edge of the frame.
    EXPECT_EQ(shot.pixelColor(445, 50), QColor(0x303133));
    shot.save("/tmp/envelope_editor.png");
    asr.grab().toImage().save("/tmp/envelope_asr.png");
}

// Colours read in the lower half of the picture, where the glass sheen has faded out.
TEST(EnvelopeEditor, AlternativeColoursChangeTheFillAndOnlyTheAsrCurve) {
    EnvClass env;
    place(env, 446, 100, 255, 200);
    for (int i = 1; i <= 7; ++i) env.SetValueX(i, 255);
    for (int i = 1; i <= 7; ++i) env.SetValueY(i, 100);
    // AltCol is set before Paint_Me so that the picture read below is drawn with it.
    env.model().AltCol = true;
    env.Paint_Me(true);
    const QImage& slf = env.SLF();
    const int y0 = static_cast<int>(env.model().YY[3]);  // the 0 % line, in the middle
    // Level 100 of 200 is 0 %, so the curve is flat at mid height and 20 rows further down is
    // fill. Column 30 lies between points 0 and 1, at 0 and 61, clear of the segment cuts.
    EXPECT_EQ(slf.pixelColor(30, y0 + 20), QColor(0x0C2836));  // alternative fill under the curve
    EXPECT_EQ(slf.pixelColor(30, y0), QColor(0xC9910E));        // the curve keeps its colour
    EXPECT_EQ(slf.pixelColor(static_cast<int>(env.model().XX[2]), 80), QColor(0x141A1B));  // segment cut

    EnvAmpClass amp;
    place(amp, 446, 100, 255, 100);
    for (int i = 1; i <= 7; ++i) amp.SetValueX(i, 255);
    for (int i = 1; i <= 7; ++i) amp.SetValueY(i, 50);
    amp.model().AltCol = true;  // the amplitude editor has no alternative look
    amp.Paint_Me(false);
    EXPECT_EQ(amp.SLF().pixelColor(30, 87), QColor(0x31270B));

    EnvASRClass asr;
    place(asr, 205, 48, 249, 100);
    for (int i = 1; i <= 3; ++i) asr.SetValueX(i, 249);
    asr.model().AltCol = true;
    asr.Paint_Me(false);
    // Point 1 is at x 63, so column 30 is on the flat stretch before the rise: row 29 is the line
    // itself and row 33 the fill below it.
    EXPECT_EQ(asr.SLF().pixelColor(30, 29), QColor(0x0DB7CA));  // the baseline in the alternative curve
    EXPECT_EQ(asr.SLF().pixelColor(30, 33), QColor(0x0C2836));
}

TEST(EnvelopeEditor, DraggingAPointReachesTheHandlers) {
    EnvAmpClass amp;
    place(amp, 446, 100, 255, 100);
    for (int i = 1; i <= 7; ++i) amp.SetValueX(i, 100);
    amp.SetValueY(2, 50);
    amp.Paint_Me(true);
    std::vector<std::pair<char, std::int64_t>> seen;
    // Point and value are packed into one number: 2110 is point 2 at time 110. The handlers are
    // attached after the setup, so the list holds what the gesture causes.
    amp.handlers.ValueChangedX = [&](int i, std::int64_t v) { seen.emplace_back('x', i * 1000 + v); };
    amp.handlers.ValueChangedY = [&](int i, std::int64_t v) { seen.emplace_back('y', i * 1000 + v); };
    const QPoint p(static_cast<int>(amp.model().XX[2] + 5), static_cast<int>(amp.model().YY[2] + 5));
    mouse(amp, QEvent::MouseButtonPress, p);
    EXPECT_TRUE(amp.model().Down);
    mouse(amp, QEvent::MouseMove, p + QPoint(10, -10));
    mouse(amp, QEvent::MouseButtonRelease, p + QPoint(10, -10));
    // Ten pixels right and ten up turn 100 into 110 and 50 into 60. The release at the same place
    // adds nothing.
    EXPECT_EQ(seen, (std::vector<std::pair<char, std::int64_t>>{{'x', 2110}, {'y', 2060}}));
    EXPECT_FALSE(amp.model().Down);

    // A press that takes no point sends nothing on.
    seen.clear();
    // Seven times of 100 end well left of the middle, so no point is near x 440 and the following
    // move has nothing to drag, although the button is held.
    mouse(amp, QEvent::MouseButtonPress, QPoint(440, 3));
    mouse(amp, QEvent::MouseMove, QPoint(400, 50));
    mouse(amp, QEvent::MouseButtonRelease, QPoint(400, 50));
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace envelope_editor_test
