#pragma once
// What the setup aux effects window ("Setup FX", Setup_AFX) knows and does without Qt: the places
// of its controls, which setup parameter each shows, the order of its full refresh, what a value
// change redraws, the six override controls it draws on its own face, and what its controls'
// events do.
//
// Every editing control stands for one setup parameter n (base + index): the Aux 1 and Aux 2 send
// knobs 3300.. and 3400.., the send points 3100.. and 3200.., the override chain outputs 3171 and
// 3173, the channel outputs 3700... An event hands its value to the parameter's descriptor
// (STPPAR(n).PutValue), whose page handler stores, announces and sends it; the window redraws from
// the announcement, setting its controls without events. The drawn override controls (Override,
// Chain, Mod Override of each bus) are edited by the descriptors themselves through the shared
// drawn panel mechanism; a bus's Chain shows only while its Override is not "NO".

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "widgets/drawn_panel_model.h"
#include "widgets/paramcontrols/send_row_design.h"

namespace SetupAux {

inline constexpr int kWidth = 952;
inline constexpr int kHeight = 432;
inline constexpr std::uint32_t kWindowColour = 0x111213;  // the send rows' eraser colour
inline constexpr int kChannels = 16;
inline constexpr int kPitch = 59;  // from one channel's column to the next

struct Rect {
    int left, top, width, height;
    bool operator==(const Rect&) const = default;
    // Strictly inside: a point on the border is outside.
    constexpr bool holds(int x, int y) const { return left < x && x < left + width && top < y && y < top + height; }
};

// The window's controls, in their creation order, at window coordinates.
inline constexpr Rect kAux2Row{4, 292, 944, 114};
inline constexpr Rect kAux1Row{4, 144, 944, 114};
inline constexpr Rect kExit{858, 410, 52, 18};
inline constexpr Rect kOverrideOutput1{466, 121, 34, 11};
inline constexpr Rect kAllocateLabel{13, 52, 264, 13};
inline constexpr Rect kOverrideOutput2{466, 269, 34, 11};
inline constexpr Rect kAux1Label{20, 112, 56, 20};
inline constexpr Rect kAux2Label{20, 260, 56, 20};
inline constexpr Rect kAllocationPanel{4, 65, 944, 45};
inline constexpr Rect kOutputsLabel{13, 0, 264, 13};
inline constexpr int kButtonWidth = 34;
inline constexpr int kButtonHeight = 11;

// The send row settings (both rows alike): the shared send row's design.
using RowSettings = ParamControls::SendRowDesign;
inline constexpr RowSettings kRowSettings{};

// The two send rows and the four button families.
enum class SendRow { Aux1, Aux2 };
enum class Buttons { Aux1Point, Aux2Point, OverrideOutput, ChannelOutput };

// A send row's knob i is parameter base + i; its caption band opens the effect chooser of its kind.
int rowBase(SendRow row);
int chooserKind(SendRow row);  // 501 (Aux 1), 502 (Aux 2)
const Rect& rowPlace(SendRow row);
// A family's button of index i is parameter base + i (the override outputs' indexes are 171, 173).
int buttonBase(Buttons family);
int buttonType(Buttons family);  // TypeX: 3 "Program"/"Post"/"Pre", 2 "Auto"/"Main"/"Sub"
std::span<const int> buttonIndexes(Buttons family);
// A button's place in the window.
Rect buttonPlace(Buttons family, int index);

// The drawn override controls in list order (CntP, CntPCount 5), and their entries on the shared
// drawn panel model.
inline constexpr std::array<int, 6> kDrawnList{3162, 3164, 3167, 3169, 3174, 3175};
std::vector<ProgramCommonPanels::PanelEntry> drawnEntries();

// Which control shows parameter n (by its descriptor's group): none, the allocation panel, a send
// row's knob, a family's button, or the window's own face.
struct Shown {
    enum class By { Nothing, Allocation, Row, Button, Face };
    By by = By::Nothing;
    SendRow row = SendRow::Aux1;
    Buttons family = Buttons::Aux1Point;
    int index = 0;
    bool operator==(const Shown&) const = default;
};
Shown ShownBy(int parameter);

// One step of a redraw: show parameter n's value, or show or hide drawn control n.
struct Step {
    enum class Kind { Value, Visibility };
    Kind kind = Kind::Value;
    int parameter = 0;
    bool visible = false;
    bool operator==(const Step&) const = default;
};

// UpdateAFX in order: the allocation 3000..3015; per channel j the send points, send levels and
// output 3100 + j, 3200 + j, 3300 + j, 3400 + j, 3700 + j; Override 1 and the visibility of Chain 1
// (Override not 0), Override 2 and Chain 2's; then 3162, 3164, 3171, 3173, 3174, 3175. The values
// are read when asked, so a visibility step follows the stored Override.
std::vector<Step> UpdateSteps();
// What a value change announced at effect position `position` redraws (STP_Update): the value of
// the parameter there when a control of the window shows it and its group is routed (the channel
// outputs are not: they wait for the effect block), then, after an Override, its Chain's
// visibility (shown for 1 or more). Nothing for a position no routed parameter lies at.
std::vector<Step> StepsAfterEdit(int position);

// Where the pointer is over the window's own face, as a move sees it: over a send row or the
// allocation panel (the move leaves the active control as it is), over a drawn control, or over
// nothing (no control is active for keys any more).
enum class Over { RowOrPanel, Drawn, Nothing };

// The events of the window's own face and of its controls.
class WindowModel {
public:
    // Sets up the drawn panel model that takes the face's presses, drags, releases and wheel turns:
    // the six override controls, the wheel at the last move's position, answered false over nothing.
    explicit WindowModel(ProgramCommonPanels::CommonPanelModel& panel);

    ProgramCommonPanels::CommonPanelModel& panel() { return panel_; }
    const ProgramCommonPanels::CommonPanelModel& panel() const { return panel_; }

    // FindControl: the first visible drawn control strictly holding the point; -1 for none.
    int FindControl(int x, int y) const { return panel_.FindControl(x, y); }
    // A move: remembers the point for the wheel, then leaves the active control over a row or the
    // allocation panel, makes a drawn control active, or clears ACT_READY over nothing.
    Over MouseMove(int x, int y);

    // A knob turned to `value` (knob i of the row), a button stepped to `value` (the button of
    // index i of the family): the value goes to the parameter's descriptor.
    static void RowValueChanged(SendRow row, int index, int value);
    static void ButtonChanged(Buttons family, int index, int value);
    // The pointer over knob i of a row (it also makes the keys act there) or entering a button: the
    // parameter's descriptor becomes the active control where it is visible.
    static void RowHover(SendRow row, int index);
    static void ButtonHover(Buttons family, int index);
    // A click in the caption band of knob i: the effect chooser for that channel and bus.
    static void RowClickFX(SendRow row, int index);
    // Every activation asks the instrument for the effect section of the setup in edit; off line it
    // shows the editor's own effect block instead.
    static void Activate();

private:
    ProgramCommonPanels::CommonPanelModel& panel_;
};

}  // namespace SetupAux
