/*
 * Registers, per window type, what to attach to the change hub on opening and what to detach on
 * closing. Code elsewhere can then address an open window by interface, and by place where several
 * views share one interface. The short helpers cover a window, or one part of it, that is attached
 * directly; explicit pairs of functions handle several parts, places or computed views. In such a
 * pair the detach must name the same view, interface and place as the attach. Nothing is attached
 * by the registration itself.
 */
#include "app/composition/open_window_views.h"

#include "access/roz_class.h"
#include "access/roz_paste_window.h"
#include "access/vim_menu/engine_refresh.h"
#include "app/banks/bank_grid_rows_door.h"
#include "app/banks/program_bank_display.h"
#include "app/banks/setup_bank_zone_strips.h"
#include "app/composition/views_while_open.h"
#include "app/main_window/main_window.h"
#include "app/shell/app_windows.h"
#include "app/shell/mode_change.h"
#include "app/shell/status_line.h"
#include "editing/banks/bank_grid_rows.h"
#include "editing/core/views/navigation_views.h"
#include "editing/core/views/pattern_editor_views.h"
#include "editing/effects/box_transfer_views.h"
#include "editing/effects/chain_editor_rack.h"
#include "editing/program/display/layer_display.h"
#include "editing/program/display/program_display.h"
#include "editing/setup/base/setup_display.h"
#include "editing/effects/effect_window_refresh.h"
#include "editing/layer/layer_value_handlers.h"
#include "editing/program/organ/organ_value_handlers.h"
#include "params/effects/effect_model_tables.h"
#include "editors/effects/box_dialogs/effect_chain_selector_window.h"
#include "editors/effects/box_dialogs/effect_functions_window.h"
#include "editors/effects/box_dialogs/effect_lfo_asr_window.h"
#include "editors/effects/box_dialogs/effect_modulation_window.h"
#include "editors/effects/chain/effect_box_panel.h"
#include "editors/effects/chain/effect_chain_editor_window.h"
#include "editors/effects/chain/further_parameters_window.h"
#include "editors/patterns/pattern_chooser_window.h"
#include "editors/program/algorithm/algorithm_editor_window.h"
#include "editors/program/common/layer_summary_panel.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/info/info_window_views.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/organ/organ_editor_window.h"
#include "editors/program/organ/percussion_window.h"
#include "editors/setup/dialogs/zone_copy_dialog_window.h"
#include "editors/setup/learn/key_range_learn_model.h"
#include "editors/setup/zone/setup_arp_page.h"
#include "editors/setup/zone/setup_riff_page.h"
#include "files/opening/loader_write_targets.h"
#include "loaders/arrangement/arrangement_panel_model.h"
#include "loaders/loader_send_selected.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/setup/setup_summary_values.h"
#include "model/views/paste_source_view.h"
#include "model/views/receive_display.h"
#include "model/views/spool_progress.h"
#include "model/views/transfer_views.h"
#include "model/views/transfer_window_views.h"
#include "params/control/parameter_domains.h"
#include "ui/layer_paste_dialog.h"
#include "ui/midi_setup/key_piano.h"
#include "ui/play/virtual_piano_window.h"
#include "ui/range/range_transmit.h"
#include "ui/received_note_views.h"
#include "ui/transaction/progress_window.h"
#include "widgets/edit/copy_layer_dialog_view.h"
#include "widgets/pickers/layer_value_picker.h"
#include "widgets/pickers/picker_windows.h"

namespace app {

namespace {

using Composition::partWhileOpen;
using Composition::whileInPhase;
using Composition::whileOpen;

// The hub's place is a plain int, so the enum value is converted once here; being a constant, it
// can be used in the lambdas below without a capture.
constexpr int kArpeggiatorBar = static_cast<int>(LearnDialogs::RangeBar::ArpeggiatorKeys);

using New_FXModule::EffectControlPanel;

// While an effect window is open, the window is the effect refresh's panel of its place.
template <class Window, int place>
void effectPanelWhileOpen() {
    // The place is a template argument, so neither lambda has to capture it. With FXFUNWindow and
    // kFunctionPanel, for example, the window is attached at kFunctionPanel on opening and taken
    // from that same place on closing.
    WindowViews<Window>::install([](Window& window) { changeHub().attach<EffectControlPanel>(&window, place); },
                                 [](Window& window) { changeHub().detach<EffectControlPanel>(&window, place); });
}

// The effect windows: the chain editor is its rack, and its box panels are the refresh's panels of
// their boxes; the further-parameters window's box panel, the function, LFO/ASR and modulation
// windows are the panels of their places.
void effectViews() {
    // Written out as a pair because one window supplies several views: itself as the rack, and a
    // panel for each box in use.
    WindowViews<FXWinWindow>::install(
        [](FXWinWindow& window) {
            changeHub().attach<EffectChainRack::Rack>(&window);
            // The box number doubles as the place: FXRack(0) goes to place 0, FXRack(1) to place
            // 1, up to kRackBoxesUsed - 1.
            for (int box = 0; box < New_FXModule::kRackBoxesUsed; ++box)
                changeHub().attach<EffectControlPanel>(window.FXRack(box), box);
        },
        [](FXWinWindow& window) {
            changeHub().detach<EffectChainRack::Rack>(&window);
            // Runs over the same boxes as the attach, so no panel of a closed window stays on the
            // hub. FXRack must still return the same panels at this point.
            for (int box = 0; box < New_FXModule::kRackBoxesUsed; ++box)
                changeHub().detach<EffectControlPanel>(window.FXRack(box), box);
        });
    WindowViews<FXMoreWindow>::install(
        [](FXMoreWindow& window) {
            // The view is the box panel inside the window, not the window itself, so
            // effectPanelWhileOpen does not fit here.
            changeHub().attach<EffectControlPanel>(window.FXRack(), New_FXModule::kFurtherParametersPanel);
        },
        [](FXMoreWindow& window) {
            changeHub().detach<EffectControlPanel>(window.FXRack(), New_FXModule::kFurtherParametersPanel);
        });
    // These three windows are effect panels themselves and differ only in type and place.
    effectPanelWhileOpen<FXFUNWindow, New_FXModule::kFunctionPanel>();
    effectPanelWhileOpen<FXALFOWindow, New_FXModule::kLfoAsrPanel>();
    effectPanelWhileOpen<FXMODWindow, New_FXModule::kModulationPanel>();
}

// The main window and its panels.
void mainWindowViews() {
    // The first type is the window, the ones after it are the interfaces it is attached as while
    // open. A new interface on the main window has to be added to this list to be reachable
    // through the hub.
    whileOpen<MainWindow, StatusLine, Win_Manage_Module::MainPanels>();
    whileOpen<BankGridRowsDoor, BankSearch::BankGridRows>();
    // One object serves two interfaces here: the summary's zone strips and the received notes
    // shown on them.
    whileOpen<SetupBankZoneStrips, SetupSummaryViews::ZoneStrips, ReceivedNoteViews::ZoneSummaryNotes>();
    // What goes on the hub as the TransferView is the object that selection() returns, not the
    // bank display.
    partWhileOpen<ProgramBankDisplay, TransferView, &ProgramBankDisplay::selection>();
    // The type appears twice because AppWindows is attached as itself, with no separate interface.
    whileOpen<AppWindows, AppWindows>();
}

// The program, setup and effect editors.
void editorViews() {
    WindowViews<ProgCommonWindow>::install(
        [](ProgCommonWindow& window) {
            changeHub().attach<ProgramDisplay::CommonPage>(&window);
            // The summary is a panel within the page, so it is attached by its own pointer beside
            // the page; whileOpen would attach only the window.
            changeHub().attach<LayerSummary::View>(window.LSUM());
        },
        [](ProgCommonWindow& window) {
            changeHub().detach<ProgramDisplay::CommonPage>(&window);
            changeHub().detach<LayerSummary::View>(window.LSUM());
        });
    // The layer page answers to three interfaces, so callers of each one reach the same window.
    whileOpen<LayerPageWin, CommandModule::LayerPageWindow, ProgramDisplay::LayerPage,
              New_ProgramModule::LayerPageControls>();
    whileOpen<QH7EditWin, ProgramDisplay::OrganEditor, New_ProgramModule::OrganEditorControls,
              New_ProgramModule::OrganModeControls>();
    whileOpen<PercWin, New_ProgramModule::PercussionControls>();
    whileOpen<FXSelectWindow, CommandModule::EffectChainSelector>();
    // The choosers and the interfaces share their names but are different types; door() supplies
    // the object that implements the interface.
    partWhileOpen<Patterns::PatShiftEdit, PatternEditors::PatShiftEdit, &Patterns::PatShiftEdit::door>();
    partWhileOpen<Patterns::PatVelEdit, PatternEditors::PatVelEdit, &Patterns::PatVelEdit::door>();
    partWhileOpen<Patterns::PatIntEdit, PatternEditors::PatIntEdit, &Patterns::PatIntEdit::door>();
    using RiffBar = SetupEditor::SetupRiffCon::BarView;
    // Several bars can share the LearnedRangeBar interface, so each is attached at its own slot.
    // The slot must not change while the bar lives, or the detach would name a place where this
    // bar was never attached.
    WindowViews<RiffBar>::install(
        [](RiffBar& bar) { changeHub().attach<LearnDialogs::LearnedRangeBar>(&bar, bar.slot()); },
        [](RiffBar& bar) { changeHub().detach<LearnDialogs::LearnedRangeBar>(&bar, bar.slot()); });
    using ArpPage = SetupEditor::SetupArpCon;
    // The arpeggiator page has no slot() to ask and takes the fixed place kArpeggiatorBar among
    // the learned range bars.
    WindowViews<ArpPage>::install(
        [](ArpPage& page) { changeHub().attach<LearnDialogs::LearnedRangeBar>(&page, kArpeggiatorBar); },
        [](ArpPage& page) { changeHub().detach<LearnDialogs::LearnedRangeBar>(&page, kArpeggiatorBar); });
    // The dialog's model is the view, reached through model().
    partWhileOpen<SetupEditor::WinCopyZone, SetupDisplay::ZoneCopyWindow, &SetupEditor::WinCopyZone::model>();
    WindowViews<RozPaste::WinCopyROZ>::install(
        [](RozPaste::WinCopyROZ& window) {
            // The same interface as the zone copy dialog above, but under the place kSpokenPaste,
            // so a caller has to name that place to reach this model.
            changeHub().attach<SetupDisplay::ZoneCopyWindow>(&window.model(), SetupDisplay::kSpokenPaste);
            // The one model is also the paste source, which makes two attachments, each with its
            // own detach below.
            changeHub().attach<PasteSource::View>(&window.model());
        },
        [](RozPaste::WinCopyROZ& window) {
            changeHub().detach<SetupDisplay::ZoneCopyWindow>(&window.model(), SetupDisplay::kSpokenPaste);
            changeHub().detach<PasteSource::View>(&window.model());
        });
    // The spoken interface's engine, while it lives, is the refresh its list menu asks for data again.
    whileOpen<RozClass, VIMmenu::EngineRefresh>();
    whileOpen<AlgWin, AlgorithmEditor::Window>();
    whileOpen<CntCnt, ParamControls::LayerValuePicker>();
    // The info window's views are registered by its own module; the call belongs here so that one
    // start-up step covers them as well.
    VinfoP_Module::installInfoWindowViews();
}

// The dialogs of the transfers and the play windows.
void dialogViews() {
    using BoxTransfer::Transfer;
    WindowViews<Transfer>::install(
        [](Transfer& transfer) {
            // Each KindedView carries its own kind, so no interface is named here. The list is
            // built afresh on closing and must then hold the same views as on opening.
            for (const KindedView& view : BoxTransfer::lifetimeViews(transfer)) changeHub().attach(view);
        },
        [](Transfer& transfer) {
            for (const KindedView& view : BoxTransfer::lifetimeViews(transfer)) changeHub().detach(view);
        });
    // The side the receive reaches, only while the transfer waits for the instrument.
    WindowViews<Transfer, BoxTransfer::Waiting>::install(
        [](Transfer& transfer) { changeHub().attach(BoxTransfer::waitingView(transfer)); },
        [](Transfer& transfer) { changeHub().detach(BoxTransfer::waitingView(transfer)); });
    // The progress window and the range transmit dialog both stand for SpoolProgress, so code that
    // reports progress need not know which of them is showing.
    whileOpen<ProgressWindow::M_BAR_PN, SpoolProgress>();
    whileOpen<RangeTransmit::Dialog, SpoolProgress>();
    whileOpen<ui::WinCopyLayer, LayerTiles::CopyLayerDialog>();
    whileOpen<VirtualPiano::VirtualPianoWindow, Key_Piano_Module::SustainButton>();
    // The same mechanism serves an object that is not a window: the target is on the hub as long
    // as it lives.
    whileOpen<LoaderSendSelected::ArrangementTarget, Loader_Targets::Arrangements>();
    using PanelTarget = ArrangementPanel::Model::WriteTarget;
    // The view is what arrangementsOf returns for the target, and its pointer type tells the hub
    // the interface, so none is named.
    WindowViews<PanelTarget>::install(
        [](PanelTarget& target) { changeHub().attach(&ArrangementPanel::Model::arrangementsOf(target)); },
        [](PanelTarget& target) { changeHub().detach(&ArrangementPanel::Model::arrangementsOf(target)); });
}

}  // namespace

// Each group only records functions for its window types; a new window type belongs in the group
// of its kind.
void installWindowViews() {
    mainWindowViews();
    editorViews();
    effectViews();
    dialogViews();
}

}  // namespace app
