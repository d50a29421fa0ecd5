#pragma once
// The logic of the two master settings windows without Qt: "MIDI Settings" (MasterMid, the master
// MIDI panel) and "Master Settings" (MasterTab, the master table panel). Both show values of one
// section of the instrument's master object, the master MIDI section.
//
// - Every activation asks the instrument for that section at once (nothing waits for the answer)
//   and makes the next parameter change carry its full address.
// - The full refresh (after the section was received and decoded) redraws the panel's controls one
//   by one in the window's own order, synchronously; the master table window's redraw leaves a
//   hidden control alone.
// - Closing MIDI Settings asks the instrument for its current MIDI channel; closing Master
//   Settings sends nothing.
// - Master Settings owns the one-shot timer TimerR that the switch of "General MIDI" arms: 500 ms
//   later it asks for the master MIDI section again. A timer that has not fired when the window
//   closes dies with it.

#include <functional>
#include <memory>
#include <span>

#include "platform/events/timer.h"
#include "widgets/buttons/window_sizes.h"

namespace MasterSettings {

enum class Page { Midi, Table };

inline constexpr int kMidiWidth = 638;
inline constexpr int kMidiHeight = 259;
inline constexpr int kTableWidth = 558;
inline constexpr int kTableHeight = 318;
inline constexpr int kTimerRPeriod = 500;  // ms from the General MIDI switch to the new request

struct Frame {
    const char* title;
    int width;
    int height;
    int closeLeft;  // the close button, 52 x 18
    int closeTop;
    int statusLeft;  // where the window says that the instrument did not answer, 18 high
    int statusTop;
    int statusWidth;
};
inline constexpr Frame kMidiFrame{"MIDI Settings", kMidiWidth, kMidiHeight, 540, 221, 10, 221, 520};
inline constexpr Frame kTableFrame{"Master Settings", kTableWidth, kTableHeight, 486, 274, 290, 246, 260};
inline constexpr int kCloseWidth = WindowSizes::kOkWidth;
inline constexpr int kCloseHeight = 18;
inline constexpr unsigned kWindowColour = 0x191A1C;  // under the panel

class PageModel {
public:
    explicit PageModel(Page page);

    Page page() const { return page_; }
    const Frame& frame() const;
    // The controls of the full refresh, in order.
    std::span<const int> refreshOrder() const;

    // Redraws each control of the refresh order through `redraw`.
    void Display(const std::function<void(int)>& redraw) const;
    // The window came to the front.
    void Activated() const;
    // The window is closing, whatever closed it.
    void Closed();
    // Master Settings: arms TimerR for one firing (a second arming restarts the period). Nothing
    // for MIDI Settings.
    void ArmTimerR();
    // TimerR, or nullptr for MIDI Settings.
    platform::Timer* TimerR() const { return timerR_.get(); }

private:
    Page page_;
    std::unique_ptr<platform::Timer> timerR_;
};

}  // namespace MasterSettings
