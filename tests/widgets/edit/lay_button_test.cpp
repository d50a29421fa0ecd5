// The layer selection button: selection set only by its owner, clicks by mouse and key, what it
// speaks on the focus, and its faces.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "model/objects/edit_state.h"
#include "widgets/edit/lay_button.h"
#include "widgets/widget_events.h"

namespace lay_button_test {
namespace {

using namespace widget_events;

// The layer dialog's layout.
void place(LayButtonClass& b, int index) {
    b.Index = index;
    b.resize(160, 20);
    // The expected face colours further down are all sums on this base of 11, 24, 38, so they
    // change together with it.
    b.RC = 11;
    b.GC = 24;
    b.BC = 38;
    b.TextColor = QColor(0xFFFFFF);
    b.FontSize = 11;
    b.FondOffset = 3;
}

QImage rendered(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed, so Qt paints no window background and untouched pixels keep
    // alpha 0.
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// These two hold for the colours set by place(): 11 + 2, 24 + 2, 38 + 2 for the raised shading at
// row 10, and 12 more than the base for the pressed fill. The raised value changes from row to
// row, so samples must be taken at row 10.
const QColor kRaisedRow10(13, 26, 40);  // base + 2
const QColor kPressedFill(23, 36, 50);  // base + 12

TEST(LayButton, OnlyTheOwnerSelects) {
    LayButtonClass button;
    place(button, 5);
    // No caption has been set yet, so this is the one a new button starts with.
    EXPECT_EQ(button.Caption(), "Layer");
    int clicks = 0;
    button.handlers.Click = [&](LayButtonClass& b) {
        ++clicks;
        EXPECT_EQ(b.Index, 5);
    };

    // A click on an unselected button shows it pressed only while held.
    press(button, {20, 10});
    // x 100 lies well to the right of the short caption, so the sample meets the face and not a
    // letter.
    EXPECT_EQ(rendered(button).pixelColor(100, 10), kPressedFill);
    release(button, {20, 10});
    EXPECT_EQ(clicks, 1);
    // The click only tells the owner; mValue stays as it was, and the face is raised again once
    // the press ends.
    EXPECT_FALSE(button.mValue);
    EXPECT_EQ(rendered(button).pixelColor(100, 10), kRaisedRow10);

    // SetValue selects without an event; a selected button stays pressed through a click.
    button.SetValue(true);
    EXPECT_EQ(clicks, 1);
    press(button, {20, 10});
    release(button, {20, 10});
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(button.mValue);
    EXPECT_EQ(rendered(button).pixelColor(100, 10), kPressedFill);
}

TEST(LayButton, ReleaseOutsideAbandonsTheClick) {
    LayButtonClass button;
    place(button, 0);
    int clicks = 0;
    button.handlers.Click = [&](LayButtonClass&) { ++clicks; };
    press(button, {20, 10});
    // The button is 160 wide, so x 170 is outside although y is still within its height.
    release(button, {170, 10});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.mDown());

    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Tab)}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
        EXPECT_FALSE(event.isAccepted()) << key;
    }
    // Return and Enter give one click each and Tab gives none. Even the two keys that click leave
    // the event unaccepted.
    EXPECT_EQ(clicks, 2);
}

TEST(LayButton, FocusSpeaksPrefixAndCaption) {
    // The blank between prefix and caption is put in even when iTalk is empty, hence the leading
    // blank in the first case.
    struct Case {
        std::string iTalk, caption, spoken;
    } const cases[] = {
        {"", "Layer", " Layer"},
        {"Zone", "3: Bass", "Zone 3: Bass"},
    };
    for (const Case& c : cases) {
        LayButtonClass button;
        button.iTalk = c.iTalk;
        button.setCaption(c.caption);
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(&button, &focus);
        EXPECT_EQ(editState().SpeakText, c.spoken);
    }
}

TEST(LayButton, TallButtonShowsWhatLiesBehindBelowTheShading) {
    LayButtonClass button;
    place(button, 0);
    // place() sets the height to 20, so the taller size must come after it.
    button.resize(160, 30);
    button.setCaption("");
    const QImage up = rendered(button);
    EXPECT_EQ(up.pixelColor(80, 10), kRaisedRow10);
    EXPECT_EQ(up.pixelColor(80, 25).alpha(), 0);
    EXPECT_EQ(up.pixelColor(80, 1), QColor(75, 88, 102));  // inner top: base + 64
}

TEST(LayButton, Screenshot) {
    QWidget dialog;
    dialog.resize(160, 40);
    LayButtonClass first(&dialog);
    LayButtonClass second(&dialog);
    place(first, 0);
    place(second, 1);
    second.move(0, 20);
    first.setCaption("1: Piano");
    second.setCaption("2: Strings");
    // Selecting one of the two puts a pressed and a raised face into the same picture.
    second.SetValue(true);
    dialog.show();
    const QImage shot = dialog.grab().toImage();
    shot.save("/tmp/layer_buttons.png");
    EXPECT_EQ(shot.size(), QSize(160, 40));
    EXPECT_GT(colourCount(shot), 10u);
}

}  // namespace
}  // namespace lay_button_test
