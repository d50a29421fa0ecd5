/*
 * Drives the effect chain editor's state without touching widgets: panel places and notices go out
 * through the optional view pointer, commands through EffectChainEditorSends. ShowMe must come
 * before Opened, since it resets the change and leave flags and arms the timer whose single firing
 * requests the chain. The arriving chain leads to OrganizeChain, which marks the existing panels,
 * has them show their presets and lets ManageBoxes place them. A close runs CancelClose, which may
 * write first, then Closed; both can reach CloseMe, and left_ keeps its work to one run per
 * showing.
 */
#include "editors/effects/chain/effect_chain_editor_model.h"

#include <algorithm>

#include "codec/object_kinds.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "model/core/change_hub.h"
#include "model/core/value_write_keys.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "params/effects/effect_base_application.h"
#include "platform/dialogs/message_window.h"

// Defined in this source file, so that only the code below can obtain the ChainsInEdit key that
// ButC_Click passes to APL_FXFUN and APL_FXLFO.
class value_writers::EffectChainWindow {
public:
    static value_write_keys::ChainsInEdit key() { return {}; }
};

namespace EffectChainEditor {

namespace {

constexpr int kFunctionsButton = 3;
constexpr int kLfoAsrButton = 4;
constexpr int kModulationButton = 6;
constexpr int kWriteButton = 7;
constexpr int kReceiveButton = 8;

// Parks a box above the rack's top edge: box 0 gets -2000, box 3 gets -1700.
int hiddenTop(int box) { return box * kHiddenPitch - kHiddenOffset; }

}  // namespace

Model::Model() : ReqTmr(platform::makeTimer()) {
    ReqTmr->setPeriod(kRequestDelayMs);
    ReqTmr->setAction([this] { RequestTimer(); });
    for (int i = 0; i < ObjectKinds::kEffectBoxes; ++i) FXRack[static_cast<std::size_t>(i)].BoxNumber = i;
}

void Model::ShowMe(int value) {
    C_Layer = value;
    FX_Module::FXCHANGED() = false;
    left_ = false;
    ReqTmr->setMode(platform::Timer::Mode::Single);
}

void Model::Opened() {
    open = true;
    for (int i = 0; i < ObjectKinds::kEffectBoxes; ++i) {
        const auto b = static_cast<std::size_t>(i);
        FXRack[b].BoxNumber = i;
        places[b] = {i == 0, i == 0 ? 0 : hiddenTop(i)};
        if (view) view->PlaceSlot(i);
    }
    FXRack[0].exists = true;
    FXRack[0].InitializeR();
}

void Model::RequestTimer() { requestChain(); }

void Model::requestChain() {
    answer_.Expect();  // on line; the chain laid out ends the wait
    EffectChainEditorSends::RequestChain();
}

void Model::OrganizeChain(int boxes, ChainMap* map) {
    // The wait ends before the open check, so a chain that comes while the window is not open
    // still counts as the answer.
    answer_.Arrived();
    if (!open) return;
    if (map != nullptr && map->NoOfFX() != boxes) map->setChain(boxes);
    const FXChainClass* chain = editState().chainInEdit();
    for (int i = 0; i < ObjectKinds::kEffectBoxes; ++i) {
        EffectBoxPanel::BoxPanelModel& panel = FXRack[static_cast<std::size_t>(i)];
        if (i < boxes) {
            panel.exists = true;
            panel.InitializeR();
            panel.Select_FXPR(chain ? chain->FXID[static_cast<std::size_t>(i)] : 0);
        } else {
            panel.exists = false;
            places[static_cast<std::size_t>(i)].visible = false;
            if (view) view->PlaceSlot(i);
        }
    }
    // Five boxes need 515 pixels and fit the default 518; a sixth needs 618 and brings the scroll
    // bar.
    if (view) view->ShowScrollBar(view->RackHeight() < boxes * kBoxPitch);
    ManageBoxes(0);
}

// Works in three passes whose order matters: boxes before top are hidden, existing boxes from top
// on are stacked, then those from top + 5 on are hidden again. With top 2 and boxes 0 to 7
// existing, boxes 2 to 6 end at 0, 103, 206, 309 and 412, while box 7 is first put at 515 and then
// parked.
void Model::ManageBoxes(int top) {
    auto put = [this](int box, bool visible, int y) {
        places[static_cast<std::size_t>(box)] = {visible, y};
        if (view) view->PlaceSlot(box);
    };
    for (int i = 0; i < top && i < ObjectKinds::kEffectBoxes; ++i) put(i, false, hiddenTop(i));
    int y = 0;
    for (int j = std::max(top, 0); j < ObjectKinds::kEffectBoxes; ++j) {
        if (FXRack[static_cast<std::size_t>(j)].exists) {
            put(j, true, y);
            y += kBoxPitch;
        } else {
            put(j, false, hiddenTop(j));
        }
    }
    for (int k = std::max(top, 0) + kShownBoxes; k < ObjectKinds::kEffectBoxes; ++k) put(k, false, hiddenTop(k));
    mTopone = top;
}

void Model::ButC_Click(int index, const std::string& chainName) {
    ChainWindows* windows = changeHub().view<ChainWindows>();
    const FXChainClass* chain = editState().chainInEdit();
    auto missing = [this](const char* what) {
        if (view) view->Tell(DeferredSteps::NotThereYet(what));
    };
    switch (index) {
        case kFunctionsButton:
            if (!windows) return missing("The effect functions window");
            // A short block leaves the cells as they were; the window shows what they hold.
            if (chain) (void)New_FXModule::APL_FXFUN(value_writers::EffectChainWindow::key(), chain->DAT_C);
            return windows->ShowFun();
        case kLfoAsrButton:
            if (!windows) return missing("The effect ASR and LFO window");
            // A short block leaves the cells as they were; the window shows what they hold.
            if (chain) (void)New_FXModule::APL_FXLFO(value_writers::EffectChainWindow::key(), chain->DAT_C);
            return windows->ShowMeF();
        case kModulationButton:
            if (!windows) return missing("The effect modulation window");
            // The rows that name boxes the chain lacks were told when the chain arrived.
            if (chain) (void)New_FXModule::APL_FXMOD(chain->DAT_C);
            return windows->ShowModulation();
        case kWriteButton:
            // Written or cancelled, box editing goes on once the dialog has closed.
            if (write(chainName)) EffectChainEditorSends::EnterBoxEditing(editState().Cur_Chain);
            return;
        case kReceiveButton: return requestChain();
        default: return;
    }
}

std::optional<bool> Model::write(const std::string& chainName) {
    WriteDialog* dialog = changeHub().view<WriteDialog>();
    if (!dialog) {
        if (view) view->Tell(DeferredSteps::NotThereYet("The effect chain write dialog"));
        return std::nullopt;
    }
    return dialog->ShowWrite(editState().Cur_FXChain, kWriteKind, C_Layer, chainName);
}

bool Model::CancelClose(const std::string& chainName) {
    if (!FX_Module::FXCHANGED()) {
        CloseMe();
        return true;
    }
    // The answer of this showing: a box closed without a button answers "Cancel".
    switch (MsgWin::Message(kSaveQuestion)) {
        case MsgWin::kYes:
            // A cancelled write, or none, keeps the editor and its changes.
            if (write(chainName) != std::optional<bool>(true)) return false;
            CloseMe();
            return true;
        case MsgWin::kNo: CloseMe(); return true;
        default: return false;
    }
}

void Model::Closed() {
    open = false;
    answer_.Cancel();
    CloseMe();
}

void Model::CloseMe() {
    if (left_) return;
    // Set before the calls below, so that a second call, such as the one from Closed after
    // CancelClose, returns without sending the leave command again.
    left_ = true;
    if (view) view->CloseFurther();
    if (ChainWindows* windows = changeHub().view<ChainWindows>()) windows->CloseLfoAsr();
    EffectChainEditorSends::LeaveBoxEditing(editState().Cur_Chain);
}

}  // namespace EffectChainEditor
