#pragma once
// A work list: rows of two columns, an object id and the object's name. A bank panel's work list
// (its SortList) is scratch space that its organise commands, the user bank listing and the object
// choosers' lists write: each writer first deletes all its rows, then fills, sorts and reads it
// back in the same call.

#include <string>
#include <vector>

namespace CommandModule {

// One row of a work list: the object's id and its name.
struct WorkRow {
    int id = 0;
    std::string name;
    bool operator==(const WorkRow&) const = default;
};
using WorkList = std::vector<WorkRow>;

}  // namespace CommandModule
