#include "editing/banks/all_data_send.h"

#include <type_traits>

#include "editing/files/stored_object_sending.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_status.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/objects/store/object_store.h"

namespace Loader_Functions {

namespace {

template <class Object>
platform::Outcome queueUserObjects(const ObjectArray<Object>& objects, int last) {
    platform::Outcome outcome;
    for (int id = 1; id <= last && objects.contains(id); ++id) {
        // A cell never written holds no object.
        if (!objects.made(id)) continue;
        const Object& object = objects[id];
        if (object.ROM || !object.OK()) continue;
        if constexpr (std::is_same_v<Object, ObjAlgClass>) {
            // An algorithm is always queued when present; its id lies within the store.
            (void)StoredObjectSending::Spool_Object_USER(object, id);
        } else {
            outcome += StoredObjectSending::Spool_Object_USER(object, id);
        }
    }
    return outcome;
}

}  // namespace

platform::Outcome Spool_USER_ALL(const ZR5Class& image) {
    if (!MIDI_Module::OnLine()) return platform::Outcome::failed(MIDI_OSX_Module::offLineText());
    platform::Outcome outcome = Write_Module::NewSpool();
    if (!outcome) return outcome;
    outcome += queueUserObjects(image.Setup, Loader_declar::OBJrange_Stp());
    outcome += queueUserObjects(image.Program, Loader_declar::OBJrange_Prg());
    outcome += queueUserObjects(image.FXXChain, Loader_declar::OBJrange_Fxc());
    outcome += queueUserObjects(image.Alg, Loader_declar::OBJrange_alg());
    Write_Module::CurrentSpool().Start(SpoolClass::kStartMixed);
    return outcome;
}

}  // namespace Loader_Functions
