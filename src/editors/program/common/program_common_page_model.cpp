/*
 * Holds the program common page's state and decides what its events do, leaving drawing to the
 * panel targets and windows to the command view. Opening the page shows the common panel and
 * starts listening for re-request notices; activating it arms a short timer whose action asks for
 * the program, and DisplayProg ends the wait and redraws the parameters. The common and FX panels
 * share one place, so showing one parks the other. A parameter's descriptor group decides which
 * panel draws it and whether the monophonic or portamento rule runs afterwards.
 */
#include "editors/program/common/program_common_page_model.h"

#include <cstddef>

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/state/edit_context.h"
#include "editing/core/state/received_notes.h"
#include "editing/layer/layer_menu_actions.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/display/channel_selection.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/program_common_description.h"
#include "params/parameter_state.h"

namespace ProgramCommonPage {

namespace {

// Panel groups of the program-common descriptors.
constexpr int kGroupMonophonic = 102;
constexpr int kGroupPortamento = 104;
constexpr int kGroupFx = 122;
constexpr int kComGroups[] = {100, 110, 112, 200};
// Par_SetVisibleC passes a visibility change on to the panel for these groups. For others, such as
// 102, it just stores the flag in the descriptor.
constexpr int kDrawnVisibilityGroups[] = {110, 104, 200};

// Parameters of the monophonic rule.
namespace pc = program_common_parameters;
constexpr int kMonophonic = pc::kMonophonic, kLegato = pc::kLegatoPlay, kPortamento = pc::kPortamento,
              kAttack = pc::kAttack, kRate = pc::kPortamentoRate, kMonoXFade = pc::kMonoSampleXFade;

// Layer-menu tags and actions.
constexpr int kFirstLayerTag = 100;
constexpr int kLastLayerTag = 132;
using Layer_Menu_Module::kRemoveLayer;
using Layer_Menu_Module::kAddLayer;
using Layer_Menu_Module::kDuplicateLayer;

// A parked panel is moved off the window and made small as well as marked not visible.
constexpr int kParkedLeft = -1000;
constexpr int kParkedTop = -200;
constexpr int kParkedWidth = 10;
constexpr int kOverlayParkedPanels = -2000;
constexpr int kOverlayParkedBand = -3000;

// Gives null for a number outside the table, so callers that take numbers from elsewhere must test
// it.
StSVirPRGCont* descriptor(int n) {
    if (n < 0 || n >= New_ProgramModule::kProgramCommonControls) return nullptr;
    return &parameterState().STSCOM[static_cast<std::size_t>(n)];
}

int currentChannel() {
    const int channel = editState().CUR_CHANNEL;
    // A negative channel reads as 0, which keeps the index into PRG_COM from going below the
    // array.
    return channel < 0 ? 0 : channel;
}

int commonValue(int p) {
    const auto& values = parameterState().PRG_COM[static_cast<std::size_t>(currentChannel())];
    return values[static_cast<std::size_t>(p)];
}

bool contains(const int* first, const int* last, int value) {
    for (; first != last; ++first) {
        if (*first == value) return true;
    }
    return false;
}

// Looked up at each use and null while no view is attached, so callers test it first.
ProgramCommonCommands* commands() { return changeHub().view<ProgramCommonCommands>(); }

}  // namespace

std::vector<platform::MenuItem> layerMenuItems(const std::string& verb, const std::vector<std::string>& layerNames) {
    std::vector<platform::MenuItem> items;
    for (std::size_t i = 0; i < layerNames.size(); ++i) {
        const int layer = static_cast<int>(i);
        // The caption counts from 1 and the tag from 100: with "Remove ", a second layer named
        // "Pad" becomes "Remove 2 Pad" with tag 101.
        items.push_back({verb + std::to_string(layer + 1) + " " + layerNames[i], kFirstLayerTag + layer});
    }
    return items;
}

PageModel::PageModel(CommonPanelTargets* panels) : panels_(panels), dreq_(platform::makeTimer()) {
    // Sets the delay and the action without arming the timer; switching the mode to Single does
    // that later.
    dreq_->setPeriod(kDreqMs);
    dreq_->setAction([this] { Dreq_Action(); });
}

PageModel::~PageModel() = default;

void PageModel::Event_Open() {
    PrgCOMM_Win = 1;
    // Despite its name, true shows the panel. Both panels start out marked visible, so this also
    // parks the FX panel.
    HideCom(true);
    reRequest_ = changeHub().subscribe({Subject::CommonReRequest}, [this](const Change&) { ArmReRequest(); });
}

bool PageModel::Event_Activate() {
    ReceivedNotes::SetNoteDisplay(ReceivedNotes::kNotesOnLayerSummary);
    EditState& state = editState();
    // Must come before the next line, which uses CUR_CHANNEL as an index.
    ZR5_Program_Setup_Module::EnsureCurrentChannel();
    if (state.QH7_MODE[static_cast<std::size_t>(state.CUR_CHANNEL)]) return false;
    // NoDump skips one request and is then cleared, so the activation after that asks for the
    // program again. An early return above leaves it set.
    if (NoDump) {
        NoDump = false;
    } else {
        dreq_->setMode(platform::Timer::Mode::Single);
    }
    InstrumentSends::SendFullAddressNext();
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextProgramPage);
    return true;
}

void PageModel::Event_Deactivate() { ReceivedNotes::SetNoteDisplay(ReceivedNotes::kNotesNowhere); }

void PageModel::Event_Close() {
    PrgCOMM_Win = 0;
    ReceivedNotes::SetNoteDisplay(ReceivedNotes::kNotesNowhere);
    // The subscription goes before the timer is switched off, so no further notice can arm the
    // timer for a closed page.
    reRequest_.reset();
    dreq_->setMode(platform::Timer::Mode::Off);
    answer_.Cancel();
    if (ProgramCommonCommands* c = commands()) c->CloseLayerTools();
}

void PageModel::Dreq_Action() {
    answer_.Retract();
    answer_.Expect();  // before the request, so that however fast the reply comes it ends the wait
    CommandModule::Request_PRG_COM(editState().CUR_CHANNEL);
}

void PageModel::CMN_FX_Open() {
    if (panels_ != nullptr) panels_->FxInitialize(false);
    for (const FxControlSpec& spec : fxControls()) {
        // The descriptor is used without a null test, so the parameters in fxControls() must lie
        // inside the descriptor table.
        StSVirPRGCont& d = *descriptor(spec.parameter);
        d.InitBounds(spec.left, spec.top, spec.width, spec.height, true, 1);
        d.InitApear(spec.cntType, spec.valueLabWidth, 1, true, true, spec.sliderSize);
    }
}

// The names are passed in because the model does not hold them: two menus list them, and the layer
// mixer needs their number. An index without a case does nothing.
void PageModel::ButC_Click(int index, int x, int y, const std::vector<std::string>& layerNames) {
    const int channel = editState().CUR_CHANNEL;
    ProgramCommonCommands* c = commands();
    switch (index) {
        case kButFile:  // the File menu's file dialogs must not make the page ask for its common section
            NoDump = true;
            if (c) c->PopProgComFile(channel, x, y);
            return;
        case kButEdit: if (c) c->PopProgComEdit(channel, x, y); return;
        case kButProgFx: return HideFX(true);
        case kButCommon: return HideCom(true);
        case kButControls: if (c) c->ShowControls(); return;
        case kButWrite: return Win_Manage_Module::Write_Program();
        case kButAddLayer:
            // The request re-reads the program whether or not the layer could be added.
            dreq_->setMode(platform::Timer::Mode::Single);
            if (c) c->HandlerPopUpOne(channel, 0, kAddLayer);
            return;
        case kButKZones: if (c) c->ShowKeyZones(); return;
        // Passes the index of the last layer, not the count: five names give 4, and an empty list
        // gives -1.
        case kButLayerMixer: if (c) c->ShowLayerMixer(static_cast<int>(layerNames.size()) - 1); return;
        case kButRemoveLayer: return PopRemLayers(x, y, layerNames);
        case kButLayerMonitor: if (c) c->ShowLayerMonitor(); return;
        case kButDuplicateLayer: return PopDuplLayers(x, y, layerNames);
        default: return;
    }
}

void PageModel::ButMod_Click(int width, int height) {
    if (ProgramCommonCommands* c = commands()) c->ShowModEdit(width, height);
}

void PageModel::ButVPT_Click() {
    if (ProgramCommonCommands* c = commands()) c->ShowProgramInfo();
}

void PageModel::ButDP_Click() {
    if (ProgramCommonCommands* c = commands()) c->ShowDrumPads();
}

void PageModel::ModEdit_OnShow() {
    // Shown again for a new page size, the overlay finds the panels parked already: the places
    // to bring them back to are those from before its first showing.
    if (!modEditVisible) {
        // Just the left edges are saved, since that is the one part of the three places that the
        // overlay changes.
        VisFX = CMN_FX.left;
        VisCOM = CMN_Com.left;
        VisMoon = MoonC.left;
    }
    modEditVisible = true;
    MoonC.visible = false;
    summaryVisible = false;
    CMN_FX.left = kOverlayParkedPanels;
    CMN_Com.left = kOverlayParkedPanels;
    MoonC.left = kOverlayParkedBand;
}

void PageModel::ModEdit_OnHide() {
    modEditVisible = false;
    MoonC.visible = true;
    summaryVisible = true;
    // Puts back the saved left edges. Top, width and the panels' visible flags were not touched by
    // the overlay, so the panel shown before is shown again.
    CMN_FX.left = VisFX;
    CMN_Com.left = VisCOM;
    MoonC.left = VisMoon;
}

void PageModel::Event_Resized(int width, int height) {
    // Goes through the same command as the button, so the overlay is shown again at the new size.
    if (modEditVisible) ButMod_Click(width, height);
}

void PageModel::HideFX(bool show) {
    if (!show) {
        // The height is carried over, because showing the panel again takes it from here.
        CMN_FX = {kParkedLeft, kParkedTop, kParkedWidth, CMN_FX.height, false};
        return;
    }
    // Parks the other panel first. The two methods call each other, but the call with false
    // returns early, so this ends after one step.
    if (CMN_Com.visible) HideCom(false);
    // The panel lines up with the band's left edge: with MoonC at 12, the place becomes left 12,
    // top 60, width 820.
    CMN_FX = {MoonC.left, kPanelTop, kFxWidth, CMN_FX.height, true};
}

void PageModel::HideCom(bool show) {
    if (!show) {
        CMN_Com = {kParkedLeft, kParkedTop, kParkedWidth, CMN_Com.height, false};
        return;
    }
    if (CMN_FX.visible) HideFX(false);
    CMN_Com = {MoonC.left, kPanelTop, kComWidth, CMN_Com.height, true};
}

void PageModel::DisplayProg(int /*channel*/) {
    // Ends the wait before any drawing, as the awaited block is now here.
    answer_.Arrived();
    for (int n : displayOrder()) Par_SetValueC(n);
}

// Routes one parameter by its group: 122 goes to the FX panel, while the common groups, 102 and
// 104 go to the common panel. An unknown number or another group is ignored.
void PageModel::Par_SetValueC(int n) {
    const StSVirPRGCont* d = descriptor(n);
    if (d == nullptr) return;
    const int group = d->Group;
    if (group == kGroupFx) {
        if (panels_ != nullptr) panels_->FxSetValue(n);
        return;
    }
    const bool common = contains(std::begin(kComGroups), std::end(kComGroups), group);
    if (!common && group != kGroupMonophonic && group != kGroupPortamento) return;
    if (panels_ != nullptr) panels_->ComSetValue(n);
    // The value is drawn first, then the controls that depend on it are shown or hidden.
    if (group == kGroupMonophonic) setMonoVisibility();
    if (group == kGroupPortamento) setPortamentoVisibility();
}

void PageModel::setMonoVisibility() {
    const bool mono = commonValue(kMonophonic) != 0;
    for (int p : {kLegato, kPortamento, kMonoXFade}) Par_SetVisibleC(p, mono);
    // Attack and rate need both switches. With Monophonic 1 and Portamento 0, the three parameters
    // above are visible and these two are not; with Monophonic 0, all five are hidden.
    const bool glide = mono && commonValue(kPortamento) != 0;
    for (int p : {kAttack, kRate}) Par_SetVisibleC(p, glide);
}

void PageModel::setPortamentoVisibility() {
    // Same condition as in setMonoVisibility, so the result does not depend on which of the two
    // parameters is redrawn last.
    const bool glide = commonValue(kPortamento) != 0 && commonValue(kMonophonic) != 0;
    for (int p : {kAttack, kRate}) Par_SetVisibleC(p, glide);
}

void PageModel::Par_SetVisibleC(int n, bool visible) {
    StSVirPRGCont* d = descriptor(n);
    if (d == nullptr) return;
    // The flag is stored even without a panel or for a group that is not drawn, so the descriptor
    // holds the latest state.
    d->Visible = visible;
    const bool drawn = contains(std::begin(kDrawnVisibilityGroups), std::end(kDrawnVisibilityGroups), d->Group);
    if (drawn && panels_ != nullptr) panels_->ComSetVisible(n, visible);
}

void PageModel::PopRemLayers(int /*x*/, int /*y*/, const std::vector<std::string>& layerNames) {
    popLayers("Remove ", kRemoveLayer, layerNames);
}

void PageModel::PopDuplLayers(int /*x*/, int /*y*/, const std::vector<std::string>& layerNames) {
    popLayers("Duplicate ", kDuplicateLayer, layerNames);
}

// The menu appears at the pointer, which lies on the button that opened it.
void PageModel::popLayers(const char* verb, int action, const std::vector<std::string>& layerNames) {
    const std::optional<int> tag = platform::dialogs().popupMenu(layerMenuItems(verb, layerNames));
    // Ends here when nothing was chosen or the tag is not a layer's.
    if (!tag || *tag < kFirstLayerTag || *tag > kLastLayerTag) return;
    // Turns the tag back into a layer index counted from 0: tag 101 means layer 1, shown as 2 in
    // the menu. The channel is read after the menu closes.
    if (ProgramCommonCommands* c = commands()) c->HandlerPopUpOne(editState().CUR_CHANNEL, *tag - kFirstLayerTag, action);
}

}  // namespace ProgramCommonPage
