#include "editing/files/stored_object_sending.h"

#include <string>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/core/object_name_field.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

// Holds the key to the store's cells (model/core/value_write_keys.h), a stored program's among
// them: a sent object mirrored once the instrument acknowledged it.
class value_writers::StoredObjectSending {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

using platform::ByteBuffer;

namespace StoredObjectSending {

namespace {

// Where the store takes the bytes of a sent object: as its bytes, or as its working copy.
enum class Mirror { Data, WorkingCopy };

template <class Object>
using StoreArray = ObjectArray<Object> ZR5Class::*;

// The ids the store can hold; another id is refused.
template <class Object>
platform::Outcome idAccepted(StoreArray<Object> array, int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || (store->*array).contains(id)) return {};
    return platform::Outcome::failed("Cannot send an object to ID# " + std::to_string(id) + "!");
}

// True when the store holds other bytes at the id (or holds no store at all).
template <class Object>
bool differsFromStore(const Object& object, StoreArray<Object> array, int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    return store == nullptr || !((store->*array)(id).DATA == object.DATA);
}

std::string caption(const std::string& prefix, int id, const std::string& name) {
    return prefix + DecimalText::padded(id, 4) + " " + name;
}

// Queues the whole object and arranges for the store to take its bytes when the instrument has
// acknowledged the save message (the store announces the change, and the windows that show it
// follow).
template <class Object>
void queueWhole(const Object& object, StoreArray<Object> array, int kind, const std::string& prefix, int id,
                Mirror mirror) {
    // The name travels in the prepare message; the body is everything after it.
    const ByteBuffer& data = object.DATA;
    const ByteBuffer body = data.size() > ObjectKinds::kNameLength
                                 ? data.mid(ObjectKinds::kNameLength, data.size() - ObjectKinds::kNameLength)
                                 : ByteBuffer();
    const int save = transport().I_O_I.SPOOL_OBJECT(body, object.Name(), kind, id, caption(prefix, id, object.Name()));
    Write_Module::CurrentSpool().OnAcknowledged(save, [array, id, mirror, bytes = data] {
        ZR5Class* store = editState().ZR5OBJ;
        if (store == nullptr || !(store->*array).contains(id)) return;
        Object& cell = (store->*array).write(value_writers::StoredObjectSending::key(), id);
        if (mirror == Mirror::Data) {
            cell.CopyFrom(bytes);
        } else {
            cell.mDATA = bytes;
        }
    });
}

// Spool_Object without the id check.
template <class Object>
void spoolObject(const Object& object, StoreArray<Object> array, int kind, const std::string& prefix, int id,
                 bool onlyIfChanged) {
    if (onlyIfChanged && !differsFromStore(object, array, id)) return;
    queueWhole(object, array, kind, prefix, id, Mirror::Data);
}

template <class Object>
platform::Outcome spoolObjectUser(const Object& object, StoreArray<Object> array, int kind, const std::string& prefix,
                                  int id) {
    if (!object.OK()) return {};
    if (auto accepted = idAccepted(array, id); !accepted) return accepted;
    queueWhole(object, array, kind, prefix, id, Mirror::WorkingCopy);
    return {};
}

// The start of a single-object send: a new spool when asked for (refused while one is being
// sent), or the spool that is there.
platform::Outcome prepareSpool(bool newSpool) { return newSpool ? Write_Module::NewSpool() : platform::Outcome(); }

void startSmall() { Write_Module::CurrentSpool().Start(SpoolClass::kStartSmall); }

}  // namespace


// --- stored program ---

platform::Outcome Spool_Object(const ObjProgramClass& object, int id, bool onlyIfChanged) {
    if (!object.OK()) return {};
    if (auto accepted = idAccepted(&ZR5Class::Program, id); !accepted) return accepted;
    spoolObject(object, &ZR5Class::Program, ObjectMessages::kKindProgram, "Program: ", id, onlyIfChanged);
    return {};
}

platform::Outcome Spool_Object_USER(const ObjProgramClass& object, int id) {
    return spoolObjectUser(object, &ZR5Class::Program, ObjectMessages::kKindProgram, "Program: ", id);
}

platform::Outcome Send_ROM(const ObjProgramClass& object, int id, bool newSpool) {
    if (!object.OK()) return {};
    if (auto prepared = prepareSpool(newSpool); !prepared) return prepared;
    platform::Outcome queued = Spool_Object(object, id, false);
    startSmall();
    return queued;
}

// --- stored setup ---

platform::Outcome Spool_Object(const ObjSetupClass& object, int id, bool onlyIfChanged) {
    if (!object.OK()) return {};
    if (auto accepted = idAccepted(&ZR5Class::Setup, id); !accepted) return accepted;
    spoolObject(object, &ZR5Class::Setup, ObjectMessages::kKindSetup, "Setup: ", id, onlyIfChanged);
    return {};
}

platform::Outcome Spool_Object_USER(const ObjSetupClass& object, int id) {
    return spoolObjectUser(object, &ZR5Class::Setup, ObjectMessages::kKindSetup, "Multi: ", id);
}

platform::Outcome Send_ROM(const ObjSetupClass& object, int id, bool newSpool) {
    if (!object.OK()) return {};
    if (auto prepared = prepareSpool(newSpool); !prepared) return prepared;
    platform::Outcome queued = Spool_Object(object, id, false);
    startSmall();
    return queued;
}

// --- stored effect chain ---

platform::Outcome Spool_Object(const ObjFXChainClass& object, int id, bool onlyIfChanged) {
    if (!object.OK()) return {};
    if (auto accepted = idAccepted(&ZR5Class::FXXChain, id); !accepted) return accepted;
    spoolObject(object, &ZR5Class::FXXChain, ObjectMessages::kKindEffectChain, "FX Chain: ", id, onlyIfChanged);
    return {};
}

platform::Outcome Spool_Object_USER(const ObjFXChainClass& object, int id) {
    return spoolObjectUser(object, &ZR5Class::FXXChain, ObjectMessages::kKindEffectChain, "FX Chain: ", id);
}

platform::Outcome Send_ROM(const ObjFXChainClass& object, int id, bool newSpool) {
    if (!object.OK()) return {};
    if (auto prepared = prepareSpool(newSpool); !prepared) return prepared;
    platform::Outcome queued = Spool_Object(object, id, false);
    startSmall();
    return queued;
}

platform::Outcome SendMe(const ObjFXChainClass& object, int id) { return Send_ROM(object, id, true); }

}  // namespace StoredObjectSending
