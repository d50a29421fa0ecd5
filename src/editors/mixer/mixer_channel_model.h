#pragma once
// The mixer's channel model without Qt: which program-common parameter each strip control shows,
// how a strip action reaches the program-common edit path, and what a strip shows of a value.
//
// The mixer keeps no values of its own. An edit on strip c goes through the program-common control
// STSCOM(p).PutValue(c, 0, v), which drops a value outside the descriptor's range and otherwise
// stores and sends it; the store's announcement of the key (Subject::ProgramCommon) shows it on the
// strip.

#include <array>
#include <optional>
#include <string>

#include "codec/object_kinds.h"
#include "widgets/mixer/mix_comp_model.h"

namespace MixerChannels {

using ObjectKinds::kChannels;
using Widgets::Mixer::kStripControls;
inline constexpr int kAux1SendType = 176;  // 0 dB, 1 percent: kept in the strip's cell 4
inline constexpr int kAux2SendType = 177;  // kept in the strip's cell 8

// How a strip reports a user action on a control (its CallType).
enum class Raised { Dragged = 1, ChainClicked = 3, Toggled = 4 };

struct StripControl {
    int control;   // k, the index in the strip's arrays
    int parameter; // p, the program-common parameter shown
    Raised raised;
};

// The 13 controls of a strip, in control order.
inline constexpr std::array<StripControl, kStripControls> kStrip = {{
    {0, 100, Raised::Toggled},        // Globals LED
    {1, 84, Raised::ChainClicked},    // Insert chain field
    {2, 83, Raised::Toggled},         // Insert output Main / Sub
    {3, 96, Raised::ChainClicked},    // Aux 1 chain field
    {4, 86, Raised::Dragged},         // Aux 1 send knob
    {5, 95, Raised::Toggled},         // Aux 1 output Main / Sub
    {6, 186, Raised::Toggled},        // Aux 1 pre / post
    {7, 108, Raised::ChainClicked},   // Aux 2 chain field
    {8, 87, Raised::Dragged},         // Aux 2 send knob
    {9, 107, Raised::Toggled},        // Aux 2 output Main / Sub
    {10, 187, Raised::Toggled},       // Aux 2 pre / post
    {11, 58, Raised::Dragged},        // Pan knob
    {12, 55, Raised::Dragged},        // Gain slider
}};
inline constexpr const std::array<StripControl, kStripControls>& stripControls() { return kStrip; }

// The parameter of control k; nothing for a k outside 0..12.
std::optional<int> parameterOf(int control);
// The control that shows parameter p; nothing for a parameter without a control.
std::optional<int> controlOf(int parameter);

// The order in which a channel refresh shows the strip's parameters.
inline constexpr std::array<int, kStripControls> kRefreshOrder = {100, 55, 58, 86, 87, 84, 96, 108, 83, 95, 107, 186, 187};

// The chain chooser kinds of the chain fields: 503 Insert (k 1), 501 Aux 1 (k 3), 502 Aux 2 (k 7).
std::optional<int> chainChooserOf(int control);

// What a strip action does.
struct StripAction {
    enum class Kind { Nothing, Edit, OpenChainChooser };
    Kind kind = Kind::Nothing;
    int parameter = 0;    // Edit: the parameter edited
    int value = 0;        // Edit: the value asked for
    int chooserKind = 0;  // OpenChainChooser: 503, 501 or 502
};

// A strip's report: its CallType, the control k, the toggled value (Par_mValue(k)) and the dragged
// value (chValue(k)).
struct StripReport {
    int callType = 0;
    int control = 0;
    int toggledValue = 0;
    int draggedValue = 0;
};

// ChnV_StsMixCompAct as data: what the report asks for, without doing it.
StripAction actionOf(const StripReport& report);

// Carries out an action for `channel`: an edit through STSCOM(p).PutValue(channel, 0, value); a
// chain field through `openChainChooser(kind, channel)` when given. A channel outside 0..15: nothing.
using ChainChooserOpener = void (*)(int kind, int channel);
void applyAction(int channel, const StripAction& action, ChainChooserOpener openChainChooser);

// xMIX_Parameter with send true: applies `value` through STSCOM(parameter) (any program-common
// parameter 0..300) for `channel`. The value
// reaches the strip only through the echo of an accepted edit, so a strip never shows a value that
// the descriptor refused. Returns whether the descriptor accepted it (inside Min..Max).
bool applyValue(int channel, int parameter, int value);

// The value the program in edit on `channel` holds for a strip parameter, as the editor shows it
// (parameterState().PRG_COM); 0 outside the arrays.
int heldValue(int channel, int parameter);

// What a channel's program button and category caption show for program `id` on `channel`: its
// name and the name of its main category (SetPrgChannel and UpdateVolp alike). The id on the
// channel shows as the program on the channel (ProgramDisplay::ProgramOnChannel: the program in
// edit once it was shown for that id, as UpChannel shows it, else the store's copy); another id
// (a Multi zone's) as the store's copy. A program known to neither shows "?" and no category.
struct ProgramCaption {
    std::string name;
    std::string category;
    bool operator==(const ProgramCaption&) const = default;
};
ProgramCaption programCaption(int channel, int id);

// ---- what the panel shows of a channel

// Where a program-common value shows on a strip (xMIX_Parameter): one of the 13 controls, a send
// type's cell (176 in cell 4, 177 in cell 8, kept without a redraw), or nowhere.
struct StripPlace {
    enum class Where { Nowhere, Control, Cell };
    Where where = Where::Nowhere;
    int index = 0;  // the control k or the cell
    bool operator==(const StripPlace&) const = default;
};
StripPlace placeOf(int parameter);

// The read's progress marker after channel `channel` was shown (UpChannel): channels 0..14 move it
// to channel + 1; channel 15 (and any other) leaves it where it stands and only repaints it.
std::optional<int> markerAfter(int channel);

// One strip value of a channel refresh: the parameter, its control and the value it shows.
struct ShownValue {
    int parameter = 0;
    int control = 0;
    int value = 0;
    bool operator==(const ShownValue&) const = default;
};

// What a refresh of `channel` from its program in edit shows (UpChannel): the program id on the
// channel (CUR_Prg) with the name and main category of the program in edit, the two send types for
// the strip's cells, the organ flag, and the 13 strip values in the refresh order.
struct ChannelShown {
    int programId = 0;
    ProgramCaption caption;
    int aux1SendType = 0;
    int aux2SendType = 0;
    bool organ = false;
    std::array<ShownValue, kStripControls> values{};
};
// Also keeps the channel's organ flag (QH7_MODE) in step with its program in edit. Nothing for a
// channel outside 0..15 or without a program in edit.
std::optional<ChannelShown> refreshChannel(int channel);

// The program on a channel's button as the master volume block set it (UpdateVolp): the id on the
// channel and its programCaption.
struct ChannelProgram {
    int id = 0;
    ProgramCaption caption;
};
ChannelProgram programOnChannel(int channel);

}  // namespace MixerChannels
