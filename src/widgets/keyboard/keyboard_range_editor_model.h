#pragma once
// What the keyboard range editor knows and does, apart from drawing: up to 33 rows of a low and a
// high key (0..127) against a drawn keyboard, the key marker positions, the pointer-x-to-note table,
// the press on a handle, the drag that never lets the keys cross, the wheel by half of the control,
// and the setters that push the other key along.
//
// Rows are 0 .. rows() - 1, rows() being ChannelCount held to 0..33; a setter or step given another
// row does nothing. Keys given to the setters are held to 0..127. Each press that grabs a handle
// starts a fresh drag: it forgets the note of the last drag step and takes the row's keys as the
// keys last reported, so the grabbed key reports every value it reaches that differs from its own.

#include <array>
#include <cstdint>
#include <functional>

namespace Widgets {

class KeyZoneModel {
public:
    static constexpr int kMaxRows = 33;
    static constexpr int kWidth = 596;          // PP + 526 + PP
    static constexpr int kKeyboardWidth = 526;  // ten octaves of 49 px and 36 px of an eleventh
    static constexpr int kKeyboardHeight = 36;
    static constexpr int kOctaveWidth = 49;
    static constexpr int kRowsTop = 40;         // y of the first row's band
    static constexpr int kRowPitch = 17;        // a 16 px band and a 1 px gap
    static constexpr int kRowHeight = 16;
    static constexpr int kHandleZone = 6;       // a handle is pressed strictly inside marker .. marker + 6
    static constexpr int kLowestKey = 0;
    static constexpr int kHighestKey = 127;

    using Keys = std::array<std::int64_t, kMaxRows>;

    // Events to the window: the row whose key changed, and the drag's pointer in the window's
    // coordinates (shown, x).
    std::function<void(int row)> ValueChangedL;
    std::function<void(int row)> ValueChangedR;
    std::function<void(bool shown, int x)> ZonePointer;
    // Asked of the canvas: a later repaint (erasing first when true), a repaint at once, and the
    // control's left edge in its window.
    std::function<void(bool erase)> repaintRequest;
    std::function<void()> refresh;
    std::function<int()> left;

    Keys ValueL{};
    Keys ValueR{};
    Keys mValueL{};
    Keys mValueR{};
    int CurIndex = 0;
    int ChannelCount = 0;
    int PP = 0;
    int HL = 0;  // the handle being dragged: 0 low, 1 high
    Keys PoLValue{};
    Keys PoRValue{};
    Keys nValueL{};
    Keys nValueR{};
    int NN = 0;  // the note of the last drag step; kNoNote after a grab
    int msY = 0;
    int msX = 0;
    int W = 0;  // the control's size, set by Initialize
    int H = 0;

    static constexpr int kNoNote = -1;

    // The rows the control shows: ChannelCount held to 0..33.
    int rows() const;
    bool isRow(int index) const { return index >= 0 && index < rows(); }

    void Initialize();
    void SetValueL(int index, std::int64_t key);
    void SetValueR(int index, std::int64_t key);
    void SetValueLR(int index, std::int64_t high, std::int64_t low);
    void Increment(bool low, bool high, int index, int step);
    void reDraw(bool erase);

    // x of key n's marker from the keyboard's left edge.
    static int GetPos(std::int64_t n);
    // The note under control x (the keyboard's left edge being at PP).
    int noteAt(int x) const;

    // The row of control y: -1 above the rows or below the last one (the gap under it included).
    int rowAt(int y) const;
    // The low and high handle x of a row in control coordinates, stored in PoLValue and PoRValue as
    // a row paint does.
    void placeRow(int index);
    // Keyboard columns left light: [lightFrom, lightTo) from the current row's stored markers; the
    // columns before and after are drawn dark.
    int lightFrom() const;
    int lightTo() const;

    // Input, in control coordinates. MouseDown answers whether drags follow; MouseMove answers
    // whether the pointer shows the east-west arrow; MouseWheel never consumes the wheel.
    bool MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    bool MouseMove(int x, int y);
    bool MouseWheel(int x, int y, int deltaX, int deltaY);

private:
    bool onHandle(int row, int x) const;
    void repaintNow();
};

}  // namespace Widgets
