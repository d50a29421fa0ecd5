/*
 * Translates between parameter numbers and the window's controls without handling the widgets
 * themselves. Edits and hovers turn a row or button family plus an index into a number by adding a
 * base, then reach the parameter's descriptor through the design. For display the path runs
 * backwards: the descriptor's group is looked up in kRoles, which tells the control and index to
 * show. Refreshes are returned as lists of steps for the window to run in order. Both directions
 * rely on the same base numbers, so they have to change together.
 */
#include "widgets/paramcontrols/aux_window_model.h"

#include "editing/core/active_control.h"
#include "model/core/change_hub.h"
#include "model/setup/setup_effect_description.h"
#include "params/control/choosers.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "widgets/panels/drawn_panel_parts.h"

namespace AuxWindow {

namespace {

// Each base is the parameter number of index 0, so index 5 of the Aux 1 sends is 3305. Allocation
// and override outputs share 3000 but not their indexes: 0 to 15 for the first, 171 and 173 for
// the second.
constexpr int kAux1SendBase = 3300;
constexpr int kAux2SendBase = 3400;
constexpr int kAux1PointBase = 3100;
constexpr int kAux2PointBase = 3200;
constexpr int kOverrideOutputBase = 3000;
constexpr int kChannelOutputBase = 3700;
constexpr int kAllocationBase = 3000;
using setup_effects::kAux1Chain;
using setup_effects::kAux2Chain;
using setup_effects::kAux1Override;
using setup_effects::kAux2Override;
constexpr int kAux1ChooserKind = 501;
constexpr int kAux2ChooserKind = 502;
// After the overrides the refresh shows the chains, the chain outputs and the mod overrides.
constexpr std::array<int, 6> kRefreshTail{kAux1Chain, kAux2Chain, 3171, 3173, 3174, 3175};

constexpr std::array<int, kChannels> kChannelIndexes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// Counted from kOverrideOutputBase, which makes the two buttons parameters 3171 and 3173, the same
// numbers that stand in kRefreshTail.
constexpr std::array<int, 2> kOverrideOutputIndexes{171, 173};

// The knobs' range while their descriptors are not built yet.
constexpr Range kUnbuiltDescriptorRange{-1, 127};

// A send-point button sits this far below its row's top.
constexpr int kPointBelowRowTop = 94;

// What shows the parameters of each group: the control, the number of index 0, and whether an
// edit announced of it redraws it here (a channel output waits for the effect block it asks for).
struct Role {
    // A member pointer, because the group number itself belongs to the design and is read from its
    // groups at each lookup.
    int Groups::*group;
    Shown::By by;
    SendRow row;
    Buttons family;
    int base;
    bool redrawnOnEdit;
};
using B = Shown::By;
// The first matching entry wins. The row is used only with B::Row and the family only with
// B::Button; in other entries they are fillers. A face field's base is not used either, since
// ShownBy keeps its full number.
constexpr Role kRoles[] = {
    {&Groups::allocation, B::Allocation, SendRow::Aux1, Buttons::Aux1Point, kAllocationBase, true},
    {&Groups::aux1Send, B::Row, SendRow::Aux1, Buttons::Aux1Point, kAux1SendBase, true},
    {&Groups::aux2Send, B::Row, SendRow::Aux2, Buttons::Aux1Point, kAux2SendBase, true},
    {&Groups::aux1Point, B::Button, SendRow::Aux1, Buttons::Aux1Point, kAux1PointBase, true},
    {&Groups::aux2Point, B::Button, SendRow::Aux1, Buttons::Aux2Point, kAux2PointBase, true},
    {&Groups::aux1OverrideOutput, B::Button, SendRow::Aux1, Buttons::OverrideOutput, kOverrideOutputBase, true},
    {&Groups::aux2OverrideOutput, B::Button, SendRow::Aux1, Buttons::OverrideOutput, kOverrideOutputBase, true},
    {&Groups::aux1Override, B::Face, SendRow::Aux1, Buttons::Aux1Point, 0, true},
    {&Groups::aux2Override, B::Face, SendRow::Aux1, Buttons::Aux1Point, 0, true},
    {&Groups::channelOutput, B::Button, SendRow::Aux1, Buttons::ChannelOutput, kChannelOutputBase, false},
};

// The role of parameter n's group on the window, or nullptr.
const Role* roleOf(const Design& design, int n) {
    const StSVirPRGCont* d = design.control(n);
    if (d == nullptr) return nullptr;
    for (const Role& r : kRoles) {
        const int group = design.groups.*r.group;
        // kNoGroup marks a group the design does not have. Without this test a descriptor carrying
        // that same number would be matched to an absent group.
        if (group != kNoGroup && group == d->Group) return &r;
    }
    return nullptr;
}

// After an Override, its bus's Chain; 0 for any other number.
int chainOf(int overrideParameter) {
    if (overrideParameter == kAux1Override) return kAux1Chain;
    if (overrideParameter == kAux2Override) return kAux2Chain;
    return 0;
}

// An edit of a parameter that has no descriptor is dropped.
void put(const Design& design, int n, int value) {
    if (StSVirPRGCont* d = design.control(n)) d->PutValue(0, 0, value);
}

// The keys step from the value the control shows: a knob's or a button's descriptor draws nothing
// here, so it takes the stored value before it becomes the active control.
void hover(const Design& design, int n) {
    StSVirPRGCont* d = design.control(n);
    if (d == nullptr) return;
    // A hidden descriptor keeps its old mValue, yet the move is still passed on to it.
    if (d->Visible) d->mValue = design.value(n);
    d->EH_MouseMove(0, 0, -1, -1);
}

}  // namespace

int rowBase(SendRow row) { return row == SendRow::Aux1 ? kAux1SendBase : kAux2SendBase; }
int chooserKind(SendRow row) { return row == SendRow::Aux1 ? kAux1ChooserKind : kAux2ChooserKind; }

const Rect& rowPlace(const Design& design, SendRow row) {
    return row == SendRow::Aux1 ? design.layout.aux1Row : design.layout.aux2Row;
}

// A design that does not follow the descriptors gets the defaults of SendRowDesign. Otherwise the
// descriptor of index 0 sets the range for the whole row, and -1 to 127 serves while that
// descriptor is null.
Range rowRange(const Design& design, SendRow row) {
    const ParamControls::SendRowDesign shared;
    if (!design.knobsTakeDescriptorRange) return {shared.min, shared.max};
    const StSVirPRGCont* d = design.control(rowBase(row));
    return d != nullptr ? Range{d->Min, d->Max} : kUnbuiltDescriptorRange;
}

ParamControls::SendRowDesign rowDesign(const Design& design, SendRow row) {
    ParamControls::SendRowDesign shared;
    const Range range = rowRange(design, row);
    shared.min = range.min;
    shared.max = range.max;
    return shared;
}

int buttonBase(Buttons family) {
    switch (family) {
        case Buttons::Aux1Point: return kAux1PointBase;
        case Buttons::Aux2Point: return kAux2PointBase;
        case Buttons::OverrideOutput: return kOverrideOutputBase;
        case Buttons::ChannelOutput: break;
    }
    return kChannelOutputBase;
}

int buttonType(Buttons family) { return family == Buttons::Aux1Point || family == Buttons::Aux2Point ? 3 : 2; }

std::span<const int> buttonIndexes(Buttons family) {
    if (family == Buttons::OverrideOutput) return kOverrideOutputIndexes;
    return kChannelIndexes;
}

Rect buttonPlace(const Design& design, Buttons family, int index) {
    const Layout& l = design.layout;
    // Aux 2 points and channel outputs also take their column from the Aux 1 row, so the Aux 2
    // points sit under their knobs only while both rows share a left edge. For an override output
    // the index is 171 or 173, which makes this value meaningless; its place comes straight from
    // the layout.
    const int left = l.aux1Row.left + l.pointInCell + kPitch * index;
    switch (family) {
        case Buttons::Aux1Point: return {left, l.aux1Row.top + kPointBelowRowTop, kButtonWidth, kButtonHeight};
        case Buttons::Aux2Point: return {left, l.aux2Row.top + kPointBelowRowTop, kButtonWidth, kButtonHeight};
        case Buttons::OverrideOutput: return index == kOverrideOutputIndexes[0] ? l.overrideOutput1 : l.overrideOutput2;
        case Buttons::ChannelOutput: break;
    }
    return {left, l.channelOutputTop, kButtonWidth, kButtonHeight};
}

std::vector<ProgramCommonPanels::PanelEntry> faceEntries(const Design& design) {
    return ProgramCommonPanels::entriesOf(kFaceFields, design.entry);
}

// Parameter 3405 in the Aux 2 send group gives the Aux 2 row and index 5. A face field is returned
// with its own number as the index, and a parameter without a descriptor or a known group gives a
// default Shown.
Shown ShownBy(const Design& design, int n) {
    const Role* r = roleOf(design, n);
    if (r == nullptr) return {};
    return {r->by, r->row, r->family, r->by == B::Face ? n : n - r->base};
}

std::vector<Step> UpdateSteps(const Design& design) {
    using K = Step::Kind;
    std::vector<Step> steps;
    for (int c = 0; c < kChannels; ++c) steps.push_back({K::Value, kAllocationBase + c});
    // Without a channel output group the design has no such buttons to refresh, and their steps
    // are left out.
    const bool outputs = design.groups.channelOutput != kNoGroup;
    for (int c = 0; c < kChannels; ++c) {
        for (const int base : {kAux1PointBase, kAux2PointBase, kAux1SendBase, kAux2SendBase}) {
            steps.push_back({K::Value, base + c});
        }
        if (outputs) steps.push_back({K::Value, kChannelOutputBase + c});
    }
    for (const int o : {kAux1Override, kAux2Override}) {
        steps.push_back({K::Value, o});
        // The visibility step precedes the chain's value step in kRefreshTail, so the Visible flag
        // is already up to date when the value is shown.
        steps.push_back({K::Visibility, chainOf(o), design.value(o) != 0});
    }
    for (const int n : kRefreshTail) steps.push_back({K::Value, n});
    return steps;
}

// Reads the stored value, so it belongs after the edit has been stored. An Override that is now 0
// gives two steps, its own value and then hiding its Chain; other redrawn parameters give one. A
// channel output gives none.
std::vector<Step> StepsAfterEdit(const Design& design, int n) {
    const Role* r = roleOf(design, n);
    if (r == nullptr || !r->redrawnOnEdit) return {};
    std::vector<Step> steps{{Step::Kind::Value, n}};
    if (const int chain = chainOf(n)) steps.push_back({Step::Kind::Visibility, chain, design.value(n) > 0});
    return steps;
}

void RowValueChanged(const Design& design, SendRow row, int index, int value) {
    put(design, rowBase(row) + index, value);
}

void ButtonChanged(const Design& design, Buttons family, int index, int value) {
    put(design, buttonBase(family) + index, value);
}

void RowHover(const Design& design, SendRow row, int index) {
    hover(design, rowBase(row) + index);
    ActiveControl::TakeAgain();
}

void ButtonHover(const Design& design, Buttons family, int index) { hover(design, buttonBase(family) + index); }

// Stores nothing: the click only announces the row's chooser kind, the knob's index and the chain
// the design names for that strip.
void RowClickFX(const Design& design, SendRow row, int index) {
    callEach(&Choosers::FXSelect_ShowMe, chooserKind(row), index, 0, design.stripChain(row, index));
}

Model::Model(const Design& design, ProgramCommonPanels::CommonPanelModel& panel)
    : design_(design), panel_(panel) {
    panel_.wheelAtLastMove = true;
    panel_.wheelOverNothing = false;
    panel_.setEntries(faceEntries(design_));
}

// Over a send row or the allocation panel only the position is recorded; the panel's own move
// handling is skipped, so no face field reacts there. Elsewhere the panel handles the move first,
// and a negative FindControl result means that no field lies under the point.
Over Model::MouseMove(int x, int y) {
    const Layout& l = design_.layout;
    if (holds(l.aux1Row, x, y) || holds(l.aux2Row, x, y) || holds(l.allocationPanel, x, y)) {
        panel_.msX = x;
        panel_.msY = y;
        return Over::RowOrPanel;
    }
    panel_.MouseMove(x, y);
    return panel_.FindControl(x, y) >= 0 ? Over::Field : Over::Nothing;
}

}  // namespace AuxWindow
