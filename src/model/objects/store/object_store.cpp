#include "model/objects/store/object_store.h"

// Holds the key to the store's cells (model/core/value_write_keys.h): a new store's key map 0, its
// arrays' watch.
class value_writers::StoreStart {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

ZR5Class::ZR5Class() {
    // Key map 0 is the one cell that does not start empty: its 22 bytes name the sine key map.
    const platform::ByteBuffer sine = platform::ByteBuffer::fromString("QVA Sine              ");
    KeyMap.write(value_writers::StoreStart::key(), 0).CopyFrom(sine);
    for (const ObjectKinds::KindRow& row : ObjectKinds::kRows) {
        visitArray(*this, row.kind,
                   [&](auto& array) { array.watchWith(value_writers::StoreStart::key(), &changes_, row.kind); });
    }
}
