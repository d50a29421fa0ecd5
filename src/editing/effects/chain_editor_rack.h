#pragma once
// The rack of the open effect chain editor as another window lays it out again: the spoken list
// interface's effect chain companion re-lays the rack after the editor's own layout of a loaded
// chain. The editor attaches its Rack to the change hub while it is open (none attached: no editor
// is open, and nothing is laid out, made or asked for); at the end of its own layout of a chain,
// and after it has shown a box caption in its chain map, it announces it (Subject::RackOrganized,
// Subject::RackCaption), which the Followers hear while they listen (Listen).

#include "model/core/change_hub.h"

namespace EffectChainRack {

class Rack {
public:
    virtual ~Rack() = default;
    // The chain map shows `boxes` boxes.
    virtual void SetChainMap(int boxes) = 0;
    // Whether rack `box` (0..15) stands for a box of the chain.
    virtual bool BoxExists(int box) const = 0;
    // Rack `box` stands for a box of the chain, is prepared for drawing and shows preset `preset`,
    // asking the instrument for its box.
    virtual void ShowBox(int box, int preset) = 0;
    // Rack `box` stands for no box and is hidden.
    virtual void RemoveBox(int box) = 0;
    // Rack `box` is shown or hidden with its top edge at `top`.
    virtual void PlaceBox(int box, bool visible, int top) = 0;
};

class Follower {
public:
    virtual ~Follower() = default;
    // The editor has laid its rack out for a chain of `boxes` boxes.
    virtual void OrganizeChain(int boxes) = 0;
    // The editor's chain map shows the caption of box `box` (editState().ChainMapCaption).
    virtual void ChainMapSetCaption(int box) = 0;
};

struct FollowerListening {
    Subscription organized, caption;
};

[[nodiscard]] inline FollowerListening Listen(Follower& follower) {
    return {changeHub().subscribe({Subject::RackOrganized},
                                  [&follower](const Change& c) { follower.OrganizeChain(c.value); }),
            changeHub().subscribe({Subject::RackCaption},
                                  [&follower](const Change& c) { follower.ChainMapSetCaption(c.layer); })};
}

inline void TellOrganized(int boxes) { changeHub().notify({Subject::RackOrganized, kAny, kAny, kAny, boxes}); }

inline void TellCaption(int box) { changeHub().notify({Subject::RackCaption, kAny, box}); }

}  // namespace EffectChainRack
