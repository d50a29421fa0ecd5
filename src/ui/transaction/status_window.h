#pragma once
// The status window: a small borderless box (275 x 20) that shows one cyan line, e.g. the note
// player's "Octave 3", and closes itself 1000 ms after the last message. One instance at a time:
// closing destroys it, and the next message makes a fresh one. While in front it takes the keys
// like an editor window (the shared window key handler).

#include <QWidget>

#include <memory>
#include <string>

#include "platform/events/timer.h"

class QLabel;

namespace StatusWindow {

class StatWin : public QWidget {
public:
    static constexpr int kWidth = 275;
    static constexpr int kHeight = 20;
    static constexpr int kCloseMs = 1000;

    StatWin();
    ~StatWin() override;

    QLabel* Stat = nullptr;
    platform::Timer& Timer1() { return *timer1_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<platform::Timer> timer1_;
};

// The open window, made (hidden) when there is none.
StatWin& statWin();
// Sets the text, restarts the 1000 ms countdown and shows the window above the active window, whose
// key it tells of (window_above_opener.h: above a modal window too).
void ShowStatus(const std::string& text);
// The open window, or nullptr (tests; shut-down).
StatWin* openStatWin();

}  // namespace StatusWindow
