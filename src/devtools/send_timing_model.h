#pragma once
// What the parameter send timing test (TestQPN, "Test I/O QPN") does, without Qt: while it runs, a
// repeating timer changes "Out Gain" (program-common parameter 55) and "Out Pan" (58) on all 16
// channels at every tick, through the program-common descriptors' PutValue, the path of an edit on
// the program common page (stored, shown and sent). It shows how many changes it made and how long
// it has run since Start.
//
// The changes are real edits of the 16 programs in edit, so Start asks first, keeps the 32 values
// and puts them back at Stop (and when the window closes while the test runs). A tick sends 160
// controller messages (each channel's gain with its full address, its pan with the last address part
// only) every millisecond, more than a port takes that fast: a tick makes no change while the
// instrument output still holds messages of the ticks before, so that nothing piles up in front of
// the port and the count is of changes the port took.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "codec/object_kinds.h"
#include "platform/data/rect.h"
#include "platform/events/timer.h"

namespace SendTiming {

inline constexpr const char* kTitle = "Test I/O QPN";
inline constexpr int kWidth = 462;
inline constexpr int kHeight = 126;

using ObjectKinds::kChannels;
inline constexpr int kOutGain = 55;  // program-common "Out Gain", -96..24
inline constexpr int kOutPan = 58;   // program-common "Out Pan", -64..64
inline constexpr int kGainFirst = -96;
inline constexpr int kGainLast = 24;
inline constexpr int kPanFirst = -63;
inline constexpr int kPanLast = 63;
inline constexpr int kChangesPerTick = 2 * kChannels;

inline constexpr int kTickPeriodMs = 1;
inline constexpr int kClockTicksPerSecond = 60;  // the resolution of the time shown

// Places (left, top, width, height).
inline constexpr platform::Rect kStaticText1{20, 10, 260, 18};
inline constexpr platform::Rect kNumS{20, 30, 192, 18};
inline constexpr platform::Rect kPushButton1{300, 26, 100, 26};
inline constexpr platform::Rect kStaticText2{20, 62, 260, 18};
inline constexpr platform::Rect kTimeS{20, 82, 192, 18};
inline constexpr platform::Rect kPushButton2{300, 78, 100, 26};
inline constexpr int kLabelTextLeft = 4;  // the drawn labels' text starts 4 pixels in
inline constexpr int kLabelFontSize = 12;

inline constexpr const char* kAskText =
    "The timing test writes Out Gain and Out Pan of the programs in edit on all 16 channels, and sends "
    "them to the instrument, many times a second. Their values are put back at Stop.";
inline constexpr int kAskStart = 1;  // the answer that starts: buttons "Cancel", "Start"

// The time shown: seconds with two decimals and " sec.".
[[nodiscard]] std::string ElapsedText(double seconds);

class SendTimingModel {
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds of a steady clock
    explicit SendTimingModel(Clock nowMs);
    ~SendTimingModel();
    SendTimingModel(const SendTimingModel&) = delete;
    SendTimingModel& operator=(const SendTimingModel&) = delete;

    void setClock(Clock nowMs) { nowMs_ = std::move(nowMs); }

    int ValueQ = 0;   // "Out Gain" written at the last tick
    int valueP = 0;   // "Out Pan" written at the last tick
    int Count = 0;    // changes made since the last Start
    float TmS = 0;    // the clock's tick count at the last Start (60 a second)
    std::string NumS;
    std::string TimeS;

    // Told after a tick changed the labels.
    std::function<void()> changed;

    [[nodiscard]] bool running() const;
    // Start: when stopped, asks first and keeps the 32 values; then counts afresh from now. The sweep
    // goes on from the values of the last run. Answers whether the test runs.
    bool PushButton1_Action();
    // Stop: the timer off and the kept values put back; the labels keep their texts.
    void PushButton2_Action();
    // One tick: the next gain and pan on every channel, the count and the time; nothing while the
    // instrument output still holds earlier ticks' messages.
    void Timer1_Action();
    platform::Timer& Timer1() { return *timer_; }

private:
    [[nodiscard]] std::int64_t clockTicks() const;
    void keepValues();
    void restoreValues();

    Clock nowMs_;
    std::unique_ptr<platform::Timer> timer_;
    std::array<std::array<int, 2>, kChannels> kept_{};
};

}  // namespace SendTiming
