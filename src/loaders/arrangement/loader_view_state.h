#pragma once
// What the all-data loader's container shows, as plain data: the kind listed, the rows of the object
// list, the object opened last with its arrangement, the two displays, which of the dependency
// view's controls are shown and where the send button sits, and the dependency table. The
// operations of the object list, the dependency list, the send and the dependency tables change it;
// the container window reads it back after each call and shows it. No Qt here.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/arrangement/setup_arrange.h"

namespace LoaderView {

// The kinds in the order of the kind chooser's rows.
enum Kind : int { kMulti = 0, kPrograms = 1, kFXChains = 2, kAlgorithms = 3 };
inline constexpr int kKinds = 4;
inline constexpr std::array<const char*, kKinds> kKindCaptions{"Multi", "Programs", "FX Chains", "Algorithms"};

struct Position {
    int left = 0;
    int top = 0;
    bool operator==(const Position&) const = default;
};

// One row of the object list: column 0 the id in four digits, column 1 the name; column 2 is empty.
struct ObjectRow {
    std::string id;
    std::string name;
    bool operator==(const ObjectRow&) const = default;
};

// An LCD display: its name caption and its labels in the order they were added.
struct Display {
    std::string caption;
    std::vector<std::string> labels;
    bool visible = false;
};

// The read-only dependency table: 13 titled columns, one row of 13 texts per listing line.
struct DependencyTable {
    static constexpr int kColumns = 13;
    using Row = std::array<std::string, kColumns>;
    std::vector<Row> rows;
    std::vector<int> widths;  // pixels per column
    bool visible = false;
};

struct State {
    int ModeP = kMulti;               // kind of the rows of ListObj
    std::vector<ObjectRow> ListObj;  // the object list; the window selects no row after a fill
    // The object opened last of each kind.
    int mSetID = 0;
    int mPrgId = 0;
    int mFXcID = 0;
    int mAlgID = 0;
    // The destination chosen for an FX chain or an algorithm; none while none is chosen.
    std::optional<int> FXcID_DST;
    std::optional<int> algcID_DST;
    // The arrangement of the Multi or program opened last; its DepList is the dependency list, shown
    // while DepList.visible is true.
    std::unique_ptr<SetupArrangeClass> SAX;

    Display LCDs;  // the Multi display: caption and label 0
    Display LCDp;  // the program display: caption and labels 0 to 3
    bool ButtonO = false;    // the options button
    bool ButtonC = false;    // "Send Selected"
    Position ButtonCAt;      // where "Send Selected" sits
    bool SetLab = false;     // the label beside the displays
    DependencyTable DisList;

    // The dependency list is on view.
    bool DependListShown() const { return SAX && SAX->DepList.visible; }
};

}  // namespace LoaderView
