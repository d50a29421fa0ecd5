#pragma once
// A list grid that records the last list it was given, and the check that a list window's mode
// button steps found -> sorted -> every slot -> found, each step listing what it should.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "editing/files/object_lists.h"

namespace test_support {

struct RecordingObjectGrid : CommandModule::ObjectGrid {
    void ChangeMode(int m, const std::vector<int>& list, int n, const std::string& h) override {
        mode = m;
        ids = list;
        rows = n;
        heading = h;
    }
    int mode = -1;
    std::vector<int> ids;
    int rows = 0;
    std::string heading;
};

// What the grid lists at one step, and the caption the mode button then shows.
struct ListModeStep {
    std::vector<int> ids;
    int rows;
    std::string heading;
    std::string button;
};

// Opens the list (its first step), then presses the mode button once for each later step.
template <class ListModel>
void expectListModeSteps(ListModel& list, const RecordingObjectGrid& grid, const std::vector<ListModeStep>& steps) {
    list.Event_Open();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) list.GridShowType(list.GridMode);
        EXPECT_EQ(grid.ids, steps[i].ids) << i;
        EXPECT_EQ(grid.rows, steps[i].rows) << i;
        EXPECT_EQ(grid.heading, steps[i].heading) << i;
        EXPECT_EQ(list.modeCaption, steps[i].button) << i;
    }
}

// How many of a dialog's button states are visible.
template <class Buttons>
int visibleCount(const Buttons& buttons) {
    int n = 0;
    for (const auto& b : buttons) n += b.visible ? 1 : 0;
    return n;
}

}  // namespace test_support
