#pragma once
// The Qt cursor of a range bar's cursor choice.

#include <Qt>

#include "widgets/keyboard/range_bar_common.h"

namespace KeyboardBars {

inline Qt::CursorShape cursorShape(BarCursor cursor) {
    switch (cursor) {
        case BarCursor::ResizeEastWest: return Qt::SizeHorCursor;
        case BarCursor::ResizeNorthSouth: return Qt::SizeVerCursor;
        case BarCursor::Standard: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace KeyboardBars
