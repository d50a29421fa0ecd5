#include "model/objects/store/object_store.h"

ZR5Class::ZR5Class() {
    // Key map 0 is the one cell that does not start empty: its 22 bytes name the sine key map.
    KeyMap[0].CopyFrom(platform::ByteBuffer::fromString("QVA Sine              "));
    for (const ObjectKinds::KindRow& row : ObjectKinds::kRows) {
        visitArray(*this, row.kind, [&](auto& array) { array.watchWith(&changes_, row.kind); });
    }
}
