#pragma once
// The drawn parameter control that every editor page uses: one object describes one instrument
// parameter on one page (its number, caption, domain, range, formatter selectors and parameter-change
// address), its look and layout, its current value and the state of mouse editing. It paints its own
// picture (`ImageQ`), which a host copies to the screen, and it hands every edit to the page handler
// of its domain (see parameter_domains.h); it never writes a value array or sends anything itself.
//
// Positions given to the pointer handlers are in the host's picture; the control subtracts `Left` and
// `Top`. The first two integers of every handler are the host's context, passed on unchanged to the
// page handlers: the MIDI channel and the layer for program pages, 0 and the zone for setup pages, 0
// where a domain has neither.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/parameters/parameter_facts.h"
#include "params/control/control_keys.h"
#include "params/control/control_picture.h"
#include "params/control/lifetime_token.h"

namespace ParameterDomains {
struct ParameterEvent;
}
namespace parameter_store {
struct Key;
}

class StSVirPRGCont {
public:
    using Picture = ControlPictures::ControlPicture;
    using Rgb = ControlPictures::Rgb;

    // Control types (`CntType`).
    static constexpr int kValueBox = 0;
    static constexpr int kLed = 1;
    static constexpr int kSliderH = 2;
    static constexpr int kKnob = 3;
    static constexpr int kSliderV = 4;
    static constexpr int kDragField = 5;
    static constexpr int kPictureButton = 11;
    static constexpr int kDrawbar = 77;
    static constexpr int kModulation = 100;

    // Key codes of EH_KeyDown: the code of the key's first character.
    static constexpr int kKeyEnter = ControlKeys::kEnter;
    static constexpr int kKeyReturn = ControlKeys::kReturn;
    static constexpr int kKeyLeft = ControlKeys::kLeft;
    static constexpr int kKeyRight = ControlKeys::kRight;
    static constexpr int kKeyUp = ControlKeys::kUp;
    static constexpr int kKeyDown = ControlKeys::kDown;

    static constexpr int kNoValueShown = -999;  // `nValue` before the first value is shown

    // ---- value and range
    int mValue = 0;        // the current value
    // The range shown and stepped in: a control whose value the parameter store holds takes its
    // key's range from the store before each showing and each edit (storeRange), so that a range
    // that follows other values (a transpose after a timbre shift, an aux send after its type, the
    // drawbars after Steps) is the store's; another keeps the range its table set up.
    int Min = 0;
    int Max = 0;
    float Range = 0.0F;    // knob: value span; slider and drawbar: value units per pixel of travel
    std::string ValueLabel;  // the current value text
    int Param = 0;         // formatter code of organ-mode, master, setup and effect values
    int nValue = 0;        // the value last shown; kNoValueShown before the first
    // ---- look and layout
    int CntType = 0;
    int SliderZone = 0;    // length of a slider or drawbar strip in pixels
    int Offset = 0;        // left edge of a ValueLabWidth-wide box centred in the control
    int KnobIndex = 0;     // knob: frame last drawn; drag field: pointer x at the press
    int KnLeft = 0;        // x of the knob, LED, slider strip or drag field
    int CapLeft = 0;       // x of the caption (horizontal slider: also of its value label)
    int Align = 0;
    int KnTop = 0;         // y of the LED, slider strip or drag field
    int BackValue = 0;     // value at a knob or drag-field press; index of the value-box background
    int SliderSize = 0;    // length of a horizontal slider strip
    bool HasBevel = false;
    int ValueLabWidth = 0;
    int ParamType = 0;     // kept, never read
    int EQT = 0;           // kept, never read
    int MixP = 0;          // DSP block 0..3 of an algorithm-block parameter
    int Domain = 0;        // value-list kind of program-common, layer and organ-mode values
    Rgb LayParCaptionColor = 0;
    Rgb LayParCntColor = 0;
    int LayParCntFontSize = 0;
    Rgb LayParLabColor = 0;
    // ---- mouse editing state
    int DownB = 0;         // 1 while a slider or drawbar is held
    int sValue = 0;        // pointer y at a knob press
    int Cur_X = 0;         // pointer position at the press, relative to the control
    int Cur_Y = 0;
    bool DB_ON = false;    // kept, never read
    // ---- descriptor
    std::string caption;
    bool HasCaption = false;
    int QPN = 0;           // kept, never read
    int xIndex = 0;        // parameter number: index of the control and of its value in the arrays
    float ScaleWN = 0.0F;  // kept, never read
    std::unique_ptr<Picture> ImageQ;  // the control's own picture, width x Height; made when first drawn
    int width = 0;
    int Height = 0;
    int Left = 0;          // place of the control in the host's picture
    int Top = 0;
    std::string HelpTag;   // name spoken before ON or OFF for an LED
    bool Visible = false;
    int Group = 0;         // panel group
    int DomainType = 0;    // domain code (parameter_domains.h)
    int BackStyle = 0;
    // ---- effect binding state
    bool FXMoD = false;
    int FXnoIndex = 0;
    int mcntTypex = 0;
    int FXPmIndex = 0;
    int Unit_type = 0;
    int Display_Type = 0;
    int BoxNo = 0;
    // ---- parameter-change address of setup controls
    int NRPN_i = 0;
    int NRPN_s = 0;
    int NRPN_p = 0;
    int KnobType = 0;      // knob film strip 0, 1 or 2
    Rgb SliderColor = 0x141416;  // kept, never read
    bool DragON = false;   // a press on a horizontal slider missed its value label

    // ---- set-up, in the order a table calls them
    void InitBounds(int left, int top, int width, int height, bool visible, int backStyle);
    void InitParams(int index, const std::string& caption, int domainType, int min, int max, int domain,
                    int ignored, int paramType, int param, int group, int qpn);
    void SetCont(int index, const std::string& caption, int min, int max, int domainType, int group, int nrpnS,
                 int nrpnI, int nrpnP, int param);
    void InitApear(int cntType, int valueLabWidth, int align, bool hasBevel, bool hasCaption, int sliderSize);

    // ---- range and value
    void SetMinMax(int min, int max);
    // Hands the value to the page handler. A control whose value the store holds leaves the range
    // check to the store's set, then takes the value shown; another drops a value outside Min..Max.
    void PutValue(int channel, int layer, int value);
    void PROPERT() {}
    void SetValue(int channel, int layer, int value);
    // The value routines by domain: each shows mValue as SetValue stored it.
    void SetValueLAY(int channel, int layer);  // shows mValue of a layer control
    void SetValueCOM(int channel);
    void SetValueQH7(int channel);
    void SetValueMST();
    void SetValueSTP();
    void SetValueVIR(int channel);  // an info-page entry: remembers it

    // ---- effect binding (domains 703 and 705)
    void InitFXR(int box, int index, int width, int height);  // a hidden rack control of that box
    void InitializeFX(int fxid, int parameter);   // binds a rack control to a definition and lays it out
    void SetParamFXC(int fxid, int parameter);    // reads the definition and draws the caption
    void SetFXMOD(bool on);                       // switches the modulation form on or off
    void SetValueFXR();                           // shows mValue of a rack control
    void MFX_SetParam(int fxid, int parameter);   // range and formats of a modulation row's adjust cell
    void MFX_SetParamD(int fxid, int parameter);  // the same for its depth cell, then SetMinMax
    void SetValueFXF();                           // shows mValue of an effect panel control
    // A modulation row's Adjust or Depth cell takes the formats of the parameter its row works on
    // (MFX_SetParam, MFX_SetParamD) when that parameter is another than the one it took last.
    void followModulationTarget();

    // ---- layout by domain (run by InitApear)
    void InitPRG();
    void InitCOM();
    void InitMST();
    void InitSTP();

    // ---- the parameter store's key of the value shown
    // The key its domain's page edits for this control, where the store holds the value.
    std::optional<parameter_store::Key> storeKey(int channel, int layer);
    // The store's range of that key; nothing for a control without one.
    std::optional<parameter_facts::Range> storeRange(int channel, int layer);
    // The store's key of the value the control shows, whatever range it steps in, and that value as
    // the store holds it; nothing where the store holds no value for the control.
    std::optional<parameter_store::Key> shownKey(int channel, int layer) const;
    std::optional<int> storedValue(int channel, int layer) const;

    // ---- change routing to the page handlers of the domain
    void CEXE_ValueChanged(int channel, int layer, int index, int value);
    void CEXE_MouseUp(int channel, int layer, int index, int value);
    void CEXE_RightClick(int channel, int layer, int index, int value);

    // ---- drawing
    Picture* ImageX(int channel, int layer);  // reads the value, shows it, answers ImageQ
    // Reads the value and bounds as ImageX does and keeps them without drawing: the edits start
    // from them at once, and the next ImageX draws them.
    void TakeStoredValue(int channel, int layer);
    void Repaint();
    void PaintLed();
    void PaintKnob();
    void PaintSlidV();
    void PaintSlidH();
    void PaintDrawBar();
    std::unique_ptr<Picture> AddShadow(int w, int h, int level, int steps, int step) const;
    // The value box becomes a bevelled frame of w x h, drawn the first time it is wanted.
    void DrawBevel(int w, int h);
    // The background picture of the value box (nothing where the control has none); a bevel asked
    // for by DrawBevel is drawn here, so controls that are never shown never draw theirs.
    Picture* valueBox();
    void setValueBox(std::unique_ptr<Picture> picture);
    int labWidth() const;   // the value box's size, known before it is drawn
    int labHeight() const;
    void SetCaption(const std::string& text);
    void PicUp();
    void PicDn();
    void ValueLab(const std::string& text);  // stores the text and draws it by the control's domain
    void ValueLabCOM();
    void ValueLabQH7();
    void ValueLabMST();
    void ValueLabSTP();
    void ValueLabPRG();
    void ValueLabFXR();
    std::string ValueText(int channel, int layer);  // reads and sets the value as ImageX, answers ValueLabel
    // Where a text goes in its place: its size, made smaller (down to kSmallestTextSize) where the
    // text is wider than the room, its left end and its width in that size.
    struct BoxText {
        double left = 0.0;
        int size = 0;
        double width = 0.0;
    };
    static constexpr int kSmallestTextSize = 7;
    // `text` at `size` made to fit in `room` pixels, centred in it.
    BoxText fittedText(const std::string& text, int room, int size, bool bold);
    // A value box's text in a box `boxWidth` wide: centred in the box, moved left where it would
    // run under the menu arrow, smaller where it is wider than the room left of the arrow, so that
    // it reads whole. `left` counts from the box's left edge.
    BoxText valueBoxText(int boxWidth, bool bold);
    // A caption that starts at `left`: there when it fits the control's width, moved left where
    // it would run past the right edge, smaller and centred where it is wider than the control.
    BoxText captionText(const std::string& text, double left, int size);
    // The pixels a value box's text may take from the box's left edge: up to the menu arrow, if any.
    int valueBoxRoomRight(int boxWidth) const;

    // ---- value menus and value entry
    void Show_Menu(int channel, int layer, int x, int y);
    void CEXE_Show_Menu(int channel, int layer, int index, int value, int dx, int dy);
    void CEXE_PopCnt(int channel, int layer, int index, int value);
    void CEXE_ROZ(int channel, int layer);

    // ---- mouse, wheel and key editing; positions in the host's picture
    bool EH_MouseDown(int channel, int layer, int x, int y, bool contextual = false);
    void EH_MouseDrag(int channel, int layer, int x, int y);
    void EH_MouseUp(int channel, int layer, int x, int y);
    void EH_MouseMove(int channel, int layer, int x, int y);
    bool EH_MouseWheel(int channel, int layer, int x, int y, int delta);  // delta > 0: wheel turned down
    bool EH_KeyDown(int channel, int layer, int keyCode);
    void EH_GotFocus(int channel, int layer);
    void EH_LostFocus(int channel, int layer);
    void InFocus();
    void Outfocus();
    void Increment(int channel, int layer, int step);
    std::string FindLabel(int value) const;
    bool FindNext(int channel, int layer, int start, int step);  // true when a value was found
    int GetValueH(int p) const;
    int GetValueV(int p) const;
    int GetValueK(int x, int y) const;

    // The value text the control's domain gives a value, or nothing where the domain has no rule.
    std::optional<std::string> valueTextFor(int channel, int layer, int value) const;

    // Expires when this control is destroyed (a picker open on it then hands it nothing).
    std::weak_ptr<const void> lifetime() const { return lifetime_.watch(); }

private:
    struct DomainRow;  // parameter_control_domain_row.h
    static const DomainRow& rowOf(int domainType);
    // The event of a page call, with the fields the row's page takes (parameter_control_routing.cpp).
    ParameterDomains::ParameterEvent eventOf(const DomainRow& row, int channel, int layer, int index, int value);
    // The event of an edit as its page takes it; nothing where the edit goes nowhere.
    std::optional<ParameterDomains::ParameterEvent> editEventOf(const DomainRow& row, int channel, int layer, int index,
                                                                int value);
    // Whether an edit goes to the DSP block handler (ValueChangedM).
    bool editsBlock(const DomainRow& row) const;
    // Min..Max become the store's range of the key shown, where there is one (as the control's
    // shape holds it: an LED 0..1). A modulation row's Adjust or Depth cell first follows its row's
    // target (followModulationTarget).
    void followStoreRange(int channel, int layer);
    void showRange(const parameter_facts::Range& range);
    Picture& image();
    void layOut(bool withArrow);
    void layOutValueBox(bool withArrow);
    void layOutLed();
    void layOutSliderH();
    void layOutKnob();
    void layOutSliderV();
    void layOutDragField();
    void makeSmallValueBox(bool black);
    void paintBackground();
    void showValue(int channel, int layer);
    // Whether showing a new value draws all that Repaint draws (the body and the value text).
    bool showingDrawsWhole() const;
    void paintBody();
    void applyPortamentoRule() const;
    void showStoredValue(int channel, int layer);
    void drawCommonLabel(bool drawbarLabelled);
    // The value text in a box whose left edge is at `boxLeft`, placed by valueBoxText.
    void drawValueBoxText(double boxLeft, int boxWidth, double baseline, bool bold, Rgb color);
    void drawSmallLabel(double x, double baseline);
    void drawLabelSurface(double x, double y);
    void readDefinition(int fxid, int parameter);
    void drawRackCaption();
    bool insideLed(int x, int y) const;
    void dragKnob(int channel, int layer, int x, int y);
    void releasePictureButton(int channel, int layer, int x, int y);
    bool press(int channel, int layer, int x, int y);
    // The focus announcement (parameter_control_focus.cpp).
    std::string focusText() const;
    void announce();
    bool inputCameWithFocus() const;
    void holdAnnouncement();
    void announceAfterInput(int channel, int layer);
    void report(int channel, int layer, int value);
    bool skipsUnnamedValues() const;

    // A control's picture is made when something is first drawn into it (most controls of most
    // pages are never shown in a run): what set-up would have drawn before waits until then, in the
    // order it was asked for.
    struct CaptionDue {
        std::string text;
        int x = 0;
        int y = 0;
        Rgb color = 0;
    };
    bool backgroundDue_ = false;
    std::vector<CaptionDue> captionsDue_;
    // The last showValue drew the control whole, so ImageX need not Repaint it.
    bool shownWhole_ = false;
    // The effect algorithm and parameter whose modulation formats MFX_SetParam or MFX_SetParamD
    // took last; none before.
    std::pair<int, int> modulationFormats_{-1, -1};
    // The vertical slider's strip without its thumb, for the zone length and height it was drawn
    // for; made anew with the control's picture.
    std::unique_ptr<Picture> slotV_;
    int slotZone_ = 0;
    int slotHeight_ = 0;
    const Picture& slotV();
    // The caption at its place, fitted to the control by captionText.
    void drawCaption(const CaptionDue& due);
    // A bevel asked for and not drawn yet; `arrow`: with the menu arrow at its right end.
    struct PendingBevel {
        int w = 0;
        int h = 0;
        bool arrow = false;
    };
    std::unique_ptr<Picture> LabP;  // background picture of the value box, once drawn
    std::unique_ptr<Picture> underFocus_;  // ImageQ as it was before the focus frame, while framed
    std::optional<PendingBevel> pendingBevel_;
    bool boxArrow_ = false;  // the value box has the menu arrow at its right end
    // The text InFocus last handed to speech, and whether a press that came with the focus holds it
    // back until the release.
    std::string focusAnnouncement_;
    bool pressHoldsAnnouncement_ = false;
    LifetimeToken lifetime_;
};
