#pragma once
// Ending the program from outside as its Quit command does.
//
// While a QuitSignals object lives, SIGTERM, SIGINT and SIGHUP call the quit action on the event
// loop that runs, a modal box's own loop included, or on the first to run when none runs at the
// signal (the program passes an action that ends the run whatever loop runs, so that its normal
// shut-down, with every saving step, runs). The signal handler itself only writes the signal's
// number to a pipe, which the event loop reads. A signal that was ignored when the program started
// (nohup) stays ignored. SIGPIPE is ignored for good: a MIDI library that writes to a server that has gone (the
// JACK client library) then gets an error instead of ending the program.

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace platform {

// The signals that quit the program.
const std::vector<int>& quitSignals();

class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> quit);
    ~QuitSignals();  // the signals take their default action again
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    void readSignals();

    std::function<void()> quit_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::vector<int> handled_;
};

}  // namespace platform
