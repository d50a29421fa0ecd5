// The channel button: its caption from the channel's current program, opening, clicks by mouse and
// key, speaking on the focus, and its raised and pressed faces.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <memory>
#include <string>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "support/write_seam.h"
#include "widgets/edit/button_chan.h"
#include "widgets/edit/channel_caption.h"
#include "widgets/widget_events.h"

namespace button_chan_test {
namespace {

using namespace widget_events;

// The name's bytes go in first and the buffer is then brought to kLeastLength, so each entry has
// the length the store's programs need, with the name at its start.
platform::ByteBuffer programNamed(const std::string& name) {
    platform::ByteBuffer data = platform::ByteBuffer::fromString(name);
    data.resize(ObjProgramClass::kLeastLength);
    return data;
}

// Points the shared editState() at a store of its own for the length of one test. TearDown clears
// that pointer before the unique_ptr frees the store, so no later test can read a dead one. Other
// editState() fields, such as CUR_Prg and CUR_CHANNEL, are not put back, so a test must set those
// it depends on.
class ButtonChanTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<ZR5Class>();
        store->Program.write(test_seam::key, 1).CopyFrom(programNamed("Grand Piano"));
        // Ids count from 1 with 128 to a bank: 129 - 1 = 128 is one full bank with nothing over,
        // so this is number 001 of the second bank.
        store->Program.write(test_seam::key, 129).CopyFrom(programNamed("Strings"));
        editState().ZR5OBJ = store.get();
    }
    void TearDown() override { editState().ZR5OBJ = nullptr; }

    // The channel bar's layout for channel `index`.
    static void place(ButtonChanClass& b, int index) {
        // Index counts from 0, while the caption shows it plus one. The colours that follow are
        // the base from which the face tests work out each shade, so a change here shifts all
        // their expected values.
        b.Index = index;
        b.resize(237, 20);
        b.RC = 21;
        b.GC = 21;
        b.BC = 30;
        b.FontSize = 12;
        b.NotCentered = true;
    }

    std::unique_ptr<ZR5Class> store;
};

// The control painted over a transparent picture, so that what it leaves alone stays clear.
QImage rendered(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Passing only DrawChildren leaves out Qt's default DrawWindowBackground. With the background
    // painted, the pixels the button leaves alone would no longer have alpha 0.
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QColor grey(int r, int g, int b) { return QColor(r, g, b); }

TEST_F(ButtonChanTest, CaptionNamesTheChannelsProgram) {
    // The numbers follow from id - 1 split by 128. For 300, 299 = 2 x 128 + 43 gives the third
    // bank and number 044; for 99999, 99998 = 781 x 128 + 30 gives 031, though no bank has that
    // index. For -5, -6 / 128 truncates to bank 0 and the remainder -6 plus one is -005.
    struct Case {
        const char* what;
        int index;
        int id;
        std::string caption;
    } const cases[] = {
        {"channel 1", 0, 1, "01:   BS1: 001   Grand Piano"},
        {"next bank", 9, 129, "10:   BS2: 001   Strings"},
        {"empty slot: no name", 15, 300, "16:   CKS: 044   "},
        {"id beyond the store: bank without a name, no name", 2, 99999, "03:   : 031   "},
        {"negative id: no name", 3, -5, "04:   BS1: -005   "},
    };
    for (const Case& c : cases) {
        editState().CUR_Prg[static_cast<std::size_t>(c.index)] = c.id;
        EXPECT_EQ(ChannelCaption::Make(c.index), c.caption) << c.what;
    }
    // An index without a channel entry shows only its number.
    EXPECT_EQ(ChannelCaption::Make(17), "18:   ");
    // The number is still index + 1, here 0, but CUR_Prg must not be read: a negative index turned
    // into a size_t would lie far outside it.
    EXPECT_EQ(ChannelCaption::Make(-1), "00:   ");
    // Without a store the name is empty.
    editState().ZR5OBJ = nullptr;
    // Bank and number come from the id alone, so they stay when the store is gone; only the name
    // needs the store.
    editState().CUR_Prg[0] = 1;
    EXPECT_EQ(ChannelCaption::Make(0), "01:   BS1: 001   ");
}

TEST_F(ButtonChanTest, OpeningMarksTheCurrentChannelAndMakesTheCaption) {
    editState().CUR_CHANNEL = 2;
    editState().CUR_Prg[2] = 129;
    ButtonChanClass current;
    ButtonChanClass other;
    place(current, 2);
    place(other, 3);
    // Opening compares Index with CUR_CHANNEL to set Bold, so both must be set beforehand. It also
    // sets the two text colours, which place() leaves out.
    current.Event_Open();
    other.Event_Open();
    EXPECT_TRUE(current.Bold);
    EXPECT_FALSE(other.Bold);
    EXPECT_EQ(current.Caption(), "03:   BS2: 001   Strings");
    EXPECT_EQ(current.CapLeft, 6);
    EXPECT_EQ(current.Text_Color_Sel, QColor(0xE2A71D));
    EXPECT_EQ(current.Text_Color, QColor(0xCDCDCD));

    // A polished button opens by itself, once.
    ButtonChanClass polished;
    place(polished, 2);
    // ensurePolished() delivers the polish event without the widget being shown, which is enough
    // to open it.
    polished.ensurePolished();
    EXPECT_TRUE(polished.isOpen());
    // Channel 2 is still the current one, so a second opening that did its work again would turn
    // Bold back on. Bold staying false shows that the repeated call changes nothing.
    polished.Bold = false;
    polished.Event_Open();
    EXPECT_FALSE(polished.Bold);
}

TEST_F(ButtonChanTest, ClickOnReleaseInsideAndOnReturnOrEnter) {
    QWidget window;
    std::vector<int> keysSeen;
    ButtonChanClass button(&window);
    place(button, 4);
    int clicks = 0;
    int clickedIndex = -1;
    button.handlers.Click = [&](ButtonChanClass& b) {
        ++clicks;
        clickedIndex = b.Index;
    };

    press(button, {10, 10});
    EXPECT_TRUE(button.mDown());
    // The release need not be near the press; any point inside the 237 x 20 button counts.
    release(button, {200, 15});
    EXPECT_FALSE(button.mDown());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickedIndex, 4);

    // Moving away before letting go abandons the click.
    press(button, {10, 10});
    // y 40 lies below the 20 pixel high button. The press still ends, so mDown() is false, but the
    // count stays at 1.
    release(button, {10, 40});
    EXPECT_FALSE(button.mDown());
    EXPECT_EQ(clicks, 1);

    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_A), int(Qt::Key_Space)}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
        EXPECT_FALSE(event.isAccepted()) << "the key goes on to the window: " << key;
    }
    // One click came from the mouse and one each from Return and Enter; A and Space add none.
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonChanTest, FocusSpeaksTheCaption) {
    ButtonChanClass button;
    place(button, 0);
    button.setCaption("01:   BS1: 001   Grand Piano");
    // The event is sent directly, so the test needs neither a visible window nor real keyboard
    // focus.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(&button, &focus);
    EXPECT_EQ(editState().SpeakText, "01:   BS1: 001   Grand Piano");
}

TEST_F(ButtonChanTest, RaisedFace) {
    ButtonChanClass button;
    place(button, 5);
    button.Event_Open();
    // The resize has to follow place(), which sets the height to 20; the extra rows reveal where
    // the shading stops.
    button.resize(237, 30);  // taller than the shading
    // Opening has just made a caption, so it is emptied afterwards to keep letters away from the
    // sampled pixels.
    button.setCaption("");
    const QImage up = rendered(button);
    EXPECT_EQ(up.pixelColor(100, 0), grey(117, 117, 126));   // top edge: base + 96
    EXPECT_EQ(up.pixelColor(100, 1), grey(85, 85, 94));      // inner top: base + 64
    EXPECT_EQ(up.pixelColor(1, 10), grey(85, 85, 94));       // inner left: base + 64
    EXPECT_EQ(up.pixelColor(0, 10), grey(0x27, 0x27, 0x27)); // outer left
    EXPECT_EQ(up.pixelColor(100, 10), grey(23, 23, 32));     // shading row 10: base + 2
    // The two shading samples fit 32 - 3 x row: row 10 gives +2 and row 20 gives -28. With the
    // base 21, 21, 30 the latter would be -7, -7, 2, and the negative parts are held at 0.
    EXPECT_EQ(up.pixelColor(100, 20), grey(0, 0, 2));        // row 20: base - 28, held at 0
    EXPECT_EQ(up.pixelColor(100, 25).alpha(), 0);            // below the shading: nothing
    EXPECT_EQ(up.pixelColor(100, 28), grey(0, 0, 0));        // inner foot: base - 64
    EXPECT_EQ(up.pixelColor(100, 29), grey(0x27, 0x27, 0x27));
    EXPECT_EQ(up.pixelColor(235, 10), grey(0, 0, 0));        // inner right: base - 64

    // Bold shows the pressed face when up.
    button.Bold = true;
    // The button is not held here; Bold alone brings the fill of base + 12.
    EXPECT_EQ(rendered(button).pixelColor(100, 10), grey(33, 33, 42));
}

TEST_F(ButtonChanTest, PressedFaceWhileHeld) {
    ButtonChanClass button;
    place(button, 5);
    button.Event_Open();
    button.setCaption("");
    press(button, {10, 10});
    const QImage down = rendered(button);
    EXPECT_EQ(down.pixelColor(100, 10), grey(33, 33, 42));    // base + 12
    // At the normal height of 20 the foot is row 19 and the right side column 236. Light and dark
    // edges change places against the raised face, which makes the button look sunken.
    EXPECT_EQ(down.pixelColor(100, 19), grey(117, 117, 126)); // light foot
    EXPECT_EQ(down.pixelColor(236, 10), grey(117, 117, 126)); // light right side
    EXPECT_EQ(down.pixelColor(0, 10), grey(0, 0, 0));         // dark left: base - 96
    EXPECT_EQ(down.pixelColor(0, 0).alpha(), 0);              // corners left alone
    EXPECT_EQ(down.pixelColor(236, 19).alpha(), 0);
    release(button, {10, 10});
    EXPECT_EQ(rendered(button).pixelColor(100, 10), grey(23, 23, 32));
}

// The caption in the pressed face takes the selected colour; in the raised face the plain one
// unless Selected.
TEST_F(ButtonChanTest, CaptionColours) {
    ButtonChanClass button;
    place(button, 5);
    button.Event_Open();
    // A base of equal parts makes the whole bevel grey. Red and blue are then equal in each face
    // pixel, so the colour tests below can match only the caption.
    button.RC = button.GC = button.BC = 0;
    button.Text_Color = QColor(0, 0, 255);
    button.Text_Color_Sel = QColor(255, 0, 0);
    button.setCaption("WWWWWWWW");
    const auto hasColour = [](const QImage& image, auto test) {
        // The scan covers the area inside the edges where the caption starts, at x 6 raised and 7
        // pressed.
        for (int y = 2; y < 18; ++y) {
            for (int x = 4; x < 100; ++x) {
                if (test(image.pixelColor(x, y))) return true;
            }
        }
        return false;
    };
    // The wide limits also accept letter pixels that smoothing has blended with the dark face.
    const auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 60; };
    const auto red = [](QColor c) { return c.red() > 150 && c.blue() < 60; };
    EXPECT_TRUE(hasColour(rendered(button), blue));
    button.Selected = true;
    EXPECT_TRUE(hasColour(rendered(button), red));
    button.Selected = false;
    // Selected is off again, so red can now come only from the pressed face that Bold brings.
    button.Bold = true;
    EXPECT_TRUE(hasColour(rendered(button), red));
}

TEST_F(ButtonChanTest, Screenshot) {
    editState().CUR_Prg[0] = 1;
    QWidget bar;
    bar.resize(237, 40);
    ButtonChanClass current(&bar);
    ButtonChanClass other(&bar);
    place(current, 0);
    place(other, 1);
    other.move(0, 20);
    // Showing the parent polishes its children, which opens both buttons without a call to
    // Event_Open().
    bar.show();
    ASSERT_TRUE(current.isOpen());
    current.Selected = true;
    // The base is raised by 10 in each part, so the current channel's button stands out; grab()
    // paints anew and picks the change up.
    current.RC = current.GC = 31;
    current.BC = 40;
    const QImage shot = bar.grab().toImage();
    shot.save("/tmp/channel_buttons.png");
    EXPECT_EQ(shot.size(), QSize(237, 40));
    EXPECT_GT(colourCount(shot), 10u);
}

}  // namespace
}  // namespace button_chan_test
