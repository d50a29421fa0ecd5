#pragma once
// A label for a message the program tells: plain text (it may hold names from outside), wrapped
// between words at the label's width and as high as its lines need, never less than the height it
// was placed with. It grows downwards from its top; the window moves what lies below it
// (grownBottom()).

#include <QLabel>
#include <QRect>
#include <QString>

namespace Widgets {

class MessageLabel final : public QLabel {
public:
    MessageLabel(QWidget* parent, const QRect& place);
    // Shows the message whole, the label as high as its lines need.
    void setMessage(const QString& text);
    // The lowest pixel row the label takes now.
    int grownBottom() const { return geometry().bottom(); }

private:
    int placedHeight_;
};

}  // namespace Widgets
