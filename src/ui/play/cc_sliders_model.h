#pragma once
// What the controller sliders window (CCSliders, "Controller Sliders") shows and does, without Qt:
// nine vertical sliders A to I, the drawbars of the organ mode, each sending its controller (12, 13,
// 22 to 28) on the sliders' channel and keeping the value in the shared controller table (CC_DATA),
// from which the sliders load when they take a channel; a channel read-out whose pop-up moves them
// to another channel; received controllers of their channel that move them after one 10 ms tick.
//
// Every activation moves the sliders to the current channel and reloads them, so that the read-out
// always names the channel they send on. A moved slider sends only while the instrument is on line;
// off line its value is kept in the table all the same.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/rect.h"
#include "platform/events/timer.h"
#include "widgets/slider_strip_design.h"
#include "widgets/window_colours.h"

namespace CCSliders {

using Rgb = std::uint32_t;  // 0xRRGGBB

using SliderStrip::kTitle;
inline constexpr int kWidth = 576;
inline constexpr int kHeight = 218;
inline constexpr int kSliders = SliderStrip::kSliders;
inline constexpr int kMin = 0;
inline constexpr int kMax = 127;
inline constexpr int kTimCCMs = 10;
inline constexpr int kControllerStatus = 0xB0;

// Places of the controls (left, top, width, height). The footage strip reaches 25 rows above the
// content area and the hidden key field lies wholly outside it. The sliders: 50 x 174 at
// (20 + 50 x index, 22); letter boxes 48 x 15 at (50 x index + 1, 0), letters at 50 x index + 22.
inline constexpr SliderStrip::SliderRow kRow{20, 22, 50, 174, 22};
inline constexpr platform::Rect kCanH{20, 198, 450, 13};
inline constexpr platform::Rect kCanH1{20, -25, 450, 44};
inline constexpr platform::Rect kMIDIbox{496, 22, 50, 13};
inline constexpr platform::Rect kCloseField{558, -45, 80, 22};
inline constexpr const char* kMIDIboxTip = "MIDI Channel";
inline constexpr const char* kMIDIboxStart = "Ch";

// The footage strip's line with its breaks under the labels, in the strips' colours and font.
inline constexpr int kFootageLineTop = 38;  // two lines: 38 and 39
inline constexpr int kFootageBaseline = 42;

// One drawbar: the controller it sends and keeps, its letter below, its footage above (label x and
// the break in the line under the label).
struct Drawbar {
    int controller;
    char letter;
    const char* footage;
    int footageX;
    int gapLeft;
    int gapWidth;
};
inline constexpr std::array<Drawbar, kSliders> kDrawbars{{
    {12, 'A', "16'", 20, 17, 20},
    {13, 'B', "5 1/3'", 64, 61, 35},
    {22, 'C', "8'", 119, 116, 15},
    {23, 'D', "4'", 172, 169, 15},
    {24, 'E', "2 2/3'", 212, 209, 35},
    {25, 'F', "2'", 270, 267, 15},
    {26, 'G', "1 3/5'", 310, 307, 35},
    {27, 'H', "1 1/3'", 364, 361, 32},
    {28, 'I', "1'", 420, 417, 15},
}};

// The text of the channel read-out for channel 0..15: "Chn. " and the channel + 1.
[[nodiscard]] std::string ChannelText(int channel);

// What a key typed into the hidden key field does.
enum class KeyAnswer {
    Close,     // the window closes; the key is taken
    Play,      // the key goes to the computer-keyboard piano; the key is taken
    LeaveToField,  // a control key the field handles as usual
};
[[nodiscard]] KeyAnswer CloseField_KeyDown(const std::string& key);
// A key reaching the window itself: Escape closes, any other key plays.
[[nodiscard]] KeyAnswer Event_KeyDown(const std::string& key);

class CCSlidersModel {
public:
    struct Slider {
        int Channel = 0;    // the channel it sends on
        int CCNumber = 0;   // the controller it sends
        int mValue = 0;     // the pending value a received controller leaves for the next tick
        int value = 0;      // the value shown
    };

    // The window's opening: CCNumber of each slider, TimCC made and off, "Ch" in the read-out.
    CCSlidersModel();
    CCSlidersModel(const CCSlidersModel&) = delete;
    CCSlidersModel& operator=(const CCSlidersModel&) = delete;

    int M_Channel = 0;
    bool NoDump = false;  // set by the first activation
    std::string MIDIbox = kMIDIboxStart;
    std::array<Slider, kSliders> ParS{};

    // Told after a change of what shows: a slider's value, the read-out.
    std::function<void()> changed;

    // Moves the sliders to the current channel (editState().CUR_CHANNEL) and reloads them.
    void Event_Activate();
    // Every slider shows CC_DATA(M_Channel, its controller); nothing is sent.
    void SetSliders();
    // The user set slider `index` to a value within 0..127: it shows it, keeps it in the table and
    // sends 0xB0 + channel, controller, value (on line). Anything out of range changes nothing.
    void ParS_ValueChanged(int index, int value);
    // The channel pop-up's answer (nothing: dismissed). A choice becomes M_Channel and its read-out;
    // in every case the sliders take M_Channel and reload.
    void MIDIbox_MouseDown(std::optional<int> chosen);
    // The deferred display: each slider shows its pending value.
    void TimCC_Action();
    platform::Timer& TimCC() { return *timCC_; }

    // A received (or echoed) controller of the sliders' channel: the slider of that controller, if
    // any, takes it as its pending value, and TimCC starts for one tick. Nothing is sent.
    void UpdateSliders(int controller, int value);

private:
    void giveChannel(int channel);
    void tell() const;

    std::unique_ptr<platform::Timer> timCC_;
};

}  // namespace CCSliders
