// The status place of an editor window: the text shows whole inside its place's width, on more
// lines when one does not hold it.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include <string>

#include "widgets/windows/answer_status_label.h"

namespace {

// The label's text is all in view: on one line that holds it, or broken into lines that fit.
bool showsWhole(const AnswerStatusLabel& label) {
    const QRect room = label.contentsRect();
    const QFontMetrics metrics = label.fontMetrics();
    if (!label.wordWrap()) return metrics.horizontalAdvance(label.text()) <= room.width();
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 0), Qt::TextWordWrap, label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

TEST(AnswerStatusLabel, ATextShowsWholeWithinThePlaceWidth) {
    struct Case {
        const char* text;
        int placeWidth;
        bool oneLine;
    };
    const Case cases[] = {
        {"No answer from the instrument", 500, true},
        {"Error  ID#5 D: 2 M: 0 S: 0 I: 0 F: 33", 500, true},
        {"Error  ID#5 D: 2 M: 0 S: 0 I: 0 F: 33", 180, false},
        {"Object ID# 1100 was not read: Nack_mismatched_type_id", 220, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.placeWidth));
        QWidget window;
        window.resize(600, 400);
        const QRect place(20, 30, c.placeWidth, 17);
        AnswerStatusLabel label(&window, place);
        label.SetText(c.text);
        EXPECT_TRUE(label.isVisibleTo(&window));
        EXPECT_TRUE(showsWhole(label));
        EXPECT_EQ(label.pos(), place.topLeft());
        EXPECT_LE(label.width(), place.width());
        EXPECT_EQ(label.height() == place.height(), c.oneLine);
        label.SetText("");
        EXPECT_FALSE(label.isVisibleTo(&window));
    }
}

}  // namespace
