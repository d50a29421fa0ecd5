#pragma once
// TKitProp without a screen: the property panel of the template kit. It shows one kit control of the
// design canvas at a time (PIndex): the control chooser's rows "Control No. 1" to the count, and the
// fields caption, type, min, max, left, top, width and height, each written into the control at once
// as it changes. A load (TypePar_Change) fills the fields with `gon` set, so that the field handlers
// leave the control alone meanwhile, then writes the whole panel back (SetParControl). The panel's
// grab strip at its top-left edge moves the panel itself.
//
// The widget (ui/kit/kit_property_panel.h) mirrors the fields and forwards its edits here; the canvas
// and the bindings table are reached through the small interfaces below.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TemplateKit {

class KitControlModel;

// What the panel asks of the design canvas.
class KitPanelCanvas {
public:
    virtual ~KitPanelCanvas() = default;
    // Control n of the canvas's control set; none when there is no such member.
    virtual KitControlModel* control(int n) const = 0;
    // The control back in its grid cell at 100 x 100, visible (TKitCon.SetControl).
    virtual void SetControl(int n) = 0;
    // Init of control n: its look rebuilt from its type, caption, range and size, and placed.
    virtual void InitControl(int n) = 0;
    // Control n's Left, Top, Width or Height changed: the control goes there.
    virtual void ControlMoved(int n) = 0;
    // "Add Control": a fresh control, which the canvas then shows in the panel.
    virtual void AddControl() = 0;
};

// The bindings table the panel hosts: filled from a control on every load and written back into it
// with the rest of the panel.
class KitPanelBindings {
public:
    virtual ~KitPanelBindings() = default;
    virtual void load(const KitControlModel& control) = 0;
    virtual void writeAll(KitControlModel& control) = 0;
};

// What the panel asks of its screen.
class KitPanelScreen {
public:
    virtual ~KitPanelScreen() = default;
    // The panel's texts, chooser rows or selections changed: show them again.
    virtual void fieldsChanged() {}
    virtual void setPanelVisible(bool /*visible*/) {}
    // "Hide": the panel hidden and the window's View item made to read "Show Property Panel".
    virtual void hidePanel() { setPanelVisible(false); }
};

// The control chooser's row of control n (counted from 0): "Control No. " and n + 1.
std::string controlChooserRow(int n);
// A number field's value: the number the text begins with, cut toward zero, 0 for none; held to the
// int range.
int fieldNumber(const std::string& text);

// The cursor the panel wants under the mouse.
enum class PanelCursor { Arrow, OpenHand, ClosedHand };

struct PanelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PanelPoint&) const = default;
};

class TKitProp {
public:
    // Places the fields take; a control is kept on the canvas at a size that can still be clicked.
    static constexpr int kSmallestSide = 10;
    static constexpr int kFarthest = 32000;
    // The grab strip: x below the control chooser's width, y above its top less 5.
    static constexpr int kChooserWidth = 171;
    static constexpr int kChooserTop = 17;

    // count: the canvas's number of controls in use (CntCount).
    explicit TKitProp(std::function<int()> count) : count_(std::move(count)) {}
    virtual ~TKitProp() = default;
    TKitProp(const TKitProp&) = delete;
    TKitProp& operator=(const TKitProp&) = delete;

    void setCanvas(KitPanelCanvas* canvas) { canvas_ = canvas; }
    void setBindings(KitPanelBindings* bindings) { bindings_ = bindings; }
    void setScreen(KitPanelScreen* screen) { screen_ = screen; }

    int PIndex = 0;
    bool gon = false;
    int cur_X = 0;
    int cur_Y = 0;
    bool drag_ON = false;

    // The fields as the panel shows them.
    std::vector<std::string> TypePar;  // the control chooser's rows
    std::optional<int> TypeParIndex;   // its selected row
    std::string CaptionT;
    std::optional<int> TypeT;  // the selected type row
    std::string MinT;
    std::string MaxT;
    std::string LeftT;
    std::string TopT;
    std::string WidthT;
    std::string HeightT;

    // Shows control n: nothing for n beyond the count; a missing control only shows the panel;
    // otherwise the chooser is filled with a row per control and row n chosen, which loads it.
    virtual void ShowMe(int n);
    // The chooser's choice: the control loaded into the fields and written back.
    void TypePar_Change(std::optional<int> row);
    // The whole panel into control n.
    void SetParControl(int n);
    // The control PIndex; none when the canvas holds no such control.
    KitControlModel* shownControl() const { return canvas_ ? canvas_->control(PIndex) : nullptr; }

    // The field edits, each with the field's new text (or row); each changes the control at once.
    void CaptionT_TextChange(const std::string& text);
    void MinT_TextChange(const std::string& text);
    void MaxT_TextChange(const std::string& text);
    void LeftT_TextChange(const std::string& text);
    void TopT_TextChange(const std::string& text);
    void WidthT_TextChange(const std::string& text);
    void HeightT_TextChange(const std::string& text);
    void TypeT_Change(std::optional<int> row);

    void PushA_Action();
    void PushO_Action();

    // The grab strip, in panel pixels; left and top are the panel's own.
    PanelCursor Event_MouseMove(int x, int y) const;
    bool Event_MouseDown(int x, int y, int left, int top);
    // The panel's new corner after a drag; nothing when none was under way.
    std::optional<PanelPoint> Event_MouseUp(int x, int y);

private:
    bool inGrabStrip(int x, int y) const;
    // The control the field handlers act on; none while the panel fills itself.
    KitControlModel* editedControl() const;
    void moved(KitControlModel& control);
    void changed() const;

    std::function<int()> count_;
    KitPanelCanvas* canvas_ = nullptr;
    KitPanelBindings* bindings_ = nullptr;
    KitPanelScreen* screen_ = nullptr;
};

}  // namespace TemplateKit
