#pragma once
// What the zone-channel continuation reaches in the setup editor.
class ContinuationTargets {
public:
    virtual ~ContinuationTargets() = default;
    // The zone-channel parameter of zone `zone` of the setup in edit takes `channel` and is
    // applied as a change of that parameter (Setup_Module.Set_Zone_Channel).
    virtual void Set_Zone_Channel(int /*zone*/, int /*channel*/) {}
};
