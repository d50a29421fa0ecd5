/*
 * Bounds-checked lookups into the control tables of the shared effects state; the pointers
 * returned are borrowed, so replacing a cell's control can leave them dangling.
 */
#include "params/effects/effect_model_tables.h"
#include "params/effects/effects_state.h"

#include "model/objects/edit_state.h"

namespace New_FXModule {

namespace {

template <std::size_t N>
StSVirPRGCont* cellAt(const std::array<Control, N>& table, int index) {
    // Tested while still signed: -1 cast to std::size_t would become a huge subscript.
    if (index < 0 || index >= static_cast<int>(N)) return nullptr;
    return table[static_cast<std::size_t>(index)].get();
}

}  // namespace

StSVirPRGCont* rackControl(int box, int index) {
    // cellAt checks only the index within one box, so the box is checked before it subscripts the
    // table.
    if (box < 0 || box >= kRackBoxes) return nullptr;
    return cellAt(effectsState().STSFXR[static_cast<std::size_t>(box)], index);
}

StSVirPRGCont* panelControl(int index) { return cellAt(effectsState().STSFXF, index); }

// Row 2, column 3 is cell 2 + 20 * 3 = 62.
StSVirPRGCont* modulationControl(int cell) { return cellAt(effectsState().STSFXM, cell); }

}  // namespace New_FXModule
