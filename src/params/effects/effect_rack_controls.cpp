// The effect rack's parameter controls: 71 per box for boxes 0..15, hidden until the chain editor
// binds them to an effect, placed on a grid of six rows. Row 0 is the strip the rack shows for each
// box; the further rows belong to the further-parameters window.

#include <cstddef>

#include "params/effects/effect_model_tables.h"
#include "params/effects/effects_state.h"

namespace New_FXModule {

namespace {

constexpr int kRackControlWidth = 80;
constexpr int kRackControlHeight = 78;

// Column k of the grid.
constexpr int columnX(int k) { return 28 + 80 * k; }

// One row of the grid. Its leading index (if any) stands at column 0, on the same spot as the first
// of the following run; the run first..last fills the columns from firstColumn on.
struct RackRow {
    int top;
    int lead;  // -1: none
    int first;
    int last;
    int firstColumn;
};

constexpr RackRow kRackRows[] = {
    {14, -1, 0, 9, 2},
    {104, 10, 11, 22, 0},
    {194, 23, 24, 35, 0},
    {284, 36, 37, 48, 0},
    {374, 49, 50, 61, 0},
    {464, 62, 63, 70, 0},
};

void place(StSVirPRGCont& control, int left, int top) {
    control.Left = left;
    control.Top = top;
}

void placeBox(std::array<Control, kRackParameters>& box) {
    for (const RackRow& row : kRackRows) {
        if (row.lead >= 0) place(*box[static_cast<std::size_t>(row.lead)], columnX(0), row.top);
        for (int index = row.first; index <= row.last; ++index) {
            place(*box[static_cast<std::size_t>(index)], columnX(row.firstColumn + index - row.first), row.top);
        }
    }
}

void buildBox(int box) {
    auto& controls = effectsState().STSFXR[static_cast<std::size_t>(box)];
    for (int index = 0; index < kRackParameters; ++index) {
        auto control = std::make_shared<StSVirPRGCont>();
        control->InitFXR(box, index, kRackControlWidth, kRackControlHeight);
        controls[static_cast<std::size_t>(index)] = std::move(control);
    }
    placeBox(controls);
}

}  // namespace

void Initialize_STSFX() {
    for (int box = 0; box < kRackBoxesUsed; ++box) buildBox(box);
    InitializeSTSFXF();
}

}  // namespace New_FXModule
