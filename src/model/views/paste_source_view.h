#pragma once
// The replies about a stored program or setup that a paste takes its layer or zone from: the layer
// names of a stored program's layer summary, the programs that a stored setup's zones play, and
// one layer or zone section of it. The receive side tells the view attached to the change hub (the
// spoken paste window while it is open); the view takes only what it asked for.

#include <string>
#include <vector>

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace PasteSource {

class View {
public:
    virtual ~View() = default;
    // The layer summary of stored program `id`: each layer's name (its 20 bytes), layer by layer.
    virtual void StoredLayerNames(int id, const std::vector<std::string>& names) = 0;
    // The zone summary of stored setup `id`: the id of the program each zone plays, zone by zone.
    virtual void StoredZonePrograms(int id, const std::vector<int>& programs) = 0;
    // Layer `layer` of stored program `id`, or zone `zone` of stored setup `id`, unpacked; the
    // answer is the problem of taking it.
    [[nodiscard]] virtual platform::Outcome StoredLayer(int id, int layer, const platform::ByteBuffer& block) = 0;
    [[nodiscard]] virtual platform::Outcome StoredZone(int id, int zone, const platform::ByteBuffer& block) = 0;
};

}  // namespace PasteSource
