/*
 * Holds the window's logic without touching a widget: it reacts to choices in the engine's lists,
 * to menu items and to keys, and changes the engine, the menu bar model and the search model.
 * Event_Open() hooks the lists' Changed callbacks and Event_Close() unhooks them, both leaving the
 * controls cleared. A tree choice runs through Z_TREE, after which the Menus items and the search
 * box are brought in line with the pages now shown. Menu items are tried against the window's own
 * tables first and go to the application when none matches.
 */
#include "access/vims_window_model.h"

#include <array>
#include <string_view>

#include "access/labels/roz_text.h"
#include "access/roz_class.h"
#include "access/vim_menu/vims_menu_bar.h"
#include "editing/banks/bank_grid_rows.h"
#include "editing/banks/search_combo_model.h"
#include "editing/preferences/preference_settings.h"
#include "editing/program/commands/navigation_commands.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace {

constexpr std::size_t kStyleElement = 3;  // the value-entry style's element of Pref_Control

// Which Menus items a visible list's page title shows. The first three rows are the window's own
// rules; the others make the remaining commands of the Menus menu reachable where their page is open
// (the layer page, the program and setup mode pages, the MIDI and master table pages), since no tree
// row offers them.
struct MenusRule {
    std::string_view title;
    // Unused places hold an empty text, which RecomputeMenus() skips.
    std::array<std::string_view, 3> items;
};

constexpr MenusRule kMenusRules[] = {
    {"Program Mode", {"MenusProgramMenu", "MenusProgramInfo", "MenusWriteProgram"}},
    {"Setup Mode", {"MenusSetupMenu", "MenusWriteSetup", ""}},
    {"Edit Zone", {"MenusZoneMenu", "", ""}},
    {"Edit Layer", {"MenusLayerMenu", "", ""}},
    {"Midi Config", {"MenusWriteMasterMIDI", "", ""}},
    {"Master Config", {"MenusWriteMasterTable", "", ""}},
};

// The Menus items and the navigator label each hands to list 0.
struct MenusItem {
    std::string_view name;
    const char* label;
};

constexpr MenusItem kMenusItems[] = {
    {"MenusProgramMenu", "Program Menu"},   {"MenusWriteProgram", "Write Program"},
    {"MenusProgramInfo", "Program Info"},   {"MenusSetupMenu", "Setup Menu"},
    {"MenusWriteSetup", "Write Setup"},     {"MenusZoneMenu", "Zone Menu"},
    {"MenusLayerMenu", "Layer Menu"},       {"MenusWriteMasterMIDI", "Write Master MIDI"},
    {"MenusWriteMasterTable", "Write Master Table"},
};

// A mode item and the engine method that switches to its mode.
struct ModeItem {
    std::string_view name;
    void (RozClass::*change)();
};

constexpr ModeItem kModeItems[] = {
    {"ModeSETUP", &RozClass::CHANGE_MODE_SETUP},   {"ModeEffectSettings", &RozClass::CHANGE_MODE_EFFECTS},
    {"ModeMIDISETTINGS", &RozClass::CHANGE_MODE_MIDI}, {"ModeEQCompressor", &RozClass::CHANGE_MODE_EQCOMP},
    {"ModeMASTER", &RozClass::CHANGE_MODE_MASTER}, {"ModePROGRAM", &RozClass::CHANGE_MODE_PROGRAM},
};

// The window's other actions, adapted to one form; only OptionsPrefVB reads the index.
bool prefVB(VIMSWindowModel& m, int index) { return m._OptionsPrefVB_Action(index); }

// Blocked is cleared by hand along with the page title, so a reused list starts without the state
// of its last page.
void clearList(VIMSListClass& list) {
    list.ResetMe();
    list.EditType.clear();
    list.Blocked = false;
}

}  // namespace

VIMSWindowModel::VIMSWindowModel(RozClass& engine, MenuBarAppROZ& bar, BankSearch::SearchComboModel& search)
    : engine_(engine), bar_(bar), search_(search) {
    search_.hooks.selectProgram = [](int id) {
        // The channel is read when the pick is made, so the program goes to the channel current at
        // that moment.
        platform::show(CommandModule::Select_Program(editState().CUR_CHANNEL, id, false));
    };
    search_.hooks.selectSetup = [](int id) { platform::show(CommandModule::Select_Setup(id)); };
    // The pick selects its row in the main window's grid too, where the app has one.
    search_.hooks.selectInGrid = [this](int id, bool scroll) {
        auto* grids = changeHub().view<BankSearch::BankGridRows>();
        // The grid view is optional: without one the pick still selects through the other hooks.
        if (!grids) return;
        if (search_.setupMode())
            grids->SelectSetupRow(id, scroll);
        else
            grids->SelectProgramRow(id, scroll);
    };
}

VIMSWindowModel::~VIMSWindowModel() {
    // Unhooks the lists when the model goes while still open; their callbacks capture this.
    if (open_) Event_Close();
}

int VIMSWindowModel::valueStyle() { return editState().Pref_Control[kStyleElement]; }

void VIMSWindowModel::resetControls() {
    for (VIMSListClass& list : engine_.LBOX) clearList(list);
    clearList(engine_.PARBOX);
    engine_.StatV = "-";
    engine_.StatL = "-";
    engine_.SearchBox.Visible = false;
    // Drops a request not yet served, which the next syncSearch() would otherwise act on and show
    // the box again.
    engine_.SearchBox.prepared.reset();
    engine_.ValueBoxL.Visible = false;
    engine_.ValueBoxC.Visible = false;
    engine_.LastControl = nullptr;
    search_.hide();
}

void VIMSWindowModel::Event_Open() {
    // Clearing comes before the callbacks are set, so it is not taken for a choice by the user.
    resetControls();
    for (VIMSListClass& list : engine_.LBOX) list.Changed = [this](VIMSListClass& l) { XList_Changed(l); };
    engine_.PARBOX.Changed = [this](VIMSListClass& l) { ParList_Changed(l); };
    engine_.DispPar.Visible = true;
    open_ = true;
    // A style other than 0 and 1 (a preferences file edited by hand) ticks neither item.
    const int style = valueStyle();
    // With style 1, item 0 is unticked and item 1 ticked; with style 2 both are unticked.
    for (int index : {0, 1}) bar_.setChecked(VimsMenu::kPrefVB, index == style, index);
    for (std::string_view name : VimsMenu::kMenusHideOrder) bar_.setVisible(name, false);
}

void VIMSWindowModel::Event_Close() {
    // The callbacks go first, so that clearing the lists below cannot come back as choices and run
    // the tree again.
    for (VIMSListClass& list : engine_.LBOX) list.Changed = nullptr;
    engine_.PARBOX.Changed = nullptr;
    resetControls();
    engine_.StatV.clear();
    engine_.StatL.clear();
    engine_.DispPar.Visible = false;
    open_ = false;
}

int VIMSWindowModel::treeIndex(const VIMSListClass& list) const {
    for (int i = 0; i < RozClass::kTreeLists; ++i) {
        // Compared by address, since two lists may hold equal contents; the position in LBOX is
        // the tree level.
        if (&engine_.LBOX[static_cast<std::size_t>(i)] == &list) return i;
    }
    return -1;
}

void VIMSWindowModel::XList_Changed(VIMSListClass& list) {
    const int level = treeIndex(list);
    // A list outside LBOX, such as the parameter list, has no tree level and is ignored.
    if (level < 0) return;
    // Copied before the boxes are reset, so Z_TREE gets the choice as it was made.
    const std::string text = list.SelectedText();
    engine_.ResetBoxes(level);
    engine_.Z_TREE(level, text);
    // Follows Z_TREE because the choice may have opened or closed pages, whose titles decide the
    // items.
    RecomputeMenus();
    syncSearch();
}

void VIMSWindowModel::RecomputeMenus() {
    // Hide first, then show: the rules only add items, so those of a page that has gone would stay
    // otherwise. With "Edit Zone" as the one matching page, MenusZoneMenu alone is left visible.
    for (std::string_view name : VimsMenu::kMenusHideOrder) bar_.setVisible(name, false);
    auto show = [this](const VIMSListClass& list) {
        if (!list.Visible) return;
        for (const MenusRule& rule : kMenusRules) {
            if (!RozText::LabelEquals(list.EditType, std::string(rule.title))) continue;
            for (std::string_view item : rule.items) {
                if (!item.empty()) bar_.setVisible(item, true);
            }
        }
    };
    for (const VIMSListClass& list : engine_.LBOX) show(list);
    show(engine_.PARBOX);  // the master table is a parameter page opened straight from its mode
}

void VIMSWindowModel::ParList_Changed(VIMSListClass& list) {
    const std::string label = list.SelectedText();
    // Must run before the value is read, because the text spoken comes from the value chooser.
    engine_.PARAM_DISPLAY(label);
    // Reads the chooser of the preferred style: the combo's text for any style but 0, else the
    // list's selected row, filtered for speech.
    const std::string value = valueStyle() != 0 ? engine_.ValueBoxC.Text
                                                : Speech_Module::Filter_Talk(engine_.ValueBoxL.SelectedText());
    Speech_Module::Talk(label + " " + value);
    engine_.LastControl = &list;
}

bool VIMSWindowModel::Event_KeyDown(const std::string& key, bool shift) {
    if (!shift || key.empty()) return false;
    // Just the first character counts: "+" gives 1, "-" gives -1 and anything else 0, which
    // changes nothing.
    const int step = key[0] == '+' ? 1 : key[0] == '-' ? -1 : 0;
    if (step != 0) {
        engine_.CHANGE_ZONE(step);
        engine_.CHANGE_LAYER(step);
    }
    // The key is reported as not handled even after a step.
    return false;
}

bool VIMSWindowModel::_OptionsPrefVB_Action(int index) {
    // Stored before the row is selected again below, because ParList_Changed() reads the style to
    // pick the chooser it speaks from.
    PreferenceSettings::SetControlPreference(static_cast<int>(kStyleElement), index);
    bar_.setChecked(VimsMenu::kPrefVB, true, index);
    VIMSListClass& parameters = engine_.PARBOX;
    if (parameters.Visible) {
        // Selecting the row again reports it as a new choice: the parameter is shown in the new chooser.
        const int row = parameters.ListIndex;
        parameters.SelectRow(-1);
        parameters.SelectRow(row);
    }
    if (index == 0 || index == 1) {
        // The two styles exclude each other: choosing 1 unticks item 1 - 1 = 0 and hides the value
        // list, choosing 0 unticks item 1 and hides the combo.
        bar_.setChecked(VimsMenu::kPrefVB, false, 1 - index);
        if (index == 0) {
            engine_.ValueBoxC.Visible = false;
        } else {
            engine_.ValueBoxL.Visible = false;
        }
        // The hook is set by the window; without one the style still changes and the focus stays
        // where it is.
        if (hooks.focusValueChooser) hooks.focusValueChooser(index);
    }
    return true;
}

bool VIMSWindowModel::_EditEffect_Action() {
    platform::dialogs().message(kEffectChainNotice);
    return true;
}

bool VIMSWindowModel::_SETUPEDITCommon_Action() {
    engine_.CHANGE_TO_SETUP_COMMON();
    return true;
}

bool VIMSWindowModel::_PROGRAMEDITCommon_Action() {
    engine_.CHANGE_TO_PROGRAM_COMMON();
    return true;
}

void VIMSWindowModel::syncSearch() {
    ROZSearchCombo& box = engine_.SearchBox;
    if (box.prepared) {
        // Copied before the reset, which would destroy the request; clearing it here means it is
        // served once.
        const ROZSearchCombo::Request request = *box.prepared;
        box.prepared.reset();
        search_.PREPARESEARCH(request.a, request.kind);
        box.Visible = search_.visible();
    } else if (!box.Visible && search_.visible()) {
        search_.hide();
    }
}

// An empty result means the name is not one of the window's own, which differs from false, the
// answer of an action that did not succeed.
std::optional<bool> VIMSWindowModel::HandleWindowItem(const std::string& name, int index) {
    for (const MenusItem& item : kMenusItems) {
        if (!VimsMenu::sameName(item.name, name)) continue;
        // The item acts as if its label had been chosen in list 0, so the labels in kMenusItems
        // must match what Z_TREE expects at level 0.
        engine_.Z_TREE(0, item.label);
        return true;
    }
    for (const ModeItem& item : kModeItems) {
        if (!VimsMenu::sameName(item.name, name)) continue;
        (engine_.*item.change)();
        // The mode's top page may be a parameter page (the master table), which no later choice in
        // a tree list leaves open: its Menus items follow the mode change itself.
        RecomputeMenus();
        return true;
    }
    struct Other {
        std::string_view name;
        bool (*action)(VIMSWindowModel&, int);
    };
    static constexpr Other kOthers[] = {
        {VimsMenu::kPrefVB, &prefVB},
        {"SETUPEDITCommon", [](VIMSWindowModel& m, int) { return m._SETUPEDITCommon_Action(); }},
        {"PROGRAMEDITCommon", [](VIMSWindowModel& m, int) { return m._PROGRAMEDITCommon_Action(); }},
        {"EditEffect", [](VIMSWindowModel& m, int) { return m._EditEffect_Action(); }},
    };
    for (const Other& other : kOthers) {
        if (VimsMenu::sameName(other.name, name)) return other.action(*this, index);
    }
    return std::nullopt;
}

bool VIMSWindowModel::HandleMenuItem(const std::string& name, int index) {
    std::optional<bool> handled = HandleWindowItem(name, index);
    // The action may have prepared or hidden a search, so this runs whether or not the window
    // handled the item.
    syncSearch();
    if (handled) return *handled;
    // With no application set, an item that is not the window's own is reported as not handled.
    return application_ != nullptr && application_->RunMenuAction(name);
}
