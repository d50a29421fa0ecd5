// The LED toggle and the effect-box button: the cell or face shown in each state, clicks by mouse
// (inside and outside, edges included) and by key, and what repaints.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <vector>

#include "widgets/buttons/effect_box_button.h"
#include "widgets/buttons/effect_box_faces.h"
#include "widgets/buttons/led_toggle.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/skin/widget_state.h"

namespace led_and_effect_box_test {
namespace {

// Sends the event synchronously, so its handler has finished when this returns. A release names
// the left button as the one that changed but reports none as held, as Qt does for a real release.
// The same point serves as local and global position.
void mouse(QWidget& w, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// The press is at (2, 2), inside both widgets tested here, so the release point alone decides the
// outcome.
void click(QWidget& w, QPoint release) {
    mouse(w, QEvent::MouseButtonPress, QPoint(2, 2));
    mouse(w, QEvent::MouseButtonRelease, release);
}

// What the widget paints, on a transparent picture (no window background under it).
QImage shown(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves unpainted pixels transparent, which is what
    // lets the result equal a picture made by painted().
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Uses the same pixel format and transparent start as shown(), so that the two can be compared
// with ==.
QImage painted(int w, int h, const std::function<void(QPainter&)>& paint) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p);
    return image;
}

class LedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The LED sets are read from the shared widget state, which TearDown resets, so they are
        // loaded again for each test.
        Visual_Par_Module::LoadAllControlSupport();
        led.resize(14, 10);
        // Stores mDown as it is during the call, because by the time click() returns the release
        // has cleared it.
        led.handlers.Click = [this](LEDClass& l, int value) { clicks.push_back({value, l.mDown}); };
    }
    void TearDown() override { resetWidgetState(); }

    struct Seen {
        int value;
        bool heldWhenRaised;
    };
    LEDClass led;
    std::vector<Seen> clicks;
};

TEST_F(LedTest, ShowsTheCellOfItsValueAndThePressedCellWhileHeld) {
    // Typex chooses the set and Value the cell in it: cell 0 or 1 at rest, cell 2 while held.
    const struct {
        int typex;
        const Visual_Par_Module::LedSet* set;
    } sets[] = {{0, &widgetState().LedRd},  {1, &widgetState().LedYe},  {2, &widgetState().LedGr},
                {3, &widgetState().LedPi},  {4, &widgetState().LedYem}, {5, &widgetState().LedRdm}};
    for (const auto& s : sets) {
        led.Typex = s.typex;
        for (int value = 0; value <= 1; ++value) {
            led.SetValue(value);
            EXPECT_EQ(shown(led), (*s.set)[value]) << s.typex;
        }
        // Setting the flag directly avoids a release, which would toggle the value. Value is still
        // 1 from the loop, yet cell 2 must show.
        led.mDown = true;
        EXPECT_EQ(shown(led), (*s.set)[2]) << s.typex;
        led.mDown = false;
    }
    // No set, or no cell: nothing is drawn.
    const QImage blank = painted(14, 10, [](QPainter&) {});
    // Typex 6 and -1 lie just outside the sets 0 to 5, and values 3 and -1 just outside the cells
    // 0 to 2. Each must leave the picture untouched.
    for (const auto& [typex, value] : {std::pair{6, 1}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{0, -1}}) {
        led.Typex = typex;
        led.Value = value;
        EXPECT_EQ(painted(14, 10, [this](QPainter& p) { led.PicUP(p); }), blank) << typex << ", " << value;
    }
}

TEST_F(LedTest, AReleaseInsideTogglesAndRaisesClickWhileStillPressed) {
    // The LED is 14 by 10. A release at x 14 still counts and one at x 15 does not, while
    // vertically y 9 counts and y 10 does not.
    const struct {
        QPoint release;
        bool inside;
    } cases[] = {{{0, 0}, true},   {{14, 9}, true},  {{15, 5}, false},
                 {{-1, 5}, false}, {{5, 10}, false}, {{5, -1}, false}};
    for (const auto& c : cases) {
        clicks.clear();
        led.SetValue(1);
        click(led, c.release);
        // A release outside must end the press too, or the LED would go on showing its pressed
        // cell.
        EXPECT_FALSE(led.mDown);
        EXPECT_EQ(led.Value, c.inside ? 0 : 1) << c.release.x() << ", " << c.release.y();
        ASSERT_EQ(clicks.size(), c.inside ? 1u : 0u);
        if (c.inside) {
            // Value starts at 1, so the handler gets 0: it receives the value after the toggle,
            // not before it.
            EXPECT_EQ(clicks[0].value, 0);
            EXPECT_TRUE(clicks[0].heldWhenRaised);
        }
    }
    // A value of 2 goes to 0, so the toggle is not plain 1 - value, which would give -1.
    for (const auto& [from, to] : {std::pair{0, 1}, std::pair{2, 0}}) {
        led.SetValue(from);
        click(led, QPoint(7, 5));
        EXPECT_EQ(led.Value, to) << from;
    }
}

class EffectBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        button.resize(185, 20);
        button.handlers.Click = [this](FxbButtonClass&) { ++clicks; };
        button.setCaption("Hall Reverb");
        button.setTypeCaption("REV");
    }
    // Builds the expected face with the drawing functions themselves, at the 185 by 20 size that
    // SetUp gives the button; another size would make each comparison with shown() fail.
    QImage face(bool pressed, const QString& caption, const QString& type) {
        return painted(185, 20, [&](QPainter& p) {
            if (pressed) {
                FXPresetNamesModule::FXP_PicDn(p, caption, type);
            } else {
                FXPresetNamesModule::FXP_PicUp(p, caption, type);
            }
        });
    }

    FxbButtonClass button;
    int clicks = 0;
};

TEST_F(EffectBoxTest, FacesFollowTheLatchAndThePress) {
    const QImage up = face(false, "Hall Reverb", "REV");
    const QImage down = face(true, "Hall Reverb", "REV");
    // If both faces were equal, the checks below could not tell which one the button shows.
    ASSERT_NE(up, down);
    EXPECT_EQ(shown(button), up);
    button.SetValue(true);
    EXPECT_EQ(shown(button), down);
    click(button, QPoint(90, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button.mValue);  // a click leaves the latch alone
    button.SetValue(false);
    // With the latch off, the press alone must bring the pressed face.
    button.mDown = true;
    EXPECT_EQ(shown(button), down);
    button.mDown = false;
    button.grab().save("/tmp/effect_box_button.png");
    // Bevel lines: the released face's top line, the pressed face's bottom line.
    EXPECT_EQ(up.pixel(100, 0), 0xFF6B7C82U);
    // The released face is light on top and dark below, the pressed face the reverse, which gives
    // the sunken look.
    EXPECT_EQ(up.pixel(100, 19), 0xFF272727U);
    EXPECT_EQ(down.pixel(100, 19), 0xFF6B7C82U);
    EXPECT_EQ(down.pixel(100, 0), 0xFF000000U);
    // The texts change the face.
    EXPECT_NE(face(false, "Hall Reverb", ""), up);
    EXPECT_NE(face(false, "", "REV"), up);
}

TEST_F(EffectBoxTest, ClicksByReleaseInsideEdgesIncludedAndByReturnOrEnter) {
    // Here both far edges count: (185, 20) raises Click on a button of that size, while x 186 or y
    // 21 does not.
    const struct {
        QPoint release;
        bool inside;
    } cases[] = {{{0, 0}, true}, {{185, 20}, true}, {{186, 10}, false}, {{-1, 10}, false}, {{90, 21}, false}};
    for (const auto& c : cases) {
        clicks = 0;
        click(button, c.release);
        EXPECT_EQ(clicks, c.inside ? 1 : 0) << c.release.x() << ", " << c.release.y();
        EXPECT_FALSE(button.mDown);
    }
    for (const auto& [key, raises] : {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Enter, true},
                                      std::pair{Qt::Key_Space, false}, std::pair{Qt::Key_A, false}}) {
        clicks = 0;
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
        EXPECT_EQ(clicks, raises ? 1 : 0) << key;
        // A key event starts out accepted, so the button must ignore it, even when it raises
        // Click. Qt then offers the key to the parent widget.
        EXPECT_FALSE(event.isAccepted());
    }
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        // Returning false passes the event on, so the watched widget still paints.
        return false;
    }
};

TEST_F(EffectBoxTest, TypeCaptionShowsAtTheNextRepaint) {
    PaintCounter counter;
    button.installEventFilter(&counter);
    button.show();
    // Lets the paints caused by show() happen before the count is set to zero.
    QApplication::processEvents();
    counter.paints = 0;
    button.setTypeCaption("DLY");
    QApplication::processEvents();
    // The new type text is stored without asking for a repaint; the render in the next check is
    // what brings it out.
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(shown(button), face(false, "Hall Reverb", "DLY"));
    // Rendering in shown() sends the button a paint event that the filter counts as well, so the
    // count starts again.
    counter.paints = 0;
    button.setCaption("Tape Echo");
    QApplication::processEvents();
    // At least one, since the window system may add paints of its own.
    EXPECT_GE(counter.paints, 1);
    EXPECT_EQ(shown(button), face(false, "Tape Echo", "DLY"));
}

}  // namespace
}  // namespace led_and_effect_box_test
