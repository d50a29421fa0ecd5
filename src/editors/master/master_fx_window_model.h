#pragma once
// What the master effects window ("Master FX", Master_AFX) knows and does without Qt: the places of
// its controls, which master parameter each shows, the order of its full refresh, the six override
// fields it draws on its own face, and what its controls' events do.
//
// Every editing control stands for one master parameter (MSTPAR base + index): the Aux 1 and Aux 2
// send knobs 3300.. and 3400.., the send points 3100.. and 3200.., the override chain outputs 3171
// and 3173. An event hands its value to the parameter's descriptor (MSTPAR(n).PutValue), which
// drops a value outside its range and reports the others to the master page handler; the handler
// stores, sends and redraws. The window never writes MST_PAR itself. The override fields (Override,
// Chain, Mod Override of each bus) are edited by their descriptors through the shared drawn panel
// model; a bus's Chain shows only while its Override is not 0.
//
// The send knobs take the range of their descriptors (-1..127), so a received level above 120
// shows as it is. The effect strip of knob c names the Aux 1 or Aux 2 chain of the program on
// channel c + 1, and a click on it opens the chain chooser for that chain (kind 501 for Aux 1, 502
// for Aux 2).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "widgets/drawn_panel_model.h"
#include "widgets/paramcontrols/send_row_design.h"

namespace MasterFx {

inline constexpr int kWidth = 952;
inline constexpr int kHeight = 405;
inline constexpr const char* kTitle = "Master FX";
inline constexpr int kChannels = 16;
inline constexpr int kPitch = 59;

struct Rect {
    int left, top, width, height;
    bool operator==(const Rect&) const = default;
    // Strictly inside: a point on the border is outside.
    constexpr bool holds(int x, int y) const { return left < x && x < left + width && top < y && y < top + height; }
};

// The window's controls, in creation order, at window coordinates.
inline constexpr Rect kAux2Row{4, 250, 944, 114};
inline constexpr Rect kAux1Row{4, 102, 944, 114};
inline constexpr Rect kExit{858, 375, 52, 18};
inline constexpr Rect kOverrideOutput1{466, 77, 34, 11};
inline constexpr Rect kAllocateLabel{13, 3, 264, 16};
inline constexpr Rect kOverrideOutput2{466, 225, 34, 11};
inline constexpr Rect kAux1Label{20, 70, 56, 20};
inline constexpr Rect kAux2Label{20, 218, 56, 20};
inline constexpr Rect kAllocationPanel{4, 20, 944, 48};
inline constexpr int kButtonWidth = 34;
inline constexpr int kButtonHeight = 11;
inline constexpr std::uint32_t kLabelColour = 0xD7D7D7;


enum class SendRow { Aux1, Aux2 };
enum class Buttons { Aux1Point, Aux2Point, OverrideOutput };

// A send row's knob i is parameter base + i.
int rowBase(SendRow row);
const Rect& rowPlace(SendRow row);
// The range of the row's knobs: that of their descriptors.
struct Range {
    int min, max;
    bool operator==(const Range&) const = default;
};
Range rowRange(SendRow row);
// The row's design: the shared send row's, with its knobs' range.
ParamControls::SendRowDesign rowDesign(SendRow row);
// The chooser kind of a click on a row's effect strip: 501 Aux 1, 502 Aux 2.
int chooserKind(SendRow row);
// The program-common parameter that holds a channel's chain of the row's bus (Aux 1 96, Aux 2 108).
int programChainParameter(SendRow row);
// The chain the strip of knob `channel` names: that of the program in edit on the channel.
int programChain(SendRow row, int channel);

// A family's button of index i is parameter base + i (the override outputs' indexes are 171, 173).
int buttonBase(Buttons family);
int buttonType(Buttons family);  // TypeX: 3 "Program"/"Post"/"Pre", 2 "Auto"/"Main"/"Sub"
std::span<const int> buttonIndexes(Buttons family);
Rect buttonPlace(Buttons family, int index);  // window coordinates

// The own fields in hit-test and paint order (CntP; CntPCount 5).
inline constexpr std::array<int, 6> kOwnFields{3162, 3164, 3167, 3169, 3174, 3175};
std::vector<ProgramCommonPanels::PanelEntry> ownFieldEntries();

// Which control shows parameter n, by its descriptor's group.
struct Shown {
    enum class By { Nothing, Allocation, Row, Button, Face };
    By by = By::Nothing;
    SendRow row = SendRow::Aux1;
    Buttons family = Buttons::Aux1Point;
    int index = 0;
    bool operator==(const Shown&) const = default;
};
Shown ShownBy(int n);

// One step of a redraw: show parameter n's value, or show or hide own field n.
struct Step {
    enum class Kind { Value, Visibility };
    Kind kind = Kind::Value;
    int n = 0;
    bool visible = false;
    bool operator==(const Step&) const = default;
};

// UpdateAFX in order: the allocation 3000..3015; per channel c 3100 + c, 3200 + c, 3300 + c,
// 3400 + c; 3167 and the visibility of 3162 (3167 not 0), 3169 and that of 3164; then 3162, 3164,
// 3171, 3173, 3174, 3175. Run in one go: nothing else runs between two steps.
std::vector<Step> UpdateSteps();
// MST_Update of parameter n: its value, and after an Override its Chain's visibility (shown while
// the Override is above 0).
std::vector<Step> StepsAfterEdit(int n);

// Where the pointer is as a move sees it.
enum class Over { RowOrPanel, Field, Nothing };

// The events of the window's own face and of its controls.
class WindowModel {
public:
    // Sets up the drawn panel model that takes the face's presses, drags, releases and wheel turns:
    // the six own fields, visible ones only, the wheel at the last move's position, answered false
    // over nothing.
    explicit WindowModel(ProgramCommonPanels::CommonPanelModel& panel);

    ProgramCommonPanels::CommonPanelModel& panel() { return panel_; }
    int FindControl(int x, int y) const { return panel_.FindControl(x, y); }
    // A move: remembers the point for the wheel; over a send row or the allocation panel nothing
    // more; over an own field it becomes the active control; over nothing ACT_READY is cleared.
    Over MouseMove(int x, int y);

    // A knob turned or a button stepped: the value goes to the parameter's descriptor.
    static void RowValueChanged(SendRow row, int index, int value);
    static void ButtonChanged(Buttons family, int index, int value);
    // The pointer over knob i (the keys then act on it) or entering a button.
    static void RowHover(SendRow row, int index);
    static void ButtonHover(Buttons family, int index);
    // A click on knob i's effect strip: the chain chooser for that channel's program chain.
    static void RowClickFX(SendRow row, int index);
    // An activation: the next parameter change carries its full address, and on line the master
    // effects section is asked for (its answer redraws the window). Answers whether it asked.
    [[nodiscard]] static bool Activate();

private:
    ProgramCommonPanels::CommonPanelModel& panel_;
};

}  // namespace MasterFx
