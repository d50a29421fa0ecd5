#pragma once
// Programs and setups (Multis) with the objects they depend on: the dependency rules, and the two
// bulk sends that follow them.
//
// Rules (nothing else is followed):
// - a setup depends on the program of each zone, zones 0 up to its zone count - 1 (at most 16), in
//   zone order; duplicates stay;
// - a program depends on its insert, aux 1 and aux 2 effect chains, then on each layer's insert
//   chain (ids 1 to Loader_declar::OBJrange_Fxc() only), and on each layer's algorithm (ids 1025
//   and above only); duplicates stay.
// The ids come from an image read from a file: an id beyond the image's array of its kind is
// skipped and told; a zone program 0 (no program) is skipped without a word.

#include <string>
#include <vector>

#include "platform/dialogs/problem.h"

class ObjProgramClass;
class ObjSetupClass;
class PBarClass;
class ZR5Class;

namespace Dependencies {

// Ids taken from an object, with the problems of those that were skipped.
struct Ids {
    std::vector<int> ids;
    platform::Outcome skipped;
};

// The programs of the zones of setup `setupId`.
Ids ZonePrograms(const ObjSetupClass& setup, int setupId);
// The effect chains of program `programId`: the program's three, then each layer's.
Ids ProgramChains(const ObjProgramClass& program, int programId);
// The algorithms of the layers of program `programId`.
Ids LayerAlgorithms(const ObjProgramClass& program, int programId);

}  // namespace Dependencies

namespace Write_Module {

// Each sends every present setup (or program) of the image with its dependencies in one transfer.
// The walk shows the id being examined (1 to 2048) on the bar, and hides the bar before the spool
// starts with the transmit dialog. Spool order: setup s, then for each zone that zone's program,
// its chains (program insert, aux 1, aux 2, then the layers'), its algorithms; then setup s + 1.
// For programs: program p, its chains, its algorithms, then p + 1; the program grid is redrawn
// once at the end (the setup send redraws it after each zone program).
//
// An absent setup or program is skipped with all its dependencies, and an absent chain or
// algorithm is skipped. An object reached twice goes once per transfer; with changedOnly it goes
// only when it differs from the object store's copy. The store takes an object's bytes only when
// the instrument has acknowledged its save.
//
// A walk the user cancels on the bar queues and sends nothing. Refused
// (Write_Module::kSpoolBusyText) while another transfer is being sent; otherwise answers the ids
// that were skipped and the objects the store refused, for the caller to tell.
platform::Outcome SpoolSetup_ALL_obj(const ZR5Class& image, PBarClass& bar, bool changedOnly);
platform::Outcome SpoolProgram_ALL_obj(const ZR5Class& image, PBarClass& bar, bool changedOnly);

}  // namespace Write_Module
