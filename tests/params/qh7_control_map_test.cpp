// The organ-parameter map of a virtual parameter table: the default cells, the control ids that
// move a cell to their entry, the later entry winning, and the cells left alone.

#include "params/tables/descriptions/qh7_control_map.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace {

using QH7_Module::QH7ControlMap;
using QH7_Module::Set_QH7_Map;

using Cells = std::vector<std::pair<int, int>>;  // organ parameter, entry

// The eighteen defaults, organ parameter <- entry.
const Cells kDefaultCells{{72, 1},  {73, 3},  {74, 25}, {75, 4},  {76, 5},  {77, 6},
                          {78, 7},  {79, 8},  {80, 9},  {43, 17}, {46, 15}, {45, 14},
                          {44, 16}, {9, 18},  {68, 23}, {69, 24}, {70, 22}, {12, 19}};

void expectCells(const QH7ControlMap& map, const Cells& cells) {
    for (const auto& [parameter, entry] : cells) {
        EXPECT_EQ(map[static_cast<std::size_t>(parameter)], entry) << "organ parameter " << parameter;
    }
}

TEST(QH7ControlMapTest, EmptyTableLeavesTheDefaultsAndKeepsOtherCells) {
    QH7ControlMap map{};
    map[0] = 42;
    map[100] = 7;
    Set_QH7_Map(map, {});
    expectCells(map, kDefaultCells);
    EXPECT_EQ(map[0], 42);
    EXPECT_EQ(map[100], 7);
    EXPECT_EQ(map[71], 0) << "a cell no default names keeps its creation value";
}

TEST(QH7ControlMapTest, EachDrivingControlIdMovesItsCellToItsEntry) {
    // control id -> organ parameter, with the control placed at entry 30 of an otherwise unmapped table
    const Cells drives{{6, 72},  {13, 73}, {22, 74}, {23, 75}, {24, 76}, {25, 77}, {26, 78}, {27, 79}, {28, 80},
                       {73, 43}, {71, 46}, {70, 45}, {72, 44}, {88, 9},  {94, 68}, {95, 69}, {93, 70}, {90, 12}};
    for (const auto& [control, parameter] : drives) {
        SCOPED_TRACE(control);
        std::vector<int> ids(31, 1);  // the mod wheel drives nothing
        ids[30] = control;
        QH7ControlMap map{};
        Set_QH7_Map(map, ids);
        EXPECT_EQ(map[static_cast<std::size_t>(parameter)], 30);
        Cells others;
        for (const auto& cell : kDefaultCells) {
            if (cell.first != parameter) others.push_back(cell);
        }
        expectCells(map, others);
    }
}

TEST(QH7ControlMapTest, LaterEntryWithTheSameControlIdWins) {
    std::vector<int> ids(10, 2);
    ids[4] = 6;
    ids[9] = 6;
    QH7ControlMap map{};
    Set_QH7_Map(map, ids);
    EXPECT_EQ(map[72], 9);
}

TEST(QH7ControlMapTest, ADecodeStartsAgainFromTheDefaults) {
    QH7ControlMap map{};
    Set_QH7_Map(map, std::vector<int>{6, 13});
    EXPECT_EQ(map[72], 0);
    EXPECT_EQ(map[73], 1);
    Set_QH7_Map(map, {});
    expectCells(map, kDefaultCells);
}

}  // namespace
