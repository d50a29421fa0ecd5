#include "editing/program/program_common_change.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "editing/program/program_display.h"
#include "midi/transfer/clock_win.h"
#include "midi/transfer/program_common_addresses.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/program_common_description.h"
#include "model/program_banks.h"
#include "model/program_in_edit.h"

namespace ProgComm_Module {

namespace {

using program_common_parameters::kAux1Type;
using program_common_parameters::kAux2Type;
using program_common_parameters::kGlobals;
constexpr int kTypeToSend = kAux1Type - program_common_parameters::kAux1Send;  // 176 -> 86, 177 -> 87
constexpr int kAux1TypeCell = 4;  // the mixer strip controls that show the send levels
constexpr int kAux2TypeCell = 8;

// Redrawn on the organ editor.
constexpr std::array<int, 17> kOrganEditorParameters{37, 53, 55, 57, 58, 83, 84, 86, 87,
                                                     90, 91, 95, 96, 107, 108, 186, 187};
// Redrawn on the common page while an organ-mode program is edited.
constexpr std::array<int, 7> kOrganPlayModeParameters{38, 101, 102, 103, 104, 105, 199};
// Shown on the mixer strip.
constexpr std::array<int, 13> kMixerParameters{55, 58, 83, 84, 86, 87, 95, 96, 100, 107, 108, 186, 187};

template <std::size_t N>
bool among(const std::array<int, N>& set, int n) {
    return std::find(set.begin(), set.end(), n) != set.end();
}

bool isAuxType(int parameter) { return parameter == kAux1Type || parameter == kAux2Type; }

ZR5ProgClass* editProgram(int channel) {
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

// The window that `subject` names redraws the control of `parameter`.
void redraw(Subject subject, int channel, int parameter) { changeHub().notify({subject, channel, kAny, parameter}); }

// The aux type changed: the window redraws it and its send level, which COM_Parameter has set to 0.
void showAuxType(Subject window, int channel, int parameter) {
    redraw(window, channel, parameter);
    redraw(window, channel, parameter - kTypeToSend);
}

// The program takes the Globals switch only while the window that shows it is open.
void showGlobals(Subject window, int channel, ZR5ProgClass& program, int value) {
    redraw(window, channel, kGlobals);
    program.GlobalsON = value != 0;
}

void showOnOrganEditor(ZR5ProgClass& program, int channel, int parameter, int value) {
    const ChangeHub& hub = changeHub();
    if (!hub.isOpen<ProgramDisplay::OrganEditor>()) return;
    if (among(kOrganEditorParameters, parameter)) {
        redraw(Subject::OrganEditorControl, channel, parameter);
    } else if (isAuxType(parameter)) {
        showAuxType(Subject::OrganEditorControl, channel, parameter);
    } else if (parameter == kGlobals) {
        showGlobals(Subject::OrganEditorControl, channel, program, value);
    } else if (among(kOrganPlayModeParameters, parameter)) {
        if (hub.isOpen<ProgramDisplay::CommonPage>()) redraw(Subject::CommonPageControl, channel, parameter);
    }
}

void showOnCommonPage(ZR5ProgClass& program, int channel, int parameter, int value) {
    if (!changeHub().isOpen<ProgramDisplay::CommonPage>()) return;
    if (isAuxType(parameter)) {
        showAuxType(Subject::CommonPageControl, channel, parameter);
    } else if (parameter == kGlobals) {
        showGlobals(Subject::CommonPageControl, channel, program, value);
    }
}

void showOnMixer(int channel, int parameter, int value) {
    if (parameter == kAux1Type) {
        changeHub().notify({Subject::MixerCell, channel, kAny, kAux1TypeCell, value});
    } else if (parameter == kAux2Type) {
        changeHub().notify({Subject::MixerCell, channel, kAny, kAux2TypeCell, value});
    } else if (among(kMixerParameters, parameter)) {
        changeHub().notify({Subject::MixerParameter, channel, kAny, parameter, value});
    }
}

}  // namespace

void COM_Parameter(int channel, int parameter, int value) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return;
    if (parameter < 0 || parameter >= ZR5ProgClass::kCommonElements) return;
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr) return;

    // A new aux type starts from send level 0, as the caller's values do: in the edited program, open
    // window or not, so that a whole-block send never carries the old level.
    if (isAuxType(parameter)) program->CMN_E[static_cast<std::size_t>(parameter - kTypeToSend)] = 0;
    const bool organ = editState().QH7_MODE[static_cast<std::size_t>(channel)];
    if (organ) {
        showOnOrganEditor(*program, channel, parameter, value);
    } else {
        showOnCommonPage(*program, channel, parameter, value);
    }
    showOnMixer(channel, parameter, value);

    program->CMN_E[static_cast<std::size_t>(parameter)] = value;
    if (editState().GONOT) return;
    // A parameter without an address of its own goes out with the whole common block of this
    // channel, for an organ-mode program too, so that no edit stays unsent.
    if (!NRPN_Module::Send_NRPN_Prg(channel, 0, parameter, value)) ClockWin::PrgCOMM_snd_For(channel);
}

}  // namespace ProgComm_Module
