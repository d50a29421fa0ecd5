/*
 * Decides what the mixer window does on an activation, on a key and around a file load, and acts
 * on the window through two target interfaces. The flags carry state between calls: a load raises
 * LoadON, and the next activation uses it up before any request goes out.
 */
#include "editors/mixer/mixer_window_model.h"

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"

namespace MixerWindowModel {

void Activated(Flags& flags, Targets& targets) {
    // LoadON is tested first, so a DISREC set at the same time is kept for the next activation.
    if (flags.LoadON) {
        targets.takeFocus();
        flags.LoadON = false;
        return;
    }
    const bool online = InstrumentLink::OnLine();
    if (online) (void)SectionRequests::AskMasterVolumes();  // the answer reaches the panel by itself
    if (flags.DISREC) {
        flags.DISREC = false;
        return;
    }
    if (online) {
        targets.startChannelRead();
    } else {
        targets.showHeldChannels();
    }
    targets.takeFocus();
}

KeyUse KeyDown(const std::string& key) {
    // front() on an empty string is undefined, so a key without text has to end here.
    if (key.empty()) return KeyUse::None;
    switch (static_cast<unsigned char>(key.front())) {
        case 3:
        case 13:
        case 28:
        case 29:
        case 30:
        case 31: return KeyUse::None;
        case 27: return KeyUse::Close;
        default: return KeyUse::Piano;
    }
}

void LoadMIXER(Flags& flags, LoadTargets& targets) {
    flags.LoadON = true;
    targets.loadMixerFile();
    if (targets.active()) flags.LoadON = false;  // else the activation still to come clears it
}

}  // namespace MixerWindowModel
