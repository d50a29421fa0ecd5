/*
 * Connects the mixer panel's events to the commands behind them. Installing moves the caller's
 * services into one shared struct, which the stored lambdas own together, so the services live as
 * long as the handlers do. Strip events go straight to the channel model, toolbar codes open a
 * file dialog or a menu, and the remaining buttons call a service. An empty service is skipped,
 * except for loading, which then falls back to the file dialog.
 */
#include "editors/mixer/mixer_panel_commands.h"

#include <array>
#include <string>
#include <utility>

#include "editing/program/display/mixer_channel_read.h"
#include "editors/mixer/mixer_channel_model.h"
#include "editors/mixer/mixer_commands_model.h"
#include "editors/mixer/mixer_panel.h"
#include "model/core/change_hub.h"
#include "params/control/choosers.h"
#include "params/control/parameter_domains.h"
#include "platform/dialogs/problem.h"
#include "widgets/mixer/channel_button.h"
#include "widgets/mixer/mix_comp_model.h"

namespace Mix_Module {

namespace {

void openChainChooser(int kind, int channel) {
    callEach(&Choosers::FXSelect_ShowMe, kind, channel, 0, 0);
}

// Hands a strip's event to the channel model as a report. The range check comes first because
// Param indexes both value arrays; a strip event outside the controls is dropped.
void stripAction(Widgets::Mixer::MixCompModel& strip) {
    const int k = strip.Param;
    if (k < 0 || k >= MixerChannels::kStripControls) return;
    const auto at = static_cast<std::size_t>(k);
    const MixerChannels::StripReport report{strip.CallType, k, strip.Par_mValue[at], strip.chValue[at]};
    MixerChannels::applyAction(strip.ChanNo, MixerChannels::actionOf(report), &openChainChooser);
}

// Takes the names from the captions the buttons show at this moment. A channel without a button
// keeps an empty name, so the positions still match the channels.
std::array<std::string, MixerChannels::kChannels> programNames(const MixerZR5Class& panel) {
    std::array<std::string, MixerChannels::kChannels> names{};
    for (int c = 0; c < MixerChannels::kChannels; ++c) {
        if (const Widgets::Mixer::ChanButClass* b = panel.ChanBut(c)) names[static_cast<std::size_t>(c)] = b->button().nCaption;
    }
    return names;
}

void call(const std::function<void()>& f) {
    if (f) f();
}

void callWith(const std::function<void(int)>& f, int channel) {
    if (f) f(channel);
}

}  // namespace

void runToolbarCode(MixerZR5Class& panel, const PanelServices& services, int code) {
    const MenuServices menus{&Start_Request_Mixer, nullptr};
    switch (code) {
        case 80:
            if (services.loadMixer) services.loadMixer();
            else (void)platform::show(LoadMixerFile(true, "").outcome);
            break;
        case 81: (void)platform::show(SaveMixerFile(true, "").outcome); break;
        case 82: chooseAndRun(copyMenu(programNames(panel)), menus); break;
        case 83: chooseAndRun(pasteMenu(), menus); break;
        case 84: chooseAndRun(midiMenu(), menus); break;
        case 85: chooseAndRun(initMenu(), menus); break;
        default: break;
    }
}

void installPanelCommands(MixerZR5Class& panel, PanelServices services) {
    auto shared = std::make_shared<PanelServices>(std::move(services));
    MixerZR5Class::Handlers& h = panel.handlers;
    h.ChnV_StsMixCompAct = &stripAction;
    h.ToolB_StsButAct = [&panel, shared](int, int code, int, int) { runToolbarCode(panel, *shared, code); };
    h.ButFX_Click = [shared] {
        // Called before the service so that LoadON is already set when opening the other window
        // moves the activation.
        call(shared->beforeOtherWindow);
        call(shared->showMasterFx);
    };
    h.ButEQ_Click = [shared] {
        call(shared->beforeOtherWindow);
        call(shared->showMasterEqComp);
    };
    h.ButCN_Click = [shared] {
        std::vector<platform::MenuItem> menu = channelMenu();
        const std::optional<int> tag = platform::dialogs().popupMenu(menu);
        if (!tag) return;
        // The menu's tags are SelectChannel plus the channel, so SelectChannel + 3 gives channel
        // 3. A dismissed menu or a tag outside the channels returns before beforeOtherWindow,
        // which leaves the flag unset when no window opens.
        const int channel = *tag - static_cast<int>(MenuAction::SelectChannel);
        if (channel < 0 || channel >= MixerChannels::kChannels) return;
        call(shared->beforeOtherWindow);
        callWith(shared->showSliders, channel);
    };
    h.ChanBut_showPRBanks = [shared](int channel) { callWith(shared->chooseProgram, channel); };
    h.ChanBut_showEdit = [shared](int channel) { callWith(shared->editProgram, channel); };
    h.ButCH_MouseUp = [shared](int channel) { callWith(shared->selectChannel, channel); };
}

}  // namespace Mix_Module
