/*
 * A text label that sizes itself to its content within a given place: a change of text or place
 * goes through fit, and SetText also shows or hides the label.
 */
#include "widgets/answer_status_label.h"

#include <algorithm>

namespace {

constexpr const char* kLook =
    "color: #ffc452; background: rgba(14, 15, 17, 225); font-weight: bold; padding: 0 5px; border-radius: 2px;";
constexpr int kFontPixels = 12;
constexpr int kPadding = 22;  // both sides' padding and a little air

}  // namespace

AnswerStatusLabel::AnswerStatusLabel(QWidget* window, const QRect& place) : QLabel(window), place_(place) {
    setObjectName("AnswerStatus");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(kLook);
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
    // Brings the label above sibling widgets that were created or raised after it.
    if (!text.empty()) raise();
}

void AnswerStatusLabel::setPlace(const QRect& place) {
    place_ = place;
    fit();
}

void AnswerStatusLabel::fit() {
    // In a place 200 wide, a text 90 wide gives a label of 112; a text 190 wide would need 212 and
    // is held to 200.
    const int needed = fontMetrics().horizontalAdvance(text()) + kPadding;
    setGeometry(place_.left(), place_.top(), std::min(place_.width(), needed), place_.height());
}
