#pragma once
// The factory object set: a second object store that holds only the factory algorithms and effect
// chains, built once per run from the factory texts (fileState().rom_OBJECT). The loaders tell a
// factory object from a user one by comparing its bytes with the object of the same id there.

namespace ROM_Obj_Module {

// Builds fileState().rom_OBJECT unless it has been built in this run: a new store, then the
// factory algorithms (the ids the text names, then ids 1 to 2560) and the factory effect chains
// (the ids the text names, then ids 1 to 5120). The flag is set before the texts are read, so a
// build that ends early is not repeated. Reports nothing: a missing or damaged factory text leaves
// that kind empty. It reads through the record finders' text (fileState().LoadedDATA), so it must
// not run while a record walk is under way.
void Initialize_ROM_Obj();

}  // namespace ROM_Obj_Module
