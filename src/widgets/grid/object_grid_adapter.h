#pragma once
// A grid's model as the target of the object lists: each fill's row map goes to the grid in one
// ChangeMode, which also clears its selection and shows its first row at the top; a followed list's
// changed rows go in through ChangeRows, which keeps both.

#include <functional>
#include <string>
#include <utility>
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
    void Follows(int kind, CommandModule::ObjectGrid::Follow follow) override {
        if (!follow) return model_.ListsStoredObjects(kind, nullptr);
        model_.ListsStoredObjects(kind, [follow = std::move(follow)](GridModel& model, const std::vector<int>& changed) {
            ObjectGridAdapter again(model);
            follow(again, changed);
        });
    }
    void ChangeRows(const std::vector<int>& ids, int n, const std::string& /*heading*/) override { model_.ChangeRows(ids, n); }

private:
    GridModel& model_;
};

}  // namespace Widgets
