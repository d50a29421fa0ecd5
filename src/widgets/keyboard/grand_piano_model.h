#pragma once
// GrandPiano_Class without Qt: the on-screen keyboard's fixed geometry (octaves of 126 px, 12 keys
// each, key 0 the leftmost C), the hit test, the keys shown down, and the mouse's part: presses and
// drags play keys, the release ends them. The keyboard knows no MIDI; its owner turns key numbers
// into notes.
//
// Keys lit from outside (received notes, through Paint_KeyDN) are kept apart from the keys the
// mouse played: a release draws every key up, but raises Key_OFF only for the keys the mouse
// played, so the owner never ends a note it did not start.

#include <array>
#include <functional>

namespace Widgets {

class GrandPianoModel {
public:
    static constexpr int kOctaveWidth = 126;
    static constexpr int kKeyAreaHeight = 96;   // rows 0..95 take presses
    static constexpr int kBlackKeyRows = 63;    // black keys are hit in rows 0..62
    static constexpr int kStatusTop = 96;       // the status strip, rows 96..107
    static constexpr int kStatusHeight = 12;
    static constexpr int kHeight = 108;
    static constexpr int kLastKey = 127;
    static constexpr int kTableKeys = 13 * 12;  // 13 octaves of left edges and semitones

    // What the owner hears, each with the key number. Key_ON runs before the key is drawn down,
    // Key_OFF before it is drawn up.
    struct Events {
        std::function<void(int)> Key_ON;
        std::function<void(int)> Key_OFF;
        std::function<void(int)> Key_Over;
    };
    Events events;
    // Asked to redraw one key after its state changed (the widget paints its picture).
    std::function<void(int key, bool down)> drawKey;

    bool DragMe = false;  // dragging across the keys plays each new key

    // The key number under the point, or -1; x and y relative to the keyboard.
    static int PianoZone(int x, int y);
    // A key's left edge in pixels and its semitone 0..11; keys outside the table give -1.
    static int kLeft(int key);
    static int kIndex(int key);
    static bool isBlack(int semitone);

    // Mouse input; width is the keyboard's width. A press answers whether it is taken (then the
    // drags and the release follow); a contextual click is never taken.
    bool MouseDown(int x, int y, int width, bool contextual);
    void MouseDrag(int x, int y, int width);
    void MouseUp();
    void MouseMove(int x, int y);
    // Ends the keys the mouse played and draws them up, leaving keys lit from outside as they are;
    // for a keyboard that loses the mouse or is hidden while a press is held.
    void ReleaseMouseKeys();

    // Shows a key down or up from outside; no event. Keys outside 0..127 are ignored.
    void Paint_KeyDN(int key);
    void Paint_KeyUP(int key);

    bool KON(int key) const { return inRange(key) && kon_[static_cast<std::size_t>(key)]; }
    bool playedByMouse(int key) const { return inRange(key) && mouse_[static_cast<std::size_t>(key)]; }
    int LastN() const { return lastN_; }
    int xqx() const { return xqx_; }

private:
    static bool inRange(int key) { return key >= 0 && key <= kLastKey; }
    void play(int key);

    std::array<bool, kLastKey + 1> kon_{};
    std::array<bool, kLastKey + 1> mouse_{};
    int lastN_ = -1;
    int xqx_ = -1;
    bool pressed_ = false;
};

}  // namespace Widgets
