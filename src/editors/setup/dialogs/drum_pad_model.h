#pragma once
// The drum pad window without Qt: eight square pads that each play one fixed note when pressed, the
// velocity taken from how far below the pad's top edge the press lands (the top edge plays 127).
// A press sends a note-on on the play tools' channel (editState().MIDI_CH); the note ends with a
// note-off when the pad is released or the window closes, on the channel it was started on. The
// velocity is at least 1: a note-on of velocity 0 would itself be a note-off.
//
// The pads' key fields and the "AUX Send Level Offset" field only show values; nothing of the
// window is stored or sent but the notes.

#include <array>
#include <optional>
#include <string>

#include "editors/setup/dialogs/setup_page_look.h"
#include "widgets/buttons/window_sizes.h"
#include "widgets/paramcontrols/shared/layer_control_model.h"

namespace DrumPads {

struct PadSpec {
    int left;     // the pad's left (top kPadTop); its number label stands under it
    int note;     // the note it plays
    int keyLeft;  // its key field's left (top kKeyTop)
};
inline constexpr int kPadCount = 8;
inline constexpr std::array<PadSpec, kPadCount> kPads{{{20, 36, 44}, {130, 40, 154}, {240, 47, 264}, {348, 43, 372},
                                                      {460, 55, 484}, {570, 59, 594}, {680, 62, 704}, {790, 71, 814}}};

// The window and its parts (pixels, in the window).
inline constexpr const char* kTitle = " Drum Pads";
inline constexpr int kWidth = 910, kHeight = 203;
inline constexpr int kPadTop = 14, kPadSize = 100;
inline constexpr int kLabelTop = 118, kLabelHeight = 13;
using SetupPageLook::kLabelSize;
inline constexpr int kKeyTop = 135, kKeyWidth = 53, kKeyHeight = 18;
inline constexpr int kLevelLeft = 20, kLevelTop = 165, kLevelWidth = 187, kLevelHeight = 18, kLevelMax = 100;
inline constexpr const char* kLevelCaption = "AUX Send Level Offset";
inline constexpr int kFieldLabelWidth = 53, kFieldSliderSize = 120;
using ParamControls::kDragField;
inline constexpr const char* kNotice = "Do not use - Under construction";
inline constexpr int kNoticeLeft = 242, kNoticeTop = 161, kNoticeWidth = 466, kNoticeHeight = 26, kNoticeSize = 30;
inline constexpr unsigned kNoticeColour = 0xFF8000;
inline constexpr int kOkLeft = 814, kOkTop = 161, kOkFontSize = 10, kOkShade = 35;
using WindowSizes::kOkWidth;
inline constexpr int kOkHeight = WindowSizes::kButtonHeight;
inline constexpr unsigned kOkText = 0xEFEFEF;
inline constexpr unsigned kPanelColour = 0x4A4E60;
inline constexpr unsigned kWindowColour = 0x152431;

// How deep a press at y lies in a pad `height` high: y scaled by 128 / (height - 10), truncated and
// held to 0..127 (so the bottom 10 pixels are all 127).
int DepthAt(int y, int height);
// The velocity of a press at that depth: 127 - depth, and at least 1.
int VelocityOf(int depth);
// The red part of a pressed pad's tint (green 222, blue 251): 254 at the top edge, 183 at 127.
int TintRed(int depth);
// The level field's text: the value and "%".
std::string LevelText(int value);

// The notes the pads sound: one note per pad at most, ended by Release or ReleaseAll.
class PadPlayer {
public:
    // Sends the pad's note-on with `velocity` (held to 1..127) on the play tools' channel; a pad
    // still sounding is ended first.
    void Press(int pad, int velocity);
    // Sends the note-off of a sounding pad; nothing for one that is silent.
    void Release(int pad);
    void ReleaseAll();
    bool sounding(int pad) const;

private:
    std::array<std::optional<int>, kPadCount> channel_{};  // the channel each sounding pad plays on
};

}  // namespace DrumPads
