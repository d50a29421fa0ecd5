#pragma once
// The status place of an editor window that asks the instrument for what it shows: one line of text
// over the window's face where the window's answer waits (editing/core/answer_wait.h) say that no
// answer came. It shows while it holds a text and hides when the text is taken back; clicks pass
// through it to the window. The window names its place, in its own coordinates, where nothing of
// its face lies. A window whose logic keeps no wait of its own uses the label's wait().

#include <QLabel>

#include <string>

#include "editing/core/answer_wait.h"

class QRect;

class AnswerStatusLabel final : public QLabel, public StatusLabel {
public:
    AnswerStatusLabel(QWidget* window, const QRect& place);
    void SetText(const std::string& text) override;
    AnswerWait::Wait& wait() { return wait_; }

private:
    AnswerWait::Wait wait_{*this};
};
