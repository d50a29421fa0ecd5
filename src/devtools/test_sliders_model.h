#pragma once
// What the parameter test sliders window (NRPNSliders) shows and does, without Qt: nine vertical
// sliders A to I, and a group of two small sliders that choose a structure number and a base
// parameter number. A moved slider shows the structure and parameter it stands for (the base
// parameter plus the slider's index) and hands channel, layer, parameter and value to
// Send_NRPN_LayerCC, which sends nothing: there is no address of the layer messages that a structure
// and parameter number would stand for, so the window sends no MIDI message at all.
//
// Escape closes the window; every other key plays the computer-keyboard piano.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/rect.h"
#include "widgets/slider_strip_design.h"
#include "widgets/window_colours.h"

namespace TestSliders {

using Rgb = std::uint32_t;  // 0xRRGGBB

using SliderStrip::kTitle;
inline constexpr const char* kShownTitle = "NRPN Sliders";
inline constexpr int kWidth = 776;
inline constexpr int kHeight = 199;

// The nine sliders: side by side from x 20, each 42 wide; their captions are their numbers.
inline constexpr std::array<int, SliderStrip::kSliders> kCCNumbers{6, 13, 22, 23, 24, 25, 26, 27, 28};
inline constexpr int kOpenMin = 0;
inline constexpr int kOpenMax = 127;
inline constexpr int kShownMax = 255;  // ShowMe widens the sliders to 0..255
// 42 x 164 at (20 + 42 x index, 6); letter boxes 40 x 15 at (42 x index + 1, 0), letters at 42 x index + 16
inline constexpr SliderStrip::SliderRow kRow{20, 6, 42, 164, 16};

// The header strip below the sliders: a box and a letter "A".."I" under each slider.
inline constexpr platform::Rect kCanH{20, 173, 458, 13};
inline constexpr std::string_view kLetters = "ABCDEFGHI";

// The structure and parameter group, hidden until ShowMe; its places are inside the group.
inline constexpr platform::Rect kCanvas1{544, 23, 212, 156};
inline constexpr platform::Rect kStaticText3{8, 4, 196, 18};   // "Structure No."
inline constexpr platform::Rect kSlider1{8, 26, 150, 20};
inline constexpr platform::Rect kStaticText1{166, 26, 40, 20};
inline constexpr platform::Rect kStaticText4{8, 58, 196, 18};  // "Param No."
inline constexpr platform::Rect kSlider2{8, 80, 150, 20};
inline constexpr platform::Rect kStaticText2{166, 80, 40, 20};
inline constexpr platform::Rect kStaticText5{8, 124, 196, 18};  // "-", then the structure and parameter
inline constexpr int kGroupSliderMax = 30;
inline constexpr int kGroupPageStep = 20;
inline constexpr int kLabelFontSize = 12;
inline constexpr int kParametersPerStructure = 64;

// Send_NRPN_LayerCC: takes channel, layer, parameter number and value and sends nothing.
void Send_NRPN_LayerCC(int channel, int layer, int parameter, int value);

enum class KeyAnswer { Close, Played };

class TestSlidersModel {
public:
    int SliderMode = 0;          // the mode ShowMe was given; nothing reads it
    bool groupVisible = false;   // Canvas1
    std::string title = kTitle;
    int sliderMax = kOpenMax;    // the nine sliders' range is kOpenMin..sliderMax
    int slider1 = 0;             // structure number
    int slider2 = 0;             // base parameter number
    std::string StaticText1 = "0";
    std::string StaticText2 = "0";
    std::string StaticText4 = "Param No.";
    std::string StaticText5 = "-";

    void ShowMe(int mode);
    void Slider1_ValueChanged(int value);
    void Slider2_ValueChanged(int value);
    // Slider `index` moved to value: hands it on (to nothing) and shows structure and parameter.
    // An index outside 0..8 or a value outside the sliders' range changes nothing; answers whether
    // the move was taken, so that the slider shows it.
    bool ParS_ValueChanged(int index, int value);
    // The parameter number a slider stands for: structure x 64 + base parameter + index.
    [[nodiscard]] int ParameterOf(int index) const;
    // Escape closes; any other key goes to the computer-keyboard piano.
    static KeyAnswer Event_KeyDown(const std::string& key);
    // The next parameter change the editor sends carries its full address.
    static void Event_Activate();
};

}  // namespace TestSliders
