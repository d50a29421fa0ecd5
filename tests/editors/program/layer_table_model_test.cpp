// The layer table's active-cell codes and what each key does.

#include "editors/program/layer_mixer/layer_table_model.h"

#include <gtest/gtest.h>

namespace {

using namespace LayerTable;

// Checks the two pure mappings behind the table's keyboard handling: between a cell and its
// integer code, in both directions, and from a key's byte to an action with a step. Neither needs
// a window.
TEST(LayerTableModel, CellCodesNameEveryCellOfEveryRowAndNothingElse) {
    struct Case {
        ActiveCell cell;
        int code;
    };
    const Case cases[] = {
        {{CellKind::KeyMap1, 0}, 100}, {{CellKind::KeyMap1, 31}, 131}, {{CellKind::KeyMap2, 4}, 204},
        {{CellKind::Stereo, 31}, 331}, {{CellKind::Chooser, 0}, 400}, {{CellKind::Value, 31}, 1031},
        {{CellKind::Value, 0}, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodeOf(c.cell), c.code) << c.code;
        EXPECT_EQ(CellOf(c.code), c.cell) << c.code;
    }
    // Mostly the neighbours of the valid ranges: 131 is the last first-key-map row, so 132 must
    // name nothing. The chooser has a single code, 400, so 401 is already outside.
    for (int code : {0, 99, 132, 199, 232, 332, 401, 999, 1032, 2000, -1})
        EXPECT_EQ(CellOf(code).kind, CellKind::None) << code;
    EXPECT_EQ(CodeOf({}), 0);
}

TEST(LayerTableModel, KeysByTheirFirstByte) {
    struct Case {
        int byte;
        KeyDecision decision;
    };
    // Only Step carries a direction; the other actions leave it 0.
    const Case cases[] = {
        {3, {KeyAction::OpenPicker, 0}}, {13, {KeyAction::OpenPicker, 0}}, {27, {KeyAction::Close, 0}},
        {28, {KeyAction::Step, -1}},     {31, {KeyAction::Step, -1}},      {29, {KeyAction::Step, 1}},
        {30, {KeyAction::Step, 1}},      {9, {KeyAction::Pass, 0}},        {'a', {KeyAction::Pass, 0}},
        {0, {KeyAction::Pass, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecideKey(c.byte), c.decision) << c.byte;
}

}  // namespace
