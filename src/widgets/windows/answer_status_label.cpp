/*
 * Fits the label to its text within the place given by the window. A new text or a new place runs
 * fit(), which decides on wrapping first, then width, then height.
 */
#include "widgets/windows/answer_status_label.h"

#include <algorithm>

namespace {

constexpr const char* kLook =
    "color: #ffc452; background: rgba(14, 15, 17, 225); font-weight: bold; padding: 0 5px; border-radius: 2px;";
constexpr int kFontPixels = 12;
constexpr int kPadding = 22;  // both sides' padding and a little air

}  // namespace

AnswerStatusLabel::AnswerStatusLabel(QWidget* window, const QRect& place, Ground ground)
    : QLabel(window), place_(place), ground_(ground) {
    setObjectName("AnswerStatus");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(kLook);
    // The font is set before fit() runs, since the width is measured with it.
    QFont font = this->font();
    font.setPixelSize(kFontPixels);
    font.setBold(true);
    setFont(font);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fit();
    hide();
}

void AnswerStatusLabel::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
    fit();
    setVisible(!text.empty());
    // Raised each time, so that sibling widgets stacked above it since do not cover the text.
    if (!text.empty()) raise();
}

void AnswerStatusLabel::setPlace(const QRect& place) {
    place_ = place;
    fit();
}

// A text wider than the place breaks into lines, and the label grows down to hold them all.
void AnswerStatusLabel::fit() {
    // In a place 200 wide, a text of 150 needs 172 and stays on one line; one of 190 needs 212, so
    // it wraps at 200.
    const int needed = fontMetrics().horizontalAdvance(text()) + kPadding;
    const bool wraps = needed > place_.width();
    setWordWrap(wraps);
    const int width = ground_ == Ground::WholePlace ? place_.width() : std::min(place_.width(), needed);
    const int height = wraps ? std::max(place_.height(), heightForWidth(width)) : place_.height();
    setGeometry(place_.left(), place_.top(), width, height);
}
