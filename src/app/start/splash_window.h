#pragma once
// The splash window: the first window the user sees, a plain box centred on the main screen that
// shows the splash picture and the version line while its timer loads the data folder and then
// opens the main window.
//
// The window takes the size of the picture "splash_new.png" of the resources folder; without that
// picture it keeps its design size of 500 x 377 and paints a plain backdrop.

#include <QImage>
#include <QWidget>

#include <memory>

#include "app/start/splash_sequence.h"

class QLabel;

namespace app {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 500;
    static constexpr int kDesignHeight = 377;

    // The actions of the timer's ticks (see Intr).
    explicit SplashWindow(Intr::Actions actions);

    // Opens the window: size and backdrop, the version line, then the timer.
    void open(const std::string& longVersion);

    Intr& sequence() { return sequence_; }
    const QLabel& versionLabel() const { return *verLab_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Intr sequence_;
    QImage backdrop_;
    QLabel* verLab_;
};

// The picture "splash_new.png" of the resources folder (the null picture when it cannot be read).
// The about window shows it too.
QImage splashPicture();

// The splash window's single instance: made and opened on the first call, with the application's
// long version and the start-up actions (load the data folder, show VMAIN). The window closes
// itself on its seventh tick; nullptr afterwards.
SplashWindow* splashWindow();
// Deletes the splash window, so that the next call makes it again (tests).
void resetSplashWindow();

}  // namespace app
