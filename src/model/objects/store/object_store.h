#pragma once
// The object store: the editor's copy of every stored object of the instrument, one array per
// object kind, indexed by object id (bank x 128 + number in the bank; the store adds no
// translation). Users index the arrays without testing for a missing object; an empty object stands
// for an object the instrument does not have.
//
// The main store is editState().ZR5OBJ; other subsystems make further stores as working
// images of a whole instrument (the factory image, librarian buffer banks, loader images).

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "codec/object_kinds.h"
#include "model/core/value_write_keys.h"
#include "model/objects/store/small_objects_fx_preset.h"
#include "model/objects/store/stored_effect_chain.h"
#include "model/objects/store/stored_object_changes.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/stored_setup.h"
#include "model/small_objects/small_objects.h"
#include "model/small_objects/small_objects_alg.h"
#include "model/small_objects/small_objects_song.h"
#include "platform/data/block_memory.h"
#include "platform/data/sealed_object.h"

class FXChainClass;  // model/objects/chains_in_edit/effect_chain_model.h

// One array of the store: the objects of one kind for ids 0 to lastId. Access by an id outside
// the array throws std::out_of_range (callers keep ids in range; see contains()).
//
// A cell's object is made the first time the cell is reached for writing; until then a read sees an
// empty object. So a fresh array (the store, the chain slots of the edit state) costs one pointer per
// id, and bringing the run's state back to its start stays cheap. An object, once made, keeps its
// address until the array goes, clearAll() drops it or takeOver() drops the array's cells: clear()
// empties it in place. The array remembers which cells it made, so clearAll() costs what was
// written, not the array's length.
//
// The objects and their bytes (their DATA) live in the array's own blocks, not in an allocation
// each: a load tells the array how many objects and bytes are coming (reserve), and they fill one
// block mapped at once. The blocks go with the array and with clearAll(), after the objects in them;
// a copy of an object holds its bytes elsewhere.
//
// An array of the run's store is watched (watchWith): each write of a cell, and each clear, is noted
// with what the cell held, so the store announces the objects that changed (stored_object_changes.h).
template <class Object>
class ObjectArray {
    // Ends an object made in the array's blocks; its room goes back with the blocks, all at once.
    struct Unmake {
        void operator()(Object* object) const { object->~Object(); }
    };
    using Cell = std::unique_ptr<Object, Unmake>;
    // A cell is reached for writing (write) or emptied (clear, unmake, clearAll), the array is taken
    // over (takeOver), its blocks reached for allocating (byteMemory) and its watch set (watchWith)
    // only with a key: the store's writes' for a stored object, the chains in edit's for a chain slot
    // of the edit state (chains_in_edit_state.h).
    using WriteKey = std::conditional_t<std::is_same_v<Object, FXChainClass>, value_write_keys::ChainsInEdit,
                                        value_write_keys::StoredObjects>;

public:
    explicit ObjectArray(int lastId)
        : bytes_(std::make_unique<platform::BlockMemory>()), cells_(static_cast<std::size_t>(lastId) + 1) {}
    // Neither copied nor moved: a move out of a store's array, or over it, would empty it without a
    // key. takeOver is the keyed move over an array.
    ObjectArray(const ObjectArray&) = delete;
    ObjectArray& operator=(const ObjectArray&) = delete;
    // The array takes over the cells and the blocks of `other`, which keeps none and is only to be
    // destroyed. The objects go before the memory that holds their bytes: the cells are taken over
    // first, and only then the block memory, so no old object outlives its bytes. A watched array
    // keeps its watch and notes every cell either array made.
    void takeOver(WriteKey, ObjectArray&& other) noexcept {
        if (this == &other) return;
        noteMade();
        for (const std::size_t made : other.made_) noteCell(static_cast<int>(made));
        cells_ = std::move(other.cells_);
        made_ = std::move(other.made_);
        bytes_ = std::move(other.bytes_);
    }

    // A cell read: its object, or the shared empty one when it was never written. Every reach of a
    // cell but write reads it: a reference to a stored object kept past its round and written later
    // would announce nothing.
    const Object& operator[](int id) const {
        const Cell& cell = cells_.at(index(id));
        return cell ? *cell : empty();
    }
    const Object& operator()(int id) const { return (*this)[id]; }
    // A cell reached for writing, its object made if it was not, with the key of its writers.
    Object& write(WriteKey, int id) { return reach(id); }

    int lastId() const { return static_cast<int>(cells_.size()) - 1; }
    bool contains(int id) const { return id >= 0 && id <= lastId(); }
    // True when the cell was written; a cell that was not reads as the one shared empty object.
    bool made(int id) const { return cells_.at(index(id)) != nullptr; }
    // True when a cell of ids low..high was written.
    bool madeWithin(int low, int high) const {
        return std::any_of(made_.begin(), made_.end(), [&](std::size_t made) {
            return made >= static_cast<std::size_t>(low) && made <= static_cast<std::size_t>(high) && cells_[made];
        });
    }
    // The cell of that id back to never written (its room stays in the blocks until they go).
    void unmake(WriteKey, int id) {
        Cell& cell = cells_.at(index(id));
        noteCell(id);
        cell.reset();
    }
    // Puts a fresh empty object into the cell of that id.
    void clear(WriteKey, int id) {
        Cell& cell = cells_.at(index(id));
        noteCell(id);
        if (cell) *cell = Object();
    }
    // Every cell back to never written: the objects made so far go, so nothing may hold on to them.
    void clearAll(WriteKey) {
        noteMade();
        for (const std::size_t made : made_) cells_[made].reset();
        made_.clear();
        bytes_->release();
    }
    // Room for `objects` more objects and `bytes` more object bytes in one block: a load calls it with
    // what it is about to fill.
    void reserve(std::size_t objects, std::size_t bytes) {
        bytes_->reserve(roomFor(objects, bytes));
        made_.reserve(made_.size() + objects);
    }
    // The room reserve() makes for that many objects and bytes, and the memory it makes it in, for a
    // load that reserves the room of several arrays at once (BlockMemory::reserveTogether).
    static constexpr std::size_t roomFor(std::size_t objects, std::size_t bytes) {
        return objects * (sizeof(Object) + alignof(Object)) + bytes;
    }
    platform::BlockMemory& byteMemory(WriteKey) { return *bytes_; }
    const platform::BlockMemory& byteMemory() const { return *bytes_; }
    // From now on writes of the cells are noted in `changes` as cells of that kind.
    void watchWith(WriteKey, StoredObjectChanges* changes, ObjectKinds::Kind kind) {
        changes_ = changes;
        kind_ = kind;
    }

private:
    Object& reach(int id) {
        Cell& cell = cells_.at(index(id));
        noteCell(id);
        if (!cell) {
            cell = make();
            made_.push_back(index(id));
        }
        return *cell;
    }
    // Notes the cell's object as it is before a write (an id out of range is the caller's throw).
    void noteCell(int id) {
        if constexpr (requires(const Object& object) { StoredObjects::FingerprintOf(object); }) {
            if (changes_ == nullptr || !contains(id) || !changes_->wantsNote(kind_, id)) return;
            const Cell& cell = cells_[static_cast<std::size_t>(id)];
            changes_->note(kind_, id, StoredObjects::FingerprintOf(cell ? *cell : empty()));
        }
    }
    void noteMade() {
        if (changes_ == nullptr) return;
        for (const std::size_t made : made_) noteCell(static_cast<int>(made));
    }
    static std::size_t index(int id) {
        if (id < 0) throw std::out_of_range("object id " + std::to_string(id));
        return static_cast<std::size_t>(id);
    }
    // A new empty object in the array's blocks, its bytes kept there too.
    Cell make() {
        void* const room = bytes_->allocate(sizeof(Object), alignof(Object));
        Cell made;
        try {
            made = Cell(new (room) Object());
        } catch (...) {
            bytes_->deallocate(room, sizeof(Object), alignof(Object));
            throw;
        }
        if constexpr (requires { made->DATA.keepBytesIn(bytes_.get()); }) made->DATA.keepBytesIn(bytes_.get());
        return made;
    }
    // What a cell that was never written holds: one empty object of the kind for every store, in
    // sealed pages, so that no write can give the unwritten cells of every store its content (a write
    // through a cast of a read's constness stops the program there). An empty chain model owns its
    // zero blocks, which sealed pages, never given back, would lose: it is an ordinary constant.
    static const Object& empty() {
        if constexpr (std::is_same_v<Object, FXChainClass>) {
            static const Object none{};
            return none;
        } else {
            static const Object& none = platform::makeSealed<Object>();
            return none;
        }
    }
    std::unique_ptr<platform::BlockMemory> bytes_;  // made before the cells and gone after them
    std::vector<Cell> cells_;
    std::vector<std::size_t> made_;  // the cells made since construction or the last clearAll
    StoredObjectChanges* changes_ = nullptr;  // set on the arrays of a store that announces
    ObjectKinds::Kind kind_ = ObjectKinds::Kind::Program;
};

class ZR5Class {
public:
    using Kind = ObjectKinds::Kind;
    static constexpr int kLastId = ObjectKinds::kStoreLastId;  // last id of every array but FXXChain
    // The last id of a kind's array (its row of ObjectKinds::kRows).
    static constexpr int lastIdOf(Kind kind) { return ObjectKinds::row(kind).storeLastId; }

    // Every cell reads as an empty object; key map 0 holds "QVA Sine" and 14 blanks.
    ZR5Class();
    ZR5Class(const ZR5Class&) = delete;
    ZR5Class& operator=(const ZR5Class&) = delete;

    ObjectArray<ObjAlgClass> Alg{lastIdOf(Kind::Alg)};
    ObjectArray<ObjPatIntClass> Patt_Int{lastIdOf(Kind::PatInt)};
    ObjectArray<ObjPatShiftClass> Patt_Shift{lastIdOf(Kind::PatShift)};
    ObjectArray<ObjPatVelClass> Patt_Vel{lastIdOf(Kind::PatVel)};
    ObjectArray<ObjProgramClass> Program{lastIdOf(Kind::Program)};
    ObjectArray<ObjSetupClass> Setup{lastIdOf(Kind::Setup)};
    ObjectArray<ObjSongClass> Song{lastIdOf(Kind::Song)};
    ObjectArray<ObjFXChainClass> FXXChain{lastIdOf(Kind::FXChain)};
    ObjectArray<ObjSampleClass> Sample{lastIdOf(Kind::Sample)};
    ObjectArray<ObjKeyMapClass> KeyMap{lastIdOf(Kind::KeyMap)};
    ObjectArray<ObjFXPresetClass> FXpreset{lastIdOf(Kind::FXPreset)};

    // The changes of this store's objects, announced while it is the run's store.
    StoredObjectChanges& Changes() { return changes_; }

private:
    StoredObjectChanges changes_{*this};
};

// The least length of an object of a kind: programs, setups and effect chains need their fixed
// blocks (their classes' kLeastLength); the small kinds take any length (an algorithm checks its
// own 24 bytes), so 0.
constexpr std::size_t leastLengthOf(ObjectKinds::Kind kind) {
    switch (kind) {
        case ObjectKinds::Kind::Program: return ObjProgramClass::kLeastLength;
        case ObjectKinds::Kind::Setup: return ObjSetupClass::kLeastLength;
        case ObjectKinds::Kind::FXChain: return ObjFXChainClass::kLeastLength;
        default: return 0;
    }
}

// Whether bytes of this length can be an object of the kind: none (an empty cell), or at least its
// least length. The record readers and the object receiver refuse, and the data folder does not
// save, bytes that cannot.
constexpr bool fitsKind(ObjectKinds::Kind kind, std::size_t length) {
    return length == 0 || length >= leastLengthOf(kind);
}

// The store array that holds a kind (the member its row of ObjectKinds::kRows names), handed to
// `visit`; the families that do one thing for every kind reach the arrays through this one switch.
// `visit` answers the same type for every array.
template <class Store, class Visit>
decltype(auto) visitArray(Store& store, ObjectKinds::Kind kind, Visit&& visit) {
    using ObjectKinds::Kind;
    switch (kind) {
        case Kind::Program: return visit(store.Program);
        case Kind::Setup: return visit(store.Setup);
        case Kind::FXChain: return visit(store.FXXChain);
        case Kind::Song: return visit(store.Song);
        case Kind::Sample: return visit(store.Sample);
        case Kind::KeyMap: return visit(store.KeyMap);
        case Kind::Alg: return visit(store.Alg);
        case Kind::PatVel: return visit(store.Patt_Vel);
        case Kind::PatShift: return visit(store.Patt_Shift);
        case Kind::PatInt: return visit(store.Patt_Int);
        case Kind::FXPreset: break;
    }
    return visit(store.FXpreset);
}
