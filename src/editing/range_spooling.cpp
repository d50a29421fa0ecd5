#include "editing/range_spooling.h"

#include <algorithm>

#include "editing/stored_object_sending.h"
#include "midi/transfer/send_spool.h"
#include "model/object_store.h"

namespace Write_Module {

namespace {

// Queues the objects of one array from `first` to `last` with `spool(object, id)`, then starts.
template <class Object, class Spool>
void spoolRange(ObjectArray<Object>& objects, int first, int last, Spool spool) {
    if (!NewSpool()) return;
    const int from = std::max(first, 1);
    const int to = std::min(last, objects.lastId());
    for (int id = from; id <= to; ++id) spool(objects[id], id);
    CurrentSpool().Start(SpoolClass::kStartLarge);
}

template <class Object>
void spoolPlain(ObjectArray<Object>& objects, int first, int last, bool changedOnly) {
    spoolRange(objects, first, last, [changedOnly](Object& object, int id) { StoredObjectSending::Spool_Object(object, id, changedOnly); });
}

}  // namespace

void SpoolAlg_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    spoolPlain(image.Alg, first, last, changedOnly);
}

void SpoolFXChain_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    spoolPlain(image.FXXChain, first, last, changedOnly);
}

void SpoolProgram_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    spoolRange(image.Program, first, last, [last, changedOnly](ObjProgramClass& program, int id) {
        StoredObjectSending::Spool_Object(program, id, id == last, changedOnly);
    });
}

void SpoolSetup_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    spoolPlain(image.Setup, first, last, changedOnly);
}

void SpoolPattVel_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    spoolPlain(image.Patt_Vel, first, last, changedOnly);
}

void SpoolPattInt_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    spoolPlain(image.Patt_Int, first, last, changedOnly);
}

void SpoolPattShift_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    spoolPlain(image.Patt_Shift, first, last, changedOnly);
}

void SpoolSong_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    spoolPlain(image.Song, first, last, changedOnly);
}

void SpoolSample_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    spoolPlain(image.Sample, first, last, changedOnly);
}

void SpoolKeyMap_ALL(ZR5Class& image, int first, int last, bool changedOnly) {
    spoolPlain(image.KeyMap, first, last, changedOnly);
}

}  // namespace Write_Module
