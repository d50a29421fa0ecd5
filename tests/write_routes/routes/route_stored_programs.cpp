// A window file reaches a stored program of the store for writing: a reference it could keep past
// the round and write later, when the store announces nothing. It reads the stored programs.
#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

int windowWrites() {
    ZR5Class& store = *editState().ZR5OBJ;
    const platform::ByteBuffer block;
    const ObjProgramClass& shown = store.Program[5];
    int read = static_cast<int>(shown.DATA.size() + store.Program(6).Name().size()) + shown.CatM();
    read += visitArray(store, ObjectKinds::Kind::Program, [](const auto& cells) { return cells.lastId(); });
    (void)block;
#if ZR5_ROUTE == 1
    store.Program[5].CopyFrom(block);
#elif ZR5_ROUTE == 2
    store.Program(5).ReCatM(2);
#elif ZR5_ROUTE == 3
    ObjProgramClass& kept = store.Program[5];
    read += kept.CatM();
#elif ZR5_ROUTE == 4
    ObjProgramClass* kept = &editState().ZR5OBJ->Program(5);
    read += kept->CatM();
#elif ZR5_ROUTE == 5
    store.Program.write({}, 5).ReCatM(2);
#elif ZR5_ROUTE == 6
    visitArray(store, ObjectKinds::Kind::Program, [](auto& cells) { cells[5].DATA.clear(); });
#elif ZR5_ROUTE == 7
    visitArray(store, ObjectKinds::Kind::Program, [&](auto& cells) { (void)cells(5).CopyFrom(block); });
#endif
    return read;
}
