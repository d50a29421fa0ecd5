#pragma once
// What the helper programs that time a job with every editor window open share: the program of 32
// layers received into channel 1's edit buffer, every editor window that can be open with the
// others opened through the command that opens it in the program (every_window.cpp lists them and
// the windows left out, and why), the count of the windows shown, the events the application
// delivers counted, and the posted events handed on until none is left.

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QEvent;

namespace bench_child {

inline constexpr int kEveryWindowChannel = 0;
inline constexpr int kEveryWindowLayers = 32;
inline constexpr int kEveryWindowLayer = kEveryWindowLayers - 1;  // the layer page shows the last layer

// Hands the editor the store's first program of 32 layers for channel 1's edit buffer, as the
// instrument sends it.
void receiveProgramWithLayers();

// Starts the editor as the user does (the program and its splash, the largest data folder loaded,
// the main window shown), then hands it the 32-layer program; the application object must exist.
// False when the editor did not start or the folder was not loaded.
bool startWithProgramWithLayers();

// The windows shown with a title: the editor windows and the main window, not a passing progress
// bar or pop-up.
int visibleWindows();
// With ZR5_BENCH_LIST_WINDOWS set: the titles of the windows shown, one a line, on the error output.
void printWindows();

// Opens every editor window, then calls `measure` with the count of windows shown before the
// first opening. The effect chain editor and its modulation window are modal: what follows each,
// `measure` included, runs in its loop, so `measure` ends the process rather than return.
void openEveryWindow(const std::function<void(int windowsBefore)>& measure);

// Counts the events the application delivers, and the paint events among them. While `recording`,
// it also keeps the widget and the region of each paint event, and the pixels they cover.
class EventCounter final : public QObject {
public:
    long events = 0;
    long paints = 0;
    bool recording = false;
    std::vector<std::pair<QPointer<QWidget>, QRegion>> painted;
    long long paintedPixels = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

// Hands on the posted events until a round delivers none: an event handled may post more (a
// repaint request posts the window's update, a settled round of the store its followers' redraw),
// which one round leaves to the next.
void handlePosted(const EventCounter& counter);

double threadCpuSeconds();
double median(std::vector<double> values);

}  // namespace bench_child
