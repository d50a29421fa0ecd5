/*
 * Carries out the window side of a switch to General MIDI. The core names a window by its
 * GeneralMidiClosed value, and openWindow turns that into the widget, which both the open query
 * and the close request use, so the two agree on what counts as open.
 */
#include "app/main_window/general_midi_steps.h"

#include "app/banks/program_bank_panel.h"
#include "app/main_window/main_window.h"
#include "app/shell/mode_change.h"
#include "editing/setup/master/master_page_handlers.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/layer_mixer/layer_mixer_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/organ/organ_editor_window.h"
#include "editors/setup/dialogs/zone_copy_dialog_window.h"
#include "editors/setup/setup_editor_window.h"

namespace app {

namespace {

using New_MasterModule::GeneralMidiClosed;

// The window of `which` while it is open and shown; none otherwise (nothing is made).
QWidget* openWindow(GeneralMidiClosed which) {
    QWidget* window = nullptr;
    // Each case asks whether the window exists before calling its accessor, so a mere query does
    // not create an editor.
    switch (which) {
        case GeneralMidiClosed::SetupWin: window = SetupWinExists() ? &SetupWin() : nullptr; break;
        case GeneralMidiClosed::WinCopyZone: window = SetupEditor::WinCopyZone::existing(); break;
        case GeneralMidiClosed::PrgCOMM: window = PrgCOMMExists() ? &PrgCOMM() : nullptr; break;
        case GeneralMidiClosed::QH7Win: window = QH7Win_win() ? &QH7Win() : nullptr; break;
        case GeneralMidiClosed::LAYR: window = LAYRExists() ? &LAYR() : nullptr; break;
        case GeneralMidiClosed::LayMix: window = LayMix_Win() ? &LayMixWindow() : nullptr; break;
    }
    // A window that exists but is hidden counts as not open, so Close leaves it alone.
    return window != nullptr && window->isVisible() ? window : nullptr;
}

class GeneralMidiStepsApp final : public New_MasterModule::GeneralMidiSteps {
public:
    void Change_Mode(int mode) override { Win_Manage_Module::Change_Mode(mode); }
    bool IsOpen(GeneralMidiClosed window) const override { return openWindow(window) != nullptr; }
    void Close(GeneralMidiClosed window) override {
        if (QWidget* open = openWindow(window)) open->close();
    }
    void BOrgClick(int organisation) override {
        // If the panel is not a ProgBankCon, the cast gives null and the click is dropped.
        if (auto* panel = dynamic_cast<ProgBankCon*>(VMAIN().BANKSPRG())) panel->model().BOrgClick(organisation);
    }
};

}  // namespace

void attachGeneralMidiSteps() {
    // The installed pointer refers to this static object, which therefore has to outlive the call;
    // a repeated call installs the same instance.
    static GeneralMidiStepsApp steps;
    New_MasterModule::installGeneralMidiSteps(&steps);
}

}  // namespace app
