#pragma once
// What the drawn panel of one effect box (FXRackCon) knows and does without Qt. The panel shows box
// BoxNumber of the chain in edit: its heading, the on/off LED that bypasses the box, the LCD with
// its preset and effect, and its parameter controls, the descriptors of row BoxNumber of the effect
// rack table (New_FXModule::rackControl). The rack holds sixteen such panels, 100 pixels high, which
// show the first row (parameters 0..9); the further-parameters window holds one more in further
// mode (MoreON), which shows parameters 10..58 in rows below and sizes itself by them.
//
// The descriptors do all value editing: an accepted press, drag or wheel step goes through the
// effect dispatch, which stores the value and sends it; every panel that shows it redraws it on the
// store's change.
// The panel hit-tests the descriptors strictly inside their borders, lowest index first, and
// counts an accepted press or a handled wheel step as a change of the chain (FX_Module::FXCHANGED).

#include <array>
#include <string>

class StSVirPRGCont;

namespace EffectBoxPanel {

inline constexpr int kRackWidth = 1000;  // the rack's slots
inline constexpr int kRackHeight = 100;
inline constexpr int kDesignWidth = 990;
inline constexpr int kButtonBar = 32;    // descriptors at or below height - 32 are not painted
inline constexpr int kParameters = 71;   // descriptors 0..70 of the box's row
inline constexpr int kFirstRow = 10;     // parameters 0..9
inline constexpr int kLastFurther = 58;  // the further mode lays out parameters 10..58

// The LED: its picture's top-left corner, and the hit area, both edges inclusive.
inline constexpr int kLedX = 167;
inline constexpr int kLedY = 9;
inline constexpr int kLedLeft = 167;
inline constexpr int kLedRight = 183;
inline constexpr int kLedTop = 10;
inline constexpr int kLedBottom = 18;
bool OnLed(int x, int y);

// The heading "FX n", n the box counted from 1.
std::string Heading(int box);
// The display's second line for effect `effect` of type code `type`: the code, the effect's id and
// its name apart ("GRvb 0004  Gated Reverb"); the code alone for an effect the name table lacks.
std::string EffectCaption(int effect, const std::string& type);

// The further-parameter rows of an effect of `count` parameters (the row table over count - 1:
// 0..9 -> 0, 10..22 -> 1, 23..35 -> 2, 36..48 -> 3, 49..61 -> 4, 62..72 -> 5); nothing outside.
int FurtherRows(int count, int previous);

// The further mode's sizes for a number of rows: the background height (rows * 92 + 100), the
// panel's and window's height (+ 32) and the top of the window's "OK" button (+ 5).
struct FurtherLayout {
    int rows = 0;
    int background = 0;
    int height = 0;
    int okTop = 0;
    bool operator==(const FurtherLayout&) const = default;
};
FurtherLayout FurtherLayoutOf(int rows);

// What the panel's window draws: each call names what changed; the window redraws it into its
// buffer and repaints that rectangle.
class View {
public:
    virtual ~View() = default;
    virtual void DescriptorShown(int /*index*/) {}        // drawn at its place (Par_SetValueF)
    virtual void DescriptorVisibility(int /*index*/) {}   // shown or put away (Par_SetVisibleF)
    virtual void LedChanged() {}                          // the LED picture, FX_ON or pressed
    virtual void LcdChanged() {}                          // the LCD's texts
    virtual void FurtherLaidOut(const FurtherLayout& /*layout*/) {}
    virtual void MadeVisible() {}                         // Select_FX shows the panel
};

// What a press did.
struct Press {
    bool taken = false;       // the panel keeps the press (drags follow)
    bool led = false;         // on the LED: its pressed picture shows
    bool redrawNow = false;   // an LED or picture-button descriptor redrew itself on the press
};

class BoxPanelModel {
public:
    int BoxNumber = 0;
    bool MoreON = false;
    bool Initalized = false;
    bool FX_ON = true;
    bool exists = false;
    int RACKID = 0;
    int FXPresetNo = 0;
    int Xlines = 0;
    int Cur_Cnt = -1;
    bool LEDP_ON = false;
    int msX = 0;
    int msY = 0;
    int height = kRackHeight;  // the panel's height, which limits what is painted

    // The LCD: the name caption (the preset's name), label 0 (preset) and label 1 (effect).
    std::string lcdName;
    std::array<std::string, 2> lcdLabel;

    View* view = nullptr;

    // Descriptor i of the box's row; nullptr for one that is not built.
    StSVirPRGCont* descriptor(int index) const;
    // Whether descriptor i is painted: visible and above the button bar.
    bool Painted(int index) const;
    // The first visible descriptor strictly holding the point: its index, or -1.
    int FindControl(int x, int y) const;

    // Rack mode: may draw. Further mode: also MoreON.
    void InitializeR();
    void InitializeMoreR();
    // Whether the panel draws at all (Initalized, and MoreON or exists).
    bool Draws() const { return Initalized && (MoreON || exists); }

    Press MouseDown(int x, int y, bool contextual);
    void MouseDrag(int x, int y) const;
    // A release ends an LED press: inside the LED it toggles FX_ON; either way the state is sent
    // (Set_OnOff). A release after a press on a descriptor goes nowhere.
    void MouseUp(int x, int y);
    void MouseMove(int x, int y);
    // The wheel acts on the descriptor under the last move's position; false when there is none.
    bool MouseWheel(int deltaY) const;

    // Shows or hides descriptor i / repaints it when visible.
    void Par_SetVisibleF(int index, bool visible);
    void Par_SetValueF(int index);

    // The box runs effect `effect` with `count` parameters of category `type`: every parameter of
    // the first row (and in further mode 10..58) is bound to the effect, marked modulated when a
    // modulation row of the chain in edit targets it, and shown when below the count; in further
    // mode the rows and sizes follow the count. LCD label 1 names the effect.
    void Select_FX(int effect, int count, const std::string& type);
    // The box's preset: the LCD names it, and the box is asked for (unless the transfer status
    // dialog runs a box operation), whose arrival lays the effect out again.
    void Select_FXPR(int preset);
    // The box goes on (un-bypassed) or off; the state is sent once either way.
    void Set_OnOff(bool on);

private:
    // The three passes over parameters first..last.
    void bindParameters(int effect, int count, int first, int last, const std::array<bool, kParameters>& modulated);
};

// The parameters of box `box` that a modulation row of the chain in edit targets (a parameter
// above 65000 counts as 0; one of 71..65000 flags nothing).
std::array<bool, kParameters> ModulatedParameters(int box);

}  // namespace EffectBoxPanel
