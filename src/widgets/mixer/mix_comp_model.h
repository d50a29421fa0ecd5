#pragma once
// MixComp's arithmetic and input without Qt: one channel strip of the mixer, 58 x 546 pixels, with its
// 13 controls (the Globals LED, three chain fields, three output and two pre/post buttons, two send
// knobs, the pan knob and the gain slider). The strip keeps no link to the program in edit: values come
// in through ValueChanged, and every user action goes out through StsMixCompAct on the actions
// interface, which reads what happened from CallType, Param and the value arrays. A control's range is
// that of its program-common descriptor (STSCOM), so the strip shows and hands back every value the
// program can hold.

#include <array>
#include <functional>
#include <string>

namespace Widgets::Mixer {

inline constexpr int kStripWidth = 58;
inline constexpr int kStripHeight = 546;
inline constexpr int kStripControls = 13;

// Control indices.
enum MixControl : int {
    kGlobalsLed = 0,
    kInsertChain = 1,
    kInsertOutput = 2,
    kAux1Chain = 3,
    kAux1Send = 4,
    kAux1Output = 5,
    kAux1PrePost = 6,
    kAux2Chain = 7,
    kAux2Send = 8,
    kAux2Output = 9,
    kAux2PrePost = 10,
    kPanKnob = 11,
    kGainSlider = 12,
};

// Control kinds (CntType).
inline constexpr int kKindPlain = 0;
inline constexpr int kKindKnob = 3;
inline constexpr int kKindSlider = 4;

// What the last StsMixCompAct reports (CallType).
inline constexpr int kCallDragged = 1;
inline constexpr int kCallChainField = 3;
inline constexpr int kCallToggled = 4;

// Written into Par_mValue to make the next ValueChanged redraw whatever its value.
inline constexpr int kForceRedraw = 999;

class MixCompModel;

// What the strip reports; the mixer's channel model implements it. CallType 1: apply
// chValue(Param) to the program-common parameter Par_qIndex(Param) of channel ChanNo; 4: apply
// Par_mValue(Param) the same way; 3: open the chain chooser for chain field Param.
class MixCompActions {
public:
    virtual ~MixCompActions() = default;
    virtual void StsMixCompAct(MixCompModel& strip) = 0;
};

// What the strip asks its canvas to draw (a canvas of no screen, or a test, records it).
class MixCompDrawing {
public:
    virtual ~MixCompDrawing() = default;
    // The control's new value is stored: draw it into the buffer and ask for its area to be repainted.
    virtual void RedrawControl(int index) = 0;
    // A press hit a control that is not a knob or the slider: draw its pressed look and refresh it.
    virtual void DrawPressed(int index) = 0;
    // A release ends a press on such a control: refresh its bounds in its normal look.
    virtual void RefreshBounds(int index) = 0;
};

class MixCompModel {
public:
    using Array = std::array<int, kStripControls>;

    MixCompModel();

    // Lays the controls out; the ranges of the program-common descriptors are read when they hold one.
    void Initialize_ZR5();
    void SetMinMax(int index, int min, int max);

    int FindControl(int x, int y) const;
    int GetValueK(int index, int value) const;
    void MoveSlider(int index, int value);
    int GetValueV(int index, int y) const;
    void SetCaption(int index, int value);
    void ValueChanged(int index, int value);
    void Send_Change(int index);

    // Mouse: the press answers whether the strip takes the drag and release that follow.
    bool MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);

    void setActions(MixCompActions* actions) { actions_ = actions; }
    void setDrawing(MixCompDrawing* drawing) { drawing_ = drawing; }
    // The name of the stored effect chain with that id; empty by default.
    std::function<std::string(int id)> chainName;

    bool isKnobOrSlider(int index) const;
    bool isChainField(int index) const;

    int ChanNo = 0;
    int CallType = 0;
    int Param = 0;
    int xIndex = 0;
    Array ParamType{};
    std::array<std::string, kStripControls> Caption{};
    Array dbt{};
    Array Par_Value{};
    Array chValue{};
    Array Par_qIndex{};
    bool DownOn = false;
    bool DragOn = false;
    int bValue = 0;
    int DownCntr = -1;
    Array Par_Left{}, Par_Top{}, Par_Height{}, Par_Width{};
    Array Par_mValue{};
    Array Max{}, Min{};
    Array KnobIndex{};
    Array CntType{};
    Array Range{};
    std::array<int, 21> KnobType{};
    int THUMBSize = 0;
    int SliderZone = 0;
    float SliderRange = 0.0F;
    int Y_onMouseDown = 0;
    int X_onMouseDown = 0;

private:
    bool valid(int index) const { return index >= 0 && index < kStripControls; }
    void raise();

    MixCompActions* actions_ = nullptr;
    MixCompDrawing* drawing_ = nullptr;
};

// The chain name a chain field shows: the stored chain's name, empty for an id outside the store.
std::string storedChainName(int id);

}  // namespace Widgets::Mixer
