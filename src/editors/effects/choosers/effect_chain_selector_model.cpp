/*
 * Keeps the chooser's state in step with one effect slot. ShowMe stores the context that
 * SelectObject and ButEDIT_Click act on, so it has to run before them. SelectObject first applies
 * the chain through FX_Module::SelectChain and only then updates Cur_Obj, the boxes and the LCD.
 * Names and boxes are read from the store when they are needed, and StoredChainsChanged reads them
 * again when the chain on the LCD is among the changed ones.
 */
#include "editors/effects/choosers/effect_chain_selector_model.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/core/state/editing_state.h"
#include "editing/effects/effect_chain_choice.h"
#include "editing/effects/effect_chain_sorting.h"
#include "editing/program/commands/navigation_commands.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_effect_chain.h"
#include "model/parameters/program_common_description.h"

namespace FXSelectModel {

namespace {

// What stands before the words of a slot's title.
enum class TitleLead { None, ProgramChannel, Layer };

struct SlotTitle {
    int kind;
    TitleLead lead;
    const char* words;
};

constexpr std::array<SlotTitle, 8> kTitles{{
    {503, TitleLead::ProgramChannel, "Select FX Chain for Insert"},
    {501, TitleLead::ProgramChannel, "Select FX Chain for Aux 1"},
    {502, TitleLead::ProgramChannel, "Select FX Chain for Aux 2"},
    {504, TitleLead::Layer, "Select FX Chain for Insert"},
    {601, TitleLead::None, "Multi AUX 1 Override"},
    {602, TitleLead::None, "Multi AUX 2 Override"},
    {701, TitleLead::None, "Master AUX 1 Override"},
    {702, TitleLead::None, "Master AUX 2 Override"},
}};

constexpr const char* kNoSlotTitle = "Select FX Chain";
using program_common_parameters::kAux1Send;
using program_common_parameters::kAux2Send;
constexpr int kRowHeight = 20;
constexpr int kHeadingHeight = 24;
constexpr int kOkAboveBottom = 36;

const ZR5Class* store() { return editState().ZR5OBJ; }

// The pointer leads into the store itself, so callers only read through it or copy. The contains
// test comes first, so that the lookup is made only for an id that is present.
const ObjFXChainClass* storedChain(int id) {
    const ZR5Class* objects = store();
    if (objects == nullptr || !objects->FXXChain.contains(id)) return nullptr;
    return &objects->FXXChain[id];
}

std::string chainName(int id) {
    const ObjFXChainClass* chain = storedChain(id);
    return chain == nullptr ? std::string() : ShownName::of(chain->Name());
}

}  // namespace

// Channel and layer count from 0 but are shown from 1: kind 501 with channel 0 gives "Program Chn:
// 1  Select FX Chain for Aux 1".
std::string Title(int kind, int channel, int layer) {
    const auto* slot = std::find_if(kTitles.begin(), kTitles.end(), [kind](const SlotTitle& t) { return t.kind == kind; });
    if (slot == kTitles.end()) return kNoSlotTitle;
    switch (slot->lead) {
        case TitleLead::ProgramChannel: return "Program Chn: " + std::to_string(channel + 1) + "  " + slot->words;
        case TitleLead::Layer: return "Layer: " + std::to_string(layer + 1) + "  " + slot->words;
        case TitleLead::None: break;
    }
    return slot->words;
}

std::optional<int> SendLevelParameter(int kind) {
    if (kind == 501) return kAux1Send;
    if (kind == 502) return kAux2Send;
    return std::nullopt;
}

Layout layoutFor(int height) {
    Layout layout;
    // The integer division drops a partial row: height 464 leaves 464 - 46 - 24 = 394, which is 19
    // rows, so the grid is 380 + 24 = 404 high. In a window too low for a row, max keeps the
    // heading's 24.
    layout.gridHeight = std::max(0, (height - kGridTop - kHeadingHeight) / kRowHeight) * kRowHeight + kHeadingHeight;
    layout.okTop = height - kOkAboveBottom;
    layout.usageHeight = height;
    return layout;
}

Chooser::Chooser(CommandModule::ObjectGrid& grid) : popEdit(&ObjectSelect_Module::PopSubObjEdit), grid_(grid) {}

void Chooser::ShowMe(int kind, int channel, int layer, int chain) {
    FX_Module::SetLastChosenChain(chain);
    context = {kind, channel, layer, chain};
    title = Title(kind, channel, layer);
    sendLevelShown = SendLevelParameter(kind).has_value();
    gridChanged = true;
    // DisplayBoxes only switches boxes on and may return early, so the former boxes are hidden
    // first. Otherwise a chain of 3 boxes shown after one of 5 would leave two old ones visible.
    HideBoxes();
    DisplayBoxes(chain);
    showLcd(chain);
}

platform::Outcome Chooser::SelectObject(int id) {
    if (id < 0) return {};
    platform::Outcome applied = FX_Module::SelectChain(context.kind, context.channel, context.layer, id);
    if (!applied) return applied;
    Cur_Obj = id;
    HideBoxes();
    showLcd(id);
    // Chain 0 stops here: it is applied and on the LCD, but has no boxes, and the usage view is
    // not told, so its text stays.
    if (id < 1) return {};
    DisplayBoxes(id);
    if (showUsage) showUsage(editState().Cur_FXChain);
    return {};
}

// GridMode holds the mode to show next, so calling this with GridMode runs through a cycle: 0
// lists by id and stores 1, 1 lists by name and stores 2, 2 lists every id and stores 0.
// Event_Open therefore moves the cycle on as well.
void Chooser::GridShowType(int mode) {
    switch (mode) {
        case 0:
            CommandModule::FillList_Object(kChainKind, grid_, editingState().SortList, "Found:", false);
            modeCaption = "A...Z";
            GridMode = 1;
            break;
        case 1:
        case 99:
            CommandModule::FillList_Object(kChainKind, grid_, editingState().SortList, "Sorted A...Z:", true);
            modeCaption = "All FX";
            GridMode = 2;
            break;
        case 2:
            grid_.ChangeMode(0, {0}, Loader_declar::OBJrange_Fxc(), "All FX:");
            modeCaption = "Found";
            GridMode = 0;
            break;
        default: break;
    }
}

std::string Chooser::GetCaption(int id, int column) const {
    switch (column) {
        case 0: return std::to_string(id);
        case 1: return chainName(id);
        default: return {};
    }
}

void Chooser::Action(int /*index*/, const std::string& caption) {
    std::vector<int> ids = FXC_Sort_Module::Get_FXBoxType(caption).value_or(std::vector<int>{});
    // An unknown caption and a category without chains both arrive here as an empty list. The
    // single id 0 then keeps the size less one at 0 instead of -1.
    if (ids.empty()) ids.push_back(0);
    grid_.ChangeMode(1, ids, static_cast<int>(ids.size()) - 1, caption);
}

platform::Outcome Chooser::FXGrid_Pop(int x, int y) {
    if (!popEdit) return {};
    ObjectSelect_Module::EditChoice choice = popEdit(kChainKind, Cur_Obj, x, y);
    // After a paste the id is the same but its contents are new, so the chain is applied again and
    // the boxes and LCD are reloaded. A failed paste, a copy or a delete only hands back its
    // outcome.
    if (choice.item == ObjectSelect_Module::kPaste && choice.outcome) {
        gridChanged = true;
        choice.outcome += SelectObject(Cur_Obj);
    }
    return choice.outcome;
}

void Chooser::ButEDIT_Click() const { CommandModule::Edit_FXChain(context.kind, context.layer, true); }

int Chooser::ButLib_Click(int windowWidth) {
    if (!library.paneToggles(kChainKind)) return windowWidth;
    return library.ShowLib(!library.libVisible, windowWidth);
}

void Chooser::SetUsage(bool show) {
    // The flag is set before the call, because the usage panel asks whether the view is on and
    // lists nothing while it is off.
    Usage = show;
    if (show && showUsage) showUsage(editState().Cur_FXChain);
}

void Chooser::DisplayBoxes(int id) {
    const ObjFXChainClass* stored = storedChain(id);
    if (stored == nullptr || !stored->OK()) return;
    ObjFXChainClass chain = *stored;  // reading the boxes fills the object's tables; the store's stays
    if (!chain.Set_Par_Obj()) return;  // damaged, or counting more than 16 boxes
    for (int i = 0; i < chain.Box_Count && i < ObjectKinds::kEffectBoxes; ++i) {
        BoxButton& button = boxes[static_cast<std::size_t>(i)];
        // The box is decoded before its captions are read. One that cannot be decoded still
        // appears with its name, but with an empty type.
        const bool decoded = chain.Set_Par_Box(i);
        button.caption = chain.FXBOXNAME(i);
        button.type = decoded ? chain.ChainMap_Caption(i) : std::string();
        button.visible = true;
    }
}

void Chooser::HideBoxes() {
    for (BoxButton& button : boxes) button.visible = false;
}

bool Chooser::StoredChainsChanged(const std::vector<int>& ids) {
    // The test uses lcdChain_ and not Cur_Obj, because ShowMe puts a chain on the LCD without
    // making it Cur_Obj.
    if (std::find(ids.begin(), ids.end(), lcdChain_) == ids.end()) return false;
    HideBoxes();
    if (lcdChain_ > 0) DisplayBoxes(lcdChain_);
    showLcd(lcdChain_);
    return true;
}

// A chain that is not stored still shows its number: the name is empty and the label is the id
// followed by three blanks.
void Chooser::showLcd(int id) {
    lcdChain_ = id;
    const std::string name = chainName(id);
    lcd = {name, std::to_string(id) + "   " + name};
}

}  // namespace FXSelectModel
