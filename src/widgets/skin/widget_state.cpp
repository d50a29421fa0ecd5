/*
 * Holds one WidgetState, built on first call; resetting assigns over it, so references already
 * taken stay valid.
 */
#include "widgets/skin/widget_state.h"

WidgetState& widgetState() {
    static WidgetState state;
    return state;
}

void resetWidgetState() { widgetState() = WidgetState{}; }
