/*
 * Runs the kit's design canvas: which controls are in use, where they lie, how they are dragged,
 * copied and deleted, and which one the panel shows. Members are made through the host and kept
 * for reuse, so members_ may be longer than CntCount; the controls in use are those below
 * CntCount, and the rest are hidden. Deleting therefore shifts definitions between members and
 * leaves the members themselves in place. After changing a member, the model tells the host to
 * initialise, move or show it. CntCount must be right before the panel is pointed at a control.
 */
#include "ui/kit/kit_canvas_model.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "params/tables/layer/layer_parameter_catalogue.h"
#include "ui/kit/kit_property_panel_model.h"

namespace TemplateKit {

namespace {

constexpr const char* kUntitled = "Untitled";
constexpr int kDefaultMax = 100;
constexpr int kCanvasBaseHeight = 200;
constexpr int kCopyMenuOffset = 100;  // the Copy/Delete menu opens this far right of the control

}  // namespace

// ---- the grid and the canvas height

GridCell gridCell(int n) {
    if (n < 0) return {};
    // Cells fill a row from left to right and then go on below: number 0 lies at 0, 0 and number
    // kCellsPerRow starts the second row.
    return {(n % kCellsPerRow) * kCellSize, (n / kCellsPerRow) * kCellSize};
}

// Each step is its own statement, so that no fused multiply-add changes the rounding.
int canvasHeightFor(int count) {
    // The height grows by a tenth of a cell for each control, not by whole rows: 5 controls add
    // half a cell to the base of 200, 10 add a full one. Fractions of a pixel are dropped.
    const double rows = static_cast<double>(count) / 10.0;
    const double pixels = rows * static_cast<double>(kCellSize);
    const double height = pixels + static_cast<double>(kCanvasBaseHeight);
    return static_cast<int>(std::trunc(height));
}

// ---- the choice pop-up

std::vector<platform::MenuItem> kitMenuItems(const std::vector<std::string>& items) {
    std::vector<platform::MenuItem> menu;
    for (std::size_t position = 0; position < items.size(); ++position) {
        const std::string& text = items[position];
        if (text.empty()) continue;
        if (text == "-") {
            menu.push_back({"-", 0});
        } else {
            // The tag is the position plus 1, which leaves 0 for separators. Skipped blanks still
            // count, so "A", "", "B" get the tags 1 and 3, and the answer leads back to the
            // caller's own list.
            menu.push_back({text, static_cast<int>(position) + 1});
        }
    }
    return menu;
}

int kitMenuChoice(std::optional<int> tag) {
    // No choice and a separator both answer -1; tag 3 answers position 2.
    if (!tag || *tag == 0) return -1;
    return *tag - 1;
}

std::vector<std::string> copyDeleteMenu() {
    // The list is mostly blank on purpose: each entry stands at the position that is its answer,
    // and kitMenuItems drops the blanks.
    std::vector<std::string> items(kMenuPositions);
    items[kMenuCopy] = "Copy ";
    items[kMenuDelete] = "Delete";
    return items;
}

std::optional<std::vector<std::string>> valueMenu(std::int64_t min, std::int64_t max) {
    // Both bounds are checked because the values serve as positions in the list. Min 0 and Max 3
    // offer "1" to "4" at positions 0 to 3, so the position chosen is the value itself. A min
    // above max leaves the list blank, and KitPopMenu then opens nothing.
    if (min < 0 || max >= kMenuPositions) return std::nullopt;
    std::vector<std::string> items(kMenuPositions);
    for (std::int64_t v = min; v <= max; ++v) items[static_cast<std::size_t>(v)] = std::to_string(v + 1);
    return items;
}

// ---- the definition copy

void CarbonOne(const KitControlDefinition& source, KitControlDefinition& dest) {
    // Position and size are not part of the copy, so the destination stays where it lies on the
    // canvas.
    dest.Caption = source.Caption;
    dest.Min = source.Min;
    dest.Max = source.Max;
    dest.CntType = source.CntType;
    dest.PCount = source.PCount;
    const std::initializer_list<const std::vector<ValueField>*> arrays = {&source.PInx, &source.PLayer, &source.PMin, &source.PMax, &source.PAct,
                         &dest.PInx,   &dest.PLayer,   &dest.PMin,   &dest.PMax,   &dest.PAct};
    std::size_t capacity = kParameterSlots;
    // The shortest of the ten arrays limits the copy, on the source's side and the destination's,
    // so no index runs past an end. Entries of the destination beyond the count keep their old
    // values.
    for (const std::vector<ValueField>* array : arrays) capacity = std::min(capacity, array->size());
    const std::int64_t count = std::clamp<std::int64_t>(source.PCount.number(), 0, static_cast<std::int64_t>(capacity));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        dest.PInx[i] = source.PInx[i];
        dest.PLayer[i] = source.PLayer[i];
        dest.PMin[i] = source.PMin[i];
        dest.PMax[i] = source.PMax[i];
        dest.PAct[i] = source.PAct[i];
    }
}

// ---- the canvas

KitCanvasModel::KitCanvasModel(KitCanvasHost& host, TKitProp* panel) : host_(host), panel_(panel) { MakeNew(); }

KitControlModel* KitCanvasModel::ParK(int i) const {
    // The limit is the number of members made, not CntCount, so a hidden member kept for reuse is
    // found too.
    if (i < 0 || i >= memberCount()) return nullptr;
    return members_[static_cast<std::size_t>(i)];
}

bool KitCanvasModel::visible(int i) const { return ParK(i) != nullptr && visible_[static_cast<std::size_t>(i)]; }

void KitCanvasModel::setVisible(int index, bool shown) {
    if (!ParK(index)) return;
    visible_[static_cast<std::size_t>(index)] = shown;
    host_.SetMemberVisible(index, shown);
}

void KitCanvasModel::resetDefinition(KitControlModel& control, bool clearParameters) {
    control.Min = 0;
    control.Max = kDefaultMax;
    control.CntType = static_cast<int>(kKnob);
    control.Caption = kUntitled;
    if (clearParameters) control.PCount = 0;
}

void KitCanvasModel::showInPanel(int index) {
    if (panel_) panel_->ShowMe(index);
}

ScreenPoint KitCanvasModel::cornerOf(const KitControlModel& control, int dx) const {
    const ScreenPoint origin = host_.CanvasOrigin();
    return {origin.x + control.Left + dx, origin.y + control.Top};
}

void KitCanvasModel::Event_Open() {
    // The constructor made control 0, so front() exists. Its parameter count is kept here, whereas
    // NewProject clears it.
    resetDefinition(*members_.front(), false);
    host_.InitMember(0);
    GEN_StrLayer_Module::LoadVLYRLabels();
    CntCount = 1;
}

void KitCanvasModel::AddControl(bool /*flag*/) {
    // The count is also the index of the next control. A member left over from a deletion is used
    // again, which is why it is fully reset first.
    const int n = CntCount;
    while (memberCount() <= n) MakeNew();
    KitControlModel& control = *members_[static_cast<std::size_t>(n)];
    resetDefinition(control, true);
    host_.InitMember(n);
    const GridCell cell = gridCell(n);
    control.Left = cell.left;
    control.Top = cell.top;
    host_.MemberMoved(n);
    setVisible(n, true);
    // The count goes up before the panel is called, so the new control is already in use when the
    // panel shows it.
    ++CntCount;
    host_.SetCanvasHeight(canvasHeightFor(CntCount));
    showInPanel(CntCount - 1);
}

void KitCanvasModel::DelControl(int index) {
    // The last control in use cannot be deleted; control 0 stays in being for Event_Open and
    // NewProject.
    if (CntCount <= 1 || index < 0 || index >= CntCount) return;
    // Each definition moves one member down. With 4 controls, deleting 1 copies 2 into 1 and 3
    // into 2, then hides member 3. Going upwards matters: each source is read before it is
    // overwritten itself.
    for (int a = index; a <= CntCount - 2; ++a) {
        setVisible(a, false);
        CarbonOne(*members_[static_cast<std::size_t>(a) + 1], *members_[static_cast<std::size_t>(a)]);
        host_.InitMember(a);
        setVisible(a, true);
    }
    setVisible(CntCount - 1, false);
    --CntCount;
    // The panel keeps the definition it showed, now one member lower when it lay above the deleted
    // one; for the deleted control it shows the one now in its place.
    if (!panel_) return;
    const int shown = panel_->PIndex;
    const int follow = shown < index ? shown : (shown == index ? index : shown - 1);
    // The clamp covers deletion of the topmost control while it is shown: with 4 controls,
    // deleting 3 gives follow = 3, held to 2. A panel showing 3 when 1 is deleted goes to 2.
    showInPanel(std::clamp(follow, 0, CntCount - 1));
}

bool KitCanvasModel::Event_MouseDown(int x, int y, bool shift, bool option) {
    if (!shift || !option) return false;
    // Only controls in use can be grabbed, and where two overlap the lower index wins. A press
    // exactly on a control's edge does not hit it.
    for (int i = 0; i < CntCount; ++i) {
        const KitControlModel* control = ParK(i);
        if (!control) break;
        const bool hit = control->Left < x && x < control->Left + control->Width && control->Top < y &&
                         y < control->Top + control->Height;
        if (!hit) continue;
        Cur_TK = i;
        // The grip is kept relative to the control so that it does not jump to the pointer:
        // grabbed at x = 130 with Left 100, Cur_X is 30, and a drag to 150 puts Left at 120.
        Cur_X = x - control->Left;
        Cur_Y = y - control->Top;
        MovePark = true;
        host_.MemberMoved(i);
        return true;
    }
    return false;
}

void KitCanvasModel::Event_MouseDrag(int x, int y) {
    if (!MovePark) return;
    KitControlModel* control = ParK(Cur_TK);
    if (!control) return;
    // While dragged, a control may lie left of or above the canvas; Event_MouseUp brings it back
    // to 0.
    control->Left = x - Cur_X;
    control->Top = y - Cur_Y;
    host_.MemberMoved(Cur_TK);
}

void KitCanvasModel::Event_MouseUp(int x, int y) {
    if (!MovePark) return;
    // Cleared before the lookup, so the drag ends even when there is no such control.
    MovePark = false;
    KitControlModel* control = ParK(Cur_TK);
    if (!control) return;
    control->Left = std::max(x - Cur_X, 0);
    control->Top = std::max(y - Cur_Y, 0);
    host_.MemberMoved(Cur_TK);
}

// ---- the clipboard and projects

void KitCanvasModel::CopyControl(int index) {
    const KitControlModel* control = ParK(index);
    if (!control) return;
    // The clipboard is a control model of its own and not a pointer to the member, because a later
    // deletion may put another definition into that member.
    CopyKit = std::make_unique<KitControlModel>();
    CarbonOne(*control, *CopyKit);
}

// The panel is pointed at the pasted control again once it carries the clipboard's definition.
void KitCanvasModel::PasteControl() {
    if (!CopyKit) return;
    // AddControl resets the new member, so the clipboard's definition has to be copied in
    // afterwards.
    AddControl(false);
    const int index = CntCount - 1;
    KitControlModel& control = *members_[static_cast<std::size_t>(index)];
    CarbonOne(*CopyKit, control);
    host_.InitMember(index);
    control.reDraw(false);
    showInPanel(index);
}

// A control not in use is placed but stays hidden: only the controls in use are shown.
void KitCanvasModel::SetControl(int index) {
    if (index < 0) return;
    while (memberCount() <= index) MakeNew();
    KitControlModel& control = *members_[static_cast<std::size_t>(index)];
    const GridCell cell = gridCell(index);
    control.Left = cell.left;
    control.Top = cell.top;
    control.Width = kCellSize;
    control.Height = kCellSize;
    host_.MemberMoved(index);
    // Members are made visible by default, so one created just to be placed has to be hidden here
    // explicitly.
    setVisible(index, index < CntCount);
}

KitControlModel& KitCanvasModel::MakeNew() {
    // Taken before the member is added, so that Index equals its position in members_. The
    // visibility flags grow in step with it, as both are read with the same index.
    const int index = memberCount();
    KitControlModel& control = host_.MakeMember(index);
    control.Index = index;
    control.events = this;
    members_.push_back(&control);
    visible_.push_back(true);
    return control;
}

// Every member above control 0 is hidden, also one a template load left shown beyond the count, and
// the panel is pointed at control 0, the only one left in use.
void KitCanvasModel::NewProject() {
    hideFrom(1);
    setVisible(0, false);
    resetDefinition(*members_.front(), true);
    host_.InitMember(0);
    setVisible(0, true);
    CntCount = 1;
    showInPanel(0);
}

// ---- the template file

const KitControlModel* KitCanvasModel::templateControl(int index) const {
    // Members beyond the count still hold old definitions; they read as null here so that they are
    // not taken for part of the template.
    return index < CntCount ? ParK(index) : nullptr;
}

void KitCanvasModel::takeTemplate(const std::vector<KitTemplateControl>& controls) {
    // An empty template leaves the canvas as it is, so at least one control stays in use.
    if (controls.empty()) return;
    const int count = static_cast<int>(controls.size());
    while (memberCount() < count) MakeNew();
    for (int i = 0; i < count; ++i) {
        const KitTemplateControl& taken = controls[static_cast<std::size_t>(i)];
        KitControlModel& control = *members_[static_cast<std::size_t>(i)];
        // The member stays hidden until its definition, place and size are all in and it has been
        // initialised.
        setVisible(i, false);
        control.setDefinition(taken.definition);
        control.Left = taken.Left;
        control.Top = taken.Top;
        control.Width = taken.Width;
        control.Height = taken.Height;
        host_.InitMember(i);
        setVisible(i, true);
    }
    CntCount = count;
    hideFrom(count);
    // The panel keeps its place if that control is still in use, else it goes to 0: showing 5 when
    // a template of 3 is taken, it moves to 0.
    const int shown = panel_ ? panel_->PIndex : 0;
    showInPanel(shown < CntCount ? shown : 0);
}

void KitCanvasModel::hideFrom(int first) {
    for (int i = std::max(first, 0); i < memberCount(); ++i) {
        if (visible(i)) setVisible(i, false);
    }
}

// ---- the menus

int KitCanvasModel::KitPopMenu(const std::vector<std::string>& items, int x, int y) {
    const std::vector<platform::MenuItem> menu = kitMenuItems(items);
    // Separators have tag 0, so a menu made up of nothing else is not opened and answers -1.
    const bool anyEntry = std::any_of(menu.begin(), menu.end(), [](const platform::MenuItem& m) { return m.tag > 0; });
    if (!anyEntry) return -1;
    return kitMenuChoice(host_.PopUp(menu, {x, y}));
}

void KitCanvasModel::ParK_Right_Click(int index) {
    const KitControlModel* control = ParK(index);
    if (!control) return;
    const ScreenPoint at = cornerOf(*control, kCopyMenuOffset);
    const int chosen = KitPopMenu(copyDeleteMenu(), at.x, at.y);
    // A dismissed menu answers -1, which matches neither entry.
    if (chosen == kMenuCopy) CopyControl(index);
    if (chosen == kMenuDelete) DelControl(index);
}

void KitCanvasModel::ParK_ShowMenu(int index) {
    KitControlModel* control = ParK(index);
    if (!control) return;
    const std::optional<std::vector<std::string>> items = valueMenu(control->Min.number(), control->Max.number());
    if (!items) return;
    const ScreenPoint at = cornerOf(*control, 0);
    const int chosen = KitPopMenu(*items, at.x, at.y);
    // The position is handed over as the value without conversion, since valueMenu puts each value
    // at its own position: choosing "3" sends 2.
    if (chosen >= 0) (void)control->ValueChanged(chosen);  // what it handed over is not needed here
}

void KitCanvasModel::ParK_MouseIn(int index) { showInPanel(index); }

}  // namespace TemplateKit
