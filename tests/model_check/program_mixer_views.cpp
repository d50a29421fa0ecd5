// The mixer, which follows each program-common key alone, as the user keeps it open, and the
// agreement that reads what it shows: each control of its channel strips, as its strip last painted
// it (model_check/shown_strip_values.h), shows the value the store holds. The mixer redraws a value
// on the announcement of its key or on its strip shown again, never on a whole program shown again,
// so a common value changed with a program announced but not its key stays stale on it and shows.

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "editors/mixer/mixer_channel_model.h"
#include "editors/mixer/mixer_panel.h"
#include "editors/mixer/mixer_window.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model_check/program_world.h"
#include "model_check/shown_strip_values.h"
#include "widgets/mixer/mix_comp.h"

namespace model_check {

struct KeyFollowersShown {
    std::array<ShownStripValues, MixerChannels::kChannels> strips;
    bool mixerOpen() const { return MixerP_Win() && strips.front().strip != nullptr; }
};

std::shared_ptr<KeyFollowersShown> makeKeyFollowersShown() { return std::make_shared<KeyFollowersShown>(); }

void openKeyFollowers(KeyFollowersShown& shown) {
    MixerWindow& mixer = MixerP();
    mixer.flags().LoadON = true;  // shown with the channels it holds: no read of the instrument on opening
    for (int channel = 0; channel < MixerChannels::kChannels; ++channel) {
        mixer.UpChannel(channel);
        shown.strips[static_cast<std::size_t>(channel)].follow(*mixer.Mix()->ChnV(channel));
    }
    mixer.show();
    QCoreApplication::processEvents();  // the strips paint
}

void closeKeyFollowers(KeyFollowersShown& shown) {
    for (ShownStripValues& strip : shown.strips) strip.forget();
    releaseMixer();
}

void stopMixerRedrawing(KeyFollowersShown& shown) {
    if (shown.mixerOpen()) MixerP().Mix()->setUpdatesEnabled(false);
}

namespace {

using Disagreement = std::optional<std::string>;

std::string valueText(std::optional<int> v) { return v ? std::to_string(*v) : std::string("nothing"); }

Disagreement mixerShown(const KeyFollowersShown& shown) {
    if (!shown.mixerOpen()) return std::nullopt;
    QCoreApplication::processEvents();  // the strips paint what they were asked to
    for (int channel = 0; channel < MixerChannels::kChannels; ++channel) {
        const ShownStripValues& strip = shown.strips[static_cast<std::size_t>(channel)];
        for (const MixerChannels::StripControl& c : MixerChannels::stripControls()) {
            const std::optional<int> held =
                parameter_store::parameterStore().value(parameter_keys::commonKey(channel, c.parameter));
            if (!held || strip.placeOf(c.control).isEmpty()) continue;
            // A strip control shows a value beyond its range at the end of it (a chain id past the
            // chains it names).
            const std::size_t k = static_cast<std::size_t>(c.control);
            const int showable = std::clamp(*held, strip.strip->strip().Min[k], strip.strip->strip().Max[k]);
            const std::optional<int> painted = strip.shown[k];
            if (painted != showable)
                return "the mixer's strip of channel " + std::to_string(channel) + ", control " + std::to_string(c.control) +
                       " (common " + std::to_string(c.parameter) + ") shows " + valueText(painted) + " against " +
                       std::to_string(showable) + " (" + std::to_string(*held) + " in the store) (changed without the announcement of its key, or not painted since)";
        }
    }
    return std::nullopt;
}

}  // namespace

Agreement mixerAgreement(const ProgramBench& bench) {
    return {"the mixer's strips show the store's common values (each change announced by its key)",
            [shown = bench.keyFollowers] { return mixerShown(*shown); }};
}

}  // namespace model_check
