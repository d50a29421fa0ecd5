/*
 * Keeps the panel's texts and selections as plain values and carries them to and from the control
 * at PIndex. An edit handler stores the new text first, then asks editedControl for the control,
 * changes it and has it redrawn. Choosing a control runs the other way: TypePar_Change fills the
 * values with gon set, writes them back through SetParControl and tells the screen last. Canvas,
 * bindings and screen are unowned pointers that may be null, in which case the step that needs
 * them is skipped.
 */
#include "ui/kit/kit_property_panel_model.h"

#include <algorithm>
#include <limits>

#include "ui/kit/kit_control_model.h"

namespace TemplateKit {

std::string controlChooserRow(int n) { return "Control No. " + std::to_string(n + 1); }

int fieldNumber(const std::string& text) {
    const std::int64_t n = decimalNumber(text);
    // Clamped while still 64 bits wide, since a plain cast would wrap: 3000000000 gives 2147483647
    // here, not -1294967296.
    return static_cast<int>(std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

namespace {

// A place typed into a field, held to where a window can reach.
int placeOf(const std::string& text) { return std::clamp(fieldNumber(text), -TKitProp::kFarthest, TKitProp::kFarthest); }

// A size typed into a field: a control narrower or lower than a few pixels could no longer be found
// on the canvas, so it keeps the smallest side that can still be clicked.
int sideOf(const std::string& text) {
    // An empty text counts as 0 and gives 10. Typing 120 passes through "1", which also gives 10,
    // then 12 and 120. The field keeps the text as typed, only the control gets the held value.
    return std::clamp(fieldNumber(text), TKitProp::kSmallestSide, TKitProp::kFarthest);
}

}  // namespace

void TKitProp::changed() const {
    if (screen_) screen_->fieldsChanged();
}

void TKitProp::ShowMe(int n) {
    if (n < 0 || n > count_() - 1) return;
    PIndex = n;
    if (!canvas_ || !canvas_->control(n)) {
        if (screen_) screen_->setPanelVisible(true);
        return;
    }
    TypePar.clear();
    for (int i = 0; i <= count_() - 1; ++i) TypePar.push_back(controlChooserRow(i));
    // Loads control n and ends in changed(), which is what brings the new chooser rows to the
    // screen.
    TypePar_Change(n);
}

void TKitProp::TypePar_Change(std::optional<int> row) {
    TypeParIndex = row;
    if (!row || !canvas_) {
        changed();
        return;
    }
    KitControlModel* k = canvas_->control(*row);
    if (!k) {
        changed();
        return;
    }
    PIndex = *row;
    gon = true;
    CaptionT = k->Caption;
    MinT = k->Min.text().empty() ? "0" : k->Min.text();
    MaxT = k->Max.text().empty() ? "100" : k->Max.text();
    LeftT = std::to_string(k->Left);
    TopT = std::to_string(k->Top);
    WidthT = std::to_string(k->Width);
    HeightT = std::to_string(k->Height);
    const int type = k->type();
    TypeT = type < 0 ? std::nullopt : std::optional<int>(type);
    // The bindings must hold this control's rows before SetParControl calls writeAll, or the rows
    // of the control shown before would be written into this one.
    if (bindings_) bindings_->load(*k);
    SetParControl(PIndex);
    gon = false;
    changed();
}

void TKitProp::SetParControl(int n) {
    KitControlModel* k = canvas_ ? canvas_->control(n) : nullptr;
    if (!k) return;
    k->Caption = CaptionT;
    k->Min = MinT;
    k->Max = MaxT;
    k->Left = placeOf(LeftT);
    k->Top = placeOf(TopT);
    k->Width = sideOf(WidthT);
    k->Height = sideOf(HeightT);
    // A control of a type outside the list keeps its type: there is no row to write.
    if (TypeT) k->CntType = *TypeT;
    if (bindings_) bindings_->writeAll(*k);
    canvas_->InitControl(n);
    k->reDraw(false);
}

KitControlModel* TKitProp::editedControl() const {
    if (gon || !canvas_) return nullptr;
    return canvas_->control(PIndex);
}

void TKitProp::moved(KitControlModel& control) {
    // canvas_ needs no check here: the callers got their control from editedControl, which gives
    // none without a canvas.
    canvas_->ControlMoved(PIndex);
    control.reDraw(false);
}

void TKitProp::CaptionT_TextChange(const std::string& text) {
    CaptionT = text;
    KitControlModel* k = editedControl();
    if (!k) return;
    k->Caption = text;
    k->reDraw(false);
}

void TKitProp::MinT_TextChange(const std::string& text) {
    MinT = text;
    KitControlModel* k = editedControl();
    if (!k) return;
    // The model takes both ends of the range together, so the end not being edited is passed back
    // as the control has it.
    k->SetMinMax(fieldNumber(text), k->Max.number());
    k->reDraw(false);
}

void TKitProp::MaxT_TextChange(const std::string& text) {
    MaxT = text;
    KitControlModel* k = editedControl();
    if (!k) return;
    k->SetMinMax(k->Min.number(), fieldNumber(text));
    k->reDraw(false);
}

void TKitProp::LeftT_TextChange(const std::string& text) {
    LeftT = text;
    if (KitControlModel* k = editedControl()) {
        k->Left = placeOf(text);
        moved(*k);
    }
}

void TKitProp::TopT_TextChange(const std::string& text) {
    TopT = text;
    if (KitControlModel* k = editedControl()) {
        k->Top = placeOf(text);
        moved(*k);
    }
}

void TKitProp::WidthT_TextChange(const std::string& text) {
    WidthT = text;
    if (KitControlModel* k = editedControl()) {
        k->Width = sideOf(text);
        moved(*k);
    }
}

void TKitProp::HeightT_TextChange(const std::string& text) {
    HeightT = text;
    if (KitControlModel* k = editedControl()) {
        k->Height = sideOf(text);
        moved(*k);
    }
}

// A type chooser without a selection has no type to give: the control keeps its own.
void TKitProp::TypeT_Change(std::optional<int> row) {
    TypeT = row;
    KitControlModel* k = editedControl();
    if (!k || !row) return;
    k->CntType = *row;
    // The control is placed and sized first, because InitControl builds the look from the size.
    canvas_->SetControl(PIndex);
    canvas_->InitControl(PIndex);
    k->reDraw(false);
}

void TKitProp::PushA_Action() {
    if (canvas_) canvas_->AddControl();
}

void TKitProp::PushO_Action() {
    if (screen_) screen_->hidePanel();
}

// With the present constants a point such as (170, 11) is inside, while (171, 11) and (170, 12)
// are not.
bool TKitProp::inGrabStrip(int x, int y) const { return x < kChooserWidth && y < kChooserTop - 5; }

PanelCursor TKitProp::Event_MouseMove(int x, int y) const {
    return inGrabStrip(x, y) ? PanelCursor::OpenHand : PanelCursor::Arrow;
}

bool TKitProp::Event_MouseDown(int x, int y, int left, int top) {
    if (!inGrabStrip(x, y)) return false;
    // Stores the press minus the panel's corner, so the release minus this value is the corner
    // moved by the drag. Panel at (0, 300), press at (20, 5): cur is (20, -295). A release at (50,
    // 1) gives (30, 296), which is 30 right and 4 up.
    cur_X = x - left;
    cur_Y = y - top;
    drag_ON = true;
    return true;
}

std::optional<PanelPoint> TKitProp::Event_MouseUp(int x, int y) {
    std::optional<PanelPoint> corner;
    if (drag_ON) corner = PanelPoint{x - cur_X, y - cur_Y};
    // Cleared on every release, so a release without a press in the strip before it moves nothing.
    drag_ON = false;
    return corner;
}

}  // namespace TemplateKit
