// A window file reaches a stored setup, effect chain or small object of the store for writing: a
// reference it could keep past the round and write later, when the store announces nothing; or it
// empties a cell or a whole array of the store, moves another array over one, frees an array's
// blocks or stops its watch. It reads them, and the master's effects block.
#include <type_traits>
#include <utility>

#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup_fields/master_object.h"

int windowWrites() {
    ZR5Class& store = *editState().ZR5OBJ;
    MasterClass& master = *editState().ZR5MASTER;
    const platform::ByteBuffer block;
    const ObjSetupClass& setup = store.Setup[5];
    int read = static_cast<int>(setup.DATA.size() + store.FXXChain(6).Name().size() + store.Song[2].Name().size());
    read += store.Alg[3].OK() ? 1 : 0;
    read += static_cast<int>(master.DAT_F.size()) + (master.DAT_F.size() > 36 ? master.DAT_F.u8(36) : 0);
    (void)block;
#if ZR5_ROUTE == 1
    store.Setup[5].CopyFrom(block);
#elif ZR5_ROUTE == 2
    store.FXXChain(6).ReName(block);
#elif ZR5_ROUTE == 3
    store.Song[2].ReName(block);
#elif ZR5_ROUTE == 4
    (void)store.Alg(3).CopyFrom(block);
#elif ZR5_ROUTE == 5
    ObjSetupClass& kept = store.Setup[5];
    kept.CopyFrom(block);
#elif ZR5_ROUTE == 6
    ObjFXChainClass* kept = &editState().ZR5OBJ->FXXChain(6);
    kept->ReName(block);
#elif ZR5_ROUTE == 7
    ObjKeyMapClass& kept = store.KeyMap[1];
    (void)kept;
#elif ZR5_ROUTE == 8
    visitArray(store, ObjectKinds::Kind::Setup, [&](auto& cells) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(cells)>, ObjectArray<ObjSetupClass>>) {
            cells[5].CopyFrom(block);
        }
    });
#elif ZR5_ROUTE == 9
    visitArray(store, ObjectKinds::Kind::PatVel, [&](auto& cells) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(cells)>, ObjectArray<ObjPatVelClass>>) {
            cells(5).DATA.clear();
        }
    });
#elif ZR5_ROUTE == 10
    master.DAT_F.setU8(36, 100);
#elif ZR5_ROUTE == 11
    master.DAT_F = platform::ByteBuffer(500);
#elif ZR5_ROUTE == 12
    platform::ByteBuffer& kept = master.DAT_F;
    kept.setU8(36, 100);
#elif ZR5_ROUTE == 13
    store.Setup.clear(5);
#elif ZR5_ROUTE == 14
    store.Setup.clear({}, 5);
#elif ZR5_ROUTE == 15
    store.Program.unmake(5);
#elif ZR5_ROUTE == 16
    store.Song.clearAll();
#elif ZR5_ROUTE == 17
    visitArray(store, ObjectKinds::Kind::PatVel, [](auto& cells) { cells.clearAll(); });
#elif ZR5_ROUTE == 18
    store.Program = ObjectArray<ObjProgramClass>(ZR5Class::kLastId);
#elif ZR5_ROUTE == 19
    ObjectArray<ObjProgramClass> taken(std::move(store.Program));
#elif ZR5_ROUTE == 20
    store.Program.byteMemory().release();
#elif ZR5_ROUTE == 21
    store.Program.watchWith(nullptr, ObjectKinds::Kind::Program);
#endif
    return read;
}
