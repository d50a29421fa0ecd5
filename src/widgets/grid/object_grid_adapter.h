#pragma once
// A grid's model as the target of the object lists: each fill's row map goes to the grid in one
// ChangeMode, which also clears its selection and shows its first row at the top.

#include <string>
#include <vector>

#include "editing/files/object_lists.h"
#include "widgets/grid/grid_model.h"

namespace Widgets {

class ObjectGridAdapter : public CommandModule::ObjectGrid {
public:
    explicit ObjectGridAdapter(GridModel& model) : model_(model) {}
    void ChangeMode(int mode, const std::vector<int>& ids, int n, const std::string& heading) override {
        model_.ChangeMode(mode, ids, n, heading);
    }

private:
    GridModel& model_;
};

}  // namespace Widgets
