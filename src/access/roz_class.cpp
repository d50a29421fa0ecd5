/*
 * Fills the lists, hides what lies to the right of an open one and derives the path line from what
 * is still visible. Search pages are built from the same name functions that later map a chosen
 * row back to its index. Data requests go to the command object handed in, or to one that does
 * nothing.
 */
#include "access/roz_class.h"

#include <stdexcept>

#include "access/labels/roz_text.h"
#include "codec/object_kinds.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/program/program_categories.h"
#include "model/program/program_library.h"

namespace {

using Lib_Prg_Module::kCategories;

// The commands when no window has handed its own: every command does nothing.
VIMSCommands& noCommands() {
    static VIMSCommands none;
    return none;
}

}  // namespace

VIMSCommands& RozClass::commands() { return commands_ != nullptr ? *commands_ : noCommands(); }

void RozClass::Z_FILLLIST(VIMSListClass& list, const RozPage& rows, const std::string& chosen) {
    // Clearing drops the row selection but not EditType, so a caller may pass the list's own
    // EditType as chosen.
    list.DeleteAllRows();
    ListType = 0;
    for (const std::string& row : rows) list.AddRow(row);
    list.EditType = chosen;
    list.Visible = true;
}

void RozClass::Z_FILLPAR(const RozPage& rows, const std::string& chosen) {
    Z_FILLLIST(PARBOX, rows, chosen);
    // Must follow the call, since Z_FILLLIST sets ListType to 0.
    ListType = 2;
}

void RozClass::ResetBoxes(int n) {
    PARBOX.Visible = false;
    DispPar.Visible = false;
    SearchBox.Visible = false;
    ValueBoxC.Visible = false;
    ValueBoxL.Visible = false;
    // With n = 0 lists 1 to 12 are reset, with n = 12 none, with n = -1 all; the check below skips
    // negative indices.
    for (int i = n + 1; i < kTreeLists; ++i) {
        if (i >= 0) LBOX[static_cast<std::size_t>(i)].ResetMe();
    }
}

void RozClass::WritePath() {
    std::string path = LBOX[0].Mode;
    // A reset list keeps its old EditType, so only visible ones count: Mode "A", list 1 "B" and
    // parameter list "C" give "A :  B :  C".
    for (int i = 1; i < kTreeLists; ++i) {
        const VIMSListClass& list = LBOX[static_cast<std::size_t>(i)];
        if (list.Visible) path += kSeparator + list.EditType;
    }
    if (PARBOX.Visible) path += kSeparator + PARBOX.EditType;
    StatV = path;
}

RozPage RozClass::PRG_CHANNEL_SEL(int channel) {
    // Channel indices come from row texts: one outside the channels names no channel.
    const bool known = channel >= 0 && channel < ObjectKinds::kChannels;
    // An unknown channel still gets an empty title row, so "Select Program" is row 1 either way.
    return {known ? editState().ChanTitle[static_cast<std::size_t>(channel)] : std::string{}, "Select Program"};
}

std::optional<RozPage> RozClass::BY_MAKESEARCH(const std::string& label) {
    RozPage rows;
    if (RozText::LabelEquals(label, "By Program Bank")) {
        for (int i = 0; i < ObjectKinds::kProgramBanks; ++i) rows.push_back(Program_Banks_Module::BankNameLG(i));
    } else if (RozText::LabelEquals(label, "By Category")) {
        for (int i = 0; i < kCategories; ++i) rows.push_back(Program_Banks_Module::CategoryPrg_M(i));
    } else {
        return std::nullopt;
    }
    return rows;
}

bool RozClass::BY_CATEGORY(const std::string& text) {
    for (int i = 0; i < kCategories; ++i) {
        if (RozText::LabelEquals(text, Program_Banks_Module::CategoryPrg_M(i))) {
            // Here i is also the row BY_MAKESEARCH gave this category; without a match the
            // prepared search stays as it was.
            SearchBox.PREPARESEARCH(i, "By Category");
            return true;
        }
    }
    return false;
}

bool RozClass::BY_PRGBANK(const std::string& text) {
    for (int i = 0; i < ObjectKinds::kProgramBanks; ++i) {
        if (RozText::LabelEquals(text, Program_Banks_Module::BankNameLG(i))) {
            SearchBox.PREPARESEARCH(i, "By Program Bank");
            return true;
        }
    }
    return false;
}

void RozClass::Z_SEARCH(int a, const std::string& text) { SearchBox.PREPARESEARCH(a, text); }

void RozClass::Poke_MasterMID() { commands().RequestMasterMidi(); }
void RozClass::Poke_MasterTAB() { commands().RequestMasterMidi(); }
void RozClass::Poke_MasterFX() { commands().RequestMasterFx(); }
void RozClass::Poke_MasterEQ() { commands().RequestMasterFx(); }
void RozClass::Poke_SetupFX() { commands().RequestSetupFx(); }
