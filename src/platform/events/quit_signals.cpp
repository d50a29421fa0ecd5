/*
 * Turns termination signals into an ordinary call of `quit` from the event loop. The handler only
 * writes a byte to a pipe; a notifier on the reading end wakes the loop, which drains the pipe and
 * makes the call. The handler finds the pipe through one variable shared by the process, so one
 * object at a time can receive signals.
 */
#include "platform/events/quit_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The pipe's writing end, for the handler; -1 while no QuitSignals lives.
volatile std::sig_atomic_t signalPipe = -1;

// Async-signal-safe: one write, errno kept.
void onSignal(int number) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    if (signalPipe >= 0) {
        const ssize_t written = write(signalPipe, &byte, 1);  // a full pipe already holds a quit
        static_cast<void>(written);
    }
    errno = saved;
}

// A signal ignored from the start stays so: under nohup, SIGHUP does not quit the program.
bool ignoredAtStart(int number) {
    struct sigaction current {};
    return sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void setHandler(int number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls that can be restarted resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
}

}  // namespace

const std::vector<int>& quitSignals() {
    static const std::vector<int> numbers{SIGTERM, SIGINT, SIGHUP};
    return numbers;
}

QuitSignals::QuitSignals(std::function<void()> quit) : quit_(std::move(quit)) {
    std::signal(SIGPIPE, SIG_IGN);
    // Without a pipe no handler is installed, and the signals keep their former effect.
    if (pipe(pipe_) != 0) return;
    for (const int end : pipe_) {
        // Non-blocking at both ends: the handler cannot hang on a full pipe, and the reading loop
        // ends once the pipe is empty.
        fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
        fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    signalPipe = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readSignals(); });
    for (const int number : quitSignals()) {
        if (ignoredAtStart(number)) continue;
        setHandler(number, &onSignal);
        handled_.push_back(number);
    }
}

QuitSignals::~QuitSignals() {
    // Handlers go before the pipe closes, so none writes to a closed descriptor.
    for (const int number : handled_) setHandler(number, SIG_DFL);
    signalPipe = -1;
    notifier_.reset();
    for (const int end : pipe_)
        if (end >= 0) close(end);
}

void QuitSignals::readSignals() {
    unsigned char bytes[16];
    bool any = false;
    while (read(pipe_[0], bytes, sizeof bytes) > 0) any = true;
    // Signals drained together make one call.
    if (any && quit_) quit_();
}

}  // namespace platform
