// Whole-object sends of the stored small objects: key maps, sample settings, shift, velocity and
// intonation patterns, songs and algorithms (their Spool_Object operations).
//
// An object goes on the send spool as one whole object of the object-message family (prepare, its
// bytes in chunks, save) under the caption: kind word, the id in at least four digits, a blank and
// the object's name ("Alg " and the id for an algorithm, which has no name and travels whole). The
// object store's object of the same kind and id takes the sent bytes once the instrument has
// acknowledged the save message, so a failed or cancelled transfer leaves the store as it was and a
// later changed-only send queues the object again.

#include "editing/stored_object_sending.h"

#include <string>

#include "codec/decimal_text.h"
#include "midi/protocol/object_messages.h"
#include "midi/transfer/send_spool.h"
#include "midi/transport.h"
#include "model/edit_state.h"
#include "model/object_name_field.h"
#include "model/object_store.h"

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

// Queues body, name and caption under the id; once the save is acknowledged the store object
// takes all bytes of `data`.
template <class Object>
void queue(const Kind<Object>& kind, int id, const ByteBuffer& data, const ByteBuffer& body, const std::string& name,
           const std::string& caption) {
    const int save = transport().I_O_I.SPOOL_OBJECT(body, name, kind.code, id, caption);
    Write_Module::CurrentSpool().OnAcknowledged(save, [array = kind.array, id, data] {
        ZR5Class* store = editState().ZR5OBJ;
        if (store != nullptr && (store->*array).contains(id)) (store->*array)(id).DATA = data;
    });
}

template <class Object>
bool spoolNamed(const Object& object, const Kind<Object>& kind, int id, bool onlyIfChanged) {
    if (object.DATA.empty()) return false;
    if (onlyIfChanged && !differsFromStore(object.DATA, kind.array, id)) return false;
    constexpr std::size_t name = ObjectNameField::kLength;
    const ByteBuffer& data = object.DATA;
    const ByteBuffer body = data.size() > name ? data.mid(name, data.size() - name) : ByteBuffer();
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

bool Spool_Object(const ObjAlgClass& object, int id, bool onlyIfChanged) {
    const Kind<ObjAlgClass> kind{&ZR5Class::Alg, ObjectMessages::kKindAlgorithm, "Alg "};
    if (!object.OK()) return false;
    if (onlyIfChanged && !differsFromStore(object.DATA, kind.array, id)) return false;
    queue(kind, id, object.DATA, object.DATA, "", kind.prefix + DecimalText::padded(id, 4));
    return true;
}

}  // namespace StoredObjectSending
