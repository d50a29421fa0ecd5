// Whole-object sends of the stored small objects: key maps, sample settings, shift, velocity and
// intonation patterns, songs, algorithms and effect presets (their Spool_Object, SendMe and the
// algorithm's Spool_Object_USER).
//
// An object goes on the send spool as one whole object of the object-message family (prepare, its
// bytes in chunks, save) under the caption: kind word, the id in at least four digits, a blank and
// the object's name ("Alg " and the id for an algorithm, which has no name and travels whole). The
// object store's object of the same kind and id takes the sent bytes (through its CopyFrom) once the instrument has
// acknowledged the save message, so a failed or cancelled transfer leaves the store as it was and a
// later changed-only send queues the object again.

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
#include "platform/dialogs/problem.h"

// Holds the key to the store's cells (model/core/value_write_keys.h): a sent small object mirrored
// once the instrument acknowledged it.
class value_writers::SmallObjectSending {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

using platform::ByteBuffer;

namespace {

template <class Object>
using StoreArray = ObjectArray<Object> ZR5Class::*;

// What one kind sends: its array in the store, its kind code and its caption word.
template <class Object>
struct Kind {
    StoreArray<Object> array;
    int code;
    const char* prefix;
};

// True when the object store holds no object of that kind at the id or holds other bytes there.
template <class Object>
bool differsFromStore(const ByteBuffer& data, StoreArray<Object> array, int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !(store->*array).contains(id)) return true;
    const Object& stored = (store->*array)(id);
    return stored.DATA.empty() || !(stored.DATA == data);
}

// The ids a small object can be sent under: those of the store's arrays (0 to 5120).
bool idInStore(int id) { return id >= 0 && id <= ZR5Class::lastIdOf(ObjectKinds::Kind::KeyMap); }

// Where the store's object takes the sent bytes: as its bytes, or (an algorithm sent as user data)
// as its working copy.
enum class Mirror { Data, WorkingCopy };

// Queues body, name and caption under the id; once the save is acknowledged the store object
// takes all bytes of `data`.
template <class Object>
void queue(const Kind<Object>& kind, int id, const ByteBuffer& data, const ByteBuffer& body, const std::string& name,
           const std::string& caption, Mirror mirror = Mirror::Data) {
    const int save = transport().I_O_I.SPOOL_OBJECT(body, name, kind.code, id, caption);
    Write_Module::CurrentSpool().OnAcknowledged(save, [array = kind.array, id, data, mirror] {
        ZR5Class* store = editState().ZR5OBJ;
        if (store == nullptr || !(store->*array).contains(id)) return;
        Object& cell = (store->*array).write(value_writers::SmallObjectSending::key(), id);
        if constexpr (requires { cell.mCopyFrom(data); }) {
            if (mirror == Mirror::WorkingCopy) return cell.mCopyFrom(data);
        } else {
            (void)mirror;  // only an algorithm has a working copy
        }
        // The store's object takes the bytes through its own CopyFrom: an algorithm of another
        // length than 24 is unpacked there, and one that does not unpack to 24 bytes leaves the
        // store's algorithm as it was (its result says so and is not needed here).
        (void)cell.CopyFrom(data);
    });
}

template <class Object>
bool spoolNamed(const Object& object, const Kind<Object>& kind, int id, bool onlyIfChanged) {
    if (object.DATA.empty() || !idInStore(id)) return false;
    if (onlyIfChanged && !differsFromStore(object.DATA, kind.array, id)) return false;
    const ByteBuffer& data = object.DATA;
    const ByteBuffer body = data.size() > ObjectKinds::kNameLength
                                 ? data.mid(ObjectKinds::kNameLength, data.size() - ObjectKinds::kNameLength)
                                 : ByteBuffer();
    const std::string caption = kind.prefix + DecimalText::padded(id, 4) + " " + object.Name();
    queue(kind, id, data, body, object.Name(), caption);
    return true;
}

}  // namespace

namespace StoredObjectSending {

bool Spool_Object(const ObjKeyMapClass& object, int id, bool onlyIfChanged) {
    return spoolNamed(object, Kind<ObjKeyMapClass>{&ZR5Class::KeyMap, ObjectMessages::kKindKeyMap, "Keymap: "}, id,
                      onlyIfChanged);
}

bool Spool_Object(const ObjSampleClass& object, int id, bool onlyIfChanged) {
    return spoolNamed(object, Kind<ObjSampleClass>{&ZR5Class::Sample, ObjectMessages::kKindSample, "Sample Setting: "},
                      id, onlyIfChanged);
}

bool Spool_Object(const ObjPatShiftClass& object, int id, bool onlyIfChanged) {
    return spoolNamed(
        object, Kind<ObjPatShiftClass>{&ZR5Class::Patt_Shift, ObjectMessages::kKindShiftPattern, "Shift Pattern: "}, id,
        onlyIfChanged);
}

bool Spool_Object(const ObjPatVelClass& object, int id, bool onlyIfChanged) {
    return spoolNamed(
        object, Kind<ObjPatVelClass>{&ZR5Class::Patt_Vel, ObjectMessages::kKindVelocityPattern, "Velocity Pattern: "},
        id, onlyIfChanged);
}

bool Spool_Object(const ObjPatIntClass& object, int id, bool onlyIfChanged) {
    return spoolNamed(object,
                      Kind<ObjPatIntClass>{&ZR5Class::Patt_Int, ObjectMessages::kKindIntonation, "Intonation Table: "},
                      id, onlyIfChanged);
}

bool Spool_Object(const ObjSongClass& object, int id, bool onlyIfChanged) {
    if (!object.OKD().empty()) return false;  // a song of 100 bytes or fewer holds no song data
    return spoolNamed(object, Kind<ObjSongClass>{&ZR5Class::Song, ObjectMessages::kKindSong, "Song: "}, id,
                      onlyIfChanged);
}

namespace {

const Kind<ObjAlgClass> kAlgKind{&ZR5Class::Alg, ObjectMessages::kKindAlgorithm, "Alg "};

bool spoolAlg(const ObjAlgClass& object, int id, bool onlyIfChanged, Mirror mirror) {
    if (!object.OK() || !idInStore(id)) return false;
    if (onlyIfChanged && !differsFromStore(object.DATA, kAlgKind.array, id)) return false;
    queue(kAlgKind, id, object.DATA, object.DATA, "", kAlgKind.prefix + DecimalText::padded(id, 4), mirror);
    return true;
}

// A single object sent at once: nothing for an object that does not pass its gate (the spool
// there stays), an id the store cannot hold refused, and a new spool (refused while one is being
// sent) that starts with the small progress window.
template <class Object, class Spooler>
platform::Outcome sendAtOnce(const Object& object, int id, bool passes, Spooler spool) {
    if (!passes) return {};
    if (!idInStore(id)) return platform::Outcome::failed("Cannot send an object to ID# " + std::to_string(id) + "!");
    if (auto fresh = Write_Module::NewSpool(); !fresh) return fresh;
    // The gate and the id were checked above, so the object is queued.
    (void)spool(object, id);
    Write_Module::CurrentSpool().Start(SpoolClass::kStartSmall);
    return {};
}

template <class Object>
platform::Outcome sendNamed(const Object& object, int id) {
    return sendAtOnce(object, id, object.OK(),
                      [](const Object& o, int at) { return StoredObjectSending::Spool_Object(o, at, false); });
}

}  // namespace

bool Spool_Object(const ObjAlgClass& object, int id, bool onlyIfChanged) {
    return spoolAlg(object, id, onlyIfChanged, Mirror::Data);
}

bool Spool_Object_USER(const ObjAlgClass& object, int id) { return spoolAlg(object, id, false, Mirror::WorkingCopy); }

bool Spool_Object(const ObjFXPresetClass& object, int id) {
    return spoolNamed(object, Kind<ObjFXPresetClass>{&ZR5Class::FXpreset, ObjectMessages::kKindEffectPreset, "FX Preset: "},
                      id, false);
}

platform::Outcome SendMe(const ObjKeyMapClass& object, int id) { return sendNamed(object, id); }
platform::Outcome SendMe(const ObjSampleClass& object, int id) { return sendNamed(object, id); }
platform::Outcome SendMe(const ObjPatShiftClass& object, int id) { return sendNamed(object, id); }
platform::Outcome SendMe(const ObjPatVelClass& object, int id) { return sendNamed(object, id); }
platform::Outcome SendMe(const ObjPatIntClass& object, int id) { return sendNamed(object, id); }
platform::Outcome SendMe(const ObjSongClass& object, int id) {
    return sendAtOnce(object, id, object.OKD().empty(),
                      [](const ObjSongClass& o, int at) { return Spool_Object(o, at, false); });
}
platform::Outcome SendMe(const ObjAlgClass& object, int id) {
    return sendAtOnce(object, id, object.OK(), [](const ObjAlgClass& o, int at) { return Spool_Object(o, at, false); });
}
platform::Outcome SendMe(const ObjFXPresetClass& object, int id) {
    return sendAtOnce(object, id, object.OK(), [](const ObjFXPresetClass& o, int at) { return Spool_Object(o, at); });
}

}  // namespace StoredObjectSending
