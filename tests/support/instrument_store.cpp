/*
 * Keeps programs and setups as name and body in the shared object map and converts at each access:
 * a put splits the flat bytes, a get joins and parses them. A get therefore returns a copy, and
 * changes reach the store only through a put.
 */
#include "support/instrument_store.h"

namespace sim {

namespace {

StoredObject asObject(const Bytes& bytes) { return {nameOf(bytes.mid(0, kNameLength)), slice(bytes, kNameLength)}; }

Bytes asBytes(const StoredObject& object) { return join({nameField(object.name, kNameLength), object.body}); }

}  // namespace

// The pointer leads into the map and holds until that entry is erased.
const StoredObject* InstrumentStore::object(int kind, int id) const {
    const auto found = objects.find({kind, id});
    return found == objects.end() ? nullptr : &found->second;
}

std::optional<ProgramMemory> InstrumentStore::program(int id) const {
    const StoredObject* stored = object(kKindProgram, id);
    if (!stored) return std::nullopt;
    return ProgramMemory::fromBytes(asBytes(*stored));
}

void InstrumentStore::putProgram(int id, const ProgramMemory& program) {
    objects[{kKindProgram, id}] = asObject(program.bytes());
}

std::optional<SetupMemory> InstrumentStore::setup(int id) const {
    const StoredObject* stored = object(kKindSetup, id);
    if (!stored) return std::nullopt;
    return SetupMemory::fromBytes(asBytes(*stored));
}

void InstrumentStore::putSetup(int id, const SetupMemory& setup) { objects[{kKindSetup, id}] = asObject(setup.bytes()); }

}  // namespace sim
