#pragma once
// The doors made for the run that the composition root attaches: each is made where it belongs
// (its window's folder) and attached here. Attaching one again leaves it attached once, so tests
// may wire a part of the run for a case.

namespace app {

void attachBankMenuWindows();      // WindowOpeners: the windows the bank menus open
void attachProgramLoaderImport();  // DeferredSteps::ProgramLoaderImport, Arrangement::ProgramInEditReader
void attachPageStatusLine();       // PageAnswer::PageStatusLine
void attachProgramChooser();       // Choosers: the program, effect chain and spoken value choosers
void attachBoxTransferDialog();    // EffectChainEditor::BoxMenu, EffectChainEditor::WriteDialog
void attachBoxPicker();            // Choosers: the box picker
void attachProgramProperties();    // ProgramPropertyView::ProgProp
void attachSetupDialogs();         // TransferWindowViews (the zone copy dialog), Choosers (song, setup)
void attachPickerWindows();        // ParamControls::LayerValuePicker, Choosers (the descriptor picker)
void attachProgressWindow();       // TransferWindowViews: the progress and copy-progress windows

}  // namespace app
