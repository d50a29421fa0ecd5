#pragma once
// What a row of effect parameter controls knows and does, without a screen. The row shows up to 17
// controls of one kind side by side, control i in the strip that begins at x = i x Cwspace; they share
// kind, range, caption, geometry and colours, and each has its own value, value text, drag start and
// effect chain. The model holds the properties and per-control arrays, the set-up by kind, the value
// texts, the stepping, the pointer, wheel and key editing, and the geometry its painting uses. The
// knob and slider arithmetic is the parameter controls' own (params/control/control_arithmetic.h).
//
// An index the row is given or finds that lies outside 0..NumbOfControls (or beyond the 17 cells) is
// ignored; a pitch of 0 or less finds no control.
//
// The canvas that shows it subclasses it and answers the hooks at the foot.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "widgets/paramcontrols/shared/layer_control_model.h"

namespace ParamControls {

// The kinds of a row's controls: those of the single controls, and the effect caption alone.
inline constexpr int kEffectCaption = 6;

// The value background LabP of a row: the bevel, the bevel with the menu arrow, or the picture the
// host gave in answer to MakeEraser.
struct RowLabPicture {
    enum Kind { None, Bevel, BevelWithArrow, HostPicture };
    Kind kind = None;
    int w = 0;
    int h = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

class ParControlRowModel {
public:
    static constexpr int kCells = 17;
    static constexpr int kNoConfirmedValue = StSVirPRGCont::kNoValueShown;
    static constexpr int kClickableAux = 13;               // ifAux that makes the effect captions clickable
    static constexpr int kFxBandTop = 14;                  // the click band of an effect caption
    static constexpr int kFxBandFoot = 22;
    static constexpr int kFxCaptionTop = 13;
    static constexpr int kFxCaptionWidth = 54;
    static constexpr int kFxCaptionHeight = 12;
    static constexpr int kDeadPixels = 8;  // the first pixels of every strip belong to no control

    template <class T>
    using Cells = std::array<T, kCells>;

    virtual ~ParControlRowModel() = default;

    // Properties, by the names the hosts know them by.
    Cells<int> mValue{};
    std::string Caption;
    float Range = 0.0F;
    Cells<std::string> ValueLabel{};
    int CntType = 0;
    int ValueLabIndex = 0;
    int SliderZone = 0;
    int Offset = 0;
    int KnobIndex = 0;
    int KnLeft = 0;
    int CapLeft = 0;
    RowLabPicture LabP;
    int Align = 0;
    int KnTop = 0;
    Cells<int> BackValue{};
    int SliderSize = 0;
    bool HasBevel = false;
    Cells<int> nValue{};
    int ValueLabWidth = 0;
    Rgb LayParCaptionColor = 0;
    Rgb LayParCntColor = 0;
    int LayParCntFontSize = 0;
    Rgb LayParLabColor = 0;
    int DownB = 0;
    int NumbOfControls = 0;
    int CUR = 0;
    int CWidth = 0;
    int Cwspace = 0;
    int ParamType = 0;
    bool HasBottom = false;
    int ifAux = 0;
    bool ClickFX = false;
    Cells<int> dBt{};
    int Min = 0;
    int Max = 0;
    int sValue = 0;
    bool HadTop = false;
    int CurMov = 0;
    int IndexShown = 0;
    Cells<int> FXVal{};
    int AuxNo = 0;
    int KnobType = 0;
    int Cur_X = 0;
    int Cur_Y = 0;
    Rgb SliderColor = 0x141416;

    // Set-up. Initialize runs from the host's open event; onMac chooses the value text size.
    void Initialize(bool onMac);
    void SetMinMax(int min, int max, bool redraw);
    void DrawBevel(int w, int h) { LabP = {RowLabPicture::Bevel, w, h}; }
    void SetMenus() {}
    void MakeBevel() {}

    // The last index in use: NumbOfControls, kept within the cells; -1 for a row without controls.
    int lastIndex() const;
    bool isControl(int i) const { return i >= 0 && i <= lastIndex(); }
    // The control whose strip holds x; -1 in the first 8 pixels of a strip, beyond the last
    // control, and for a row without a pitch.
    int FindIndex(int x) const;

    // Values. SetValue shows a value without an event; PutValue reports a value within Min..Max.
    void SetValue(int i, int v);
    void PutValue(int i, std::int64_t v);
    void Increment(int i, int step);

    // Input. MouseDown answers whether the row follows the drag and the release; KeyDown and
    // MouseWheel never consume what they are given. The wheel steps the row wherever it is placed,
    // as it steps every parameter control.
    bool MouseDown(int x, int y, bool contextual);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    void MouseMove(int x, int y);
    bool MouseWheel(int x, int deltaY);
    bool KeyDown(int code);

    // Geometry for painting.
    int stripLeft(int i) const { return i * Cwspace; }
    int knobFrame(int i) const;                       // film-strip frame 0..64 of control i
    std::optional<int> ledCell(int i) const;          // LED picture of control i; nothing past the set
    double thumbTopV(int i) const;                    // vertical handle's top inside the track picture
    std::optional<Point> captionAt(int i) const;      // caption baseline start, nothing where not drawn
    std::optional<Point> valueBoxAt(int i) const;     // LabP's top-left, nothing where not drawn
    std::optional<Point> valueTextAt(int i, int bytes) const;
    Point knobAt(int i) const { return {stripLeft(i) + KnLeft, ifAux + 14}; }
    bool showsEffectCaption() const { return ifAux >= 1 && (CntType == kKnob || CntType == kEffectCaption); }
    int GetValueV(int p) const;
    int GetValueK(int i, int x, int y) const;

    // The value text of a value under a text format and scale flag; nothing for a format that makes
    // none.
    static std::optional<std::string> valueText(int paramType, int dBt, int v);
    // The name shown in an effect caption: the effect chain's name, empty for an id the store has
    // no slot for.
    static std::string effectChainName(int id);

    // Hooks the canvas answers.
    virtual int controlHeight() const = 0;
    virtual Size ledSize() const = 0;
    virtual void reDraw(bool erase) { (void)erase; }
    virtual void reDrawRect(int x, int y, int w, int h, bool erase) { (void)x, (void)y, (void)w, (void)h, (void)erase; }
    virtual void repaintNow() {}

protected:
    // Events to the host.
    virtual void raiseValueChanged(int i, int v) { (void)i, (void)v; }
    virtual void raiseShowMenu() {}
    virtual void raiseMakeEraser(int w, int h) { (void)w, (void)h; }
    virtual void raiseClickFX(int i) { (void)i; }
    virtual void raisePopCnt(int i) { (void)i; }

private:
    void boxOrEraser(int w, int h);
    bool pressValueField(int x, int y);
    bool onLed(int x, int y) const;
    bool pressDragField(int x, int y);
    bool pressKnob(int x, int y);
    bool pressSliderV(int y, bool contextual);
    void dragKnob(int x, int y);
    void report(int v);
    void redrawStrip(int i);
};

}  // namespace ParamControls
