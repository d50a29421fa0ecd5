// The multi-state value button: the choice each click steps to and the picture each state shows, by
// kind; the release inside, on the edge and outside; SetValue and PutValue; and its screenshot.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <optional>
#include <string>
#include <vector>

#include "widget_events.h"
#include "widgets/buttons/multi_state_button.h"
#include "widgets/buttons/multi_state_button_model.h"
#include "widgets/skin/skin.h"

namespace multi_state_button_test {
namespace {

namespace M = MultiStateButton;

TEST(MultiStateButtonModel, ClickStepsAndPictureByKindAndValue) {
    struct Case {
        int typeX, value, next;
        const char* picture;  // released picture, "" for none
        const char* caption;
    };
    const Case cases[] = {
        {0, 0, 1, "ComMainup", "Main"},   {0, 1, 0, "ComSubup", "Sub"},   {0, 2, 0, "", ""},
        {1, 0, 1, "ComPostup", "Post"},   {1, 1, 0, "ComPreup", "Pre"},   {1, -1, 0, "", ""},
        {2, 0, 1, "ComAutoup", "Auto"},   {2, 1, 2, "ComMainup", "Main"}, {2, 2, 0, "ComSubup", "Sub"},
        {3, 0, 1, "ComPrgup", "Program"}, {3, 1, 2, "ComPostup", "Post"}, {3, 2, 0, "ComPreup", "Pre"},
        // values outside the kind's choices draw nothing and a click brings them to the first choice
        {2, 3, 0, "", ""},                {3, 5, 0, "", ""},              {3, -2, 0, "", ""},
        // unknown kinds have no picture and only the value 0
        {4, 0, 0, "", ""},                {-1, 1, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.typeX << " value " << c.value);
        EXPECT_EQ(M::nextValue(c.typeX, c.value), c.next);
        const auto up = M::pictureName(c.typeX, c.value, false);
        EXPECT_EQ(up.value_or(""), c.picture);
        EXPECT_EQ(M::caption(c.typeX, c.value).value_or(""), c.caption);
        const auto down = M::pictureName(c.typeX, c.value, true);
        if (up) EXPECT_EQ(*down, up->substr(0, up->size() - 2) + "dn");
        else EXPECT_FALSE(down);
    }
    EXPECT_EQ(M::highestValue(0), 1);
    EXPECT_EQ(M::highestValue(3), 2);
    EXPECT_EQ(M::highestValue(7), 0);
}

struct Recorder {
    std::vector<int> raised;
    void attach(ButtonComClass& button) {
        button.handlers.ChangeValue = [this](ButtonComClass&, int value) { raised.push_back(value); };
    }
};

QImage grab(ButtonComClass& button) {
    QImage image(34, 11, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);  // the button alone, no background
    return image;
}

TEST(MultiStateButton, ReleaseInsideOrOnTheEdgeStepsAndRaisesOutsideDoesNot) {
    struct Case {
        int typeX, value;
        QPoint release;
        int after;
        std::vector<int> raised;
    };
    const Case cases[] = {
        {2, 2, {10, 5}, 0, {0}},  // wraps to Auto
        {0, 2, {10, 5}, 0, {0}},  // a value SetValue put outside the kind's choices
        {3, 5, {10, 5}, 0, {0}},  // never raises a value the kind does not have
        {0, 0, {34, 11}, 1, {1}}, // one pixel right of and below the button still counts
        {2, 1, {40, 5}, 1, {}},
        {2, 1, {10, 12}, 1, {}},
        {2, 1, {-1, 5}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.typeX << " value " << c.value);
        ButtonComClass button;
        Recorder recorder;
        recorder.attach(button);
        button.TypeX = c.typeX;
        button.SetValue(c.value);
        widget_events::press(button, {10, 5});
        EXPECT_TRUE(button.mDown);
        widget_events::release(button, c.release);
        EXPECT_FALSE(button.mDown);
        EXPECT_EQ(button.Value, c.after);
        EXPECT_EQ(recorder.raised, c.raised);
    }
}

TEST(MultiStateButton, SetValueIsSilentAndPutValueChecksTheKind) {
    ButtonComClass button;
    Recorder recorder;
    recorder.attach(button);
    button.SetValue(2);
    EXPECT_EQ(button.Value, 2);
    EXPECT_TRUE(recorder.raised.empty());

    button.SetValue(0);
    button.PutValue(2);  // kind 0 has no third choice
    EXPECT_EQ(button.Value, 0);
    EXPECT_TRUE(recorder.raised.empty());

    button.TypeX = 2;
    button.PutValue(2);
    EXPECT_EQ(button.Value, 2);
    EXPECT_EQ(recorder.raised, std::vector<int>{2});
    button.PutValue(-1);
    EXPECT_EQ(recorder.raised, std::vector<int>{2});
}

TEST(MultiStateButton, PaintsTheChoicePictureAndKeepsTheReleasedCaption) {
    ButtonComClass button;
    button.TypeX = 2;
    button.SetValue(0);
    const QImage up = grab(button);
    EXPECT_EQ(button.ValueLabel, "Auto");
    EXPECT_EQ(up, Skin::picture("ComAutoup").convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_GT(widget_events::colourCount(up), 2u);

    widget_events::press(button, {5, 5});
    const QImage down = grab(button);
    EXPECT_NE(down, up);
    EXPECT_EQ(down, Skin::picture("ComAutodn").convertToFormat(QImage::Format_ARGB32_Premultiplied));
    widget_events::release(button, {5, 5});  // steps to Main
    grab(button);
    EXPECT_EQ(button.ValueLabel, "Main");

    button.SetValue(7);  // no picture: nothing drawn, the caption stays
    EXPECT_EQ(widget_events::colourCount(grab(button)), 1u);
    EXPECT_EQ(button.ValueLabel, "Main");
}

// The twelve pictures fit the 34 x 11 button: every choice is drawn whole.
TEST(MultiStateButton, PicturesAreTheButtonsSize) {
    for (const char* word : {"Main", "Sub", "Pre", "Post", "Auto", "Prg"}) {
        for (const char* state : {"up", "dn"}) {
            const std::string name = std::string("Com") + word + state;
            SCOPED_TRACE(name);
            EXPECT_EQ(Skin::naturalSize(Skin::picture(name)), QSize(34, 11));
        }
    }
}

TEST(MultiStateButton, Screenshot) {
    QWidget host;
    host.resize(4 * 40 + 4, 2 * 15 + 4);
    host.setStyleSheet("background: #303236");
    for (int kind = 0; kind < 4; ++kind) {
        for (int row = 0; row < 2; ++row) {
            auto* button = new ButtonComClass(&host);
            button->TypeX = kind;
            button->SetValue(row == 0 ? 0 : M::highestValue(kind));
            button->move(4 + kind * 40, 4 + row * 15);
        }
    }
    const QImage shot = host.grab().toImage();
    shot.save("/tmp/multi_state_button.png");
    EXPECT_GT(widget_events::colourCount(shot), 4u);
}

}  // namespace
}  // namespace multi_state_button_test
