#pragma once
// The layer summary tile's state, layout and input, without Qt: the values it shows (name plate,
// key-map captions, level text, key range, the two ASR envelopes, mute and solo), where each
// element sits, and what a press, a release and a hover do. The canvas (layer_summary_tile.h)
// paints it and hands it the pointer.
//
// Where the tile meets outside data it checks it: a key-map id the store does not hold shows the
// id with an empty name, keys are held to 0..127, and a mute or solo state outside the LED frames
// 0..2 shows no LED. A plate that shows the first key map's name (a blank name was given) follows
// that key map when it changes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "widgets/keyboard/range_bar_common.h"

namespace LayerTiles {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const Rect&) const = default;
};

// The elements a setter redraws, each in its own rectangle of the tile.
enum class Element { NamePlate, KeyMap1, KeyMap2, Gain, KeyZone, Envelopes, MuteLed, SoloLed };

// The element's place in the tile; the LEDs' rectangles take the LED frame's size.
Rect elementRect(Element element, int ledWidth = 0, int ledHeight = 0);

// Seven (x, y) points of an ASR envelope in elements 1..14 (element 0 is not used).
using EnvelopePoints = std::array<int, 15>;

class ButtonLayerModel {
public:
    static constexpr int kHeight = 34;
    static constexpr int kShownWidth = 854;
    static constexpr int kShownLeft = 30;
    static constexpr int kMargin = 10;

    virtual ~ButtonLayerModel() = default;

    int RC = 0;
    int GC = 0;
    int BC = 0;
    std::int64_t KeyL = 0;
    std::int64_t KeyR = 0;
    std::string CapName;
    std::string CapGain;
    EnvelopePoints AX1{};
    EnvelopePoints AX2{};
    std::array<std::string, 2> CapKeyMap{};
    bool MDown = false;
    int Mute = 0;
    int Solo = 0;
    std::string mCapName;  // the first key map's name: the layer's default name
    int Index = KeyboardBars::kNoIndex;

    // A name starting with three blanks shows the first key map's name.
    void Set_NameCap(const std::string& name);
    // which 0 is key map 1, 1 key map 2; an id of 0 or less empties the caption.
    void Set_KeyMap(int which, std::int64_t id);
    void Set_Gain(const std::string& text);
    void Set_KeyZone(std::int64_t low, std::int64_t high);
    void Set_ASR(std::int64_t delay1, std::int64_t attack1, std::int64_t release1, std::int64_t delay2,
                 std::int64_t attack2, std::int64_t release2);
    void Set_Mute(int value);
    void Set_Solo(int value);
    void Set_Pan(const std::string& /*text*/) {}

    // "LAYER n" for a tile of a control array; none for a tile placed singly.
    std::optional<std::string> title() const;
    // The LED frame a mute or solo state selects; none outside the frames 0..2.
    static std::optional<int> ledFrame(int state);
    // The envelope polygon of delay, attack and release, peaking at row `peakRow`.
    static EnvelopePoints envelopePoints(std::int64_t delay, std::int64_t attack, std::int64_t release, int peakRow);

    static bool inMuteArea(int x, int y) { return x >= 20 && x <= 32 && y >= 21 && y <= 29; }
    static bool inSoloArea(int x, int y) { return x >= 45 && x <= 56 && y >= 21 && y <= 29; }
    static bool inPressArea(int x) { return x >= 70; }
    static bool inReleaseArea(int x, int y, int width, int height);

    // A press; copyDialogOpen: the copy-layer dialog is open and the tile ignores presses. Returns
    // whether the tile takes it, so that a release follows.
    bool press(int x, int y, bool contextual, bool copyDialogOpen);
    // The release of a taken press in a tile of width x height; raises Click inside the release area.
    void release(int x, int y, int width, int height);
    // Whether the pressed picture shows: from a press in the press area to its release.
    bool pressedShown() const { return pressed_; }
    // The tooltip over (x, y).
    static std::string tooltip(int x, int y);

protected:
    virtual void elementChanged(Element /*element*/) {}
    virtual void repaintNow() {}
    virtual void raiseClick() {}
    virtual void raisePop(int /*x*/, int /*y*/) {}
    virtual void raisePopMute(int /*value*/) {}
    virtual void raisePopSolo(int /*value*/) {}

private:
    bool pressed_ = false;
    bool plateShowsKeyMap_ = false;  // the last name given was blank: the plate shows mCapName
};

}  // namespace LayerTiles
