/*
 * Turns a table cell into a single integer code and back, and a key's first byte into an action.
 * LRARR keeps the code while the pointer is over a cell and decodes it when a key arrives, so both
 * directions must use the same bases.
 */
#include "editors/program/layer_mixer/layer_table_model.h"

#include "codec/object_kinds.h"
#include "params/control/control_keys.h"

namespace LayerTable {
namespace {

// The key map and stereo bases lie 100 apart, so their codes stay distinct only while kLayers is
// at most 100.
constexpr int kKeyMap1Base = 100;
constexpr int kKeyMap2Base = 200;
constexpr int kStereoBase = 300;
constexpr int kValueBase = 1000;

using ControlKeys::kEnter;
using ControlKeys::kReturn;
using ControlKeys::kEscape;
using ControlKeys::kLeft;
using ControlKeys::kRight;
using ControlKeys::kUp;
using ControlKeys::kDown;

// Code 203 with base 200 gives row 3; on false `row` keeps its old value.
bool rowOf(int code, int base, int& row) {
    if (code < base || code >= base + ObjectKinds::kLayers) return false;
    row = code - base;
    return true;
}

}  // namespace

int CodeOf(ActiveCell cell) {
    switch (cell.kind) {
        case CellKind::KeyMap1: return kKeyMap1Base + cell.row;
        case CellKind::KeyMap2: return kKeyMap2Base + cell.row;
        case CellKind::Stereo: return kStereoBase + cell.row;
        case CellKind::Chooser: return kChooserCode;
        case CellKind::Value: return kValueBase + cell.row;
        case CellKind::None: break;
    }
    return 0;
}

ActiveCell CellOf(int code) {
    int row = 0;
    if (rowOf(code, kKeyMap1Base, row)) return {CellKind::KeyMap1, row};
    if (rowOf(code, kKeyMap2Base, row)) return {CellKind::KeyMap2, row};
    if (rowOf(code, kStereoBase, row)) return {CellKind::Stereo, row};
    if (code == kChooserCode) return {CellKind::Chooser, 0};
    if (rowOf(code, kValueBase, row)) return {CellKind::Value, row};
    return {};
}

// The step is nonzero only for the arrow keys.
KeyDecision DecideKey(int firstByte) {
    switch (firstByte) {
        case kEnter:
        case kReturn: return {KeyAction::OpenPicker, 0};
        case kEscape: return {KeyAction::Close, 0};
        case kLeft:
        case kDown: return {KeyAction::Step, -1};
        case kRight:
        case kUp: return {KeyAction::Step, 1};
        default: return {KeyAction::Pass, 0};
    }
}

}  // namespace LayerTable
