/*
 * Fetches doors owned by their own modules and registers them with the change hub. Two helpers do
 * the work: attachForRun only attaches, while reattachForRun detaches first, so that a repeated
 * call moves the door to the latest place of its kind. Some doors also need an install step beside
 * the attachment.
 */
#include "app/composition/run_doors.h"

#include "app/banks/bank_menu_windows.h"
#include "app/commands/arrangement_loader_opener.h"
#include "app/composition/views_while_open.h"
#include "app/panels/program_chooser_window.h"
#include "app/shell/status_line.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editors/effects/box_dialogs/box_picker_window.h"
#include "editors/effects/chain/effect_chain_editor_model.h"
#include "editors/effects/write/box_transfer_dialog.h"
#include "editors/program/common/page_answer_wait.h"
#include "editors/setup/dialogs/setup_dialog_openers.h"
#include "library/program_properties_window.h"
#include "model/core/window_openers.h"
#include "model/views/transfer_window_views.h"
#include "params/control/choosers.h"
#include "ui/transaction/progress_window.h"
#include "widgets/pickers/picker_windows.h"

namespace app {

using Composition::attachForRun;
using Composition::reattachForRun;

// The kind is written out because the template would otherwise deduce it from the type of the
// door, and the kind decides which requests reach it.
void attachBankMenuWindows() { attachForRun<WindowOpeners>(bankMenuWindows()); }

void attachProgramLoaderImport() {
    attachForRun(programLoaderImport());
    installProgramInEditReader();
}

void attachPageStatusLine() { attachForRun(pageStatusLine()); }

void attachProgramChooser() { attachForRun(programChooserOpener()); }

void attachBoxTransferDialog() {
    // install() runs before the two doors are reattached, so the reattachment has the last word on
    // their place among the views of their kinds.
    BoxTransferDialog::install();
    reattachForRun(BoxTransferDialog::boxMenu());
    reattachForRun(BoxTransferDialog::writeDialog());
}

void attachBoxPicker() { reattachForRun(BoxPickerWindow::door()); }

void attachProgramProperties() { reattachForRun(ProgramProperties::door()); }

// Neither call names a kind, so each opener is registered under the type its accessor returns.
// Changing that return type changes which requests find the opener.
void attachSetupDialogs() {
    attachForRun(SetupEditor::zoneCopyOpener());
    attachForRun(SetupEditor::chooserOpener());
}

void attachPickerWindows() {
    reattachForRun(PickerWindows::layerPicker());
    reattachForRun(PickerWindows::descriptorPicker());
}

void attachProgressWindow() { attachForRun<TransferWindowViews>(ProgressWindow::host()); }

}  // namespace app
