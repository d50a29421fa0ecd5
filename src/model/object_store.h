#pragma once
// The object store: the editor's copy of every stored object of the instrument, one array per
// object kind, indexed by object id (bank x 128 + number in the bank; the store adds no
// translation). Every cell holds an object from construction on, so users index the arrays without
// testing for a missing object; an empty object stands for an object the instrument does not have.
//
// The main store is editState().ZR5OBJ; other subsystems make further stores as working
// images of a whole instrument (the factory image, librarian buffer banks, loader images).

#include <stdexcept>
#include <string>
#include <vector>

#include "codec/loader_declar.h"
#include "model/small_objects.h"
#include "model/small_objects_alg.h"
#include "model/small_objects_fx_preset.h"
#include "model/small_objects_song.h"
#include "model/stored_effect_chain.h"
#include "model/stored_program.h"
#include "model/stored_setup.h"

// One array of the store: the objects of one kind for ids 0 to lastId. Access by an id outside
// the array throws std::out_of_range (callers keep ids in range; see contains()).
template <class Object>
class ObjectArray {
public:
    explicit ObjectArray(int lastId) : cells_(static_cast<std::size_t>(lastId) + 1) {}

    Object& operator[](int id) { return cells_.at(index(id)); }
    const Object& operator[](int id) const { return cells_.at(index(id)); }
    Object& operator()(int id) { return (*this)[id]; }
    const Object& operator()(int id) const { return (*this)[id]; }

    int lastId() const { return static_cast<int>(cells_.size()) - 1; }
    bool contains(int id) const { return id >= 0 && id <= lastId(); }
    // Puts a fresh empty object into the cell of that id.
    void clear(int id) { (*this)[id] = Object(); }

private:
    static std::size_t index(int id) {
        if (id < 0) throw std::out_of_range("object id " + std::to_string(id));
        return static_cast<std::size_t>(id);
    }
    std::vector<Object> cells_;
};

class ZR5Class {
public:
    static constexpr int kLastId = 5120;  // last id of every array but FXXChain
    // The highest effect-chain id: the last cell of FXXChain, and the last chain bulk operations
    // walk (Loader_declar::OBJrange_Fxc).
    static constexpr int kLastFXChainId = Loader_declar::OBJrange_Fxc();

    // Fills every cell with a new empty object; key map 0 holds "QVA Sine" and 14 blanks.
    ZR5Class();
    ZR5Class(const ZR5Class&) = delete;
    ZR5Class& operator=(const ZR5Class&) = delete;

    ObjectArray<ObjAlgClass> Alg{kLastId};
    ObjectArray<ObjPatIntClass> Patt_Int{kLastId};
    ObjectArray<ObjPatShiftClass> Patt_Shift{kLastId};
    ObjectArray<ObjPatVelClass> Patt_Vel{kLastId};
    ObjectArray<ObjProgramClass> Program{kLastId};
    ObjectArray<ObjSetupClass> Setup{kLastId};
    ObjectArray<ObjSongClass> Song{kLastId};
    ObjectArray<ObjFXChainClass> FXXChain{kLastFXChainId};
    ObjectArray<ObjSampleClass> Sample{kLastId};
    ObjectArray<ObjKeyMapClass> KeyMap{kLastId};
    ObjectArray<ObjFXPresetClass> FXpreset{kLastId};
};
