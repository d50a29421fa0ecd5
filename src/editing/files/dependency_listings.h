#pragma once
// Listings of every program, or every setup (Multi), of an object image with the objects it depends
// on (the rules of dependency_sets.h), one line per object in walking order:
//   "SET 0001 name", "PRG 1100 name", "FXC 0012 name", "Alg ID# 1030"
// (an id in at least four digits; algorithms carry no name). Setup and program ids 1 to 2560 are
// walked. A program is followed by its present chains, then its present algorithms; a setup by each
// of its zone programs in zone order, a program used twice being listed twice. Absent objects are
// left out. Nothing is queued or sent, and the object store does not change.
//
// The bar shows the id being examined and is hidden when the listing is returned. A listing the
// user cancels on the bar ends there with the lines gathered so far. Ids beyond the image's arrays
// are skipped and told in `skipped`.

#include <string>
#include <vector>

#include "platform/dialogs/problem.h"

class PBarClass;
class ZR5Class;

namespace Write_Module {

struct DependencyListing {
    std::vector<std::string> lines;
    platform::Outcome skipped;
};

DependencyListing DisplayProgram_ALL_obj(const ZR5Class& image, PBarClass& bar);
DependencyListing DisplaylSetup_ALL_obj(const ZR5Class& image, PBarClass& bar);

}  // namespace Write_Module
