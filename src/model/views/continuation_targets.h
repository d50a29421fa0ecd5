#pragma once
// What the zone-channel continuation reaches in the setup editor.

#include "model/core/change_hub.h"

class ContinuationTargets {
public:
    virtual ~ContinuationTargets() = default;
    // The zone-channel parameter of zone `zone` of the setup in edit takes `channel` and is
    // applied as a change of that parameter (Setup_Module.Set_Zone_Channel).
    virtual void Set_Zone_Channel(int /*zone*/, int /*channel*/) {}
};
// The continuation announces the zone and channel (Subject::ZoneChannelAcknowledged); the setup
// editor's targets listen while it is open, and with none listening nothing happens.
[[nodiscard]] Subscription Listen(ContinuationTargets& targets);
