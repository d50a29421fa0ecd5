/*
 * Records the info-page window's open flag, as 1 or 0, and its bounds in the shared editing state.
 */
#include "editing/program/info_window_place.h"

#include "editing/core/state/editing_state.h"

namespace InfoWindowPlace {

void SetOpen(bool open) { editingState().VinfoP_Win = open ? 1 : 0; }

void Remember(int left, int top, int width, int height) {
    EditingState& state = editingState();
    state.VinfoP_L = left;
    state.VinfoP_T = top;
    state.VinfoP_W = width;
    state.VinfoP_H = height;
}

}  // namespace InfoWindowPlace
