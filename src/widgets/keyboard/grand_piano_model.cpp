/*
 * Turns points into key numbers and tracks two states per key: kon_ for keys shown down, mouse_
 * for keys the mouse played. A taken press sets pressed_, drags may add more keys, and MouseUp or
 * ReleaseMouseKeys ends them together. lastN_ keeps a drag within one key from playing it again.
 */
#include "widgets/keyboard/grand_piano_model.h"

#include <cstddef>

namespace Widgets {

namespace {

// Columns count from the octave's left edge, 0..125. The white keys' hit ranges join without a gap
// and the black ones lie over them, so black keys have to be tried first.
struct KeyPlace {
    int left;      // left edge from the octave's left edge
    int hitFirst;  // first and last column that hits the key
    int hitLast;
    bool black;
};

// One octave, by semitone. The C sharp is also hit in the column left of its edge.
constexpr std::array<KeyPlace, 12> kOctave{{
    {0, 0, 17, false},
    {11, 10, 21, true},
    {18, 18, 35, false},
    {32, 32, 42, true},
    {36, 36, 53, false},
    {54, 54, 71, false},
    {65, 65, 75, true},
    {72, 72, 89, false},
    {84, 84, 94, true},
    {90, 90, 107, false},
    {104, 104, 114, true},
    {108, 108, 125, false},
}};

// The last key of `black` kind in the octave whose hit columns hold o, else `result`.
int hitIn(int octave, int o, bool black, int result) {
    for (std::size_t s = 0; s < kOctave.size(); ++s) {
        const KeyPlace& key = kOctave[s];
        if (key.black == black && o >= key.hitFirst && o <= key.hitLast) result = 12 * octave + static_cast<int>(s);
    }
    return result;
}

}  // namespace

int GrandPianoModel::PianoZone(int x, int y) {
    const int n = x / kOctaveWidth;
    const int o = x - kOctaveWidth * n;
    int result = y < kBlackKeyRows ? hitIn(n, o, true, -1) : -1;
    // Black key numbers start at 1, so a result below 1 means no black key was hit. Point (140,
    // 20) has n 1 and o 14 and hits black key 13; at y 70 the same x gives white key 12. A
    // negative x leaves o negative or zero.
    if (result < 1) result = hitIn(n, o, false, result);
    return result;
}

int GrandPianoModel::kLeft(int key) {
    if (key < 0 || key >= kTableKeys) return -1;
    return kOctaveWidth * (key / 12) + kOctave[static_cast<std::size_t>(key % 12)].left;
}

int GrandPianoModel::kIndex(int key) { return key < 0 || key >= kTableKeys ? -1 : key % 12; }

bool GrandPianoModel::isBlack(int semitone) {
    return semitone >= 0 && semitone < 12 && kOctave[static_cast<std::size_t>(semitone)].black;
}

bool GrandPianoModel::MouseDown(int x, int y, int width, bool contextual) {
    if (contextual || x < 0 || x > width - 1 || y < 0 || y >= kKeyAreaHeight) return false;
    const int key = PianoZone(x, y);
    if (!inRange(key)) return false;
    xqx_ = x;
    pressed_ = true;
    // The key last shown down is not played again, but the press is still taken.
    if (key != lastN_) play(key);
    return true;
}

void GrandPianoModel::MouseDrag(int x, int y, int width) {
    // A purely vertical move is ignored. Keys passed in a drag stay down: going from 12 to 14
    // holds both until the release.
    if (!pressed_ || !DragMe || x == xqx_) return;
    if (x < 0 || x > width - 1 || y < 0 || y >= kKeyAreaHeight) return;
    xqx_ = x;
    const int key = PianoZone(x, y);
    if (inRange(key) && key != lastN_) play(key);
}

void GrandPianoModel::MouseUp() {
    if (!pressed_) return;
    for (int key = 0; key <= kLastKey; ++key) {
        const auto at = static_cast<std::size_t>(key);
        // Both flags are tested because Paint_KeyUP may have cleared kon_ from outside while the
        // mouse still held the key; that key still needs its Key_OFF.
        if (!kon_[at] && !mouse_[at]) continue;
        if (mouse_[at] && events.Key_OFF) events.Key_OFF(key);
        mouse_[at] = false;
        Paint_KeyUP(key);
    }
    pressed_ = false;
    xqx_ = -1;
}

void GrandPianoModel::ReleaseMouseKeys() {
    for (int key = 0; key <= kLastKey; ++key) {
        const auto at = static_cast<std::size_t>(key);
        if (!mouse_[at]) continue;
        if (events.Key_OFF) events.Key_OFF(key);
        mouse_[at] = false;
        Paint_KeyUP(key);
    }
    pressed_ = false;
    xqx_ = -1;
}

void GrandPianoModel::MouseMove(int x, int y) {
    const int key = PianoZone(x, y);
    if (inRange(key) && events.Key_Over) events.Key_Over(key);
}

void GrandPianoModel::Paint_KeyDN(int key) {
    if (!inRange(key)) return;
    kon_[static_cast<std::size_t>(key)] = true;
    lastN_ = key;
    if (drawKey) drawKey(key, true);
}

void GrandPianoModel::Paint_KeyUP(int key) {
    if (!inRange(key)) return;
    kon_[static_cast<std::size_t>(key)] = false;
    // Whichever key goes up, the last key is forgotten, so pressing the same key after a release
    // plays it again.
    lastN_ = -1;
    if (drawKey) drawKey(key, false);
}

void GrandPianoModel::play(int key) {
    // Set before the event, so a Key_ON handler that asks playedByMouse gets true.
    mouse_[static_cast<std::size_t>(key)] = true;
    if (events.Key_ON) events.Key_ON(key);
    Paint_KeyDN(key);
}

}  // namespace Widgets
