#pragma once
// What a drawn control of one layer parameter knows and does, without a screen: its properties, the
// set-up of each control type (value field, LED switch, horizontal slider, knob, vertical slider,
// drag field), the geometry its painting uses, the conversion of pointer positions into values, and
// every edit (mouse, wheel, stepping, storing a value). The canvas that shows it subclasses it and
// answers the hooks at the foot: its size, the LED picture's size, repaint requests and the events
// to the host window.
//
// The single-layer control and its grouped twin share this model; where they differ, a Look says how.

#include <cstdint>
#include <optional>
#include <string>

#include "params/control/parameter_control.h"
#include "widgets/pickers/layer_value_picker.h"

namespace ParamControls {

using Rgb = std::uint32_t;  // 0xRRGGBB

// The control types.
enum CntTypes {
    kValueField = StSVirPRGCont::kValueBox,
    kLed = StSVirPRGCont::kLed,
    kSliderH = StSVirPRGCont::kSliderH,
    kKnob = StSVirPRGCont::kKnob,
    kSliderV = StSVirPRGCont::kSliderV,
    kDragField = StSVirPRGCont::kDragField,
    kSilent = 6,
};

// The controls built on this model: the layer controls, and the generic and setup controls, which
// lay out, draw, press and step by their own rules.
enum class Family { Layer, Generic };

// Where the single-layer, the grouped, the generic and the setup control differ.
struct Look {
    Family family = Family::Layer;
    bool drawsCaption = true;         // the grouped control never draws its caption
    int valueFieldTop = 14;           // layout 0: top of the value box; presses above it are ignored
    int dragFieldTop = 13;            // layout 0: KnTop that Init gives a drag field
    bool ledHitFromPicture = false;   // LED press area: 19 x 12 pixels, or the LED picture's size
    bool repaintsOnFocusLoss = true;  // the grouped control has no focus handling
    PickerSlot pickerSlot = PickerSlot::SingleLayer;
    bool ledPressRepaints = true;     // a press on the LED picture repaints at once
    bool raisesMouseUp = true;        // the end of a drag on a drag field raises Mouse_UP
    bool silentKind = false;          // kinds 6 and -1 keep a value silently; an LED's text is ON/OFF
    bool boldFirstRows = false;       // value field in layout 1: bold text below array index 2
};

// The value background LabP as the canvas must make it.
struct LabPicture {
    enum Kind { None, Bevel, BevelWithArrow, Black, Surface };  // Surface: ContrLabSurf(BackValue)
    Kind kind = None;
    int w = 0;
    int h = 0;
};

struct Size {
    int w = 0;
    int h = 0;
};

class LayerControlModel {
public:
    static constexpr int kNoConfirmedValue = StSVirPRGCont::kNoValueShown;
    static constexpr int kDomainLayerValues = 0;
    static constexpr int kDomainParameterNumbers = 99;
    static constexpr int kSilentParamType = 300;

    explicit LayerControlModel(const Look& look) : look_(look) {}
    virtual ~LayerControlModel() = default;

    // Properties, by the names the hosts know them by.
    int mValue = 0;
    int Min = 0;
    int Max = 0;
    float Range = 0.0F;  // value units per pixel of slider travel; the span for a knob
    std::string ValueLabel;
    int Param = 0;
    int CntType = 0;
    int ValueLabIndex = 0;
    int SliderZone = 0;
    int Offset = 0;
    int KnobIndex = 0;
    int KnLeft = 0;
    int CapLeft = 0;
    LabPicture LabP;
    int Align = 0;
    int KnTop = 0;
    int BackValue = 0;
    int SliderSize = 0;
    bool HasBevel = false;
    int nValue = 0;
    int ValueLabWidth = 0;
    int ParamType = 0;
    int EQT = 0;
    int MixP = 0;
    int Domain = 0;
    Rgb LayParCaptionColor = 0;
    Rgb LayParCntColor = 0;
    int LayParCntFontSize = 0;
    Rgb LayParLabColor = 0;
    int DownB = 0;
    int sValue = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    bool DB_ON = false;
    std::string caption;
    bool HasCaption = false;
    int KnobType = 0;
    Rgb SliderColor = 0x141416;
    int Index = 0;  // the control's index in its host's control array: the layer of its row
    // Generic and setup controls: the index in the host's control array; nothing when placed singly.
    std::optional<int> arrayIndex;

    const Look& look() const { return look_; }

    // Set-up. Init runs when the control opens; onMac chooses the value text size.
    void Init(bool onMac);
    void SetMinMax(int min, int max);
    void DrawBevel(int w, int h);
    void SetCaption(const std::string& text) { caption = text; }
    void SetMenus() {}
    void MakeBevel() {}
    void InFocus() {}
    void Outfocus() { reDraw(false); }

    // Values.
    int Value() const { return mValue; }
    void setValue(int v);  // silent
    int ValueQ() const { return mValue; }
    void setValueQ(int v);  // limited to Min..Max; always raises ValueChanged
    void SetValue(int v);
    void PutValue(int v);
    void Increment(int n);
    void Increase(int n);

    // Pointer and wheel. MouseDown answers whether the control follows the drag and the release.
    bool MouseDown(int x, int y, bool contextual);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    bool MouseWheel(int deltaY);

    // The value picker's window beside the control, for a host at (x, y) on the screen and the
    // control at (left, top) in the host; nothing for an LED.
    std::optional<PickerPlacement> pickerPlacement(int x, int y, int left, int top) const;

    // Geometry for painting.
    int knobFrame() const;                      // film-strip frame 0..64 for the value
    std::optional<int> ledCell() const;         // LED picture cell, nothing for a value without one
    double thumbTopV() const;                   // vertical thumb's top inside the track picture
    double thumbLeftH() const;                  // horizontal thumb's left inside the track picture
    int valueTextLeft(int bytes) const;         // knob: value text x for a text of that many bytes
    int GetValueV(int p) const;
    int GetValueH(int p) const;
    int GetValueK(int x, int y) const;

    // Hooks the canvas answers.
    virtual int controlWidth() const = 0;
    virtual int controlHeight() const = 0;
    virtual Size ledSize() const = 0;  // the size of the LED picture, cell 0
    virtual void reDraw(bool erase) { (void)erase; }
    virtual void repaintNow() {}

protected:
    // Events to the host.
    virtual void raiseValueChanged(int value) { (void)value; }
    virtual void raiseShowMenu() {}
    virtual void raiseRightClick() {}
    virtual void raiseMouseUp(int value) { (void)value; }
    virtual void raisePopCnt() {}

private:
    void initGeneric();
    void report(int v);
    void dragKnob(int x, int y);
    bool pressLed(int x, int y);
    bool pressValueField(int x, int y);
    bool pressDragField(int x, int y);
    void releaseLed(int x, int y);
    void walkParameterNumbers(int step);
    void walkLayerValues(int step);
    void stepByPreference(int sign);

    Look look_;
};

}  // namespace ParamControls
