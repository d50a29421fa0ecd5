/*
 * Keeps the width fixed and derives the height from the wrapped text.
 */
#include "widgets/windows/message_label.h"

#include <algorithm>

namespace Widgets {

MessageLabel::MessageLabel(QWidget* parent, const QRect& place) : QLabel(parent), placedHeight_(place.height()) {
    setGeometry(place);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MessageLabel::setMessage(const QString& text) {
    setText(text);
    // Placed 40 high, a text needing 60 gives 60; a shorter one later brings it back to 40.
    resize(width(), std::max(placedHeight_, heightForWidth(width())));
}

}  // namespace Widgets
