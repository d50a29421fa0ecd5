#pragma once
// The setup editor window's design as data, without Qt: its size, the menu, page and zone buttons
// with their places, captions and colours, the LCD, the zone chooser and the zone page, and the
// embedded pages of the page host with where each is embedded, restored and hidden.

#include <array>
#include <iterator>
#include <cstdint>

#include "codec/object_kinds.h"
#include "platform/data/rect.h"

namespace SetupEditor {

inline constexpr const char* kTitle = "Setup";
inline constexpr int kWidth = 970;
inline constexpr int kHeight = 654;
inline constexpr int kMinimumSize = 64;

using Rect = platform::Rect;

// A drawn button: its index in its array, caption and place.
struct ButtonSpec {
    int index;
    const char* caption;
    Rect place;
};

// The colours of a button array (its Style, base colour and text colour) and its font size.
struct ButtonLook {
    int style;
    int red, green, blue;
    std::uint32_t text;
    int fontSize;
};

// The menu buttons ButtM.
inline constexpr int kMenuFile = 0, kMenuEdit = 1, kMenuMidi = 2, kMenuWrite = 3;
inline constexpr ButtonSpec kMenuButtons[] = {
    {kMenuFile, "File", {302, 2, 65, 18}},
    {kMenuEdit, "Edit", {367, 2, 65, 18}},
    {kMenuMidi, "MIDI", {432, 2, 65, 18}},
    {kMenuWrite, "Write", {497, 2, 65, 18}},
};
inline constexpr ButtonLook kMenuLook{3, 35, 35, 35, 0xDDDDDD, 10};

// The page buttons Butt: each one's index is the page it asks for. The Drum Pads button is made
// hidden and nothing shows it.
inline constexpr int kDrumPadsButton = 20;
inline constexpr ButtonSpec kPageButtons[] = {
    {0, "Common", {7, 60, 88, 18}},     {1, "Controls", {7, 84, 88, 18}},
    {2, "Sliders", {7, 108, 88, 18}},   {4, "Switches", {7, 132, 88, 18}},
    {3, "Program SW ", {7, 156, 88, 18}}, {7, "Riff", {7, 180, 88, 18}},
    {8, "Setup FX", {7, 204, 88, 18}},  {10, "EQ + Comp", {7, 228, 88, 18}},
    {kDrumPadsButton, "Drum Pads", {7, 252, 88, 18}},
};
inline constexpr ButtonLook kPageLook{10, 10, 21, 26, 0xE9E9E9, 11};

// The zone buttons ButZ "1" .. "16": made hidden, shown for the setup's zones.
inline constexpr int kZoneButtons = ObjectKinds::kZones;  // one per zone
inline constexpr std::array<int, kZoneButtons> kZoneLefts{129, 170, 211, 252, 296, 337, 378, 419,
                                                          463, 504, 545, 587, 631, 672, 713, 754};
inline constexpr int kZoneTop = 33, kZoneWidth = 40, kZoneHeight = 18;
inline constexpr ButtonLook kZoneLook{1, 25, 60, 80, 0xFFFFFF, 10};

// The LCD and its one label (left 0, top 0, the LCD's width, 20 high, size 13, bold, black).
inline constexpr Rect kLcd{19, 6, 220, 20};
inline constexpr int kLcdFontSize = 13;

// The zone chooser SwZones, in zone mode.
inline constexpr Rect kZoneChooser{19, 32, 70, 20};
inline constexpr int kZoneChooserCommand = 2;
inline constexpr int kZoneChooserLabelWidth = 70;
inline constexpr int kZoneChooserSliderSize = 100;
inline constexpr std::uint32_t kZoneChooserSlider = 0x141416;

// Where the window says that the instrument did not answer: right of the menu buttons.
inline constexpr Rect kAnswerStatus{575, 2, 385, 18};

// The zone page ZonePanel.
inline constexpr Rect kZonePanel{109, 55, 850, 200};

// The pages the host embeds, in the order it hides and refreshes them.
enum class PageUpdate { Plain, ArpRowZero, RiffCurrentZone };
struct PageSpec {
    int number;
    const char* name;  // the page's slot as the window knows it
    const char* title;
    int embedLeft;     // where it is first embedded (top kEmbedTop), out of sight
    Rect restored;     // its place in the page area
    Rect hidden;       // its place while hidden (HideMe)
    PageUpdate update;
};
inline constexpr int kEmbedTop = -50;
inline constexpr PageSpec kPages[] = {
    {0, "SetupCommon", "Common", -1000, {110, 250, 786, 400}, {80, -1001, 20, 10}, PageUpdate::Plain},
    {1, "SetupControls", "Controls", -1000, {110, 250, 786, 420}, {10, -1001, 20, 10}, PageUpdate::Plain},
    {2, "SetupSliders", "Sliders", -1000, {110, 250, 786, 420}, {20, -1001, 20, 10}, PageUpdate::Plain},
    {22, "SetupKnobs", "Knobs", -3000, {110, 250, 835, 420}, {50, -1001, 20, 10}, PageUpdate::Plain},
    {3, "SetupPrgSwitches", "Program Switches", -1000, {110, 250, 855, 420}, {50, -1001, 20, 10}, PageUpdate::Plain},
    {4, "SetupSwitchesSW", "Switches", -1000, {110, 250, 835, 420}, {50, -1001, 20, 10}, PageUpdate::Plain},
    {6, "SetupArp", "Arpeggiator", -1000, {110, 250, 786, 420}, {50, -1001, 20, 10}, PageUpdate::ArpRowZero},
    {7, "SetupRiff", "Riff", -1000, {110, 250, 786, 420}, {70, -1001, 20, 10}, PageUpdate::RiffCurrentZone},
    {20, "SetupDrumPads", "Drum Pads", -1000, {140, 250, 940, 420}, {0, -20001, 20, 10}, PageUpdate::Plain},
};
inline constexpr int kPageCount = static_cast<int>(std::size(kPages));

// The page numbers that open a window instead, by the window's name.
inline constexpr int kSetupFxPage = 8, kMasterFxPage = 9, kEqCompPage = 10;
struct WindowPage {
    int number;
    const char* window;
};
inline constexpr WindowPage kWindowPages[] = {
    {kSetupFxPage, "Setup_AFX"},
    {kMasterFxPage, "Master_AFX"},
    {kEqCompPage, "SetupEQCOMP"},
};

}  // namespace SetupEditor
