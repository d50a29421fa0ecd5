#pragma once
// What the splash window does while it is shown: its version line and its timer, which loads the
// data folder on the first tick and shows the main window on the seventh, then closes the splash.

#include <functional>
#include <memory>
#include <string>

#include "platform/events/timer.h"

namespace app {

class Intr {
public:
    static constexpr int kPeriodMs = 180;
    static constexpr int kLoadTick = 1;
    static constexpr int kShowMainTick = 7;

    struct Actions {
        std::function<void()> loadData;  // tick 1
        std::function<void()> showMain;  // tick 7, then the timer stops and close runs
        std::function<void()> close;
    };

    // The timer is made here and stays off until the window opens.
    explicit Intr(Actions actions);

    // The window's opening: the version line, then the timer repeating every 180 ms.
    void Event_Open(const std::string& longVersion);
    // One tick of the timer.
    void Timer3_Action();

    const std::string& VerLab() const { return verLab_; }
    long long g3() const { return g3_; }
    platform::Timer& Timer3() { return *timer_; }

private:
    Actions actions_;
    std::unique_ptr<platform::Timer> timer_;
    std::string verLab_;
    long long g3_ = 0;
};

}  // namespace app
