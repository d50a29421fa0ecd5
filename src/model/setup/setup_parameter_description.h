#pragma once
// The setup (Multi) parameters that the setup control table numbers, but for the setup effects and
// EQ runs: the zone parameters (a zone's own values, sent with the zone as sub-object: zone page,
// pitch bend, controllers, switches, riff and arpeggiator) and the setup base parameters (the
// setup-wide common settings, number 1000 + base parameter). One row per parameter holds every fact
// about it once: its number, its caption, its range, its page group (which also says how an edit is
// applied), the address of its parameter-change message, its value-label code, the look of its
// control, its place in the zone or base block where the setup's bytes are decoded and, for a zone
// parameter, its control's place on the zone page. The control
// tables, the page layouts, the base fields and the value decoders are built from these rows or read
// through them. The controller and switch blocks repeat one form per member row; their rows are made
// from those forms.

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

#include "model/parameters/parameter_facts.h"
#include "model/setup/setup_zone_layout.h"

namespace setup_parameters {

using parameter_facts::Address;
using parameter_facts::kNoAddress;
using parameter_facts::kUnranged;
using parameter_facts::Range;

// Page group codes (`Group`) of the setup controls: the page that redraws a control and the way the
// setup value handling applies an edit of it.
namespace SetupGroup {
inline constexpr int kNone = 0;               // no descriptor: nothing stored or sent
inline constexpr int kArpeggiator = 1;        // zone value, zone parameter change
inline constexpr int kCommon = 3;             // setup-wide value, setup-base parameter index - 1000
inline constexpr int kTempoClock = 4;         // tempo and clock rules
inline constexpr int kCompressor = 5;         // setup-wide value written into the effect data
inline constexpr int kControls = 7;           // zone value, zone parameter change
inline constexpr int kEq = 9;                 // as kCompressor
inline constexpr int kEqBar = 11;             // as kCompressor
inline constexpr int kFxAllocation = 13;      // effect data written and sent, then requested again
inline constexpr int kUnshownAux1 = 15;       // nothing stored or sent
inline constexpr int kAux1SendLevel = 17;     // effect data written and sent
inline constexpr int kAux1SendOutput = 19;
inline constexpr int kUnshownAux2 = 21;       // nothing stored or sent
inline constexpr int kAux2SendLevel = 23;
inline constexpr int kAux2SendOutput = 25;
inline constexpr int kAux1Override = 27;
inline constexpr int kAux1OverrideOutput = 29;
inline constexpr int kAux2Override = 31;
inline constexpr int kAux2OverrideOutput = 33;
inline constexpr int kRiff = 35;              // zone value, then the riff rules
inline constexpr int kSliders = 37;           // as kControls
inline constexpr int kProgramSwitches = 39;   // the switch rule
inline constexpr int kSwitches = 41;          // the switch rule
inline constexpr int kZone = 43;              // zone value with the zone rules
inline constexpr int kDrumPads = 45;          // as kControls
inline constexpr int kChannelOutput = 46;     // sent at once as a setup-effect change, not stored

// Whether a group's controls are zone values, sent with the zone as sub-object.
constexpr bool isZoneGroup(int group) {
    return group == kArpeggiator || group == kControls || group == kRiff || group == kSliders ||
           group == kProgramSwitches || group == kSwitches || group == kZone || group == kDrumPads;
}
}  // namespace SetupGroup

// How a value sits in its block.
enum class Encoding {
    Unsigned,           // value = byte
    Signed,             // two's complement byte
    SignedNotNegative,  // two's complement byte, a negative one read as 0
    SignedWord,         // 16 bits, high byte first, two's complement
    UnsignedTriple,     // 24 bits, high byte first
    Unsigned32,         // 32 bits, high byte first: a riff position in ticks
    RiffBar,            // the bar (from 1) of the riff position in ticks at `byte`
    RiffBeat,           // its beat within the bar (from 1)
    RiffTick,           // its tick within the beat
    ProgramId,          // 16 bits after the zone's pad entries (`byte` unused)
    WriteOnly,          // a base byte that an edit writes and a base read never answers
};

// The byte of a value in the zone block (zone parameters) or the base block (base parameters);
// byte -1 for a parameter the decoded blocks do not hold. A zone value behind the drum-pad entries
// (arpeggiator, riff, program group) has its byte as it lies when the pads take no bytes: the
// zone's pad length is added to it.
struct BytePlace {
    int byte;
    Encoding encoding;
    bool afterPads = false;
    constexpr bool exists() const { return byte >= 0 || encoding == Encoding::ProgramId; }
    // How many bytes the value takes (a bar, beat or tick the whole position it is part of).
    constexpr int width() const {
        if (encoding == Encoding::SignedWord || encoding == Encoding::ProgramId) return 2;
        if (encoding == Encoding::UnsignedTriple) return 3;
        return encoding == Encoding::Unsigned32 || derived() ? 4 : 1;
    }
    // A part of a value that other rows share the bytes of.
    constexpr bool derived() const {
        return encoding == Encoding::RiffBar || encoding == Encoding::RiffBeat || encoding == Encoding::RiffTick;
    }
};

inline constexpr BytePlace kNoPlace{-1, Encoding::Unsigned};

// The kind of control the setup pages show the parameter with; its value is the control's type code
// (`CntType`). A control that no page places keeps the value field.
enum class Look { Field = 0, Led = 1, SliderH = 2, Knob = 3, SliderV = 4, Drag = 5 };

// Setup base parameter p is setup parameter kFirstBaseNumber + p.
inline constexpr int kFirstBaseNumber = 1000;

// Where a zone parameter's control sits on the zone page and how it is drawn there: its rectangle
// on the page, whether it is shown (the key range, velocity range and program controls stay hidden:
// the page's own widgets edit them), the width of its value box, its alignment, its bevel and the
// length of its slider. The zone page lists, places and sets up its controls from the zone rows'
// places, in row order; no other row has one (width 0).
struct PagePlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = false;
    int valueWidth = 0;
    int align = 0;
    bool bevel = false;
    int sliderSize = 0;
    constexpr bool exists() const { return width > 0; }
};

struct SetupParameter {
    int number;        // the index of its control in the setup control table
    const char* name;  // the control's caption; "" for a base parameter that no page shows
    Range range;
    int group;         // SetupGroup
    Address address;   // zone parameter change (object 5) or setup base change (object 4)
    int text;          // the value-label code (`Param`) the value text is chosen by
    Look look;
    BytePlace block;
    PagePlace place{};  // on the zone page: a zone row's; none for every other row

    constexpr bool isBase() const { return group == SetupGroup::kCommon || group == SetupGroup::kTempoClock; }
    constexpr bool shown() const { return name[0] != '\0'; }
    constexpr bool hasRange() const { return range.min != parameter_facts::kNoRange; }
};

// A riff position counts ticks: 960 to a beat, four beats to a bar.
inline constexpr int kTicksPerBeat = 960;
inline constexpr int kTicksPerBar = 4 * kTicksPerBeat;

// The last pattern id that pattern files and transfers carry; both pattern rows stop there.
inline constexpr int kLastPatternId = 2560;
// The zone parameter-change message carries -8192..8191; the tick offset is held to it.
inline constexpr Range kTickOffsets{-8192, 8191};
// The highest controller destination. The destination menu offers up to "Shift Key Num+Vel" (178),
// so the destination rows admit it: a choice from the menu is never refused.
inline constexpr int kLastControllerDestination = 178;
// The bank of the highest program id a zone can play (5120 div 128): a zone's MIDI Bank follows its
// program's bank, so every bank of a program id is a value of it.
inline constexpr int kLastZoneBank = 40;

// Address sections of the zone parameter change.
inline constexpr int kZoneCommonSection = 0;
inline constexpr int kZoneVelocitySection = 1;
inline constexpr int kControllerSection = 2;
inline constexpr int kSwitchSection = 3;
inline constexpr int kArpeggiatorSection = 5;
inline constexpr int kRiffSection = 6;

// The controller and switch blocks: row r of controller n is 400 + 10n + r, of switch n 700 + 10n + r.
inline constexpr int kControllers = 25;
inline constexpr int kControllerRows = 7;
inline constexpr int kFirstControllerControl = 400;
inline constexpr int kSwitches = 19;
inline constexpr int kSwitchRows = 8;
inline constexpr int kFirstSwitchControl = 700;
constexpr int controllerControl(int n, int r) { return kFirstControllerControl + 10 * n + r; }
constexpr int switchControl(int n, int r) { return kFirstSwitchControl + 10 * n + r; }

// The nine controllers that the sliders page shows (sliders A..I); knobs 1..9 are the same blocks.
inline constexpr std::array<int, 9> kSliderControllers = {4, 5, 6, 7, 14, 15, 16, 17, 18};
inline constexpr int kDestinationTypeRow = 1;  // "Destin. Type", which the sliders page leaves out
// Switch 3 is the arpeggiator page's "Arp Switch"; switches 8 and up are on the program-switch page.
inline constexpr int kArpSwitch = 3;
inline constexpr int kFirstProgramSwitch = 8;

namespace rows {

using E = Encoding;
using L = Look;
namespace G = SetupGroup;

constexpr BytePlace zone(int byte, E encoding = E::Signed) { return {byte, encoding}; }
constexpr BytePlace base(int byte) { return {byte, E::Unsigned}; }
// A byte of the arpeggiator, riff or program group, counted from the group's start.
constexpr BytePlace arp(int offset, E encoding = E::Signed) {
    return {setup_zone_layout::kArpeggiatorAt + offset, encoding, true};
}
constexpr BytePlace riff(int offset, E encoding = E::Signed) {
    return {setup_zone_layout::kRiffAt + offset, encoding, true};
}
constexpr BytePlace programGroup(int offset) { return {setup_zone_layout::kProgramAt + offset, E::Signed, true}; }

constexpr int kZ = kZoneCommonSection;
constexpr int kV = kZoneVelocitySection;
constexpr int kA = kArpeggiatorSection;
constexpr int kR = kRiffSection;

// The rows below 400, in number order: the zone page, the pitch-bend ranges and the riff. The riff
// start and stop rows 250..255 have no address of their own (their controls carry 0, 0, 0): their
// edits go out as the tick rows 281/282 and 285/286. The riff's "Tempo" and "Tempo BPM" share one
// address. A zone row ends with its place on the zone page: left, top, width, height, shown, value
// width, align, bevel, slider size.
inline constexpr SetupParameter kZoneAndRiff[] = {
    {2, "Status", {1, 6}, G::kZone, {kZ, 0, 0}, 5, L::Field, zone(2), {143, 172, 133, 24, true, 90, 1, false, 0}},
    {3, "Channel", {1, 16}, G::kZone, {kZ, 0, 1}, 2, L::Field, zone(3), {15, 54, 105, 24, true, 40, 1, false, 0}},
    {4, "Destination", {1, 7}, G::kZone, {kZ, 0, 2}, 6, L::Field, zone(5), {15, 78, 260, 24, true, 185, 1, false, 0}},
    {5, "Bend Range Up ST", {-1, 127}, G::kControls, {kZ, 0, 3}, 17, L::Drag, zone(6)},
    {6, "Bend Range Up CT", {-1, 100}, G::kControls, {kZ, 0, 4}, 36, L::Drag, zone(7)},
    {7, "Aux Bend Range Up", {0, 127}, G::kControls, {kZ, 0, 5}, 17, L::Drag, zone(8)},
    {8, "Aux Bend Range Dn", {0, 127}, G::kControls, {kZ, 0, 6}, 17, L::Drag, zone(9)},
    {9, "Aux Bend 2 Range", {0, 127}, G::kControls, {kZ, 0, 7}, 17, L::Drag, zone(10)},
    {11, "MIDI Bank", {0, kLastZoneBank}, G::kZone, {kZ, 0, 8}, 0, L::Drag, zone(11, E::SignedWord),
     {15, 126, 103, 24, true, 50, 1, true, 140}},
    {12, "MIDI Program", {0, 127}, G::kZone, {kZ, 0, 9}, 4, L::Drag, zone(13),
     {15, 150, 103, 24, true, 30, 1, true, 140}},
    {13, "Entry Prog Chg", {0, 1}, G::kZone, {kZ, 0, 10}, 9, L::Led, zone(14),
     {143, 150, 112, 17, true, 30, 1, false, 0}},
    {14, "Bank Mode", {0, 4}, G::kZone, {kZ, 0, 11}, 7, L::Field, zone(15),
     {143, 126, 133, 24, true, 65, 1, true, 140}},
    {17, "Key Zone Low", {0, 127}, G::kZone, {kZ, 0, 15}, 1000, L::Drag, zone(18),
     {420, -27, 58, 24, false, 70, 1, true, 140}},
    {18, "Key Zone High", {0, 127}, G::kZone, {kZ, 0, 16}, 1000, L::Drag, zone(19),
     {764, -27, 58, 24, false, 70, 1, true, 140}},
    {19, "Note Map", {0, 12}, G::kZone, {kZ, 0, 17}, 11, L::Field, zone(20), {418, 62, 128, 22, true, 70, 1, false, 0}},
    {21, "Transpose", {-128, 127}, G::kZone, {kZ, 0, 18}, 10, L::Drag, zone(21, E::SignedWord),
     {418, 38, 128, 22, true, 60, 1, true, 140}},
    {22, "Arp Off/On", {0, 1}, G::kZone, {kZ, 0, 19}, 9, L::Led, zone(23), {573, 169, 85, 17, true, 30, 1, false, 0}},
    {26, "Entry Vol", {-1, 127}, G::kZone, {kZ, 0, 23}, 16, L::SliderV, zone(27),
     {283, 9, 55, 180, true, 40, 0, true, 120}},
    {27, "Exit Vol", {-1, 127}, G::kZone, {kZ, 0, 24}, 16, L::SliderV, zone(28),
     {343, 9, 55, 180, true, 40, 0, true, 120}},
    {28, "Entry Pan", {-1, 127}, G::kZone, {kZ, 0, 25}, 16, L::Knob, zone(29),
     {410, 112, 60, 78, true, 40, 1, true, 140}},
    {29, "Exit Pan", {-1, 127}, G::kZone, {kZ, 0, 26}, 16, L::Knob, zone(30),
     {469, 112, 60, 78, true, 40, 1, true, 140}},
    {31, "Vel Scale", {-300, 300}, G::kZone, {kV, 0, 0}, 12, L::Drag, zone(31, E::SignedWord),
     {573, 38, 100, 22, true, 45, 1, true, 140}},
    {33, "Offset", {-128, 127}, G::kZone, {kV, 0, 1}, 0, L::Drag, zone(33, E::SignedWord),
     {680, 38, 80, 22, true, 38, 1, true, 140}},
    {34, "Velocity Low", {0, 127}, G::kZone, {kV, 0, 2}, 0, L::Drag, zone(35),
     {938, 9, 58, 24, false, 70, 1, true, 140}},
    {35, "Velocity High", {0, 127}, G::kZone, {kV, 0, 3}, 0, L::Drag, zone(36),
     {938, 141, 58, 24, false, 70, 1, true, 140}},
    {36, "Vel Curve", {1, 9}, G::kZone, {kV, 0, 4}, 14, L::Field, zone(37), {573, 62, 187, 22, true, 110, 1, false, 0}},
    {40, "Input Channel.", {0, 34}, G::kZone, {kZ, 0, 36}, 167, L::Field, zone(4, E::SignedNotNegative),
     {15, 102, 187, 22, true, 112, 1, false, 0}},
    {93, "Program Assign", {1, 5120}, G::kZone, {kZ, 0, 14}, 1, L::Field, {-1, E::ProgramId},
     {128, -36, 189, 24, false, 220, 1, true, 140}},
    {95, "Bend Range Dn ST", {-1, 127}, G::kControls, {kZ, 0, 34}, 17, L::Drag, programGroup(2)},
    {96, "Bend Range Dn CT", {-1, 100}, G::kControls, {kZ, 0, 35}, 36, L::Drag, programGroup(3)},
    {250, "Riff Start MS", {1, 100}, G::kRiff, kNoAddress, 0, L::Field, riff(24, E::RiffBar)},
    {251, "Riff Start LS", {1, 4}, G::kRiff, kNoAddress, 0, L::Field, riff(24, E::RiffBeat)},
    {252, "Riff Start Fraction", {0, 959}, G::kRiff, kNoAddress, 0, L::Field, riff(24, E::RiffTick)},
    {253, "Riff Stop MS", {1, 100}, G::kRiff, kNoAddress, 0, L::Field, riff(28, E::RiffBar)},
    {254, "Riff Stop LS", {1, 4}, G::kRiff, kNoAddress, 0, L::Field, riff(28, E::RiffBeat)},
    {255, "Riff Stop Fraction", {0, 959}, G::kRiff, kNoAddress, 0, L::Field, riff(28, E::RiffTick)},
    {257, "Active", {0, 1}, G::kRiff, {kR, 0, 0}, 9, L::Led, riff(2)},
    {260, "Song", {1, 5120}, G::kRiff, {kR, 0, 1}, 71, L::Field, riff(4, E::UnsignedTriple)},
    {262, "Loop", {1, 2}, G::kRiff, {kR, 0, 2}, 70, L::Field, riff(7)},
    {263, "Rec Channel", {0, 1}, G::kRiff, {kR, 0, 3}, 9, L::Led, riff(8)},
    {264, "Transpose", {0, 1}, G::kRiff, {kR, 0, 4}, 9, L::Led, riff(9)},
    {265, "Root Note", {0, 127}, G::kRiff, {kR, 0, 5}, 1000, L::Drag, riff(10)},
    {266, "Trigger Low", {0, 127}, G::kRiff, {kR, 0, 6}, 1000, L::Drag, riff(11)},
    {267, "Trigger High", {0, 127}, G::kRiff, {kR, 0, 7}, 1000, L::Drag, riff(12)},
    {268, "Release Low", {0, 127}, G::kRiff, {kR, 0, 8}, 1000, L::Drag, riff(13)},
    {269, "Release High", {0, 127}, G::kRiff, {kR, 0, 9}, 1000, L::Drag, riff(14)},
    {270, "Cond Rel", {0, 1}, G::kRiff, {kR, 0, 10}, 9, L::Led, riff(15)},
    {271, "Local", {0, 1}, G::kRiff, {kR, 0, 11}, 9, L::Led, riff(16)},
    {272, "Sync Zone", {0, 35}, G::kRiff, {kR, 0, 12}, 40, L::Field, riff(17)},
    {273, "Sync Type", {0, 10}, G::kRiff, {kR, 0, 13}, 41, L::Field, riff(18)},
    {274, "Rel Sync Zone", {0, 35}, G::kRiff, {kR, 0, 24}, 40, L::Field, riff(38)},
    {275, "Rel Sync Type", {0, 10}, G::kRiff, {kR, 0, 25}, 41, L::Field, riff(39)},
    {276, "Tempo", {-2, 1}, G::kRiff, {kR, 0, 14}, 43, L::Field, kNoPlace},
    {277, "Tempo Fractional", {0, 99}, G::kRiff, {kR, 0, 15}, 0, L::Field, kNoPlace},
    {278, "Src Track", {-1, 127}, G::kRiff, {kR, 0, 16}, 42, L::Drag, riff(23)},
    {281, "Start", {0, 0}, G::kRiff, {kR, 0, 17}, 0, L::Field, riff(24, E::Unsigned32)},
    {282, "Start", {0, 0}, G::kRiff, {kR, 0, 18}, 0, L::Field, kNoPlace},
    {285, "Stop", {0, 0}, G::kRiff, {kR, 0, 19}, 0, L::Field, riff(28, E::Unsigned32)},
    {286, "Stop", {0, 0}, G::kRiff, {kR, 0, 20}, 0, L::Field, kNoPlace},
    {288, "Velocity", {0, 255}, G::kRiff, {kR, 0, 21}, 12, L::SliderH, riff(33, E::Unsigned)},
    {290, "Duration", {1, 1000}, G::kRiff, {kR, 0, 22}, 12, L::SliderH, riff(34, E::SignedWord)},
    {291, "Tick Offset", kTickOffsets, G::kRiff, {kR, 0, 23}, 0, L::Drag, riff(36, E::SignedWord)},
    {292, "Tempo BPM", {20, 400}, G::kRiff, {kR, 0, 14}, 27, L::Field, kNoPlace},
};

// One member row of every controller or switch block: caption, range, third address part,
// value-label code, look, and its first byte within the block with its encoding. The second address
// part is the block's number.
struct MemberRow {
    const char* name;
    Range range;
    int p;
    int text;
    Look look;
    int at;
    Encoding encoding;
};

// Row r of every controller block.
inline constexpr MemberRow kControllerForm[] = {
    {"Destination", {-1, kLastControllerDestination}, 0, 18, L::Field, 0, E::SignedWord},
    {"Destin. Type", {0, 1}, 11, 67, L::Field, 20, E::Signed},
    {"Scale", {-300, 300}, 1, 19, L::Drag, 10, E::SignedWord},
    {"Offset", {-128, 127}, 2, 0, L::Drag, 12, E::SignedWord},
    {"Entry", {-1, 127}, 5, 37, L::Drag, 16, E::Signed},
    {"Exit", {-1, 127}, 6, 37, L::Drag, 17, E::Signed},
    {"Curve", {1, 3}, 7, 14, L::Field, 18, E::Signed},
};

// Row r of every switch block. The control rows admit every destination the destination menu offers.
inline constexpr MemberRow kSwitchForm[] = {
    {"On Control", {-1, kLastControllerDestination}, 0, 18, L::Field, 0, E::SignedWord},
    {"OFF Control", {-1, kLastControllerDestination}, 1, 18, L::Field, 10, E::SignedWord},
    {"ON Value", {-1, 127}, 2, 37, L::Drag, 20, E::Signed},
    {"OFF Value", {-1, 127}, 3, 37, L::Drag, 21, E::Signed},
    {"Entry State", {-1, 1}, 4, 26, L::Field, 22, E::Signed},
    {"Exit State", {-1, 1}, 5, 26, L::Field, 23, E::Signed},
    {"Type", {0, 1}, 6, 25, L::Field, 24, E::Signed},
    {"Dest. Type", {0, 1}, 14, 67, L::Field, 26, E::Signed},
};

// The rows from 1000, in number order: the setup base parameters (base byte and address of the setup
// base change; sections 1..3 of the ribbon, then the setup-wide settings; base bytes 17..19 have no
// control, and the tempo rows no byte and no address of the setup base change) and the arpeggiator.
inline constexpr SetupParameter kBaseAndArpeggiator[] = {
    {1003, "Section 1", {0, 1}, G::kCommon, {1, 0, 0}, 23, L::Field, base(3)},
    {1004, "Spring", {0, 1}, G::kCommon, {1, 0, 1}, 9, L::Led, base(4)},
    {1005, "Center", {0, 127}, G::kCommon, {1, 0, 2}, 0, L::Drag, base(5)},
    {1007, "Section 2", {0, 1}, G::kCommon, {1, 1, 0}, 23, L::Field, base(7)},
    {1008, " ", {0, 1}, G::kCommon, {1, 1, 1}, 9, L::Led, base(8)},
    {1009, " ", {0, 127}, G::kCommon, {1, 1, 2}, 0, L::Drag, base(9)},
    {1011, "Section 3", {0, 1}, G::kCommon, {1, 2, 0}, 23, L::Field, base(11)},
    {1012, " ", {0, 1}, G::kCommon, {1, 2, 1}, 9, L::Led, base(12)},
    {1013, " ", {0, 127}, G::kCommon, {1, 2, 2}, 0, L::Drag, base(13)},
    {1015, "Number of sections:", {0, 1}, G::kCommon, {0, 0, 2}, 24, L::Field, base(15)},
    {1016, "Mutes", {0, 1}, G::kCommon, {0, 0, 3}, 61, L::Field, base(16)},
    {1017, "", kUnranged, G::kCommon, {0, 0, 4}, 0, L::Field, {17, E::WriteOnly}},
    {1018, "", kUnranged, G::kCommon, {0, 0, 5}, 0, L::Field, {18, E::WriteOnly}},
    {1019, "", kUnranged, G::kCommon, {0, 0, 6}, 0, L::Field, {19, E::WriteOnly}},
    {1020, "Arp Global", {0, 10}, G::kCommon, {0, 0, 7}, 28, L::Field, base(20)},
    {1021, "Arp Sync", {0, 1}, G::kCommon, {0, 0, 8}, 62, L::Field, base(21)},
    {1022, "AUX FX Channel", {0, 15}, G::kCommon, {0, 0, 9}, 60, L::Field, base(23)},
    {1024, "QH7 Channel", {0, 15}, G::kCommon, {0, 0, 10}, 60, L::Field, base(25)},
    {1025, "Tempo", {20, 400}, G::kTempoClock, kNoAddress, 27, L::Drag, kNoPlace},
    {1026, "Clock source", {0, 1}, G::kTempoClock, kNoAddress, 216, L::Field, kNoPlace},
    {1027, ": ", {0, 99}, G::kTempoClock, kNoAddress, 999, L::Drag, kNoPlace},
    {1032, "Key Zone Low", {0, 127}, G::kArpeggiator, {kA, 0, 0}, 1000, L::Drag, arp(2)},
    {1033, "Key Zone High", {0, 127}, G::kArpeggiator, {kA, 0, 1}, 1000, L::Drag, arp(3)},
    {1034, "Active", {0, 1}, G::kArpeggiator, {kA, 0, 2}, 30, L::Led, arp(4)},
    {1035, "Latch", {0, 9}, G::kArpeggiator, {kA, 0, 3}, 31, L::Field, arp(5)},
    {1036, "Play Order", {0, 8}, G::kArpeggiator, {kA, 0, 4}, 32, L::Field, arp(6)},
    {1037, "Glissando", {0, 1}, G::kArpeggiator, {kA, 0, 5}, 9, L::Led, arp(7)},
    {1039, "Velocity Pattern", {0, kLastPatternId}, G::kArpeggiator, {kA, 0, 7}, 82, L::Field, arp(8, E::SignedWord)},
    {1041, "Beats", {1, 384}, G::kArpeggiator, {kA, 0, 8}, 63, L::Drag, arp(10, E::SignedWord)},
    {1043, "Duration", {1, 100}, G::kArpeggiator, {kA, 0, 9}, 12, L::SliderH, arp(12, E::SignedWord)},
    {1046, "Velocity", {0, 23}, G::kArpeggiator, {kA, 0, 11}, 35, L::Field, arp(16)},
    {1047, "Fixed Velocity", {1, 127}, G::kArpeggiator, {kA, 0, 12}, 0, L::SliderH, arp(17)},
    {1049, "Shift Amount", {-88, 88}, G::kArpeggiator, {kA, 0, 14}, 10, L::Drag, arp(19)},
    {1050, "Shift Limit", {0, 60}, G::kArpeggiator, {kA, 0, 15}, 0, L::SliderH, arp(20)},
    {1051, "Limit Option", {0, 6}, G::kArpeggiator, {kA, 0, 16}, 34, L::Field, arp(21, E::Unsigned)},
    // Pattern ids above 2560 are never saved or sent, so the shift pattern ends where the velocity
    // pattern does.
    {1054, "Shift Pattern", {0, kLastPatternId}, G::kArpeggiator, {kA, 0, 18}, 81, L::Field, arp(23, E::SignedWord)},
    {1055, "Sync To", {0, 35}, G::kArpeggiator, {kA, 0, 20}, 40, L::Field, arp(27, E::SignedWord)},
    {1056, "Num Beats", {1, 32}, G::kArpeggiator, {kA, 0, 21}, 0, L::Drag, arp(29)},
    {1058, "Sync Type", {0, 10}, G::kArpeggiator, {kA, 0, 19}, 41, L::Field, arp(25, E::SignedWord)},
};

// The page group of controller n's row r: the sliders page's group for the rows it shows.
constexpr int controllerGroup(int n, int r) {
    if (r == kDestinationTypeRow) return G::kControls;
    for (const int slider : kSliderControllers) {
        if (slider == n) return G::kSliders;
    }
    return G::kControls;
}

// Where controller n's and switch n's member rows lie in the zone block; the last switch row has no
// block of the zone's own.
constexpr BytePlace controllerPlace(int n, const MemberRow& m) {
    return {setup_zone_layout::kControllersAt + setup_zone_layout::kControllerLength * n + m.at, m.encoding};
}
constexpr BytePlace switchPlace(int n, const MemberRow& m) {
    if (n >= setup_zone_layout::kSwitchBlocks) return kNoPlace;
    return {setup_zone_layout::kSwitchesAt + setup_zone_layout::kSwitchLength * n + m.at, m.encoding};
}

constexpr int switchGroup(int n) {
    if (n == kArpSwitch) return G::kArpeggiator;
    return n < kFirstProgramSwitch ? G::kSwitches : G::kProgramSwitches;
}

inline constexpr std::size_t kCount = std::size(kZoneAndRiff) + kControllers * std::size(kControllerForm) +
                                      kSwitches * std::size(kSwitchForm) + std::size(kBaseAndArpeggiator);

struct Table {
    SetupParameter row[kCount];
};

constexpr Table build() {
    Table t{};
    std::size_t k = 0;
    for (const SetupParameter& p : kZoneAndRiff) t.row[k++] = p;
    for (int n = 0; n < kControllers; ++n) {
        for (int r = 0; r < kControllerRows; ++r) {
            const MemberRow& m = kControllerForm[static_cast<std::size_t>(r)];
            t.row[k++] = {controllerControl(n, r), m.name, m.range, controllerGroup(n, r),
                          {kControllerSection, n, m.p}, m.text, m.look, controllerPlace(n, m)};
        }
    }
    for (int n = 0; n < kSwitches; ++n) {
        for (int r = 0; r < kSwitchRows; ++r) {
            const MemberRow& m = kSwitchForm[static_cast<std::size_t>(r)];
            t.row[k++] = {switchControl(n, r), m.name, m.range, switchGroup(n), {kSwitchSection, n, m.p}, m.text,
                          m.look, switchPlace(n, m)};
        }
    }
    for (const SetupParameter& p : kBaseAndArpeggiator) t.row[k++] = p;
    return t;
}

inline constexpr Table kAll = build();
inline constexpr int kLastNumber = kAll.row[kCount - 1].number;
inline constexpr auto kIndex = parameter_facts::indexByNumber<kLastNumber>(kAll.row);

}  // namespace rows

// Every setup parameter, in number order.
inline constexpr std::span<const SetupParameter> kSetupParameters{rows::kAll.row};

// Whether a number is a setup parameter of these rows.
constexpr bool isParameter(int number) {
    return number >= 0 && number <= rows::kLastNumber && rows::kIndex[static_cast<std::size_t>(number)] >= 0;
}

// The row of a number; nullptr for a number that is no setup parameter of these rows.
constexpr const SetupParameter* find(int number) {
    if (!isParameter(number)) return nullptr;
    return &rows::kAll.row[static_cast<std::size_t>(rows::kIndex[static_cast<std::size_t>(number)])];
}

// The row of a number that must be one (a compile-time error otherwise when evaluated so).
constexpr const SetupParameter& at(int number) {
    if (!isParameter(number)) throw "no setup parameter of this number";
    return rows::kAll.row[static_cast<std::size_t>(rows::kIndex[static_cast<std::size_t>(number)])];
}

// The byte of a zone parameter in the zone block (a compile-time error for one without a byte of
// its own when evaluated so).
constexpr std::size_t zoneByte(int number) {
    const SetupParameter& p = at(number);
    if (p.isBase() || p.block.byte < 0 || p.block.afterPads) throw "no byte of its own in the zone block";
    return static_cast<std::size_t>(p.block.byte);
}

// The number of rows of a group.
constexpr int countOf(int group) {
    int n = 0;
    for (const SetupParameter& p : kSetupParameters) n += p.group == group ? 1 : 0;
    return n;
}

// The row of base parameter p; nullptr for a number that is none.
constexpr const SetupParameter* baseRow(int p) {
    if (!isParameter(kFirstBaseNumber + p) || !at(kFirstBaseNumber + p).isBase()) return nullptr;
    return find(kFirstBaseNumber + p);
}

// Parameters that other code treats apart, by name.
inline constexpr int kStatus = 2;  // its address is 0, 0, 0
// The lengths of the setup's blocks: the base (after the name) and the effects.
inline constexpr int kBaseBlockLength = 27;
inline constexpr int kEffectsBlockLength = 319;
inline constexpr int kChannel = 3;
inline constexpr std::size_t kChannelByte = zoneByte(kChannel);  // the channel's byte in a zone block
inline constexpr int kKeyZoneLow = 17;
inline constexpr int kKeyZoneHigh = 18;
// The bytes of a zone block's key range.
inline constexpr std::size_t kLowKeyByte = zoneByte(kKeyZoneLow);
inline constexpr std::size_t kHighKeyByte = zoneByte(kKeyZoneHigh);
inline constexpr int kVelocityLow = 34;
inline constexpr int kVelocityHigh = 35;
inline constexpr int kInputChannel = 40;
inline constexpr int kMidiProgram = 12;
inline constexpr int kProgramAssign = 93;
inline constexpr int kRiffStartBar = 250;
inline constexpr int kRiffStartTick = 252;
inline constexpr int kRiffStopBar = 253;
inline constexpr int kRiffStopFraction = 255;  // the last of the start and stop rows
// The riff start and stop as sent: the position in ticks, its high part here, its low part next.
inline constexpr int kRiffStartPosition = 281;
inline constexpr int kRiffStopPosition = 285;
inline constexpr int kRiffActive = 257;
inline constexpr int kRiffSong = 260;
inline constexpr int kRiffRootNote = 265;
inline constexpr int kRiffTriggerLow = 266;
inline constexpr int kRiffTriggerHigh = 267;
inline constexpr int kRiffReleaseLow = 268;
inline constexpr int kRiffReleaseHigh = 269;
inline constexpr int kRiffSyncZone = 272;
inline constexpr int kRiffTempo = 276;
inline constexpr int kRiffTempoFraction = 277;
inline constexpr int kRiffTempoBpm = 292;
inline constexpr int kRiffTempoInBpm = 1;  // the riff tempo value that takes the tempo from the BPM row
inline constexpr int kRibbonSectionCount = 1015;
inline constexpr int kArpGlobal = 1020;
inline constexpr int kArpSync = 1021;
inline constexpr int kAuxFxChannel = 1022;
inline constexpr int kArpPlayOrder = 1036;
inline constexpr int kArpVelocityPattern = 1039;
inline constexpr int kArpVelocity = 1046;
inline constexpr int kArpFixedVelocity = 1047;
inline constexpr int kArpShiftAmount = 1049;
inline constexpr int kArpShiftPattern = 1054;
inline constexpr int kTempo = 1025;
inline constexpr int kClockSource = 1026;
inline constexpr int kTempoFraction = 1027;

// Whether a base block answers with the row's value: every base row with a byte of its own but the
// write-only bytes and "Arp Sync", which keeps its value when a base block is read.
constexpr bool readFromBase(const SetupParameter& p) {
    return p.isBase() && p.block.exists() && p.block.encoding != Encoding::WriteOnly && p.number != kArpSync;
}

// The length of a base block that holds every value read from it (the last, "QH7 Channel", at byte
// 25); a shorter block is cut off.
constexpr int baseValuesLength() {
    int length = 0;
    for (const SetupParameter& p : kSetupParameters) {
        if (readFromBase(p) && p.block.byte + p.block.width() > length) length = p.block.byte + p.block.width();
    }
    return length;
}
inline constexpr int kBaseValuesLength = baseValuesLength();

// A riff tempo may arrive scaled by 100 (12000 for 120): a value above 1000 is scaled back.
inline constexpr int kLargestPlainRiffTempo = 1000;
inline constexpr int kRiffTempoScale = 100;
constexpr int riffTempoUnscaled(int value) {
    return value > kLargestPlainRiffTempo ? value / kRiffTempoScale : value;
}

// A zone's MIDI Program (0..127) goes to the instrument one lower, and 0 (no program change) as 255.
inline constexpr int kNoMidiProgramSent = 255;
constexpr int midiProgramSent(int value) { return value == 0 ? kNoMidiProgramSent : value - 1; }

// The tempo controls edit the base by numbers of their own (no base byte holds the tempo), and the
// instrument takes the tempo as a parameter of zone 0 (object 5, sub-object 0).
struct TempoEdit {
    int baseNumber;       // what the tempo controls pass to the base edit
    int control;          // the row of its control
    Range range;          // the values an edit is held to
    Address zoneAddress;  // of the zone parameter change
};
inline constexpr int kTempoZone = 0;
inline constexpr int kTempoBase = 444;
inline constexpr int kTempoFractionBase = 445;
// The clock source "External" passes the tempo as 0, so the tempo edit admits 0 below its control's range.
inline constexpr int kExternalClockTempo = 0;
inline constexpr TempoEdit kTempoEdits[] = {
    {kTempoBase, kTempo, {kExternalClockTempo, at(kTempo).range.max}, {kArpeggiatorSection, 0, 24}},
    {kTempoFractionBase, kTempoFraction, at(kTempoFraction).range, {kArpeggiatorSection, 0, 25}},
};

// The tempo edit of a base number; nullptr for a number that is none.
constexpr const TempoEdit* tempoEdit(int baseNumber) {
    for (const TempoEdit& t : kTempoEdits) {
        if (t.baseNumber == baseNumber) return &t;
    }
    return nullptr;
}

// The tempo edit whose control is row n (the tempo, its fraction); nullptr for another number.
constexpr const TempoEdit* tempoEditOfControl(int number) {
    for (const TempoEdit& t : kTempoEdits) {
        if (t.control == number) return &t;
    }
    return nullptr;
}

}  // namespace setup_parameters
