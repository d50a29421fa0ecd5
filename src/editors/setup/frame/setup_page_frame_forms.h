#pragma once
// How each drawn setup page (zone, common, knob, drum pad and zone control pages) uses the shared page frame, as
// data without Qt: its size, how its off-screen buffer is kept, which numbers a single redraw
// (Par_SetValueS) draws, and where RestoreMe and HideMe put it. The frame
// (setup_page_frame.h) reads a form; the pages give their lists and handlers.

#include <optional>

#include "editors/setup/frame/setup_editor_layout.h"

namespace SetupPages {

// How a page keeps its buffer:
//  - Composed: the background picture `Pic` is built once; every paint lays it over the whole
//    buffer and draws every visible listed control anew (the page never shows a stale value);
//  - Kept: the buffer is rebuilt (plain fill, then PaintBack) only when the page's size differs
//    from the one it was built for; every paint draws the visible listed controls into it;
//  - Blit: as Kept, but PaintBack also draws the controls, and a paint of an unchanged size only
//    copies the buffer.
enum class FrameBuffer { Composed, Kept, Blit };

// Which numbers Par_SetValueS draws: any number at its own place (the page keeps the controls it
// hides outside its area), or only a listed, visible control.
enum class SingleRedraw { AnyNumber, ListedVisible };

struct FrameForm {
    int width;
    int height;
    FrameBuffer buffer;
    SingleRedraw single;
    // Where RestoreMe shows the page and HideMe parks it; a page without them is always shown.
    std::optional<SetupEditor::Rect> restored;
    std::optional<SetupEditor::Rect> hidden;
};

inline constexpr FrameForm kZoneForm{850, 200, FrameBuffer::Composed, SingleRedraw::AnyNumber, std::nullopt,
                                     std::nullopt};
inline constexpr FrameForm kCommonForm{786, 400, FrameBuffer::Kept, SingleRedraw::ListedVisible,
                                       SetupEditor::Rect{110, 250, 786, 400}, SetupEditor::Rect{80, -1001, 20, 10}};
inline constexpr FrameForm kKnobsForm{835, 420, FrameBuffer::Blit, SingleRedraw::ListedVisible,
                                      SetupEditor::Rect{110, 250, 835, 420}, SetupEditor::Rect{50, -1001, 20, 10}};
// The zone pages of the setup editor's page area: shown at 110, 250 (the program switches and
// switches pages wider), parked above the window at their own lefts. Their buffer is rebuilt and
// painted whole (background, controls, frames and captions) only when the page's size changes; a
// single redraw draws one listed, visible control.
inline constexpr FrameForm kControlsForm{786, 420, FrameBuffer::Blit, SingleRedraw::ListedVisible,
                                         SetupEditor::Rect{110, 250, 786, 420}, SetupEditor::Rect{10, -1001, 20, 10}};
inline constexpr FrameForm kSlidersForm{786, 420, FrameBuffer::Blit, SingleRedraw::ListedVisible,
                                        SetupEditor::Rect{110, 250, 786, 420}, SetupEditor::Rect{20, -1001, 20, 10}};
inline constexpr FrameForm kSwitchesForm{835, 420, FrameBuffer::Blit, SingleRedraw::ListedVisible,
                                         SetupEditor::Rect{110, 250, 835, 420}, SetupEditor::Rect{50, -1001, 20, 10}};
inline constexpr FrameForm kProgramSwitchesForm{855, 420, FrameBuffer::Blit, SingleRedraw::ListedVisible,
                                                SetupEditor::Rect{110, 250, 855, 420},
                                                SetupEditor::Rect{50, -1001, 20, 10}};
inline constexpr FrameForm kArpForm{786, 420, FrameBuffer::Blit, SingleRedraw::ListedVisible,
                                    SetupEditor::Rect{110, 250, 786, 420}, SetupEditor::Rect{50, -1001, 20, 10}};
inline constexpr FrameForm kRiffForm{786, 420, FrameBuffer::Blit, SingleRedraw::ListedVisible,
                                     SetupEditor::Rect{110, 250, 786, 420}, SetupEditor::Rect{70, -1001, 20, 10}};
// The drum pad panel parks at its own left (qleft) instead of the form's.
inline constexpr FrameForm kDrumPadForm{880, 420, FrameBuffer::Blit, SingleRedraw::AnyNumber,
                                        SetupEditor::Rect{30, 250, 880, 420}, SetupEditor::Rect{0, -20001, 20, 10}};

}  // namespace SetupPages
