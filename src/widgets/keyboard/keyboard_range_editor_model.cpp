/*
 * Keeps each row's low and high key and turns setter calls, drags and wheel steps into new keys,
 * events and repaints. A press fixes the row and handle (CurIndex and HL) that the following drag
 * steps act on. A drag step that would cross the other key is refused, while SetValueL and
 * SetValueR push the other key along; the wheel reaches those two through Increment. GetPos turns
 * a key into a pixel and noteAt turns a pixel back into a key.
 */
#include "widgets/keyboard/keyboard_range_editor_model.h"

#include <algorithm>

#include "model/objects/edit_state.h"

namespace Widgets {

namespace {

constexpr int kMargin = 35;  // PP: the keyboard's and the bars' left margin

// Marker of each pitch class within its octave, C to B.
constexpr int kMarkerOffset[12] = {3, 8, 11, 15, 19, 25, 28, 32, 35, 38, 42, 47};

// The last pixel within an octave that belongs to each pitch class, C to B.
constexpr int kSemitoneEnd[12] = {5, 9, 13, 16, 21, 26, 30, 33, 36, 40, 44, 48};

std::int64_t heldKey(std::int64_t key) {
    return std::clamp<std::int64_t>(key, KeyZoneModel::kLowestKey, KeyZoneModel::kHighestKey);
}

}  // namespace

int KeyZoneModel::rows() const {
    return std::clamp(ChannelCount, 0, kMaxRows);
}

void KeyZoneModel::Initialize() {
    PP = kMargin;
    for (int i = 0; i < rows(); ++i) ValueR[i] = kHighestKey;
    H = rows() * kRowPitch + kRowsTop + 2;
    W = kWidth;
}

void KeyZoneModel::SetValueL(int index, std::int64_t key) {
    if (!isRow(index)) return;
    ValueL[index] = heldKey(key);
    if (mValueL[index] == ValueL[index] && mValueR[index] == ValueR[index]) return;
    mValueL[index] = ValueL[index];
    if (ValueR[index] < ValueL[index]) {
        // The nested call finds both keys equal and so cannot push back. With a row at 40..60,
        // SetValueL(70) gives 70..70 and raises ValueChangedR; the key passed in raises no event
        // of its own.
        SetValueR(index, ValueL[index]);
        if (ValueChangedR) ValueChangedR(index);
    }
    reDraw(false);
}

void KeyZoneModel::SetValueR(int index, std::int64_t key) {
    if (!isRow(index)) return;
    ValueR[index] = heldKey(key);
    if (mValueL[index] == ValueL[index] && mValueR[index] == ValueR[index]) return;
    mValueR[index] = ValueR[index];
    if (ValueR[index] < ValueL[index]) {
        SetValueL(index, ValueR[index]);
        if (ValueChangedL) ValueChangedL(index);
    }
    reDraw(false);
}

// Takes the high key first. Both are stored without an event and without comparing them, so a
// crossed pair stays crossed, and the setters' copies mValueL and mValueR are left as they were.
void KeyZoneModel::SetValueLR(int index, std::int64_t high, std::int64_t low) {
    if (!isRow(index)) return;
    ValueR[index] = heldKey(high);
    ValueL[index] = heldKey(low);
    reDraw(false);
}

void KeyZoneModel::Increment(bool low, bool high, int index, int step) {
    if (!isRow(index)) return;
    if (low) {
        const std::int64_t v = ValueL[index] + step;
        // A step that would leave 0..127 is dropped, not shortened: 126 plus 3 stays 126. When
        // both keys are asked for, a refused low step also skips the high one.
        if (v < kLowestKey || v > kHighestKey) return;
        SetValueL(index, v);
    }
    if (high) {
        const std::int64_t v = ValueR[index] + step;
        if (v >= kLowestKey && v <= kHighestKey) SetValueR(index, v);
    }
}

void KeyZoneModel::reDraw(bool erase) {
    if (repaintRequest) repaintRequest(erase);
}

void KeyZoneModel::repaintNow() {
    if (refresh) refresh();
}

int KeyZoneModel::GetPos(std::int64_t n) {
    const int key = static_cast<int>(heldKey(n));
    if (key == kLowestKey) return 0;
    if (key == kHighestKey) return 521;
    // Key 61 is octave 5, pitch class 1: 49 * 5 + 8 = 253. The end keys are set apart above, at 0
    // and 521, where this sum would give 3 and 522.
    return kOctaveWidth * (key / 12) + kMarkerOffset[key % 12];
}

int KeyZoneModel::noteAt(int x) const {
    // Anything left of the keyboard counts as its first pixel, which is key 0. The remainder is at
    // most 48, the last entry of kSemitoneEnd, so the search below always finds a pitch class.
    const int xk = std::max(0, x - PP);
    const int within = xk % kOctaveWidth;
    const int semitone = static_cast<int>(std::find_if(std::begin(kSemitoneEnd), std::end(kSemitoneEnd),
                                                       [within](int end) { return within <= end; }) -
                                          std::begin(kSemitoneEnd));
    // Control x 288 is keyboard x 253: octave 5, remainder 8, pitch class 1, so key 61. The cap is
    // for pixels past the last key.
    return std::min(kHighestKey, 12 * (xk / kOctaveWidth) + semitone);
}

int KeyZoneModel::rowAt(int y) const {
    // Tested before dividing, because integer division rounds towards zero and would put y 30 in
    // row 0.
    if (y < kRowsTop) return -1;
    const int row = (y - kRowsTop) / kRowPitch;
    return row < rows() ? row : -1;
}

void KeyZoneModel::placeRow(int index) {
    if (index < 0 || index >= kMaxRows) return;
    PoLValue[index] = GetPos(ValueL[index]) + PP;
    PoRValue[index] = GetPos(ValueR[index]) + PP;
}

int KeyZoneModel::lightFrom() const {
    // Takes off the margin that placeRow added. Until a row has been placed its stored markers are
    // 0, so both light ends clamp to 0 and no key is lit.
    return static_cast<int>(std::clamp<std::int64_t>(PoLValue[CurIndex] - kMargin, 0, kKeyboardWidth));
}

int KeyZoneModel::lightTo() const {
    return static_cast<int>(std::clamp<std::int64_t>(PoRValue[CurIndex] - kMargin, 0, kKeyboardWidth));
}

bool KeyZoneModel::onHandle(int row, int x) const {
    const int pL = GetPos(ValueL[row]);
    const int pR = GetPos(ValueR[row]);
    // With equal keys MouseDown grabs a handle at any x in the row, so the arrow shows at any x
    // too.
    if (pL == pR) return true;
    const auto inside = [this, x](int p) { return PP + p < x && x < PP + p + kHandleZone; };
    return inside(pL) || inside(pR);
}

bool KeyZoneModel::MouseDown(int x, int y) {
    const int row = rowAt(y);
    if (row < 0) return false;
    // Set before the handles are tested, so a press elsewhere in a row still makes that row
    // current.
    CurIndex = row;
    const int pL = GetPos(ValueL[row]);
    const int pR = GetPos(ValueR[row]);
    if (pL == pR) {
        // At 127 the high key has no room to rise, so the low one is taken; at any other shared
        // key the high one is.
        HL = ValueL[row] == kHighestKey ? 0 : 1;
    } else if (PP + pL < x && x < PP + pL + kHandleZone) {
        HL = 0;
    } else if (PP + pR < x && x < PP + pR + kHandleZone) {
        HL = 1;
    } else {
        return false;
    }
    // A new drag: its first step reports any key other than the row's own.
    NN = kNoNote;
    nValueL[row] = ValueL[row];
    nValueR[row] = ValueR[row];
    return true;
}

void KeyZoneModel::MouseDrag(int x, int /*y*/) {
    const int note = noteAt(x);
    if (note == NN) return;
    NN = note;
    const int c = CurIndex;
    if (HL == 1) {
        // The step is dropped, not held at the limit: with a low key of 60, a jump from 70 to 50
        // leaves the high key at 70.
        if (note < ValueL[c]) return;
        ValueR[c] = note;
        // The key is already stored, so a handler that reads ValueR gets the new one.
        if (nValueR[c] != note && ValueChangedR) ValueChangedR(c);
        nValueR[c] = note;
    } else {
        if (note > ValueR[c]) return;
        ValueL[c] = note;
        if (nValueL[c] != note && ValueChangedL) ValueChangedL(c);
        nValueL[c] = note;
    }
    repaintNow();
    // Window coordinates: for a control at 10 and key 61 this is 10 + 35 + 253 = 298.
    if (ZonePointer) ZonePointer(true, (left ? left() : 0) + PP + GetPos(note));
}

void KeyZoneModel::MouseUp(int /*x*/, int /*y*/) {
    if (ZonePointer) ZonePointer(false, PP);
    repaintNow();
}

bool KeyZoneModel::MouseMove(int x, int y) {
    msX = x;
    msY = y;
    const bool arrow = onHandle(CurIndex, x);
    if (rows() >= 2) {
        const int row = rowAt(y);
        if (row >= 0 && row != CurIndex) {
            CurIndex = row;
            // The keyboard is lit from the current row, so a change of row needs a paint.
            repaintNow();
        }
    }
    return arrow;
}

bool KeyZoneModel::MouseWheel(int x, int /*y*/, int /*deltaX*/, int deltaY) {
    // The row comes from the last MouseMove, not from the wheel's own y.
    const int row = rowAt(msY);
    if (row < 0) return false;
    const int d = editState().Pref_Control[0];
    const int step = deltaY < 0 ? -d : deltaY > 0 ? d : 0;
    if (step == 0) return false;
    // The exact middle, x 298 at width 596, meets both conditions and goes to the low key because
    // this one is tested first.
    if (x >= 0 && 2 * x <= W) {
        Increment(true, false, row, step);
    } else if (2 * x >= W && x <= W) {
        Increment(false, true, row, step);
    }
    return false;
}

}  // namespace Widgets
