#pragma once
// The program's first main window: an empty window with the program's title and the MIDI status.
// The start-up code replaces it with the real main window.

#include <QMainWindow>

class QLabel;

namespace app {

class FirstWindow : public QMainWindow {
    Q_OBJECT
public:
    FirstWindow();
    void showMidiStatus();

private:
    QLabel* status_;
};

}  // namespace app
