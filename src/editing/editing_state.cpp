/*
 * Keeps the single editing state; a reset assigns over it, so references to it stay valid.
 */
#include "editing/editing_state.h"

EditingState& editingState() {
    static EditingState state;
    return state;
}

void resetEditingState() {
    editingState() = EditingState{};
    Layer_Module::setSoloMuteTiles(nullptr);
    Layer_Module::setMixerSoloLeds(nullptr);
    Layer_Module::setTableSoloLeds(nullptr);
}
