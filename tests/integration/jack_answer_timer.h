#pragma once
// For the JACK tests' editor programs that answer modal windows as the user does: calls `answer`
// every 50 ms of Qt's event loop while it lives, so the windows a step opens are answered while
// the step waits on them.

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace jack_app {

class AnswerTimer {
public:
    explicit AnswerTimer(std::function<void()> answer) : answer_(std::move(answer)) {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer_(); });
        timer_.start();
    }
    AnswerTimer(const AnswerTimer&) = delete;
    AnswerTimer& operator=(const AnswerTimer&) = delete;

private:
    std::function<void()> answer_;
    QTimer timer_;
};

}  // namespace jack_app
