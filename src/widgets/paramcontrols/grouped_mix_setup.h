#pragma once
// PrepareMix: sets the grouped layer parameter control up for the layer parameter in its ParamType
// and fills its layer values from a channel's program in edit, in the control's order: the look
// (SetParLayControl), the catalogue range, the layout (Init), then the range the layers give and
// the layer values. Nothing is repainted and no event is raised; the snapshot and the value are
// left alone, for the host to take with SetGroups.

#include <cstdint>

#include "platform/dialogs/problem.h"

class GroupedLayerValues;

// What PrepareMix uses of the control.
class GroupedMixTarget {
public:
    virtual ~GroupedMixTarget() = default;
    virtual int paramType() const = 0;
    virtual void SetParLayControl() = 0;
    virtual void SetMinMax(std::int64_t min, std::int64_t max, bool redraw) = 0;
    virtual void Init() = 0;
    virtual GroupedLayerValues& layerValues() = 0;
};

// Arguments outside their limits (channel 0..15 with a program in edit, last at most 31, a
// parameter 0..500) are refused with the problem and change nothing. Otherwise every cell is let go
// and the cells of the layers read are written (and held): cells of layers after an early end,
// above `last`, or of a parameter that reads no layer keep their contents but are not moved by the
// group, since they belong to an earlier parameter.
platform::Outcome PrepareMix(GroupedMixTarget& control, int channel, int last);
