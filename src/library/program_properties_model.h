#pragma once
// The program properties window ("Properties", 577 x 379) without a screen: the places, colours and
// texts of its controls as data, and what its Reset and its refills while open show.
//
// What the window shows is computed by the core (editing/program/display/program_property_view.h): the
// window only draws it. The where-used search keeps no index between calls, so every fill reads the
// stored setups as they are now, and Reset is a fill of the same program again.

#include <array>
#include <string>

namespace ProgramProperties {

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline constexpr int kWidth = 577;
inline constexpr int kHeight = 379;
inline constexpr unsigned kBackground = 0x000017;

inline constexpr Place kLcd{16, 3, 293, 38};
inline constexpr Place kEditP{16, 51, 291, 297};
inline constexpr Place kStatCap1{321, 3, 243, 20};
inline constexpr Place kEditF{321, 26, 245, 322};
inline constexpr Place kResetB{450, 354, 52, 18};
inline constexpr Place kExitO{514, 354, 52, 18};
inline constexpr Place kBar{16, 360, 293, 6};

// The two text areas: background, text colour and size.
struct TextLook {
    unsigned background = 0;
    unsigned text = 0;
    int size = 0;
};
inline constexpr TextLook kPropertyText{kBackground, 0xE1E1E1, 10};
inline constexpr TextLook kSetupText{kBackground, 0xF5D20A, 11};
inline constexpr unsigned kCaptionColour = 0xC4A809;
inline constexpr int kCaptionSize = 11;

inline constexpr int kResetStyle = 91;
inline constexpr unsigned kResetText = 0xC0C0C0;
inline constexpr unsigned kExitText = 0xEFEFEF;
inline constexpr int kButtonTextSize = 11;

// The progress bar's marker: its step in pixels and its two colours.
inline constexpr int kBarStep = 3;
inline constexpr unsigned kBarFore = 0xE2B310;
inline constexpr unsigned kBarBack = 0xB7910D;

// The LCD's four caption areas, added in this order when it opens: 0 the bank, number and name,
// 1 the sub-category, 2 the main category, 3 empty.
struct CaptionArea {
    Place at;
    bool centred = false;
    int size = 0;
    bool bold = false;
    unsigned colour = 0;
};
inline constexpr std::array<CaptionArea, 4> kLcdCaptions{{
    {{0, 0, 280, 20}, false, 14, true, 0x000000},
    {{3, 21, 87, 15}, false, 11, false, 0x4A4A4A},
    {{93, 21, 107, 15}, false, 11, false, 0x4A4A4A},
    {{206, 21, 81, 15}, false, 11, false, 0x4A4A4A},
}};

inline const std::string kTitle = "Properties";
inline const std::string kUsedInSetups = "Used in Setups:";
inline const std::string kResetCaption = "Reset";
inline const std::string kExitCaption = "Close";

// Fills the window again for stored program `id` (DisplayProgramProperty), the setups searched
// afresh: Reset with the id shown, and the refills by a program selection or the current program's
// common block while the window is open. Nothing for an id below 1 or outside the store (a library
// program's Reset) or a program without data: the window keeps what it shows.
void ShowStored(int id);

}  // namespace ProgramProperties
