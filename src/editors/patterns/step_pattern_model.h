#pragma once
// The logic of the step pattern panel (PattShiftControl) of the shift-pattern and velocity-pattern
// windows, without a screen: the pattern in edit (its steps, length, id, name and kind), its byte
// form both ways, the single-step changes, key entry, and the tool bar's menus, chord presets, step
// functions and Write (step_pattern_operations.h holds the menus and presets as data).
//
// A step holds a signed value; a value below the slider group's current Min shows as off ("none").
// The model holds the values; the panel's step widgets show them through the View, and the slider
// group keeps the value bounds (Min, Max: the value zoom) and the range of steps the chords and
// functions act on (X_From, X_To), which the model reads through the View.
//
// Byte form of a stored shift or velocity pattern (kinds 163 and 164 alike), n steps:
//   20 name bytes (NUL padded), then the body: 0, 1, 1, 0, 0, n, one two's-complement byte per
//   step, 0, 0, 0; 29 + n bytes in all.

#include <array>
#include <functional>
#include <string>

#include "codec/object_kinds.h"
#include "platform/data/byte_buffer.h"

namespace StepPattern {

using ObjectKinds::kPatternSteps;
inline constexpr int kMaxSteps = kPatternSteps;  // steps of a pattern
inline constexpr int kCells = kMaxSteps + 1;  // cells of the step and clipboard arrays
inline constexpr int kShiftKind = 163;        // a shift pattern
inline constexpr int kVelocityKind = 164;     // a velocity pattern
inline constexpr int kCountOffset = 5;        // body offset of the step count
inline constexpr int kFirstStepOffset = 6;    // body offset of step 1
inline constexpr int kOpenLength = 48;        // the length the panel opens with
inline constexpr int kKeyOffset = 64;         // key entry: note 64 sets 0
inline constexpr const char* kNoneText = "NONE";

using Steps = std::array<int, kCells>;

// What the panel shows of the model; the panel implements it over its step widgets and labels.
class View {
public:
    virtual ~View() = default;

    // The slider group (PatSlid): its current value bounds and its range of steps (0-based, both
    // included; from above to is an empty range).
    virtual int SliderMin() const = 0;
    virtual int SliderMax() const = 0;
    virtual int RangeFrom() const = 0;
    virtual int RangeTo() const = 0;
    // PatSlid.SetValue: stores and redraws the step's bar, unclamped.
    virtual void SetSliderValue(int step, int value) = 0;
    // PatSlid.Increment: the slider's own value plus delta, held to Min..Max; the slider then
    // raises its ValueChanged, which the panel hands to SetValue and CapStep.
    virtual void IncrementSlider(int step, int delta) = 0;
    // PatSlid.grmode: 0 slider, 1 free hand.
    virtual void SetDrawMode(int mode) = 0;

    // The step's light (PatLed row 0: on is state 1, off state 0) and its value label (PatLab).
    virtual void SetStepLight(int step, bool on) = 0;
    virtual void SetStepLabel(int step, const std::string& text) = 0;
    // The readouts of the step under the mouse: StepNC (its number from 1) and StepVC (its value).
    virtual void ShowStepNumber(const std::string& text) = 0;
    virtual void ShowStepValue(const std::string& text) = 0;

    // One column per step in the five step strips (ChangeCols); 0 for a pattern of no steps.
    virtual void SetColumns(int count) = 0;
    // StepsNum shows the length; while the length field (EditLEN) is visible it shows it too.
    virtual void ShowLength(const std::string& text) = 0;
    // The From and To sliders: their maximum, and their values (counted from 1).
    virtual void SetRangeSliders(int maximum, int from, int to) = 0;
    // The velocity-pattern tool bar: "Chords" and "Keys" hidden, "Write" where "Chords" was.
    virtual void ShowVelocityToolBar() = 0;
};

// Draws a whole number from low to high, both included (Randomize).
using RandomSource = std::function<int(int low, int high)>;
// A source seeded once from the system's random device.
RandomSource SystemRandom();

class Model {
public:
    explicit Model(View& view, RandomSource random = SystemRandom());

    // One step, everywhere it shows: value, light and label, slider. A step outside 0..47 is
    // ignored.
    void SetValue(int step, int value);
    // The readouts for the step under the mouse: its number and its value, or "NONE".
    void CapStep(int step);
    // The number of steps (0 to 48); the values are kept, the range becomes every step.
    void SetPatLen(int length);
    // Loads a stored pattern's body (the bytes after its name). A body without a step count leaves
    // everything as it was; the count is held to 48 and to the step bytes the body holds.
    void SetPattern(int id, const platform::ByteBuffer& body, const std::string& name);
    // The whole stored form of the pattern in edit; NameX takes its 20-byte form.
    platform::ByteBuffer RenderPattern();
    // The kind in edit, once when the window opens: 164 gets the velocity-pattern tool bar.
    void SetPatType(int kind);
    // Key entry: the current step takes note - 64 (notes outside 0..127 are ignored).
    void SetByKey(int note);

    // The tool bar's button (step_pattern_operations.h): Write hands the pattern to the write-object
    // dialog; " Mode", "Chords" and "Functions" show their menu at the pointer and carry out the
    // choice; any other button does nothing.
    void BarAction(int button);
    // A chord preset (0 to 8) over the range; another code repeats the range's first value.
    void ApplyChord(int preset);
    // A step function over the range, every step computed from the values it started with.
    void ApplyFunction(int function);

    // The mouse passed over a step of the slider group: the target of key entry.
    void SetCurrentStep(int step) { currentStep_ = step; }
    // The "Keys" button's latched state.
    void SetAcceptArpKey(bool on) { acceptArpKey_ = on; }

    const Steps& StepVal() const { return stepVal_; }
    const Steps& CopyST() const { return copyST_; }
    int PatLen() const { return patLen_; }
    int PNX() const { return pnx_; }
    const std::string& NameX() const { return nameX_; }
    int PatType() const { return patType_; }
    bool AcceptArpKey() const { return acceptArpKey_; }
    int CurrentStep() const { return currentStep_; }

private:
    // The slider group's range held to the steps of the arrays.
    int rangeFrom() const;
    int rangeTo() const;
    void writePattern();
    void octave(const Steps& start, int delta);

    View& view_;
    RandomSource random_;
    Steps stepVal_{};
    Steps copyST_{};
    int patLen_ = kOpenLength;
    int pnx_ = 0;
    std::string nameX_;
    int patType_ = 0;
    bool acceptArpKey_ = false;
    int currentStep_ = 0;
};

}  // namespace StepPattern
