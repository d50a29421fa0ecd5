#pragma once
// The about window: a borderless box with the splash picture as its backdrop, the version at the
// top left and, under "Credits:", the credits scrolling upward on a 120 ms timer (about_credits.h).
// A mouse press closes it, and so does a 100 ms timer started when it stops being the active window;
// its keys go to the shared window key handler. Each opening is a fresh instance.

#include <QFont>
#include <QImage>
#include <QWidget>

#include <memory>
#include <string>

#include "app/start/about_credits.h"
#include "platform/events/timer.h"

class QLabel;

namespace app {

class AboutWindow : public QWidget {
public:
    static constexpr int kDesignWidth = 509;
    static constexpr int kDesignHeight = 359;
    static constexpr int kScrollMs = 120;
    static constexpr int kCloseDelayMs = 100;

    AboutWindow();

    // Opening: the credits from the top, the picture's size and backdrop, the version line.
    void open(const std::string& longVersion);

    const QLabel& VerLab() const { return *verLab_; }
    const QLabel& Regfff() const { return *regfff_; }
    QRect Credlab() const { return credlab_; }
    const AboutCredits::Scroll& credits() const { return credits_; }
    const QImage& PIC() const { return pic_; }

    // The credits' font: "Arial", 13 points of a 72-dpi screen, italic.
    static QFont CreditsFont();

    // The scroll tick: draws the credits area anew (the lines that stand whole in it), then moves
    // the offset on.
    void Timer2_Action();
    // The close delay after the window stopped being the active one: closes it.
    void TimerClose_Action();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QImage backdrop_;
    QImage pic_;
    QLabel* verLab_;
    QLabel* regfff_;
    QRect credlab_;
    AboutCredits::Scroll credits_;
    std::unique_ptr<platform::Timer> Timer2;
    std::unique_ptr<platform::Timer> TimerClose;
};

// Shows the about window's single instance, making it when none is open.
void showAboutWindow(const std::string& longVersion);
// The open instance, or nullptr.
AboutWindow* aboutWindow();

}  // namespace app
