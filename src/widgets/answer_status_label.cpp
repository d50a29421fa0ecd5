#include "widgets/answer_status_label.h"

#include <QRect>

namespace {

constexpr const char* kLook = "color: #ffc452; background: transparent; font-weight: bold;";
constexpr int kFontPixels = 12;

}  // namespace

AnswerStatusLabel::AnswerStatusLabel(QWidget* window, const QRect& place) : QLabel(window) {
    setObjectName("AnswerStatus");
    setGeometry(place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(kLook);
    QFont font = this->font();
    font.setPixelSize(kFontPixels);
    setFont(font);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hide();
}

void AnswerStatusLabel::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
    setVisible(!text.empty());
    if (!text.empty()) raise();
}
