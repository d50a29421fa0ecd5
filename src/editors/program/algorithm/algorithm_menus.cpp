/*
 * Offers the algorithm bank's File and MIDI pop-up menus and carries out the chosen item. Each Pop
 * function pairs its item list with its own handler, and the outcome the menu hands back is shown
 * to the user.
 */
#include "editors/program/algorithm/algorithm_menus.h"

#include "editing/banks/bank_menu_support.h"
#include "files/banks/bank_files.h"
#include "model/views/transfer_window_views.h"
#include "platform/dialogs/problem.h"

namespace Alg_Menu_Module {

namespace {

constexpr int kReceiveFlag = 1;

// The two menus need separate handlers because their tags overlap: 3 is Save here but Send in
// midiChoice.
platform::Outcome fileChoice(int tag) {
    if (tag == kSaveBank) return ZR5_File_Module::Save_Bank_Obj(ZR5_File_Module::kAlgBankFile, true, "").outcome;
    if (tag == kLoadBank) return ZR5_File_Module::LoadTo_Bank_Alg_File(true, "").outcome;
    return {};
}

platform::Outcome midiChoice(int tag) {
    switch (tag) {
        case kReceiveFactory:
            callEach(&TransferWindowViews::M_REC_ShowMe, kAlgorithmDialog, kFactoryBank, kReceiveFlag);
            break;
        case kReceiveUser: callEach(&TransferWindowViews::M_REC_ShowMe, kAlgorithmDialog, kUserBank, kReceiveFlag); break;
        case kSendBank: callEach(&TransferWindowViews::M_TRN_ShowMe, kAlgorithmDialog, 0); break;
        default: break;
    }
    // Opening a dialog reports no failure here, so the outcome is the default one, as for an
    // unknown tag.
    return {};
}

}  // namespace

std::vector<platform::MenuItem> AlgFileItems() {
    return {{"Save Algorithm Bank As...", kSaveBank}, {"Load Algorithm Bank", kLoadBank}};
}

std::vector<platform::MenuItem> AlgMidiItems() {
    return {{"Receive Algorithm Factory Bank", kReceiveFactory},
            {"Receive Algorithm User Bank", kReceiveUser},
            {"Send Algorithm Bank", kSendBank}};
}

void PopAlgFile(int /*channel*/, int /*layer*/, int /*x*/, int /*y*/) {
    // A failed save or load comes back as the outcome and is told here.
    platform::show(Menu_Module::showPopUp(AlgFileItems(), fileChoice));
}

void PopAlgMidi(int /*channel*/, int /*layer*/, int /*x*/, int /*y*/) {
    platform::show(Menu_Module::showPopUp(AlgMidiItems(), midiChoice));
}

}  // namespace Alg_Menu_Module
