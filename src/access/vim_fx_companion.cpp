/*
 * Keeps the record of an effect slot choice, positions the racks of an open chain editor and
 * mirrors the chain map's captions in an attached list. RozClass::EDIT_FXCHAIN matches the active
 * parameter to a slot and records it through ShowFXSelect; Edit_FXChain then works from that
 * record, so it has to come second. Layout calls arrive through the follower interface, where
 * OrganizeChain fills the racks before ManageBoxes positions them. Rack and list can both be null,
 * and the methods that use them then leave that part out.
 */
#include "access/vim_fx_companion.h"

#include <algorithm>
#include <cstddef>

#include "access/labels/roz_lists.h"
#include "access/roz_class.h"
#include "codec/object_kinds.h"
#include "editing/effects/effect_chain_choice.h"
#include "editing/program/commands/navigation_commands.h"
#include "model/core/change_hub.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/parameters/program_common_description.h"
#include "params/parameter_state.h"

namespace {

// The preset of box `box` of the chain in edit; 0 when there is no such chain.
int presetOf(int box) {
    // The chain number is checked here but the box is not, so callers must pass a valid box index;
    // OrganizeChain stays within 0 to kRacks - 1.
    const EditState& state = editState();
    if (!state.ZR5Chain.contains(state.Cur_Chain)) return 0;
    return state.ZR5Chain[state.Cur_Chain].FXID[static_cast<std::size_t>(box)];
}

// Looked up again on each call and not stored, because the editor may close between two calls;
// null means no editor is open.
EffectChainRack::Rack* openRack() { return changeHub().view<EffectChainRack::Rack>(); }

}  // namespace

// Channel and layer count from 0 and are spoken from 1, so channel 0 reads "Program Chn: 1". The
// layer title leaves the channel out, and the AUX override titles use neither number.
std::string VIMFXClass::SlotTitle(int kind, int channel, int layer) {
    const std::string program = "Program Chn: " + std::to_string(channel + 1);
    switch (kind) {
        case kLayerInsert: return "Layer: " + std::to_string(layer + 1) + "  Select FX Chain for Insert";
        case kInsert: return program + "  Select FX Chain for Insert";
        case kAux1: return program + "  Select FX Chain for Aux 1";
        case kAux2: return program + "  Select FX Chain for Aux 2";
        case kMultiAux1: return "Setup AUX 1 Override";
        case kMultiAux2: return "Setup AUX 2 Override";
        case kMasterAux1: return "Master AUX 1 Override";
        case kMasterAux2: return "Master AUX 2 Override";
        default: return {};
    }
}

// Sends nothing to the instrument itself: the chain number goes to FX_Module, the rest into the
// fields that Edit_FXChain reads.
void VIMFXClass::ShowFXSelect(int kind, int channel, int layer, int chain) {
    FX_Module::SetLastChosenChain(chain);
    Cur_FXChannel = channel;
    C_Layer = layer;
    Cur_LayerPlus = kind;
    FXSelectTitle = SlotTitle(kind, channel, layer);
}

void VIMFXClass::Edit_FXChain() { CommandModule::Edit_FXChain(Cur_LayerPlus, C_Layer, false); }

void VIMFXClass::OrganizeChain(int count) {
    EffectChainRack::Rack* rack = openRack();
    if (rack == nullptr) return;
    // A count outside the racks is cut to fit: 20 becomes 16 and -1 becomes 0, which removes all
    // boxes.
    const int boxes = std::clamp(count, 0, kRacks);
    rack->SetChainMap(boxes);
    for (int i = 0; i < kRacks; ++i) {
        if (i < boxes) rack->ShowBox(i, presetOf(i));
        else rack->RemoveBox(i);
    }
    // Must follow the loop, since ManageBoxes asks which boxes exist. Starting at 0 also drops an
    // earlier scroll position.
    ManageBoxes(0);
}

// With boxes 0 to 5 present and first = 2, racks 2 to 5 stand at 68, 171, 274 and 377, while 0, 1
// and 6 to 15 are hidden.
void VIMFXClass::ManageBoxes(int first) {
    EffectChainRack::Rack* rack = openRack();
    if (rack == nullptr) return;
    for (int i = 0; i < std::min(first, kRacks); ++i) rack->PlaceBox(i, false, HiddenTop(i));
    int y = kFirstTop;
    for (int i = std::max(first, 0); i < first + kShownRacks; ++i) {
        // Reached when first is above 11: for 12, racks 12 to 15 are placed and i = 16 returns,
        // whereas 11 ends at rack 15 and is recorded.
        if (i >= kRacks) return;  // the pass ends at the last rack; mTopone stays
        if (rack->BoxExists(i)) {
            rack->PlaceBox(i, true, y);
            y += kRackPitch;
        } else {
            // y does not advance for a missing box, so the next existing one closes the gap.
            rack->PlaceBox(i, false, HiddenTop(i));
        }
    }
    for (int i = std::max(first + kShownRacks, 0); i < kRacks; ++i) rack->PlaceBox(i, false, HiddenTop(i));
    mTopone = first;
}

// NoOfFX takes the count as given, even without a list or with more boxes than there are captions.
void VIMFXClass::DrawChain(int count) {
    NoOfFX = count;
    if (VChainMapBox == nullptr) return;
    if (count <= 0) {
        VChainMapBox->DeleteAllRows();
        return;
    }
    const auto& captions = editState().ChainMapCaption;
    const int shown = std::min(count, static_cast<int>(captions.size()));
    Z_FILLLIST(*VChainMapBox, std::vector<std::string>(captions.begin(), captions.begin() + shown));
}

// Index 3 on a list of one row first adds three empty rows, then writes row 3. The bounds check
// comes first because index addresses both the captions and the rows.
void VIMFXClass::ChainMapSetCaption(int index) {
    const auto& captions = editState().ChainMapCaption;
    if (VChainMapBox == nullptr || index < 0 || index >= static_cast<int>(captions.size())) return;
    while (static_cast<int>(VChainMapBox->rows.size()) < index + 1) VChainMapBox->AddRow("");
    VChainMapBox->rows[static_cast<std::size_t>(index)] = captions[static_cast<std::size_t>(index)];
}

void VIMFXClass::Z_FILLLIST(VIMSListClass& list, const std::vector<std::string>& texts) {
    list.DeleteAllRows();
    for (const std::string& text : texts) list.AddRow(text);
    list.Visible = true;
}

namespace VIMFX {

namespace {

// Kept for the run; a new one replaces it (the engine made afresh).
VIMFXClass*& kept() {
    static VIMFXClass* companion = nullptr;
    return companion;
}

// The companion's subscriptions, kept as long as it is (never destroyed: the hub may go first).
EffectChainRack::FollowerListening& following() {
    static auto* listening = new EffectChainRack::FollowerListening;
    return *listening;
}

}  // namespace

VIMFXClass& Make() {
    VIMFXClass*& companion = kept();
    if (companion != nullptr) {
        // The subscriptions go before the object, so the editor cannot call a deleted follower.
        // References from an earlier Make end here.
        following() = {};
        delete companion;
    }
    companion = new VIMFXClass;
    following() = EffectChainRack::Listen(*companion);
    return *companion;
}

}  // namespace VIMFX

// Returns true once a slot has been recorded, and false without an active parameter, with a
// channel out of range or when the parameter is no effect slot.
bool RozClass::EDIT_FXCHAIN() {
    ParameterState& params = parameterState();
    StSVirPRGCont* active = params.ACT_READY ? params.STSACT : nullptr;
    if (active == nullptr) return false;
    if (VFX == nullptr) VFX = &VIMFX::Make();
    const int channel = editState().CUR_CHANNEL;
    if (channel < 0 || channel >= ObjectKinds::kChannels) return false;
    struct Slot {
        int parameter;
        int kind;
    };
    for (const Slot slot : {Slot{program_common_parameters::kInsertFx, VIMFXClass::kInsert}, Slot{program_common_parameters::kAux1Fx, VIMFXClass::kAux1},
                            Slot{program_common_parameters::kAux2Fx, VIMFXClass::kAux2}}) {
        // Compares addresses, not contents: the active descriptor must be the very element of
        // STSCOM.
        if (active != &params.STSCOM[static_cast<std::size_t>(slot.parameter)]) continue;
        const int chain = params.PRG_COM[static_cast<std::size_t>(channel)][static_cast<std::size_t>(slot.parameter)];
        VFX->ShowFXSelect(slot.kind, channel, 0, chain);
        return true;
    }
    return false;
}
