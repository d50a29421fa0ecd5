#pragma once
// What the setup's and the master's aux effects windows ("Setup FX", "Master FX") share without Qt:
// the two send rows of 16 knobs with a send-point button under each, the two override chain output
// buttons, the six override fields drawn on the window's own face, and on the setup's window a row
// of 16 channel output buttons. The windows differ by their design (`Design`): where the parts
// stand, the descriptor and value of a parameter number (their domain's tables), the descriptor
// groups of what the window shows (their domain's numbers), and the chain a strip click opens.
//
// Every editing control stands for one parameter n (base + index): the Aux 1 and Aux 2 send knobs
// 3300.. and 3400.., the send points 3100.. and 3200.., the override chain outputs 3171 and 3173,
// the channel outputs 3700... An event hands its value to the parameter's descriptor (PutValue),
// whose page handler checks, stores, sends and announces it; the window never writes a value itself.
// The override fields (Override, Chain, Mod Override of each bus) are edited by their descriptors
// through the shared drawn panel model; a bus's Chain shows only while its Override is not 0.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "codec/object_kinds.h"
#include "platform/data/rect.h"
#include "widgets/panels/drawn_panel_model.h"
#include "widgets/paramcontrols/shared/send_row_design.h"

class StSVirPRGCont;

namespace AuxWindow {

// The width of the AUX effects window, of the master and of the setup alike.
inline constexpr int kWidth = 952;

using ObjectKinds::kChannels;
inline constexpr int kPitch = 59;  // from one channel's column to the next
inline constexpr int kButtonWidth = 34;
inline constexpr int kButtonHeight = 11;
inline constexpr std::uint32_t kLabelColour = 0xD7D7D7;

using Rect = platform::Rect;

// Strictly inside: a point on the border is outside.
constexpr bool holds(const Rect& r, int x, int y) {
    return r.left < x && x < r.left + r.width && r.top < y && y < r.top + r.height;
}

// The two send rows and the four button families (the channel outputs only on the setup's window).
enum class SendRow { Aux1, Aux2 };
enum class Buttons { Aux1Point, Aux2Point, OverrideOutput, ChannelOutput };

// The own fields in hit-test and paint order (CntP; CntPCount 5).
inline constexpr std::array<int, 6> kFaceFields{3162, 3164, 3167, 3169, 3174, 3175};

// Which control shows parameter n, by its descriptor's group: none, the allocation panel, a send
// row's knob, a family's button, or the window's own face.
struct Shown {
    enum class By { Nothing, Allocation, Row, Button, Face };
    By by = By::Nothing;
    SendRow row = SendRow::Aux1;
    Buttons family = Buttons::Aux1Point;
    int index = 0;
    bool operator==(const Shown&) const = default;
};

// The descriptor groups of the parameters a window shows, in its domain's numbers; kNoGroup for a
// part the window lacks (the master's has no channel outputs).
inline constexpr int kNoGroup = -1;
struct Groups {
    int allocation;
    int aux1Send, aux2Send;
    int aux1Point, aux2Point;
    int aux1OverrideOutput, aux2OverrideOutput;
    int aux1Override, aux2Override;  // the own fields of each bus
    int channelOutput;
};

// Where a window's parts stand, in window coordinates.
struct Layout {
    Rect aux1Row, aux2Row;
    Rect exit;
    Rect overrideOutput1, overrideOutput2;
    Rect allocateLabel, aux1Label, aux2Label;
    Rect allocationPanel;
    Rect answerStatus;      // where the window says that the instrument did not answer
    int pointInCell;        // a send-point (and channel output) button's left inside its knob's cell
    int channelOutputTop;   // the channel output buttons' top
};

// What one window is made of beside the shared parts.
struct Design {
    Layout layout;
    StSVirPRGCont* (*control)(int n);               // the descriptor of parameter n, or nullptr
    int (*value)(int n);                            // its stored value
    ProgramCommonPanels::PanelEntry (*entry)(int n);  // its entry on the drawn panel model
    int (*stripChain)(SendRow row, int channel);    // the chain a click on a knob's strip selects
    Groups groups;
    bool knobsTakeDescriptorRange;                  // else the shared send row's -1..120
    std::uint32_t rowEraser;                        // behind the send rows' value texts
    const char* exitCaption;
};

// A send row's knob i is parameter base + i; its strip opens the chain chooser of its kind.
int rowBase(SendRow row);
int chooserKind(SendRow row);  // 501 (Aux 1), 502 (Aux 2)
const Rect& rowPlace(const Design& design, SendRow row);
// The range of the row's knobs, and the row's design: the shared send row's with that range.
struct Range {
    int min, max;
    bool operator==(const Range&) const = default;
};
Range rowRange(const Design& design, SendRow row);
ParamControls::SendRowDesign rowDesign(const Design& design, SendRow row);

// A family's button of index i is parameter base + i (the override outputs' indexes are 171, 173).
int buttonBase(Buttons family);
int buttonType(Buttons family);  // TypeX: 3 "Program"/"Post"/"Pre", 2 "Auto"/"Main"/"Sub"
std::span<const int> buttonIndexes(Buttons family);
Rect buttonPlace(const Design& design, Buttons family, int index);

std::vector<ProgramCommonPanels::PanelEntry> faceEntries(const Design& design);
Shown ShownBy(const Design& design, int n);

// One step of a redraw: show parameter n's value, or show or hide own field n.
struct Step {
    enum class Kind { Value, Visibility };
    Kind kind = Kind::Value;
    int n = 0;
    bool visible = false;
    bool operator==(const Step&) const = default;
};

// UpdateAFX in order: the allocation 3000..3015; per channel c the send points, send levels and
// (where the window has them) output 3100 + c, 3200 + c, 3300 + c, 3400 + c, 3700 + c; Override 1
// and the visibility of Chain 1 (Override not 0), Override 2 and Chain 2's; then 3162, 3164, 3171,
// 3173, 3174, 3175. The values are read when asked, so a visibility step follows the stored
// Override. Run in one go: nothing else runs between two steps.
std::vector<Step> UpdateSteps(const Design& design);
// What an edit of parameter n redraws: its value where a control of the window shows it and its
// group is redrawn on edit, then, after an Override, its Chain's visibility (shown while above 0).
std::vector<Step> StepsAfterEdit(const Design& design, int n);

// The controls' events: the value goes to the parameter's descriptor; the pointer over a knob or
// entering a button makes its descriptor the active control where it is visible (a knob also makes
// the keys act there); a click on a knob's strip opens the chain chooser for that channel and bus.
void RowValueChanged(const Design& design, SendRow row, int index, int value);
void ButtonChanged(const Design& design, Buttons family, int index, int value);
void RowHover(const Design& design, SendRow row, int index);
void ButtonHover(const Design& design, Buttons family, int index);
void RowClickFX(const Design& design, SendRow row, int index);

// Where the pointer is over the window's own face, as a move sees it: over a send row or the
// allocation panel (the move leaves the active control as it is), over an own field, or over
// nothing (no control is active for keys any more).
enum class Over { RowOrPanel, Field, Nothing };

// The window's own face: the drawn panel model that takes its presses, drags, releases and wheel
// turns, and the move rule over its rows.
class Model {
public:
    // Sets up the panel model: the six own fields, visible ones only, the wheel at the last move's
    // position, answered false over nothing.
    Model(const Design& design, ProgramCommonPanels::CommonPanelModel& panel);

    const Design& design() const { return design_; }
    ProgramCommonPanels::CommonPanelModel& panel() { return panel_; }
    const ProgramCommonPanels::CommonPanelModel& panel() const { return panel_; }
    // FindControl: the first visible own field strictly holding the point; -1 for none.
    int FindControl(int x, int y) const { return panel_.FindControl(x, y); }
    // A move: remembers the point for the wheel, then leaves the active control over a row or the
    // allocation panel, makes an own field active, or clears ACT_READY over nothing.
    Over MouseMove(int x, int y);

private:
    const Design& design_;
    ProgramCommonPanels::CommonPanelModel& panel_;
};

// A window's model over its design `D`: the calls above that need the design as its own static
// calls.
template <const Design& D>
class WindowModelOf : public Model {
public:
    explicit WindowModelOf(ProgramCommonPanels::CommonPanelModel& panel) : Model(D, panel) {}

    static Range rowRange(SendRow row) { return AuxWindow::rowRange(D, row); }
    static Rect buttonPlace(Buttons family, int index) { return AuxWindow::buttonPlace(D, family, index); }
    static Shown ShownBy(int n) { return AuxWindow::ShownBy(D, n); }
    static std::vector<Step> UpdateSteps() { return AuxWindow::UpdateSteps(D); }

    static void RowValueChanged(SendRow row, int index, int value) { AuxWindow::RowValueChanged(D, row, index, value); }
    static void ButtonChanged(Buttons family, int index, int value) {
        AuxWindow::ButtonChanged(D, family, index, value);
    }
    static void RowHover(SendRow row, int index) { AuxWindow::RowHover(D, row, index); }
    static void ButtonHover(Buttons family, int index) { AuxWindow::ButtonHover(D, family, index); }
    static void RowClickFX(SendRow row, int index) { AuxWindow::RowClickFX(D, row, index); }
};

}  // namespace AuxWindow
