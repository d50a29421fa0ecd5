#pragma once
// The step pattern panel's design as data: its size, the place of each control (left, top, width,
// height within the panel), the colours of its tool bar, and the rules that follow its height.

namespace StepPatternLayout {

struct Place {
    int left, top, width, height;
};

inline constexpr int kWidth = 1041;
inline constexpr int kHeight = 386;

// The tool bar (ButF) by button index: " Mode", "Chords", "Functions", "File", "Write", "Keys".
inline constexpr int kButtons = 6;
inline constexpr const char* kButtonCaptions[kButtons] = {" Mode", "Chords", "Functions", "File", "Write", "Keys"};
inline constexpr Place kButtonPlaces[kButtons] = {{24, 0, 60, 18},  {144, 0, 60, 18}, {84, 0, 60, 18},
                                                  {24, -28, 60, 18}, {273, 0, 60, 18}, {204, 0, 60, 18}};
inline constexpr int kHiddenButton = 3;  // "File": laid out, never shown
struct ButtonColour {
    int red, green, blue;
};
inline constexpr ButtonColour kButtonColour{96, 96, 96};
inline constexpr ButtonColour kWriteColour{100, 20, 50};
inline constexpr int kButtonTextSize = 10;

inline constexpr Place kScrollL{24, 26, 120, 10};
inline constexpr Place kLabLen{165, 22, 46, 16};
inline constexpr Place kStepsNum{208, 22, 28, 16};
inline constexpr Place kEditLEN{244, -30, 33, 16};
inline constexpr Place kLabStep{241, 22, 46, 16};
inline constexpr Place kStepNC{294, 22, 14, 16};
inline constexpr Place kStepVC{318, 22, 30, 16};
inline constexpr Place kStaticText3{372, -1, 58, 16};
inline constexpr Place kSFrom{442, 2, 100, 16};
inline constexpr Place kLabFrom{542, 0, 30, 16};
inline constexpr Place kLabToStep{372, 22, 58, 16};
inline constexpr Place kSTo{442, 22, 100, 16};
inline constexpr Place kLabTo{542, 18, 30, 16};
inline constexpr Place kLittleArrows{581, 10, 13, 23};
inline constexpr Place kStatN{188, -18, 333, 15};
inline constexpr Place kPatLed{24, 40, 1008, 18};
inline constexpr Place kButUp{24, 59, 1008, 10};
inline constexpr Place kScrollV{6, 70, 10, 270};
inline constexpr Place kPatSlid{24, 70, 1008, 271};
inline constexpr Place kButDn{24, 342, 1008, 10};
inline constexpr Place kPatLab{24, 352, 1008, 14};

inline constexpr int kStepSize = 21;
inline constexpr int kSliderWidth = 13;
inline constexpr int kLabelTextSize = 8;

// Ranges of the small sliders and the From and To sliders.
inline constexpr int kLengthSliderMax = 24;
inline constexpr int kZoomPositions = 11;
inline constexpr int kZoomStep = 12;   // value units per zoom position
inline constexpr int kValueLimit = 127;
inline constexpr int kRangeSliderMax = 48;

// The vertical layout: the sliders take the height less this, the down buttons sit one pixel
// below them and the labels one button height below those.
inline constexpr int kSliderHeightLess = 101;
inline constexpr int kButtonGap = 1;
inline constexpr int kButtonHeight = 10;

inline constexpr int kRepeatPeriod = 300;  // ms between steps while an arrow button is held
inline constexpr int kPromptPeriod = 3000; // ms the keys prompt shows
inline constexpr const char* kKeysPrompt = "Mouse over a step and press keys on the ZR5.";

}  // namespace StepPatternLayout
