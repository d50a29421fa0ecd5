#pragma once
// The status place of an editor window that asks the instrument for what it shows: one line of text
// over the window's face where the window's answer waits (editing/core/instrument/answer_wait.h) say that no
// answer came. It shows while it holds a text and hides when the text is taken back; clicks pass
// through it to the window. The window names its place, in its own coordinates, where nothing of
// its face lies; the text shows on a dark ground as wide as it needs within that place, so that it
// stays legible over whatever lies under it, and whole: a text wider than the place takes more lines. A window whose logic keeps no wait of its own uses the
// label's wait().

#include <QLabel>
#include <QRect>

#include <string>

#include "editing/core/instrument/answer_wait.h"
#include "model/views/transaction_views.h"

class AnswerStatusLabel final : public QLabel, public StatusLabel {
public:
    // How wide the dark ground is: as the text needs, or the whole place (a place over a line of
    // other text, whose rest beside a shorter ground would read as part of the status).
    enum class Ground { AsTheText, WholePlace };
    AnswerStatusLabel(QWidget* window, const QRect& place, Ground ground = Ground::AsTheText);
    void SetText(const std::string& text) override;
    AnswerWait::Wait& wait() { return wait_; }
    // Moves the place (a window laid out anew).
    void setPlace(const QRect& place);

private:
    void fit();

    QRect place_;
    Ground ground_;
    AnswerWait::Wait wait_{*this};
};
