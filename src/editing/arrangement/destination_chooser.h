#pragma once
// The destination chooser (ObjSelect) as the arrangement reaches it: a modal list of every id of an
// object's family, from which the user picks the id the object of one dependency row is to go to.
// The window attaches itself to the change hub for the run; with none attached a destination
// choice shows nothing and changes nothing.
//
// The chooser only answers; what the answer does is the arrangement's business (DestObj):
//   below 1                    cancelled, nothing changes
//   1 to the family's last id  the id chosen for this one object
//   kSequential + id           number this object and the following ones of its family from id
//   kAssignUnused              give every object of the family a free id

#include <string>
#include <string_view>

class SetupArrangeClass;

namespace Arrangement {

class DestinationChooser {
public:
    static constexpr int kCancelled = -1;
    static constexpr int kSequential = 10000;
    static constexpr int kAssignUnused = 777777;

    virtual ~DestinationChooser() = default;
    // Shows the list of the family of row tag `tag` with `currentId` selected and `objectText` (the
    // row's name) as the object to place; returns when the user has closed it, with the answer.
    // The record is only read, to show where its objects go.
    virtual int ShowMe(const SetupArrangeClass& record, std::string_view tag, int currentId,
                       const std::string& objectText) = 0;
};

}  // namespace Arrangement
