#pragma once
// What one zone summary strip of the setup browser shows, without a screen: the texts and keys it
// takes from a zone's five summary values (program id high and low byte, lowest key, highest key,
// MIDI channel 1..16), the key positions of its small 128-key keyboard (25 pixels an octave) and
// which notes carry a marker of a played note.
//
// The values come from the instrument or a stored setup: a program id above the store's last id
// names no program (the strip then shows only its background), and keys and channel outside their
// ranges are held to them.

#include <array>
#include <string>

#include "codec/midi_codec.h"

namespace ZoneSummaryStrip {
inline constexpr int kKeyboardLeft = 395;  // where the keyboard sits in the strip
inline constexpr int kMarkerTop = 12;
inline constexpr int kMarkerWidth = 2;
inline constexpr int kMarkerHeight = 8;

// The left edge L(n) and right edge R(n) (one past the key's last column) of note n on the keyboard.
int KeyLeft(int note);
int KeyRight(int note);

// The texts and keys of one zone.
struct ZoneTexts {
    bool shown = false;  // false: a program id beyond the store; only the background is drawn
    int id = 0;
    int KeyL = 0;
    int KeyR = 0;
    int Chan = 0;  // 0..15
    std::string mBnPr;
    std::string idText;
    std::string mProgName;
    std::string mCatM;
    std::string mChan;
    std::string lowName;
    std::string highName;
};

// Reads the values; the program's name and main category come from the object store.
ZoneTexts ReadZone(const std::array<int, 5>& values);

// The zone number as drawn ("9." at x 7, "10." at x 1) for strip index 0..15.
struct ZoneNumber {
    std::string text;
    int x;
};
ZoneNumber NumberOf(int index);

// The notes that carry a marker.
class KeyMarkers {
public:
    // Marks a note (0..127; another changes nothing); the marker's left edge in the strip.
    int Set(int note);
    bool On(int note) const;
    // The notes marked, ascending, and clears them.
    std::array<bool, MIDI_codec_Module::kNotes> TakeAll();

private:
    std::array<bool, MIDI_codec_Module::kNotes> KeysOn_{};
};

}  // namespace ZoneSummaryStrip
