// The editor's side of the JACK mixer test (see mixer_jack_session.h): the real application
// (start-up, main window offscreen, MIDI on JACK) opens the mixer with the mode bar's MIXER button,
// reads the 16 channels from the simulated instrument in another process, moves channel 3's level
// fader with the mouse and loads a mixer file. Exits 0 when every step passed. With --probe it
// only tells, by its exit status, whether a JACK server answers. Every wait is bounded and says
// what it waited for.

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "app/bars/mode_bar.h"
#include "app/main_window/main_window.h"
#include "editors/mixer/mixer_commands_model.h"
#include "editors/mixer/mixer_panel.h"
#include "editors/mixer/mixer_window.h"
#include "jack_app_editor.h"
#include "jack_sent_messages.h"
#include "mixer_jack_session.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "params/parameter_state.h"
#include "platform/notices/notices.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/progress_bar.h"
#include "widgets/mixer/mix_comp.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

using namespace mixer_jack;
using jack_app::check;
using jack_app::runUntil;

namespace {

using jack_app::SentMessages;
using Widgets::Mixer::kGainSlider;

constexpr int kGainParameter = 55;

Widgets::Mixer::MixComp& strip(int channel) { return *MixerP().Mix()->ChnV(channel); }
int shownGain(int channel) { return strip(channel).strip().Par_Value[kGainSlider]; }
int heldGain(int channel) { return editState().ZR5EDIT[static_cast<std::size_t>(channel)]->CMN_E[kGainParameter]; }
// The gain the mixer's records are made of.
int recordedGain(int channel) { return parameterState().PRG_COM[static_cast<std::size_t>(channel)][kGainParameter]; }
void setRecordedGain(int channel, int value) { New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, channel, kGainParameter, value); }

bool mixerActive() { return MixerP_Win() && MixerP().isVisible() && MixerP().isActiveWindow(); }

// The channels whose program-common data were asked for from `from` on, in order.
std::vector<int> askedChannels(const SentMessages& sent, std::size_t from) {
    std::vector<int> channels;
    for (std::size_t i = from; i < sent.messages.size(); ++i)
        for (int channel = 0; channel < kChannels; ++channel)
            if (isCommonRequest(sent.messages[i], channel)) channels.push_back(channel);
    return channels;
}

bool everyStripShowsItsGain() {
    for (int channel = 0; channel < kChannels; ++channel)
        if (shownGain(channel) != gainOf(channel)) return false;
    return true;
}

bool opens() {
    jack_app::click(*app::VMAIN().MainBar()->ButMix());
    if (!check(runUntil(mixerActive), "the MIXER button opens the mixer, active")) return false;
    return check(MixerP().windowTitle() == "Channel Mixer", "the window is the mixer");
}

// The open mixer reads channels 0 to 15 (from the messages at `mark` on), one request each, and
// every strip shows the gain its channel's program holds.
bool reads(SentMessages& sent, std::size_t mark) {
    std::vector<int> everyChannel;
    for (int channel = 0; channel < kChannels; ++channel) everyChannel.push_back(channel);
    const bool read = runUntil([&] { return askedChannels(sent, mark).size() >= everyChannel.size(); });
    bool passed = check(read && jack_app::settles(sent) && askedChannels(sent, mark) == everyChannel,
                        "the mixer asks for the program-common data of channels 0 to 15, once each, in order");
    const bool shown = runUntil(everyStripShowsItsGain);
    if (!shown) {
        for (int channel = 0; channel < kChannels; ++channel)
            std::printf("editor: strip %d shows gain %d, the program %d\n", channel, shownGain(channel), gainOf(channel));
    }
    passed = check(shown, "every strip shows its channel's gain") && passed;
    passed = check(strip(kFaderChannel).strip().Caption[kGainSlider] == std::to_string(kGainBefore) + " dB",
                   "strip 3's gain reads in dB") &&
             passed;
    return check(MixerP().Mix()->pbAR()->VAlue() == 15, "the progress marker stands at 15 after the read") && passed;
}

// A press on strip 3's gain slider and a drag down it send exactly the gain's parameter change;
// the program in edit holds the value and the fader shows it once the mouse is let go.
bool dragsTheFader(SentMessages& sent) {
    Widgets::Mixer::MixComp& fader = strip(kFaderChannel);
    sent.messages.clear();
    widget_events::press(fader, {kFaderX, kPressY});
    const bool pressQuiet = sent.messages.empty();
    widget_events::drag(fader, {kFaderX, kDragY});
    widget_events::release(fader, {kFaderX, kDragY});
    bool passed = check(pressQuiet, "the press alone sends nothing");
    passed = check(shownGain(kFaderChannel) == kGainAfter && heldGain(kFaderChannel) == kGainAfter,
                   "the program in edit holds the new gain and the fader shows it") &&
             passed;
    passed = check(jack_app::settles(sent), "the edit's exchange settles") && passed;
    const std::vector<sim::Bytes> expected = faderChange();
    if (sent.messages != expected) {
        for (const platform::ByteBuffer& m : sent.messages) {
            std::printf("editor: sent");
            for (std::size_t i = 0; i < m.size(); ++i) std::printf(" %02X", m.u8(i));
            std::printf("\n");
        }
    }
    return check(sent.messages == expected, "the drag sends exactly the gain's parameter change on channel 3") &&
           passed;
}

bool isController(const platform::ByteBuffer& m) { return m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0; }

// A mixer file that gives every channel the file's gain, saved from the mixer as it stands with
// those gains held for the moment, is loaded; the instrument program checks that the program in
// edit of every channel took it.
bool loadsAMixerFile(SentMessages& sent) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("all channels.5mix").toStdString();
    std::array<int, kChannels> before{};
    for (int channel = 0; channel < kChannels; ++channel) {
        before[static_cast<std::size_t>(channel)] = recordedGain(channel);
        setRecordedGain(channel, fileGainOf(channel));
    }
    const Mix_Module::FileAnswer saved = Mix_Module::SaveMixerFile(false, path);
    for (int channel = 0; channel < kChannels; ++channel)
        setRecordedGain(channel, before[static_cast<std::size_t>(channel)]);
    if (!check(saved.done, "the mixer is saved to a file")) return false;

    sent.messages.clear();
    const Mix_Module::FileAnswer loaded = Mix_Module::LoadMixerFile(false, path);
    bool passed = check(loaded.done, "the mixer file loads");
    passed = check(jack_app::settles(sent), "the load's exchange settles") && passed;
    const auto controllers = std::count_if(sent.messages.begin(), sent.messages.end(), isController);
    std::printf("editor: the load handed the output %zu messages, %td of them controllers\n", sent.messages.size(),
                controllers);
    return passed;
}

bool editsTheMixer(SentMessages& sent) {
    // A notice would take the focus from the window.
    platform::StderrNotices printed;
    platform::setNotices(&printed);
    const std::size_t mark = sent.messages.size();
    bool passed = opens();
    // The fader goes on even when the read falls short, so that a run tells about both.
    if (passed) {
        const bool read = reads(sent, mark);
        const bool dragged = dragsTheFader(sent);
        passed = loadsAMixerFile(sent) && dragged && read;
    }
    platform::setNotices(nullptr);
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    return jack_app::runOnLine(argc, argv, kEditorClient, editsTheMixer, releaseMixer);
}
