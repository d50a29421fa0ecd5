#pragma once
// ParameterLAYM: the grouped twin of ParameterLAY. It shows one layer parameter (ParamType) and
// edits it as the single-layer control does, but its value stands for a group: the same parameter
// in the layers of the program in edit. The host fills the layer values (lmValue, or PrepareMix
// does), takes the snapshot with SetGroups, and on each ValueChanged confirms with SetValue and calls
// GroupChange, which moves every layer by the control's distance from the snapshot's baseline,
// clamped to Min..Max, and hands the new values over in GroupChanged.
//
// Its look: no caption, the value box at the top in layout 0, a drag field at the top, the LED's
// press area from its picture, no focus handling, and the value picker's grouped slot.

#include <cstdint>

#include "widgets/paramcontrols/grouped_layer_values.h"
#include "widgets/paramcontrols/grouped_mix_setup.h"
#include "widgets/paramcontrols/layer_control_canvas.h"

namespace Widgets {

class ParameterLAYM : public ParamControls::LayerControlCanvas, public GroupedMixTarget {
    Q_OBJECT

public:
    explicit ParameterLAYM(QWidget* parent = nullptr);

    static ParamControls::Look groupedLook();

    bool GoupON = false;  // free for the host; no code of the control reads it

    // The value of the parameter in each layer (cells 0..32), the snapshot and its baseline.
    GroupedLayerValues& layerValues() override { return values_; }
    const GroupedLayerValues& layerValues() const { return values_; }
    std::int64_t lmValue(int layer) const { return values_.lmValue(layer); }
    void setLmValue(int layer, std::int64_t value) { values_.setLmValue(layer, value); }

    // Takes the snapshot of the layer values and the baseline mValue.
    void SetGroups();
    // Raises GroupChanged with each layer's snapshot value moved by mValue - baseline, clamped.
    void GroupChange();

    // Sets the range; repaints only when redraw is true.
    void SetMinMax(std::int64_t min, std::int64_t max, bool redraw) override;
    // Binds type, bevel and value box width to ParamType.
    void SetParLayControl() override;
    void Init() override { LayerControlCanvas::Init(); }
    int paramType() const override { return ParamType; }

signals:
    // The new value of each layer whose value the control holds for its parameter; the other
    // layers have none and must be left as they are.
    void GroupChanged(const GroupedLayerValues::Group& values);

protected:
    void Open() override;

private:
    GroupedLayerValues values_;
};

}  // namespace Widgets
