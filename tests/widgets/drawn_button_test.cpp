// The drawn push button: colour sets by style, opening, clicks by mouse and key, the pointer entering
// and leaving, the latched value, and the two looks in both states.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/skin/skin.h"

namespace drawn_button_test {
namespace {

// What the window saw of a button's events.
struct Seen {
    int clicks = 0;
    int opens = 0;
    int enters = 0;
    int exits = 0;

    void watch(Button_Class& button) {
        button.handlers.Click = [this](Button_Class&) { ++clicks; };
        button.handlers.OpenMe = [this](Button_Class&) { ++opens; };
        button.handlers.Mouse_Enter = [this](Button_Class&) { ++enters; };
        button.handlers.Mouse_Exit = [this](Button_Class&) { ++exits; };
    }
};

// A window that records the keys that reach it.
class KeyWindow : public QWidget {
public:
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

// The released or the pressed face on a transparent picture, at a screen scale.
QImage face(Button_Class& button, bool pressed, qreal scale = 1.0) {
    QImage image(qRound(button.width() * scale), qRound(button.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        if (pressed) {
            button.PicDn(p);
        } else {
            button.PicUP(p);
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage shown(Button_Class& button) {
    return button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

class DrawnButtonTest : public ::testing::Test {
protected:
    static void mouse(QWidget& w, QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), QPointF(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    }
    static void click(QWidget& w, QPoint press, QPoint release) {
        mouse(w, QEvent::MouseButtonPress, press);
        mouse(w, QEvent::MouseButtonRelease, release);
    }

    // A button of that style and size, opened as its window would open it.
    static void open(Button_Class& button, int style, int w = 60, int h = 18, const char* caption = "Save") {
        button.Style = style;
        button.resize(w, h);
        button.Caption = QString::fromLatin1(caption);
        button.FontSize = 11;
        button.Event_Open();
    }

    static QColor grey(int level) { return QColor(level, level, level); }
};

TEST_F(DrawnButtonTest, OpeningAppliesTheColourSetOfTheStyle) {
    struct Case {
        int style;
        int r, g, b;
        QRgb text;
    };
    const Case cases[] = {
        {0, 60, 60, 60, 0xFFFFFF},  {1, 65, 65, 65, 0xFFFFFF},   {2, 26, 26, 26, 0xE5E5E5},
        {6, 35, 35, 35, 0xEEEEEE},  {10, 21, 21, 21, 0xE9E9E9},  {33, 60, 60, 60, 0xFFFFFF},
        {70, 35, 35, 35, 0xE5E5E5}, {87, 15, 30, 50, 0xEEEEEE},  {93, 60, 60, 60, 0xF0DB88},
        // Styles without a set of their own.
        {3, 35, 35, 35, 0xEEEEEE},  {4, 35, 35, 35, 0xEEEEEE},   {90, 35, 35, 35, 0xEEEEEE},
        {91, 35, 35, 35, 0xEEEEEE}, {92, 35, 35, 35, 0xEEEEEE},  {95, 35, 35, 35, 0xEEEEEE},
        {99, 35, 35, 35, 0xEEEEEE}, {100, 35, 35, 35, 0xEEEEEE}, {101, 35, 35, 35, 0xEEEEEE},
        {-1, 35, 35, 35, 0xEEEEEE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Button_Class button;
        button.RC = button.GC = button.BC = 200;  // design-time colours do not last
        button.TextColor = QColor(0x123456);
        open(button, c.style, 80, 18, "OK");
        EXPECT_EQ(button.RC, c.r);
        EXPECT_EQ(button.GC, c.g);
        EXPECT_EQ(button.BC, c.b);
        EXPECT_EQ(button.TextColor, QColor(c.text));
        EXPECT_EQ(button.Caption, QString("OK"));
        EXPECT_EQ(button.size(), QSize(80, 18));
    }
}

TEST_F(DrawnButtonTest, StyleFiveReadsCloseAndIsFiftyTwoWideUnlessTheWindowSaysOtherwise) {
    Button_Class plain;
    open(plain, Button_Class::kCloseStyle, 80, 18, "OK");
    EXPECT_EQ(plain.Caption, QString("Close"));
    EXPECT_EQ(plain.size(), QSize(52, 18));
    EXPECT_EQ(plain.RC, 35);
    EXPECT_EQ(plain.TextColor, QColor(0xEEEEEE));

    // The window's OpenMe handler runs after the colour set, so what it sets stays.
    Button_Class renamed;
    std::optional<QString> captionSeenAtOpen;
    renamed.handlers.OpenMe = [&](Button_Class& b) {
        captionSeenAtOpen = b.Caption;
        b.Caption = "OK";
        b.RC = 80;
        b.resize(70, 18);
    };
    open(renamed, Button_Class::kCloseStyle, 80, 18, "OK");
    EXPECT_EQ(captionSeenAtOpen, QString("Close"));
    EXPECT_EQ(renamed.Caption, QString("OK"));
    EXPECT_EQ(renamed.RC, 80);
    EXPECT_EQ(renamed.width(), 70);
}

// The windows' closing button keeps its own caption through the open, where the style would name it
// "Close", stays out of the focus chain and runs the window's action on a click.
TEST_F(DrawnButtonTest, CloseButtonKeepsItsCaptionAndRunsItsAction) {
    QWidget window;
    int closes = 0;
    Button_Class* ok = makeCloseButton(&window, QRect(10, 20, 52, 18), "OK", [&closes] { ++closes; });
    Button_Class* quiet = makeCloseButton(&window, QRect(70, 20, 52, 18), "Cancel", nullptr);
    window.show();
    ASSERT_TRUE(ok->isOpen());
    EXPECT_EQ(ok->parentWidget(), &window);
    EXPECT_EQ(ok->geometry(), QRect(10, 20, 52, 18));
    EXPECT_EQ(ok->Caption, QString("OK"));
    EXPECT_EQ(ok->Style, Button_Class::kCloseStyle);
    EXPECT_EQ(ok->FontSize, 11);
    EXPECT_EQ(ok->RC, 35);
    EXPECT_EQ(ok->focusPolicy(), Qt::NoFocus);

    click(*ok, QPoint(5, 5), QPoint(5, 5));
    EXPECT_EQ(closes, 1);
    click(*quiet, QPoint(5, 5), QPoint(5, 5));  // a button with no action does nothing
    EXPECT_EQ(quiet->Caption, QString("Cancel"));
    EXPECT_EQ(closes, 1);
}

// The button opens once, when its window is first polished, shown or hidden.
TEST_F(DrawnButtonTest, OpensOnceWithItsWindowEvenWhenHidden) {
    QWidget window;
    auto* button = new Button_Class(&window);
    button->Style = 87;
    button->hide();
    Seen seen;
    seen.watch(*button);
    EXPECT_FALSE(button->isOpen());
    window.show();
    EXPECT_TRUE(button->isOpen());
    EXPECT_EQ(seen.opens, 1);
    EXPECT_EQ(button->BC, 50);

    button->BC = 7;  // a later change by the window is not undone by showing or opening again
    button->show();
    button->grab();
    button->Event_Open();
    EXPECT_EQ(seen.opens, 1);
    EXPECT_EQ(button->BC, 7);
}

TEST_F(DrawnButtonTest, ReleaseInsideClicksAndReleaseOutsideDoesNot) {
    struct Case {
        QPoint release;
        bool clicks;
    };
    const Case cases[] = {
        {{30, 9}, true},  {{0, 0}, true},    {{60, 18}, true},   // the right and bottom edges count
        {{61, 9}, false}, {{-1, 9}, false},  {{30, 19}, false}, {{30, -1}, false}, {{200, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.release.x()) + "," + std::to_string(c.release.y()));
        Button_Class button;
        open(button, 0);
        Seen seen;
        seen.watch(button);
        mouse(button, QEvent::MouseButtonPress, QPoint(10, 9));
        EXPECT_TRUE(button.mDown);
        EXPECT_EQ(shown(button).pixelColor(10, 5), grey(60 + 12));  // pressed face while held
        mouse(button, QEvent::MouseButtonRelease, c.release);
        EXPECT_EQ(seen.clicks, c.clicks ? 1 : 0);
        EXPECT_FALSE(button.mDown);
        EXPECT_EQ(QPoint(button.CurX, button.CurY), c.release);
        EXPECT_EQ(shown(button).pixelColor(10, 5), grey(60 + 32 - 15));  // released face again
    }
}

TEST_F(DrawnButtonTest, ReturnAndEnterClickAndEveryKeyReachesTheWindow) {
    struct Case {
        int key;
        bool clicks;
    };
    const Case cases[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Space, false},
                          {Qt::Key_Tab, false},   {Qt::Key_A, false},    {Qt::Key_Escape, false}};
    KeyWindow window;
    auto* button = new Button_Class(&window);
    open(*button, 0);
    Seen seen;
    seen.watch(*button);
    std::vector<int> sent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const int before = seen.clicks;
        QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(button, &event);
        sent.push_back(c.key);
        EXPECT_EQ(seen.clicks - before, c.clicks ? 1 : 0);
        EXPECT_EQ(window.keys, sent);
    }
}

TEST_F(DrawnButtonTest, PointerEnteringAndLeavingReachTheWindow) {
    Button_Class button;
    open(button, 0);
    Seen seen;
    seen.watch(button);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(seen.enters, 1);
    EXPECT_EQ(seen.exits, 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(seen.exits, 1);
    EXPECT_EQ(seen.clicks, 0);

    Button_Class unhandled;  // events without a handler do nothing
    open(unhandled, 0);
    QApplication::sendEvent(&unhandled, &enter);
    QApplication::sendEvent(&unhandled, &leave);
    click(unhandled, {5, 5}, {5, 5});
}

TEST_F(DrawnButtonTest, PressedFaceShowsWhileLatchedOrHeld) {
    struct Case {
        bool value, down;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.value) + std::to_string(c.down));
        Button_Class button;
        open(button, 0);
        button.SetValue(c.value);
        button.mDown = c.down;
        const bool pressed = c.value || c.down;
        EXPECT_EQ(shown(button).pixelColor(10, 5), pressed ? grey(60 + 12) : grey(60 + 32 - 15));
    }

    // A latched button still clicks, and a click leaves the latch alone.
    Button_Class latched;
    open(latched, 0);
    Seen seen;
    seen.watch(latched);
    latched.SetValue(true);
    click(latched, {5, 5}, {5, 5});
    EXPECT_EQ(seen.clicks, 1);
    EXPECT_TRUE(latched.mValue);
    EXPECT_EQ(shown(latched).pixelColor(10, 5), grey(60 + 12));
    latched.SetValue(false);
    EXPECT_EQ(shown(latched).pixelColor(10, 5), grey(60 + 32 - 15));
}

TEST_F(DrawnButtonTest, GradientLookEdgesAndShades) {
    Button_Class button;
    open(button, 0);  // base 60, 60 x 18
    const QImage up = face(button, false);
    EXPECT_EQ(up.pixelColor(0, 0), grey(60 + 32));        // row 0 of the gradient
    EXPECT_EQ(up.pixelColor(30, 0), grey(60 + 96));       // outer top edge
    EXPECT_EQ(up.pixelColor(1, 8), grey(60 + 64));        // inner highlight, left
    EXPECT_EQ(up.pixelColor(30, 1), grey(60 + 64));       // and top
    EXPECT_EQ(up.pixelColor(30, 5), grey(60 + 32 - 15));  // gradient row 5
    EXPECT_EQ(up.pixelColor(58, 8), grey(0));             // inner shadow: 60 - 64 brought to 0
    EXPECT_EQ(up.pixelColor(30, 16), grey(0));
    for (const QPoint frame : {QPoint(0, 8), QPoint(59, 8), QPoint(30, 17)}) {
        EXPECT_EQ(up.pixelColor(frame), QColor(0x272727)) << frame.x() << "," << frame.y();
    }

    const QImage down = face(button, true);
    EXPECT_EQ(down.pixelColor(30, 5), grey(60 + 12));
    EXPECT_EQ(down.pixelColor(59, 8), grey(60 + 96));  // light right and foot
    EXPECT_EQ(down.pixelColor(30, 17), grey(60 + 96));
    EXPECT_EQ(down.pixelColor(0, 8), grey(0));  // dark left and top: 60 - 96 brought to 0
    EXPECT_EQ(down.pixelColor(30, 0), grey(0));
    for (const QPoint corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 17), QPoint(59, 17)}) {
        EXPECT_EQ(down.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    }

    button.RC = 200;  // components above 255 are brought to 255
    EXPECT_EQ(face(button, false).pixelColor(30, 0), QColor(255, 156, 156));
}

// A caption button's gradient stops at row 20; a picture button's runs down its whole height.
TEST_F(DrawnButtonTest, TallButtonsGetTheGradientOnlyWithAPicture) {
    Button_Class caption;
    open(caption, 0, 40, 95);
    const QImage captionFace = face(caption, false);
    EXPECT_EQ(captionFace.pixelColor(20, 20), grey(60 + 32 - 60));
    EXPECT_EQ(captionFace.pixelColor(20, 21).alpha(), 0);
    EXPECT_EQ(captionFace.pixelColor(20, 60).alpha(), 0);

    Button_Class picture;
    open(picture, 0, 40, 95);
    picture.HasPicture = true;
    const QImage pictureFace = face(picture, false);
    EXPECT_EQ(pictureFace.pixelColor(20, 21), grey(60 + 32 - 63));
    EXPECT_EQ(pictureFace.pixelColor(20, 60), grey(0));
    EXPECT_EQ(pictureFace.pixelColor(20, 92), grey(0));
}

TEST_F(DrawnButtonTest, PictureIsCentredAndMovesOnePixelWhenPressed) {
    Button_Class button;
    open(button, 0, 40, 20);
    button.HasPicture = true;
    button.Image = QImage(10, 6, QImage::Format_ARGB32);
    button.Image.fill(QColor(0xFF0000));
    const QImage up = face(button, false);
    EXPECT_EQ(up.pixelColor(15, 7), QColor(0xFF0000));  // at ((40 - 10) / 2, (20 - 6) / 2)
    EXPECT_EQ(up.pixelColor(24, 12), QColor(0xFF0000));
    EXPECT_NE(up.pixelColor(14, 7), QColor(0xFF0000));
    EXPECT_NE(up.pixelColor(25, 13), QColor(0xFF0000));
    const QImage down = face(button, true);
    EXPECT_EQ(down.pixelColor(16, 8), QColor(0xFF0000));
    EXPECT_EQ(down.pixelColor(25, 13), QColor(0xFF0000));
    EXPECT_NE(down.pixelColor(15, 7), QColor(0xFF0000));

    button.Image = QImage();  // a picture button without a picture shows its face only
    const QImage empty = face(button, false);
    EXPECT_EQ(empty.pixelColor(20, 10), grey(60 + 32 - 30));
}

// The box around the pixels that the caption covers at least half: each pixel's coverage is read from
// how far the red caption moved it from the same face without a caption, so the box does not depend
// on what lies under the text.
std::optional<QRect> captionBox(Button_Class& button, bool pressed) {
    const QImage with = face(button, pressed);
    const QString caption = button.Caption;
    button.Caption.clear();
    const QImage without = face(button, pressed);
    button.Caption = caption;
    std::optional<QRect> box;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QColor text = with.pixelColor(x, y);
            const QColor under = without.pixelColor(x, y);
            const double coverage = under.alpha() == 0 ? text.alphaF()
                                                       : (text.red() - under.red()) / (255.0 - under.red());
            if (coverage < 0.5) continue;
            box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST_F(DrawnButtonTest, CaptionPlacementInBothLooks) {
    const auto boxes = [](int style, bool notCentered, bool bold) {
        Button_Class button;
        open(button, style, 90, 20, "Write");
        button.TextColor = QColor(0xFF0000);
        button.NotCentered = notCentered;
        button.Bold = bold;
        return std::pair{captionBox(button, false), captionBox(button, true)};
    };
    // Gradient look: a pressed caption moves one pixel right and down.
    const auto [centredUp, centredDown] = boxes(0, false, false);
    ASSERT_TRUE(centredUp && centredDown);
    EXPECT_EQ(centredDown->topLeft() - centredUp->topLeft(), QPoint(1, 1));
    EXPECT_NEAR(centredUp->center().x(), 45, 2);
    EXPECT_LE(centredUp->bottom(), 11 + 2);  // baseline at 11 + 2

    const auto [leftUp, leftDown] = boxes(0, true, false);
    ASSERT_TRUE(leftUp && leftDown);
    EXPECT_GE(leftUp->left(), 6);
    EXPECT_LE(leftUp->left(), 8);
    EXPECT_EQ(leftDown->topLeft() - leftUp->topLeft(), QPoint(1, 1));

    const auto [boldUp, boldDown] = boxes(0, false, true);
    ASSERT_TRUE(boldUp);
    EXPECT_GT(boldUp->width(), centredUp->width());

    // Skin look: always centred and plain; a pressed caption moves one pixel down only.
    for (const int style : {100, 101, 102}) {
        SCOPED_TRACE(style);
        const auto [skinUp, skinDown] = boxes(style, true, true);
        ASSERT_TRUE(skinUp && skinDown);
        EXPECT_EQ(skinUp->size(), centredUp->size());
        EXPECT_EQ(skinUp->left(), centredUp->left());
        EXPECT_EQ(skinUp->top(), centredUp->top() + 2);  // baseline 11 + 4 instead of 11 + 2
        EXPECT_EQ(skinDown->topLeft() - skinUp->topLeft(), QPoint(0, 1));
    }
}

TEST_F(DrawnButtonTest, SkinLookPlacesTheThreePiecesOfItsStyle) {
    struct Case {
        int style;
        const char* set;  // nullptr: no skin
    };
    for (const Case c : {Case{100, "brs_but_"}, Case{101, "brs_b_but_"}, Case{102, nullptr}, Case{250, nullptr}}) {
        SCOPED_TRACE(c.style);
        Button_Class button;
        open(button, c.style, 69, 20, "");
        for (const bool pressed : {false, true}) {
            const QImage shownFace = face(button, pressed);
            if (!c.set) {
                EXPECT_EQ(shownFace, face(button, !pressed));
                EXPECT_EQ(shownFace.pixelColor(30, 10).alpha(), 0);
                continue;
            }
            const auto piece = [&](const char* which) {
                return Skin::picture(c.set + std::string(which) + (pressed ? "_dn" : ""))
                    .convertToFormat(QImage::Format_ARGB32);
            };
            const QImage left = piece("L");
            const QImage centre = piece("C");
            const QImage right = piece("R");
            EXPECT_EQ(shownFace.pixel(5, 10), left.pixel(5, 10));
            EXPECT_EQ(shownFace.pixel(0, 0), left.pixel(0, 0));
            EXPECT_EQ(shownFace.pixel(30, 10), centre.pixel(10, 10));
            EXPECT_EQ(shownFace.pixel(30, 0), centre.pixel(10, 0));
            EXPECT_EQ(shownFace.pixel(64, 10), right.pixel(15, 10));
            EXPECT_EQ(shownFace.pixel(68, 0), right.pixel(19, 0));  // the right end's own corner
        }
    }
    Button_Class graphite;
    Button_Class blue;
    open(graphite, 100, 69, 20, "");
    open(blue, 101, 69, 20, "");
    EXPECT_NE(face(graphite, false), face(blue, false));
    EXPECT_NE(face(graphite, false), face(graphite, true));
}

TEST_F(DrawnButtonTest, Style99IsTheGradientLookAnd100TheSkin) {
    Button_Class normal;
    open(normal, 99, 60, 20, "");
    EXPECT_EQ(face(normal, false).pixelColor(30, 0), grey(35 + 96));
    Button_Class skinned;
    open(skinned, 100, 60, 20, "");
    EXPECT_NE(face(skinned, false).pixelColor(30, 0), grey(35 + 96));
}

TEST_F(DrawnButtonTest, InFocusSpeaksTheCaption) {
    Button_Class button;
    open(button, 0, 60, 18, "Write");
    button.InFocus();
    EXPECT_EQ(editState().SpeakText, "Write");
}

// On a screen of scale 2 the face is painted with four times the pixels: its edges stay sharp.
TEST_F(DrawnButtonTest, FaceOnAScaledScreenStaysSharp) {
    Button_Class button;
    open(button, 0, 60, 18, "");
    const QImage single = face(button, false, 1.0);
    const QImage doubled = face(button, false, 2.0);
    ASSERT_EQ(doubled.size(), QSize(120, 36));
    for (const QPoint at : {QPoint(30, 0), QPoint(30, 1), QPoint(1, 8), QPoint(59, 8), QPoint(58, 8), QPoint(30, 17)}) {
        for (const QPoint d : {QPoint(0, 0), QPoint(1, 1)}) {
            EXPECT_EQ(doubled.pixel(2 * at.x() + d.x(), 2 * at.y() + d.y()), single.pixel(at))
                << at.x() << "," << at.y();
        }
    }
}

// Screenshots of the button as a window shows it, offscreen: its size, and something painted.
TEST_F(DrawnButtonTest, ScreenshotsOfBothLooks) {
    for (const int style : {0, 5, 87, 100, 101}) {
        SCOPED_TRACE(style);
        QWidget window;
        window.resize(200, 60);
        auto* button = new Button_Class(&window);
        button->setGeometry(20, 20, 80, 20);
        button->Caption = "Write";
        button->FontSize = 11;
        button->Style = style;
        window.show();
        const QImage image = shown(*button);
        EXPECT_EQ(image.size(), style == 5 ? QSize(52, 20) : QSize(80, 20));
        std::vector<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (std::find(colours.begin(), colours.end(), image.pixel(x, y)) == colours.end()) {
                    colours.push_back(image.pixel(x, y));
                }
            }
        }
        EXPECT_GT(colours.size(), 10U);
    }
}

}  // namespace
}  // namespace drawn_button_test
