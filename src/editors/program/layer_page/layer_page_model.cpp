/*
 * Keeps the place of each panel in places_ and passes every change to the layout through apply, so
 * the arrangement can be worked out with no layout attached. The upper slot holds one group at a
 * time: showing one first closes the visible others, the DSP view included. The lower area depends
 * on three flags: HiRes chooses the wide or narrow rules, Togg tells which narrow arrangement is
 * current, and Hide_Mod is true while the DSP view covers the area. Event_Open has to come before
 * the group operations, since it sets HiRes and brings a narrow window into its first arrangement.
 */
#include "editors/program/layer_page/layer_page_model.h"

namespace LayerPage {

namespace {

// The upper slot, right of the KEYMAP panel.
constexpr int kSlotLeft = 364;
// 364 + 584 = 948, the right edge of the bar above (4 + 944).
constexpr int kSlotWidth = 584;
constexpr int kParkedWidth = 10;

// The lower area's two columns and rows.
constexpr int kLeftColumn = 4, kRightColumn = 478, kWideColumn = 952;
// The key panel ends at 113 + 210 = 323, so the upper row starts 8 below it; a panel 210 high
// there ends at 541, just above the lower row.
constexpr int kUpperRow = 331, kLowerRow = 545;
constexpr int kRaisedAlgTop = 174;

// Parking places of the panels moved out of the window.
constexpr int kParkLay = -6500, kParkEnv = -4500, kParkFun = -5000, kParkFx = -6000;
// These places lie 500 apart and the panels parked here are 470 wide, so they neither overlap nor
// reach into the window: Alg at -500 ends at -30.
constexpr int kParkAlg = -500, kParkLfo1 = -1000, kParkLfo2 = -1500, kParkEnv1 = -2000, kParkEnv2 = -2500,
              kParkEnv3 = -3000, kParkOut = -3500, kParkAsr = -4000;
// The height given here is not applied: HideMod keeps the panel's current one.
constexpr Place kModAlgParked{-80, -400, 10, 363, false};
constexpr Place kLevelParked{-805, -400, 10, 10, false};
constexpr int kModAlgTop = 331, kModAlgWidth = 944;
constexpr Place kLevelShown{364, 113, 120, 210, true};

// Fields are left, top, width, height, visible. A panel is found by its enumerator's number, so
// the rows must stay in the order of the enumeration. EnvControls and Fx start outside the window
// but marked visible, so the first group shown in the slot parks them properly.
constexpr std::array<Place, kPanelCount> kOpened{{
    // In the order of Panel: Key, Bar, Com, Env1, Env2, Env3, EnvControls, Asr, Lfo1, Lfo2, Out,
    // Level, Fx, Alg, Fun, ModAlg.
    {4, 113, 356, 210, true},
    {4, 6, 944, 103, true},
    {364, 113, 584, 210, true},
    {478, 484, 470, 210, true},
    {952, 270, 470, 210, true},
    {952, 484, 470, 210, true},
    {-2000, -2000, 620, 210, true},
    {4, 545, 470, 149, true},
    {952, 6, 470, 103, true},
    {952, 113, 470, 103, true},
    {4, 331, 470, 210, true},
    {-66, 83, 110, 210, false},
    {-3000, -3000, 618, 210, true},
    {478, 331, 470, 149, true},
    {187, -249, 11, 210, false},
    {112, -406, 9, 363, true},
}};

// The four members of the upper slot, each with the groups it closes (in order) and its parking.
struct SlotMember {
    Panel panel;
    // The other three members of the slot plus ModAlg, because the DSP view takes over the slot's
    // area too.
    std::array<Panel, 4> closes;
    int parkLeft;
};
constexpr std::array<SlotMember, 4> kSlotMembers{{
    {Panel::Com, {Panel::Fun, Panel::EnvControls, Panel::ModAlg, Panel::Fx}, kParkLay},
    {Panel::EnvControls, {Panel::Com, Panel::Fun, Panel::ModAlg, Panel::Fx}, kParkEnv},
    {Panel::Fun, {Panel::Com, Panel::EnvControls, Panel::ModAlg, Panel::Fx}, kParkFun},
    {Panel::Fx, {Panel::Com, Panel::EnvControls, Panel::Fun, Panel::ModAlg}, kParkFx},
}};

// A panel that is no member would get the entry of Com; showInSlot is called with the four members
// only.
const SlotMember& member(Panel panel) {
    for (const SlotMember& m : kSlotMembers) {
        if (m.panel == panel) return m;
    }
    return kSlotMembers[0];
}

}  // namespace

const std::array<Place, kPanelCount>& openedPlaces() { return kOpened; }

// Starts from a copy of the opened places without sending them to the layout, which is expected to
// stand there already.
PageModel::PageModel(LayoutTargets* layout) : layout_(layout), places_(kOpened) {}

void PageModel::apply(Panel panel) {
    if (layout_ != nullptr) layout_->PlacePanel(panel, place(panel));
}

void PageModel::caption(int button, const std::string& text) {
    if (layout_ != nullptr) layout_->SetGroupCaption(button, text);
}

// Changes the position only; size and visibility stay as they were.
void PageModel::moveTo(Panel panel, int left, int top) {
    at(panel).left = left;
    at(panel).top = top;
    apply(panel);
}

void PageModel::setLeft(Panel panel, int left) { moveTo(panel, left, place(panel).top); }

// On a narrow screen Togg starts false, so this one toggle brings Output and Alg into the lower
// area and leaves Togg true.
void PageModel::Event_Open(int screenRes) {
    HiRes = screenRes >= kWideScreen;
    if (!HiRes) ToggleP();
}

// Top and height survive parking. The width does not, which is why showInSlot sets it again.
void PageModel::park(Panel panel, int left) {
    Place& p = at(panel);
    p.visible = false;
    p.width = kParkedWidth;
    p.left = left;
    apply(panel);
}

// Calls the operation of a visible group with False.
void PageModel::closeOthers(Panel self) {
    for (Panel other : member(self).closes) {
        // Skips groups already parked. The calls below only put panels away and never show a slot
        // group, so they cannot lead back here.
        if (!place(other).visible) continue;
        switch (other) {
            case Panel::Com: HideLay(false); break;
            case Panel::EnvControls: HideEnv(false); break;
            case Panel::Fun: HideFun(false); break;
            case Panel::Fx: HideFXL(false); break;
            default: HideMod(false); break;
        }
    }
}

void PageModel::showInSlot(Panel panel) {
    closeOthers(panel);
    // Must follow closeOthers: leaving the DSP view on a narrow screen can put Alg back at 478,
    // and this line then parks it.
    if (panel == Panel::EnvControls) setLeft(Panel::Alg, HiRes ? kRightColumn : kParkAlg);
    Place& p = at(panel);
    p.left = kSlotLeft;
    p.width = kSlotWidth;
    // Needed because EnvControls, Fx and Fun open with tops far above the window; the key panel's
    // top lines them up with it.
    p.top = place(Panel::Key).top;
    // The rows have to exist before the panel shows; later calls find them built.
    if (panel == Panel::Fun && layout_ != nullptr && !layout_->FunInitialized()) layout_->FunInitialize();
    p.visible = true;
    apply(panel);
}

// Despite the names, true shows the group and false puts it away, here and in the operations
// below.
void PageModel::HideLay(bool show) { show ? showInSlot(Panel::Com) : park(Panel::Com, kParkLay); }
void PageModel::HideEnv(bool show) { show ? showInSlot(Panel::EnvControls) : park(Panel::EnvControls, kParkEnv); }
void PageModel::HideFun(bool show) { show ? showInSlot(Panel::Fun) : park(Panel::Fun, kParkFun); }
void PageModel::HideFXL(bool show) { show ? showInSlot(Panel::Fx) : park(Panel::Fx, kParkFx); }

void PageModel::HideMod(bool show) {
    Hide_Mod = show;
    const bool large = HiRes;
    if (show) {
        // Level and the raised Alg need the slot's area, so whichever group is there goes first.
        // Leaving the DSP view does not bring it back.
        if (place(Panel::Com).visible) HideLay(false);
        if (place(Panel::EnvControls).visible) HideEnv(false);
        if (place(Panel::Fun).visible) HideFun(false);
        if (place(Panel::Fx).visible) HideFXL(false);
        if (large) {
            // Raised to 174, Alg ends at 174 + 149 = 323, clear of ModAlg at 331.
            moveTo(Panel::Alg, place(Panel::Alg).left, kRaisedAlgTop);
            // ModAlg covers 4..948 across and 331..694 down, just where these three stand. The
            // column from 952 on stays visible in the wide window.
            setLeft(Panel::Out, kParkOut);
            setLeft(Panel::Asr, kParkAsr);
            setLeft(Panel::Env1, kParkEnv1);
        } else {
            if (Togg) lowerAreaForOutputAndAlg();
            // Alg is missing from this list because it is raised beside Level instead of parked.
            for (auto [panel, left] : {std::pair{Panel::Lfo1, kParkLfo1}, {Panel::Lfo2, kParkLfo2},
                                       {Panel::Env1, kParkEnv1}, {Panel::Env2, kParkEnv2}, {Panel::Env3, kParkEnv3},
                                       {Panel::Out, kParkOut}, {Panel::Asr, kParkAsr}}) {
                setLeft(panel, left);
            }
            moveTo(Panel::Alg, kRightColumn, kRaisedAlgTop);
        }
        at(Panel::ModAlg) = {place(Panel::Key).left, kModAlgTop, kModAlgWidth, place(Panel::ModAlg).height, true};
        apply(Panel::ModAlg);
        at(Panel::Level) = kLevelShown;
        apply(Panel::Level);
        caption(kButDsp, "ASR and AMP");
        return;
    }
    if (large) {
        moveTo(Panel::Alg, place(Panel::Alg).left, kUpperRow);
        setLeft(Panel::Out, kLeftColumn);
        setLeft(Panel::Asr, kLeftColumn);
        setLeft(Panel::Env1, kRightColumn);
    } else {
        // Togg still names the arrangement from before the DSP view, so the matching panels
        // return.
        if (Togg) {
            setLeft(Panel::Out, kLeftColumn);
            setLeft(Panel::Asr, kLeftColumn);
            setLeft(Panel::Alg, kRightColumn);
            setLeft(Panel::Env1, kRightColumn);
        } else {
            moveTo(Panel::Lfo1, kLeftColumn, kLowerRow);
            moveTo(Panel::Lfo2, kRightColumn, kLowerRow);
            moveTo(Panel::Env2, kLeftColumn, kUpperRow);
            moveTo(Panel::Env3, kRightColumn, kUpperRow);
        }
        moveTo(Panel::Alg, place(Panel::Alg).left, kUpperRow);
    }
    at(Panel::ModAlg) = {kModAlgParked.left, kModAlgParked.top, kModAlgParked.width, place(Panel::ModAlg).height, false};
    apply(Panel::ModAlg);
    at(Panel::Level) = kLevelParked;
    apply(Panel::Level);
    caption(kButDsp, "DSP Controls");
}

// The right column back at its home, outside the narrow window.
void PageModel::lowerAreaForOutputAndAlg() {
    // 952 is also the narrow window's width, so these four stand just beyond its right edge.
    moveTo(Panel::Lfo1, kWideColumn, 6);
    moveTo(Panel::Lfo2, kWideColumn, 113);
    moveTo(Panel::Env2, kWideColumn, 270);
    moveTo(Panel::Env3, kWideColumn, 484);
}

void PageModel::lowerAreaForLfoAndEnv() {
    setLeft(Panel::Out, kParkOut);
    setLeft(Panel::Asr, kParkAsr);
    setLeft(Panel::Alg, kParkAlg);
    setLeft(Panel::Env1, kParkEnv1);
    moveTo(Panel::Lfo1, kLeftColumn, kLowerRow);
    moveTo(Panel::Lfo2, kRightColumn, kLowerRow);
    moveTo(Panel::Env2, kLeftColumn, kUpperRow);
    moveTo(Panel::Env3, kRightColumn, kUpperRow);
}

// The button names the arrangement the next click brings.
void PageModel::ToggleP() {
    // Has to run before Togg changes, because HideMod(false) reads it to restore the arrangement
    // being left.
    if (Hide_Mod && place(Panel::ModAlg).visible) HideMod(false);
    if (!Togg) {
        lowerAreaForOutputAndAlg();
        setLeft(Panel::Out, kLeftColumn);
        setLeft(Panel::Asr, kLeftColumn);
        setLeft(Panel::Alg, kRightColumn);
        setLeft(Panel::Env1, kRightColumn);
        caption(kButToggle, "LFO and ENV");
    } else {
        lowerAreaForLfoAndEnv();
        caption(kButToggle, "Output and Alg");
    }
    Togg = !Togg;
}

// Only the DSP button works both ways; the slot buttons always show, so clicking the one already
// open just places it again.
void PageModel::ButCT_Click(int index) {
    switch (index) {
        case kButDsp: return HideMod(!Hide_Mod);
        case kButFun: return HideFun(true);
        case kButFx: return HideFXL(true);
        case kButEnv: return HideEnv(true);
        case kButLayer: return HideLay(true);
        case kButToggle: return ToggleP();
        case kButAlg: return showAlgorithmWindow();
        default: return;
    }
}

}  // namespace LayerPage
