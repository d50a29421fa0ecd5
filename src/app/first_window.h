#pragma once
// The program's first main window: an empty window with the program's title, the application's
// menu bar and the MIDI status (midi_status.h), shown anew whenever it changes. The main window of
// the editor takes its place later.

#include <QMainWindow>

#include "midi/ports/midi_status.h"

class QCloseEvent;
class QLabel;

namespace app {

class FirstWindow : public QMainWindow, public MIDI_OSX_Module::StatusListener {
    Q_OBJECT
public:
    FirstWindow();
    ~FirstWindow() override;
    void showMidiStatus();
    void MidiStatusChanged() override { showMidiStatus(); }
    // Gives the window the application's menu bar (once), shows the MIDI status and shows the window.
    void showMe();

protected:
    // Closing the main window quits the program, after the same question as Exit when the
    // preferences ask for it; Cancel keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* status_;
    bool menuBarMade_ = false;
};

// The main window's single instance, made on first use.
FirstWindow& VMAIN();
// Deletes the main window if it exists (at the end of the run, and in tests).
void releaseVMAIN();

}  // namespace app
