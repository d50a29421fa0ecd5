#pragma once
// Brings an object store back to its state after construction: each kind's array drops the
// objects an input made (a cost of what was written, not of the array's length), and key map 0
// gets its start bytes. Objects an input made go, so nothing may hold on to them.

#include "codec/object_kinds.h"
#include "model/objects/store/object_store.h"
#include "support/write_seam.h"

namespace fuzz {

inline void clearKind(ZR5Class& store, ObjectKinds::Kind kind) {
    visitArray(store, kind, [](auto& cells) { cells.clearAll(test_seam::key); });
    if (kind == ObjectKinds::Kind::KeyMap) {
        static const ZR5Class fresh;
        store.KeyMap.write(test_seam::key, 0) = fresh.KeyMap[0];
    }
}

inline void clearStore(ZR5Class& store) {
    for (int k = 0; k < ObjectKinds::kKindCount; ++k) clearKind(store, static_cast<ObjectKinds::Kind>(k));
}

}  // namespace fuzz
