#pragma once
// The mixer's read of the program-common data of all 16 channels, one channel after the other: the
// request for channel 0 goes out at the start, and each time the program of the channel asked for
// has been shown (Subject::ProgramShown) the next channel is asked for, up to channel 15. A program
// shown for any other channel is not this read's answer and moves nothing. When no answer comes
// within kAnswerTime of a request, the read ends and says "No answer from the instrument"; a new
// start begins again at channel 0. Off line nothing is asked. No Qt.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/change_hub.h"

namespace platform {
class Timer;
}

namespace MixerChannelRead {

constexpr int kAnswerTime = 3000;  // milliseconds
constexpr int kChannels = 16;
inline const std::string kNoAnswer = "No answer from the instrument";

class Read {
public:
    Read();
    ~Read();

    // Mix_Module::Start_Request_Mixer.
    void Start();
    bool running() const { return expected_.has_value(); }
    // The channel whose answer the read waits for.
    std::optional<int> expected() const { return expected_; }

    // How many channels have arrived (0 at the start, 16 at the end).
    std::function<void(int done)> progress;
    // The read ended without its last answer, with the reason.
    std::function<void(const std::string& reason)> failed;

private:
    void ask(int channel);
    void shown(int channel);
    void timedOut();

    std::optional<int> expected_;
    std::unique_ptr<platform::Timer> timer_;
    Subscription shown_;
};

}  // namespace MixerChannelRead
