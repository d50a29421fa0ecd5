// The mode lookups and steps of the spoken interface: open a mode as chosen in list 0, find the tree
// list a label opened, open the page list of the program or setup in edit directly, and step the current zone or layer while
// keeping the page and parameter the user stands on.
//
// A step restores saved rows by clearing a list's selection and selecting the row again: that is an
// ordinary selection, so the list speaks it and reports it (Changed), and the window navigates as
// after the user's own choice before the next list is restored.

#include <cstddef>
#include <string>

#include "access/labels/roz_text.h"
#include "access/roz_class.h"
#include "codec/object_kinds.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/setup/setup_in_edit.h"

namespace {

VIMSListClass& treeList(RozClass& r, int n) { return r.LBOX[static_cast<std::size_t>(n)]; }

// Selects a row without speaking or navigating.
void selectSilently(VIMSListClass& list, int row) {
    list.Blocked = true;
    list.SelectRow(row);
    list.Blocked = false;
}

// Selects a row as a user would: spoken and reported even when it was selected already. A row the
// list does not hold is passed over; answers whether the row was selected.
bool reselect(VIMSListClass& list, int row) {
    if (row < 0 || row >= static_cast<int>(list.rows.size())) return false;
    list.SelectRow(-1);
    list.SelectRow(row);
    return true;
}

int programLayerCount() {
    const EditState& state = editState();
    if (state.CUR_CHANNEL < 0 || state.CUR_CHANNEL >= ObjectKinds::kChannels) return 0;
    const auto& program = state.ZR5EDIT[static_cast<std::size_t>(state.CUR_CHANNEL)];
    return program ? program->ProgramLayerNo : 0;
}

}  // namespace

void RozClass::GiveFocus(VIMSListClass& list) {
    LastControl = &list;
    list.GotFocus();
}

void RozClass::openMode(const std::string& label) {
    ResetBoxes(0);
    Z_TREE(0, label);
    GiveFocus(LBOX[1]);
}

void RozClass::CHANGE_MODE_PROGRAM() { openMode("Program Mode"); }
void RozClass::CHANGE_MODE_SETUP() { openMode("Setup Mode"); }
void RozClass::CHANGE_MODE_MASTER() { openMode("Master Config"); }
void RozClass::CHANGE_MODE_EFFECTS() { openMode("Effect Config"); }
void RozClass::CHANGE_MODE_EQCOMP() { openMode("EQ + Compressor"); }
void RozClass::CHANGE_MODE_MIDI() { openMode("Midi Config"); }

int RozClass::FindMode(const std::string& label) {
    int found = -1;
    for (int i = 0; i < kTreeLists; ++i) {
        const VIMSListClass& list = LBOX[static_cast<std::size_t>(i)];
        LBOXvalue[static_cast<std::size_t>(i)] = list.Visible ? list.ListIndex : -1;
        if (found < 0 && list.Visible && RozText::LabelEquals(list.EditType, label)) found = i;
    }
    ParBoxValue = PARBOX.Visible ? PARBOX.ListIndex : -1;
    return found;
}

void RozClass::openCommon(const std::string& modeLabel, const std::string& pageLabel, void (RozClass::*modeChange)()) {
    if (FindMode(modeLabel) < 0) (this->*modeChange)();
    const int n = FindMode(modeLabel);
    if (n < 0 || n + 1 >= kTreeLists) return;
    Z_TREE(n, pageLabel);
    SetListIndex = true;
    VIMSListClass& page = treeList(*this, n + 1);
    page.Blocked = true;
    page.SelectRow(-1);
    page.SelectRow(0);
    GiveFocus(page);
    page.Blocked = false;
}

void RozClass::CHANGE_TO_PROGRAM_COMMON() { openCommon("Program Mode", "Edit Program", &RozClass::CHANGE_MODE_PROGRAM); }

void RozClass::CHANGE_TO_SETUP_COMMON() { openCommon("Setup Mode", "Edit Setup", &RozClass::CHANGE_MODE_SETUP); }

void RozClass::restoreFrom(int first) {
    int last = -1;
    for (int i = first; i < kTreeLists; ++i) {
        if (reselect(treeList(*this, i), LBOXvalue[static_cast<std::size_t>(i)])) last = i;
    }
    if (reselect(PARBOX, ParBoxValue)) {
        GiveFocus(PARBOX);
    } else if (last >= 0) {
        GiveFocus(treeList(*this, last));
    }
}

void RozClass::CHANGE_ZONE(int step) {
    const int zone = editState().CUR_Zone + step;
    if (zone < 0 || zone > editState().ZR5SET.NoOfZones - 1) return;
    const int s = FindMode("Edit Setup");
    const int g = FindMode("Edit Zone");
    if (s < 0 || g < 0) return;
    selectSilently(treeList(*this, s), zone + RozClass::kFirstObjectRow);
    Z_TREE(s, "Zone " + std::to_string(zone + 1));
    restoreFrom(g);
}

void RozClass::CHANGE_LAYER(int step) {
    const int layer = editState().CUR_LAYER + step;
    if (layer < 0 || layer > programLayerCount() - 1) return;
    const int p = FindMode("Edit Program");
    const int e = FindMode("Edit Layer");
    const int f = FindMode("Layer Info");
    if (p < 0 || (e < 0 && f < 0)) return;
    selectSilently(treeList(*this, p), layer + RozClass::kFirstObjectRow);
    Z_TREE(p, "Layer " + std::to_string(layer + 1));
    restoreFrom(p + 1);
}

void RozClass::Poke_SetupWin() { commands().RequestSetupInEdit(); }
void RozClass::Poke_ProgCom() { commands().RequestProgramCommon(); }
