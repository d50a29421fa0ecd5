/*
 * Drives the list menu window: fills its rows, speaks the selected one, runs the chosen command
 * and closes the window a little later. ShowMenu stores the kind and object number that a later
 * choice acts on, and puts texts and codes into parallel slots. A double click or the return key
 * goes through RunSelected to ExecuteList, which calls the kind's handler and starts a single-shot
 * timer. When that fires, the engine is asked for fresh data if the command calls for it, and then
 * the window closes.
 */
#include "access/vim_menu/vim_menu_model.h"

#include <algorithm>

#include "access/labels/roz_text.h"
#include "access/vim_menu/engine_refresh.h"
#include "access/vim_menu/vim_menu_entries.h"
#include "editing/banks/bank_menu_support.h"
#include "editing/banks/program_bank_menus.h"
#include "editing/banks/setup_bank_menus.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "editing/core/views/window_keys.h"
#include "editing/layer/layer_menu_actions.h"
#include "editing/setup/setup_changes.h"
#include "editing/setup/zone/zone_edit_menu.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"
#include "platform/dialogs/problem.h"

namespace VIMmenu {

namespace {

constexpr int kEditSetup = 0;  // the summary request's id of the setup in edit
constexpr int kReturnKey = 100;
constexpr int kEscapeKey = 999;

bool isKind(const std::string& kind, const char* name) { return RozText::LabelEquals(kind, name); }

// The codes after which the close asks the engine for fresh data: the layer commands that change the
// program in edit, and the zone commands that change the setup in edit.
constexpr std::array kProgramRefreshCodes{Layer_Menu_Module::kOnePaste, Layer_Menu_Module::kOneInitialize};
// Codes are compared together with the menu kind in RefreshEngine, so this list has a meaning for
// the zone menu alone.
constexpr std::array kSetupRefreshCodes{Setup_Menu_Module::kPasteZone, Setup_Menu_Module::kInitializeZone,
                                        Setup_Menu_Module::kAddNewZone, Setup_Menu_Module::kPasteAddZone};

// The size is a template parameter so that both code lists, of two and four entries, fit the same
// search.
template <std::size_t N>
bool holds(const std::array<int, N>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The pop-up handler of the kind, with the code for the object; nothing for another kind.
platform::Outcome runEntry(const std::string& kind, int object, int code) {
    // Stored names are read when the command runs, not when the menu was shown, and the layer
    // branch likewise takes the current channel at that moment.
    if (isKind(kind, kProgramMenu)) {
        return Menu_Module::HandlerPopUpInBank(code, object, Menu_Module::StoredProgramName(object));
    }
    if (isKind(kind, kSetupMenu)) {
        return Menu_Module::HandlerPopUpSetupInBank(code, object, Menu_Module::StoredSetupName(object));
    }
    if (isKind(kind, kLayerMenu)) return Layer_Menu_Module::HandlerPopUpOne(editState().CUR_CHANNEL, object, code);
    if (isKind(kind, kZoneMenu)) {
        platform::Outcome outcome = Setup_Menu_Module::HandlerPopUpEdit(object, code);
        // A refused command has changed nothing; the handler marks what it changed itself.
        if (outcome) SetupChanges::Mark();
        return outcome;
    }
    return {};
}

}  // namespace

// The timer is set up but stays off until ExecuteList starts it. Its action captures this, so the
// model has to stay at the same address while the timer can fire.
MenuModel::MenuModel(MenuWindow& window) : window_(window), timer_(platform::makeTimer()) {
    timer_->setPeriod(kCloseDelayMs);
    timer_->setMode(platform::Timer::Mode::Off);
    timer_->setAction([this] { Timer1_Action(); });
}

MenuModel::~MenuModel() = default;

// Clears the texts and the fill count but not the old codes; RunSelected's check against ComInc
// keeps those out of reach.
void MenuModel::ShowMenu(const std::string& kind, int number) {
    for (std::string& text : ComDes) text.clear();
    ComInc = 0;
    TypeX = kind;
    PNN = number;
    window_.ShowRows({});
    // The result of the request is dropped, so a failed one does not keep the menu from showing.
    if (isKind(kind, kZoneMenu) && InstrumentLink::OnLine()) (void)SectionRequests::AskSetupSummary(kEditSetup);
    for (const MenuEntry& entry : MenuEntries(kind, number)) AddMenu(entry.text, entry.code);
    if (isKind(kind, kProgramMenu) || isKind(kind, kSetupMenu)) Menu_Module::SetMainNoDump();
    window_.ShowRows(Rows());
    window_.ShowWindow();
}

// Entries beyond kSlots are dropped silently; text and code share one slot index.
void MenuModel::AddMenu(const std::string& text, int code) {
    if (ComInc < 0 || ComInc >= kSlots) return;
    const auto slot = static_cast<std::size_t>(ComInc);
    ComDes[slot] = text;
    ComItem[slot] = code;
    ++ComInc;
}

// MenuIndex outlives this call because the timer's refresh needs the code. The timer starts after
// the handler returns, and does so for a refused command too.
void MenuModel::ExecuteList(int code) {
    MenuIndex = code;
    (void)platform::show(runEntry(TypeX, PNN, code));  // shown here, once; the window closes all the same
    timer_->setMode(platform::Timer::Mode::Single);
}

// List rows are later used as slot numbers, which works while no filled slot has an empty text.
// The entries from MenuEntries meet this, as each has a fixed text.
std::vector<std::string> MenuModel::Rows() const {
    std::vector<std::string> rows;
    for (const std::string& text : ComDes) {
        if (!text.empty()) rows.push_back(text);
    }
    return rows;
}

// Checks against the slot count, not ComInc: an unused slot was cleared by ShowMenu and yields an
// empty text.
std::string MenuModel::RowText(int row) const {
    if (row < 0 || row >= kSlots) return {};
    return ComDes[static_cast<std::size_t>(row)];
}

// A negative row means no selection and is not spoken, whereas gaining the focus passes an empty
// text on in that case.
void MenuModel::ListB_Change(int row) {
    if (row >= 0) Speech_Module::Talk(RowText(row));
}

void MenuModel::ListB_GotFocus(int row) { Speech_Module::Talk(RowText(row)); }

void MenuModel::ListB_DoubleClick(int row) { RunSelected(row); }

// With six entries, rows 0 to 5 run and row 6 is ignored, even if its slot still holds a code from
// a longer menu.
void MenuModel::RunSelected(int row) {
    if (row < 0 || row >= ComInc) return;
    ExecuteList(ComItem[static_cast<std::size_t>(row)]);
}

// True tells the caller the key was used; return counts as used even when no valid row is
// selected.
bool MenuModel::Event_KeyDown(const std::string& key, int row) {
    switch (Declaration_Module::Select_Key(key)) {
        case kReturnKey: RunSelected(row); return true;
        case kEscapeKey: window_.CloseWindow(); return true;
        default: return false;
    }
}

// Leaves the timer alone, so a close already started by ExecuteList still follows.
void MenuModel::Event_Deactivate() { window_.HideWindow(); }

void MenuModel::Timer1_Action() {
    // One refresh pass per spoken flag set: two flags ask twice, none asks for nothing. It runs
    // before the close, while kind and code are still those of the command.
    for (int flag = 0; flag < editState().SpokenFlagsSet(); ++flag) RefreshEngine();
    window_.CloseWindow();
}

// The engine is looked up at this moment because it may have been reset since the menu opened;
// without one, nothing is asked. Initializing a layer, for instance, leads to Poke_ProgCom, while
// copying one leads to neither call.
void MenuModel::RefreshEngine() const {
    auto* engine = changeHub().view<EngineRefresh>();
    if (engine == nullptr) return;
    if (isKind(TypeX, kLayerMenu) && holds(kProgramRefreshCodes, MenuIndex)) engine->Poke_ProgCom();
    if (isKind(TypeX, kZoneMenu) && holds(kSetupRefreshCodes, MenuIndex)) engine->Poke_SetupWin();
}

}  // namespace VIMmenu
